#include "app/settings/CBlobProp.h"

#include "platform/Archive.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <new>

namespace {

void appendLittleEndian(QByteArray& bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

quint32 readLittleEndian(const QByteArray& bytes, qsizetype offset)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(bytes[offset + i])) << (8 * i);
    return value;
}

} // namespace

quint32 Crc32(const QByteArray& data)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* next = reinterpret_cast<const Bytef*>(data.constData());
    qsizetype left = data.size();
    while (left > 0) {
        const uInt chunk = uInt(std::min<qsizetype>(left, 1 << 30));
        crc = crc32(crc, next, chunk);
        next += chunk;
        left -= chunk;
    }
    return quint32(crc);
}

QString EncodeBlob(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    QByteArray bytes;
    bytes.reserve(8 + data.size());
    appendLittleEndian(bytes, quint32(data.size()));
    appendLittleEndian(bytes, Crc32(data));
    bytes.append(data);
    return QString::fromLatin1(bytes.toHex());
}

bool DecodeBlob(const QString& text, QByteArray& data)
{
    data.clear();
    if (text.isEmpty() || text.size() % 2 != 0 || text.size() < 18)
        return false;
    for (const QChar c : text)
        if (!isxdigit(c.unicode() < 128 ? c.unicode() : 'x'))
            return false;
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    const quint32 length = readLittleEndian(bytes, 0);
    if (qsizetype(length) != (text.size() - 16) / 2)
        return false;
    QByteArray decoded = bytes.mid(8);
    if (Crc32(decoded) != readLittleEndian(bytes, 4))
        return false;
    data = std::move(decoded);
    return true;
}

CBlobProp::CBlobProp(CPropsProvider* provider, const QString& name, quint32 id)
    : OwnValueProp(provider, name, id, PropValue(), QByteArray(), QString())
{ }

QString CBlobProp::FormatValue() const
{
    return EncodeBlob(GetData());
}

bool CBlobProp::ParseValue(const QString& text)
{
    QByteArray decoded;
    const bool result = DecodeBlob(text, decoded);
    Store(decoded);
    return result;
}

QString CBlobProp::GetXmlTag() const
{
    return QStringLiteral("Binary");
}

void CBlobProp::StoreObject(platform::Serializable& object)
{
    QByteArray bytes;
    try {
        platform::Archive archive(&bytes, platform::Archive::Mode::Store);
        object.Serialize(archive);
    } catch (const platform::ArchiveException&) {
        return;
    } catch (const std::bad_alloc&) {
        return;
    }
    Store(bytes);
}

bool CBlobProp::LoadObject(platform::Serializable& object) const
{
    const QByteArray bytes = GetData();
    if (bytes.isEmpty())
        return false;
    try {
        platform::Archive archive(bytes);
        object.Serialize(archive);
    } catch (const platform::ArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
