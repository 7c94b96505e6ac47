#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"

using platform::Archive;
using platform::ArchiveException;

namespace {

// Every object in a list takes at least its two-byte tag.
constexpr qint64 kMinObjectSize = 2;

template <class T> void WriteList(Archive& archive, const Common::CCArray_T<SmartPtr<T>>& list)
{
    archive << qint32(list.GetSize());
    for (const SmartPtr<T>& element : list.Items())
        archive.WriteObject(element.Get());
}

// An object of class T from the record. One the archive read before must be complete,
// so that the records form a tree; `isTaken` tells whether another holder has it already.
template <class T, class IsTaken> T* ReadPart(Archive& archive, IsTaken isTaken)
{
    bool shared = false;
    auto* read = static_cast<T*>(archive.ReadObject(&T::s_runtimeClass, &shared));
    if (read != nullptr && shared && (archive.IsBeingRead(read) || isTaken(*read)))
        throw ArchiveException(ArchiveException::Cause::BadIndex, "symbol part held twice or its own ancestor");
    return read;
}

// Each element is taken before the next is read, so one named twice is found taken.
template <class T, class IsTaken, class Take>
void ReadList(Archive& archive, Common::CCArray_T<SmartPtr<T>>* list, IsTaken isTaken, Take take)
{
    qint32 count = 0;
    archive >> count;
    archive.CheckCount(count, kMinObjectSize);
    for (qint32 i = 0; i < count; ++i) {
        if (T* read = ReadPart<T>(archive, isTaken)) {
            list->Add(SmartPtr<T>(read));
            take(*read);
        }
    }
}

} // namespace

void CDSymbolComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema;
        WriteList(archive, m_labels);
        WriteList(archive, m_ports);
        archive.WriteObject(m_centerPort.Get());
        WriteList(archive, m_connections);
        CDComponent::Serialize(archive);
        return;
    }
    RemoveAllConnections();
    RemovePorts();
    ReleaseCenterPort();
    RemoveLabels();

    archive >> m_schema;
    const auto hasOwner = [](const auto& part) { return part.GetOwner() != nullptr; };
    const auto takeOwnership = [this](auto& part) { part.SetOwner(this); };
    ReadList(archive, &m_labels, hasOwner, takeOwnership);
    ReadList(archive, &m_ports, hasOwner, takeOwnership);
    m_centerPort = ReadPart<CDCirclePort>(archive, hasOwner);
    if (m_centerPort)
        m_centerPort->SetOwner(this);
    // Both ends list a connection: one read before is shared, not taken.
    ReadList(
        archive, &m_connections, [](const CDConnection&) { return false; }, [](CDConnection&) { });
    CDComponent::Serialize(archive);
}
