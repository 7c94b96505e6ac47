#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/IPropertyContainer.h"
#include "diagram/core/SmartPtr.h"

#include "platform/Archive.h"

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>
#include <random>
#include <vector>

namespace diagramtest {

// The ids of a container's descriptors, in the map's order.
inline std::vector<int> DescriptorIds(const Common::IPropertyContainer& container)
{
    std::vector<int> ids;
    for (const auto& [id, descriptor] : container.GetDescriptorMap())
        ids.push_back(id);
    return ids;
}

// The bytes of a class's first appearance in an archive: the new-class tag, the schema,
// the name's length and the name.
inline QByteArray ClassTag(const QByteArray& name, quint16 schema)
{
    QByteArray bytes = QByteArray::fromHex("FFFF");
    bytes.append(char(schema & 0xFF)).append(char(schema >> 8));
    bytes.append(char(name.size() & 0xFF)).append(char(name.size() >> 8));
    return bytes + name;
}

// Little-endian 32-bit integers, as records hold them.
inline QByteArray Ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (const qint32 value : values) {
        char word[4];
        qToLittleEndian(value, word);
        bytes.append(word, 4);
    }
    return bytes;
}

// The tag of a null object reference.
inline const QByteArray kNullTag = QByteArray::fromHex("0000");

inline QByteArray Store(const platform::Serializable& object)
{
    QByteArray bytes;
    platform::Archive archive(&bytes, platform::Archive::Mode::Store);
    archive.WriteObject(&object);
    return bytes;
}

// Reads one property value; raises the archive error for bad input.
inline SmartPtr<CDProperty> Load(const QByteArray& bytes)
{
    platform::Archive archive(bytes);
    return dynamic_cast<CDProperty*>(archive.ReadObject(&CDProperty::s_runtimeClass));
}

// Every truncation of a good record and `rounds` random byte changes must end in a value
// or the archive error, never a crash, a leak or a huge allocation (run under the
// sanitizers). `load` reads one record, may use what it read, and frees it. Returns how
// many inputs failed with the archive error.
template <class Loader> int FuzzRecord(const QByteArray& good, Loader load, int rounds = 3000)
{
    int failures = 0;
    const auto attempt = [&failures, &load](const QByteArray& input) {
        try {
            load(input);
        } catch (const platform::ArchiveException&) {
            ++failures;
        }
    };
    for (qsizetype length = 0; length < good.size(); ++length)
        attempt(good.left(length));
    std::mt19937 random(1234);
    for (int round = 0; round < rounds; ++round) {
        QByteArray input = good;
        const int changes = 1 + int(random() % 4);
        for (int i = 0; i < changes; ++i)
            input[qsizetype(random() % quint32(input.size()))] = char(random() & 0xFF);
        attempt(input);
    }
    return failures;
}

inline int FuzzRecord(const QByteArray& good)
{
    return FuzzRecord(good, [](const QByteArray& input) { (void)Load(input); });
}

} // namespace diagramtest
