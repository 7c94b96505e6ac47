#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace platform {

class Archive;
class Serializable;

// The error every archive read or write raises; callers that take archives from
// outside (paste, drop, settings blobs) catch it where the stream enters.
class ArchiveException : public std::runtime_error
{
public:
    enum class Cause { EndOfFile, BadClass, BadSchema, BadIndex, ReadOnly, WriteOnly, BadCount, TooDeep };

    ArchiveException(Cause cause, const char* what)
        : std::runtime_error(what)
        , m_cause(cause)
    {
    }

    [[nodiscard]] Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

// What an archive knows of a class: its name, the schema it writes, whether it reads
// older schemas, its base, and how to make an empty one.
struct RuntimeClass
{
    const char* name;
    quint16 schema;
    bool versionable;
    const RuntimeClass* base;
    Serializable* (*create)();

    // Registers the class by name so archives can create it.
    RuntimeClass(const char* className, quint16 classSchema, bool readsOlderSchemas, const RuntimeClass* baseClass,
                 Serializable* (*factory)());
    RuntimeClass(const RuntimeClass&) = delete;
    RuntimeClass& operator=(const RuntimeClass&) = delete;

    [[nodiscard]] bool isDerivedFrom(const RuntimeClass* other) const;

    template <typename T>
    static Serializable* createInstance()
    {
        return new T();
    }
};

// Registered classes by name. Any thread; classes register during static initialisation.
[[nodiscard]] const RuntimeClass* findRuntimeClass(const QByteArray& name);

// Base of every class whose objects go through an archive by class tag.
class Serializable
{
public:
    virtual ~Serializable() = default;
    [[nodiscard]] virtual const RuntimeClass* runtimeClass() const = 0;
    // Writes the schema-dependent fields, or reads them back; base classes first.
    virtual void Serialize(Archive& archive) = 0;
    // A reference-counted class holds a reference while the archive reads it, so that
    // no reference taken and dropped during the read frees it. Ending the hold never
    // frees; it answers the references others still hold.
    virtual void HoldWhileRead() { }
    virtual int EndReadHold() { return 0; }
};

// A little-endian binary archive over a byte buffer, storing or loading. Objects
// carry their class name and schema on first occurrence and back-references after,
// so shared objects come back shared. Every count or length read is checked against
// the bytes left before anything is allocated. One thread at a time.
class Archive
{
public:
    enum class Mode { Store, Load };
    static constexpr int kMaxNesting = 512;

    // Storing appends to `buffer`; loading reads it from the start. The buffer must
    // outlive the archive.
    Archive(QByteArray* buffer, Mode mode);
    explicit Archive(const QByteArray& buffer); // loading only
    Archive(QByteArray&&) = delete;             // the archive would outlive the bytes

    [[nodiscard]] bool IsStoring() const { return m_mode == Mode::Store; }
    [[nodiscard]] bool IsLoading() const { return m_mode == Mode::Load; }
    [[nodiscard]] qsizetype Remaining() const;

    Archive& operator<<(quint8 value);
    Archive& operator<<(qint8 value) { return *this << quint8(value); }
    Archive& operator<<(quint16 value);
    Archive& operator<<(qint16 value) { return *this << quint16(value); }
    Archive& operator<<(quint32 value);
    Archive& operator<<(qint32 value) { return *this << quint32(value); }
    Archive& operator<<(quint64 value);
    Archive& operator<<(qint64 value) { return *this << quint64(value); }
    Archive& operator<<(float value);
    Archive& operator<<(double value);
    Archive& operator<<(const QString& text);

    Archive& operator>>(quint8& value);
    Archive& operator>>(qint8& value);
    Archive& operator>>(quint16& value);
    Archive& operator>>(qint16& value);
    Archive& operator>>(quint32& value);
    Archive& operator>>(qint32& value);
    Archive& operator>>(quint64& value);
    Archive& operator>>(qint64& value);
    Archive& operator>>(float& value);
    Archive& operator>>(double& value);
    Archive& operator>>(QString& text);

    void Write(const void* data, qsizetype size);
    void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }
    // Reads exactly `size` bytes, or raises EndOfFile before allocating anything.
    [[nodiscard]] QByteArray ReadBytes(qint64 size);
    void Read(void* data, qsizetype size);

    // Raises BadCount unless `count` records of at least `minRecordSize` bytes each
    // can still be in the archive. Call before sizing a container from a count.
    void CheckCount(qint64 count, qint64 minRecordSize) const;

    // Writes a class tag (or a back-reference) and the object's fields; null writes the null tag.
    void WriteObject(const Serializable* object);
    // Reads an object written by WriteObject: null, a new object (owned by the caller),
    // or the same object again for a back-reference. Raises BadClass for an unknown
    // class or one not derived from `expected`, BadSchema for a schema the class does
    // not read, BadIndex for a bad back-reference, TooDeep for objects nested past
    // kMaxNesting (the reader recurses, so depth must not be the input's to choose).
    // `wasReference`, when given, tells whether the answer is an object read before
    // (someone else's) rather than a new one.
    [[nodiscard]] Serializable* ReadObject(const RuntimeClass* expected, bool* wasReference = nullptr);
    // The schema of the object being read, for classes that read older ones.
    [[nodiscard]] quint16 GetObjectSchema() const { return m_objectSchema; }
    // True while the record of `object` is still being read by this archive: a
    // back-reference to it from inside that record closes a cycle.
    [[nodiscard]] bool IsBeingRead(const Serializable* object) const;
    // Keeps an object the reader let go of alive until the archive is destroyed, so a
    // later back-reference to it never reaches freed memory.
    void KeepUntilDestroyed(std::shared_ptr<void> holder) { m_kept.push_back(std::move(holder)); }

private:
    void RequireStoring() const;
    void RequireLoading() const;
    void WriteLength(quint64 length);
    quint64 ReadLength(bool& wide);
    void WriteClassTag(const RuntimeClass* runtimeClass);
    const RuntimeClass* ReadNewClass();

    QByteArray* m_buffer;
    const QByteArray* m_source;
    Mode m_mode;
    qsizetype m_position = 0;
    quint16 m_objectSchema = 0xFFFF;

    // One index counter from 1 for classes and objects alike.
    std::unordered_map<const void*, quint32> m_storedIndex;
    struct LoadedEntry
    {
        const void* pointer; // a RuntimeClass or a Serializable
        bool isClass;
        quint16 schema;      // as stored, for classes
    };
    std::vector<LoadedEntry> m_loaded; // by index; [0] stands for null
    std::vector<const Serializable*> m_reading; // records in progress, outermost first
    std::vector<std::shared_ptr<void>> m_kept;
};

} // namespace platform
