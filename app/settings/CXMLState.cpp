#include "app/settings/CXMLState.h"

#include "app/settings/PropText.h"
#include "platform/Archive.h"

#include <functional>
#include <new>

namespace {

CBCGPXMLNode& machineRoot()
{
    static CBCGPXMLNode root;
    return root;
}

CBCGPXMLNode& userRoot()
{
    static CBCGPXMLNode root;
    return root;
}

QString withoutBlanks(const QString& text)
{
    QString result = text;
    result.remove(u' ');
    return result;
}

QStringList keyParts(const QString& path)
{
    QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = withoutBlanks(part);
    parts.removeAll(QString());
    return parts;
}

CBCGPXMLNode* findChild(const CBCGPXMLNode& node, const QString& name)
{
    for (const auto& child : node.children)
        if (child->name == name)
            return child.get();
    return nullptr;
}

CBCGPXMLNode* appendChild(CBCGPXMLNode& node, const QString& name)
{
    auto child = std::make_unique<CBCGPXMLNode>();
    child->parent = &node;
    child->name = name;
    node.children.push_back(std::move(child));
    return node.children.back().get();
}

CBCGPXMLNode* walk(CBCGPXMLNode& root, const QString& path)
{
    CBCGPXMLNode* node = &root;
    for (const QString& part : keyParts(path)) {
        node = findChild(*node, part);
        if (!node)
            return nullptr;
    }
    return node;
}

// Runs a writer into a fresh archive; an archive or memory failure gives false.
bool archiveBytes(QByteArray& bytes, const std::function<void(platform::Archive&)>& writer)
{
    try {
        platform::Archive archive(&bytes, platform::Archive::Mode::Store);
        writer(archive);
        return true;
    } catch (const platform::ArchiveException&) {
    } catch (const std::bad_alloc&) { }
    return false;
}

bool readArchive(const QByteArray& bytes, const std::function<void(platform::Archive&)>& reader)
{
    try {
        platform::Archive archive(bytes);
        reader(archive);
        return true;
    } catch (const platform::ArchiveException&) {
    } catch (const std::bad_alloc&) { }
    return false;
}

} // namespace

CXMLState::CXMLState(bool perMachine, bool readOnly)
    : m_perMachine(perMachine)
    , m_readOnly(readOnly)
{
    if (machineRoot().name.isEmpty())
        machineRoot().name = QStringLiteral("LOCAL_MACHINE");
    if (userRoot().name.isEmpty())
        userRoot().name = QStringLiteral("CURRENT_USER");
}

CBCGPXMLNode& CXMLState::GetRoot() const
{
    return m_perMachine ? machineRoot() : userRoot();
}

bool CXMLState::ReadKeyValues(QStringList&) const
{
    return false;
}

bool CXMLState::CreateKey(const QString& path)
{
    if (m_readOnly)
        return false;
    CBCGPXMLNode* node = &GetRoot();
    for (const QString& part : keyParts(path)) {
        CBCGPXMLNode* child = findChild(*node, part);
        node = child ? child : appendChild(*node, part);
    }
    m_current = node;
    return true;
}

bool CXMLState::Open(const QString& path)
{
    m_path = path;
    m_current = walk(GetRoot(), path);
    return m_current != nullptr;
}

bool CXMLState::DeleteValue(const QString& name)
{
    if (m_readOnly || !m_current)
        return false;
    auto& children = m_current->children;
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)->name == name) {
            children.erase(it);
            return true;
        }
    }
    return false;
}

bool CXMLState::DeleteKey(const QString& path, bool perMachine)
{
    if (m_readOnly)
        return false;
    CBCGPXMLNode* node = walk(perMachine ? machineRoot() : userRoot(), path);
    // A hive's root has no parent and is never deleted.
    if (!node || !node->parent)
        return false;
    if (m_current) {
        for (const CBCGPXMLNode* up = m_current; up; up = up->parent) {
            if (up == node) {
                m_current = nullptr;
                break;
            }
        }
    }
    auto& siblings = node->parent->children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == node) {
            siblings.erase(it);
            return true;
        }
    }
    return false;
}

bool CXMLState::WriteText(const QString& name, const QString& text)
{
    if (m_readOnly || !m_current)
        return false;
    const QString key = withoutBlanks(name);
    CBCGPXMLNode* node = findChild(*m_current, key);
    if (!node)
        node = appendChild(*m_current, key);
    node->value = text;
    return true;
}

const CBCGPXMLNode* CXMLState::FindValue(const QString& name) const
{
    return m_current ? findChild(*m_current, withoutBlanks(name)) : nullptr;
}

bool CXMLState::Write(const QString& name, const QString& value)
{
    return WriteText(name, value);
}

bool CXMLState::Write(const QString& name, qint32 value)
{
    return WriteText(name, QString::number(value));
}

bool CXMLState::Write(const QString& name, quint32 value)
{
    return WriteText(name, QString::number(qint32(value)));
}

bool CXMLState::WriteBytes(const QString& name, const QByteArray& bytes)
{
    return WriteText(name, QString::fromLatin1(bytes.toHex()));
}

bool CXMLState::WriteObject(const QString& name, const platform::Serializable* object)
{
    QByteArray bytes;
    return archiveBytes(bytes, [&](platform::Archive& archive) { archive.WriteObject(object); })
        && WriteBytes(name, bytes);
}

bool CXMLState::Write(const QString& name, platform::Serializable& object)
{
    QByteArray bytes;
    return archiveBytes(bytes, [&](platform::Archive& archive) { object.Serialize(archive); })
        && WriteBytes(name, bytes);
}

bool CXMLState::Write(const QString& name, const RectValue& rect)
{
    QByteArray bytes;
    return archiveBytes(bytes, [&](platform::Archive& archive) {
        archive << rect.left << rect.top << rect.right << rect.bottom;
    }) && WriteBytes(name, bytes);
}

bool CXMLState::WritePair(const QString& name, qint32 first, qint32 second)
{
    QByteArray bytes;
    return archiveBytes(bytes, [&](platform::Archive& archive) {
        archive << quint32(5) << first << second << qint32(0) << qint32(0) << qint32(0);
    }) && WriteBytes(name, bytes);
}

bool CXMLState::Write(const QString& name, const QPoint& point)
{
    return WritePair(name, point.x(), point.y());
}

bool CXMLState::Write(const QString& name, const QSize& size)
{
    return WritePair(name, size.width(), size.height());
}

bool CXMLState::Write(const QString& name, const QList<quint16>& values)
{
    QByteArray bytes;
    return archiveBytes(bytes, [&](platform::Archive& archive) {
        archive << quint32(values.size());
        for (quint16 value : values)
            archive << value;
    }) && WriteBytes(name, bytes);
}

bool CXMLState::Read(const QString& name, QString& value) const
{
    const CBCGPXMLNode* node = FindValue(name);
    if (!node) {
        value.clear();
        return false;
    }
    value = node->value;
    return true;
}

bool CXMLState::Read(const QString& name, qint32& value) const
{
    const CBCGPXMLNode* node = FindValue(name);
    if (!node)
        return false;
    value = proptext::parseLeadingInteger(node->value);
    return true;
}

bool CXMLState::Read(const QString& name, quint32& value) const
{
    qint32 signedValue = 0;
    if (!Read(name, signedValue))
        return false;
    value = quint32(signedValue);
    return true;
}

bool CXMLState::ReadBytes(const QString& name, QByteArray& bytes) const
{
    const CBCGPXMLNode* node = FindValue(name);
    if (!node || node->value.size() % 2 != 0)
        return false;
    for (const QChar c : node->value)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    bytes = QByteArray::fromHex(node->value.toLatin1());
    return true;
}

bool CXMLState::ReadObject(
    const QString& name, const platform::RuntimeClass* expected, std::unique_ptr<platform::Serializable>& object) const
{
    QByteArray bytes;
    if (!ReadBytes(name, bytes))
        return false;
    platform::Serializable* read = nullptr;
    if (!readArchive(bytes, [&](platform::Archive& archive) { read = archive.ReadObject(expected); }))
        return false;
    object.reset(read);
    return true;
}

bool CXMLState::Read(const QString& name, platform::Serializable& object) const
{
    QByteArray bytes;
    return ReadBytes(name, bytes) && readArchive(bytes, [&](platform::Archive& archive) { object.Serialize(archive); });
}

bool CXMLState::Read(const QString& name, RectValue& rect) const
{
    QByteArray bytes;
    RectValue read;
    if (!ReadBytes(name, bytes) || !readArchive(bytes, [&](platform::Archive& archive) {
            archive >> read.left >> read.top >> read.right >> read.bottom;
        }))
        return false;
    rect = read;
    return true;
}

bool CXMLState::ReadPair(const QString& name, qint32& first, qint32& second) const
{
    QByteArray bytes;
    if (!ReadBytes(name, bytes))
        return FindValue(name) != nullptr;
    qint32 values[2] = {};
    const bool read = readArchive(bytes, [&](platform::Archive& archive) {
        quint32 count = 0;
        archive >> count;
        archive.CheckCount(count, 4);
        if (count < 2)
            throw platform::ArchiveException(platform::ArchiveException::Cause::BadCount, "too few values");
        archive >> values[0] >> values[1];
    });
    if (read) {
        first = values[0];
        second = values[1];
    }
    // The value exists, so the answer is yes even when its bytes did not read.
    return true;
}

bool CXMLState::Read(const QString& name, QPoint& point) const
{
    return ReadPair(name, point.rx(), point.ry());
}

bool CXMLState::Read(const QString& name, QSize& size) const
{
    return ReadPair(name, size.rwidth(), size.rheight());
}

bool CXMLState::Read(const QString& name, QList<quint16>& values) const
{
    QByteArray bytes;
    QList<quint16> read;
    if (!ReadBytes(name, bytes) || !readArchive(bytes, [&](platform::Archive& archive) {
            quint32 count = 0;
            archive >> count;
            archive.CheckCount(count, 2);
            read.resize(qsizetype(count));
            for (quint16& value : read)
                archive >> value;
        }))
        return false;
    values = std::move(read);
    return true;
}
