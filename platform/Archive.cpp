#include "platform/Archive.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

// Tags of the object protocol.
constexpr quint16 kNullTag = 0x0000;
constexpr quint16 kNewClassTag = 0xFFFF;
constexpr quint16 kClassTag = 0x8000;
constexpr quint16 kBigObjectTag = 0x7FFF;
constexpr quint32 kBigClassTag = 0x80000000;
constexpr quint32 kMaxIndex = 0x7FFFFFFE;
constexpr quint16 kMaxClassNameLength = 255;

// A string's length prefix: this marker says UTF-16 follows.
constexpr quint16 kUnicodeMarker = 0xFFFE;

struct Registry
{
    std::mutex mutex;
    QHash<QByteArray, const RuntimeClass*> byName;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

[[noreturn]] void fail(ArchiveException::Cause cause, const char* what)
{
    throw ArchiveException(cause, what);
}

template <typename T>
void appendLittleEndian(QByteArray* buffer, T value)
{
    static_assert(std::endian::native == std::endian::little, "archives are written on little-endian machines");
    buffer->append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

RuntimeClass::RuntimeClass(const char* className, quint16 classSchema, bool readsOlderSchemas,
                           const RuntimeClass* baseClass, Serializable* (*factory)())
    : name(className)
    , schema(classSchema)
    , versionable(readsOlderSchemas)
    , base(baseClass)
    , create(factory)
{
    std::lock_guard lock(registry().mutex);
    registry().byName.insert(QByteArray(className), this);
}

bool RuntimeClass::isDerivedFrom(const RuntimeClass* other) const
{
    for (const RuntimeClass* current = this; current; current = current->base) {
        if (current == other)
            return true;
    }
    return false;
}

const RuntimeClass* findRuntimeClass(const QByteArray& name)
{
    std::lock_guard lock(registry().mutex);
    return registry().byName.value(name, nullptr);
}

Archive::Archive(QByteArray* buffer, Mode mode)
    : m_buffer(buffer)
    , m_source(buffer)
    , m_mode(mode)
{
    m_loaded.push_back({nullptr, false, 0});
}

Archive::Archive(const QByteArray& buffer)
    : m_buffer(nullptr)
    , m_source(&buffer)
    , m_mode(Mode::Load)
{
    m_loaded.push_back({nullptr, false, 0});
}

qsizetype Archive::Remaining() const
{
    return IsLoading() ? m_source->size() - m_position : 0;
}

void Archive::RequireStoring() const
{
    if (!IsStoring())
        fail(ArchiveException::Cause::ReadOnly, "archive is loading, not storing");
}

void Archive::RequireLoading() const
{
    if (!IsLoading())
        fail(ArchiveException::Cause::WriteOnly, "archive is storing, not loading");
}

void Archive::Write(const void* data, qsizetype size)
{
    RequireStoring();
    m_buffer->append(static_cast<const char*>(data), size);
}

void Archive::Read(void* data, qsizetype size)
{
    RequireLoading();
    if (size < 0 || size > Remaining())
        fail(ArchiveException::Cause::EndOfFile, "archive ends early");
    std::memcpy(data, m_source->constData() + m_position, size_t(size));
    m_position += size;
}

QByteArray Archive::ReadBytes(qint64 size)
{
    RequireLoading();
    if (size < 0 || size > Remaining())
        fail(ArchiveException::Cause::EndOfFile, "archive ends early");
    QByteArray bytes = m_source->mid(m_position, qsizetype(size));
    m_position += qsizetype(size);
    return bytes;
}

void Archive::CheckCount(qint64 count, qint64 minRecordSize) const
{
    if (count < 0 || (minRecordSize > 0 && count > Remaining() / minRecordSize))
        fail(ArchiveException::Cause::BadCount, "count exceeds the archive");
}

Archive& Archive::operator<<(quint8 value)
{
    RequireStoring();
    appendLittleEndian(m_buffer, value);
    return *this;
}

Archive& Archive::operator<<(quint16 value)
{
    RequireStoring();
    appendLittleEndian(m_buffer, value);
    return *this;
}

Archive& Archive::operator<<(quint32 value)
{
    RequireStoring();
    appendLittleEndian(m_buffer, value);
    return *this;
}

Archive& Archive::operator<<(quint64 value)
{
    RequireStoring();
    appendLittleEndian(m_buffer, value);
    return *this;
}

Archive& Archive::operator<<(float value)
{
    return *this << std::bit_cast<quint32>(value);
}

Archive& Archive::operator<<(double value)
{
    return *this << std::bit_cast<quint64>(value);
}

Archive& Archive::operator>>(quint8& value)
{
    Read(&value, sizeof value);
    return *this;
}

Archive& Archive::operator>>(qint8& value)
{
    Read(&value, sizeof value);
    return *this;
}

Archive& Archive::operator>>(quint16& value)
{
    Read(&value, sizeof value);
    return *this;
}

Archive& Archive::operator>>(qint16& value)
{
    Read(&value, sizeof value);
    return *this;
}

Archive& Archive::operator>>(quint32& value)
{
    Read(&value, sizeof value);
    return *this;
}

Archive& Archive::operator>>(qint32& value)
{
    Read(&value, sizeof value);
    return *this;
}

Archive& Archive::operator>>(quint64& value)
{
    Read(&value, sizeof value);
    return *this;
}

Archive& Archive::operator>>(qint64& value)
{
    Read(&value, sizeof value);
    return *this;
}

Archive& Archive::operator>>(float& value)
{
    quint32 bits = 0;
    *this >> bits;
    value = std::bit_cast<float>(bits);
    return *this;
}

Archive& Archive::operator>>(double& value)
{
    quint64 bits = 0;
    *this >> bits;
    value = std::bit_cast<double>(bits);
    return *this;
}

// Lengths below 255 take one byte, below 0xFFFE three, below 0xFFFFFFFF seven.
void Archive::WriteLength(quint64 length)
{
    if (length < 0xFF) {
        *this << quint8(length);
    } else if (length < kUnicodeMarker) {
        *this << quint8(0xFF) << quint16(length);
    } else {
        *this << quint8(0xFF) << quint16(0xFFFF) << quint32(length);
    }
}

quint64 Archive::ReadLength(bool& wide)
{
    quint8 byteLength = 0;
    *this >> byteLength;
    if (byteLength < 0xFF)
        return byteLength;
    quint16 wordLength = 0;
    *this >> wordLength;
    if (wordLength == kUnicodeMarker) {
        wide = true;
        *this >> byteLength;
        if (byteLength < 0xFF)
            return byteLength;
        *this >> wordLength;
    }
    if (wordLength < 0xFFFF)
        return wordLength;
    quint32 longLength = 0;
    *this >> longLength;
    return longLength;
}

Archive& Archive::operator<<(const QString& text)
{
    *this << quint8(0xFF) << kUnicodeMarker;
    WriteLength(quint64(text.size()));
    static_assert(std::endian::native == std::endian::little);
    Write(text.utf16(), text.size() * 2);
    return *this;
}

Archive& Archive::operator>>(QString& text)
{
    bool wide = false;
    const quint64 length = ReadLength(wide);
    const int unitSize = wide ? 2 : 1;
    CheckCount(qint64(length), unitSize);
    const QByteArray bytes = ReadBytes(qint64(length) * unitSize);
    text = wide ? QString(reinterpret_cast<const QChar*>(bytes.constData()), qsizetype(length))
                : QString::fromLatin1(bytes);
    return *this;
}

void Archive::WriteClassTag(const RuntimeClass* runtimeClass)
{
    if (const auto it = m_storedIndex.find(runtimeClass); it != m_storedIndex.end()) {
        if (it->second < kBigObjectTag)
            *this << quint16(kClassTag | it->second);
        else
            *this << kBigObjectTag << quint32(kBigClassTag | it->second);
        return;
    }
    const QByteArray name(runtimeClass->name);
    *this << kNewClassTag << runtimeClass->schema << quint16(name.size());
    Write(name);
    m_storedIndex.emplace(runtimeClass, quint32(m_storedIndex.size() + 1));
}

void Archive::WriteObject(const Serializable* object)
{
    RequireStoring();
    if (!object) {
        *this << kNullTag;
        return;
    }
    if (const auto it = m_storedIndex.find(object); it != m_storedIndex.end()) {
        if (it->second < kBigObjectTag)
            *this << quint16(it->second);
        else
            *this << kBigObjectTag << it->second;
        return;
    }
    WriteClassTag(object->runtimeClass());
    m_storedIndex.emplace(object, quint32(m_storedIndex.size() + 1));
    // Serialize is not const in general; storing does not change the object.
    const_cast<Serializable*>(object)->Serialize(*this);
}

const RuntimeClass* Archive::ReadNewClass()
{
    quint16 schema = 0;
    quint16 nameLength = 0;
    *this >> schema >> nameLength;
    if (nameLength == 0 || nameLength > kMaxClassNameLength)
        fail(ArchiveException::Cause::BadClass, "bad class name in archive");
    const RuntimeClass* runtimeClass = findRuntimeClass(ReadBytes(nameLength));
    if (!runtimeClass)
        fail(ArchiveException::Cause::BadClass, "unknown class in archive");
    if (schema > runtimeClass->schema || (!runtimeClass->versionable && schema != runtimeClass->schema))
        fail(ArchiveException::Cause::BadSchema, "unsupported schema in archive");
    if (m_loaded.size() > kMaxIndex)
        fail(ArchiveException::Cause::BadIndex, "too many objects in archive");
    m_loaded.push_back({runtimeClass, true, schema});
    m_objectSchema = schema;
    return runtimeClass;
}

Serializable* Archive::ReadObject(const RuntimeClass* expected, bool* wasReference)
{
    RequireLoading();
    if (wasReference != nullptr)
        *wasReference = false;
    quint16 tag = 0;
    *this >> tag;
    quint32 objectTag = 0;
    if (tag == kBigObjectTag) {
        *this >> objectTag;
    } else {
        objectTag = (quint32(tag & kClassTag) << 16) | (tag & 0x7FFF);
    }

    const RuntimeClass* runtimeClass = nullptr;
    if (tag == kNewClassTag) {
        runtimeClass = ReadNewClass();
    } else if (objectTag & kBigClassTag) {
        const quint32 index = objectTag & ~kBigClassTag;
        if (index == 0 || index >= m_loaded.size() || !m_loaded[index].isClass)
            fail(ArchiveException::Cause::BadIndex, "bad class reference in archive");
        runtimeClass = static_cast<const RuntimeClass*>(m_loaded[index].pointer);
        m_objectSchema = m_loaded[index].schema;
    } else {
        if (objectTag == 0)
            return nullptr;
        if (objectTag >= m_loaded.size() || m_loaded[objectTag].isClass)
            fail(ArchiveException::Cause::BadIndex, "bad object reference in archive");
        auto* object = static_cast<Serializable*>(const_cast<void*>(m_loaded[objectTag].pointer));
        if (expected && !object->runtimeClass()->isDerivedFrom(expected))
            fail(ArchiveException::Cause::BadClass, "object of the wrong class in archive");
        if (wasReference != nullptr)
            *wasReference = true;
        return object;
    }

    if (expected && !runtimeClass->isDerivedFrom(expected))
        fail(ArchiveException::Cause::BadClass, "object of the wrong class in archive");
    if (!runtimeClass->create)
        fail(ArchiveException::Cause::BadClass, "class cannot be created from an archive");
    if (m_loaded.size() > kMaxIndex)
        fail(ArchiveException::Cause::BadIndex, "too many objects in archive");
    if (m_reading.size() >= size_t(kMaxNesting))
        fail(ArchiveException::Cause::TooDeep, "objects nested too deeply in archive");
    Serializable* object = runtimeClass->create();
    object->HoldWhileRead();
    m_loaded.push_back({object, false, 0});
    m_reading.push_back(object);
    const auto leave = qScopeGuard([this] { m_reading.pop_back(); });
    try {
        object->Serialize(*this);
    } catch (...) {
        // Whoever took a reference while it was read frees it.
        if (object->EndReadHold() == 0)
            delete object;
        throw;
    }
    object->EndReadHold();
    return object;
}

bool Archive::IsBeingRead(const Serializable* object) const
{
    return std::find(m_reading.begin(), m_reading.end(), object) != m_reading.end();
}

} // namespace platform
