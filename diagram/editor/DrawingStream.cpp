#include "diagram/editor/DrawingStream.h"

#include "diagram/editor/EditorStates.h"
#include "diagram/editor/OutsideDataLimits.h"
#include "diagram/editor/OutsideDrawingCheck.h"

#include "diagram/model/CDModel.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextComponent.h"
#include "diagram/components/CDTransform.h"

#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ReadAsArchiveError.h"

#include "platform/Archive.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

using Common::CCArray_T;
using platform::Archive;
using platform::ArchiveException;

namespace {

using Listing = CCArray_T<CDComponent*>;

// A record is at least a two-byte object tag and the six floats of its transform.
constexpr qint64 kMinRecordSize = 2 + 6 * 4;

bool Holds(const std::vector<CDConnection*>& connections, const CDConnection* connection)
{
    return std::find(connections.begin(), connections.end(), connection) != connections.end();
}

void AddDependents(const CDComponent& component, StreamDependents dependents, Listing* set)
{
    switch (dependents) {
    case StreamDependents::Rotate:
        component.GetRotateDependents(set);
        break;
    case StreamDependents::Move:
        component.GetMoveDependents(set);
        break;
    case StreamDependents::Scale:
        component.GetScaleDependents(set);
        break;
    case StreamDependents::None:
        break;
    }
}

} // namespace

StreamDependents StreamDependentsOfState(int state)
{
    switch (state) {
    case STATE_ROTATE_PENDING:
    case STATE_ROTATING:
        return StreamDependents::Rotate;
    case STATE_MOVE_PENDING:
    case STATE_MOVING:
        return StreamDependents::Move;
    case STATE_RESIZE_PENDING:
    case STATE_RESIZING:
        return StreamDependents::Scale;
    default:
        return StreamDependents::None;
    }
}

Listing CollectWithDependents(const Listing& components, StreamDependents dependents)
{
    Listing set;
    std::unordered_set<const CDComponent*> seen;
    const auto add = [&](CDComponent* component) {
        if (component != nullptr && seen.insert(component).second)
            set.Add(component);
    };
    for (CDComponent* component : components.Items())
        add(component);
    if (dependents == StreamDependents::None)
        return set;
    for (CDComponent* component : components.Items()) {
        if (component == nullptr)
            continue;
        Listing added;
        AddDependents(*component, dependents, &added);
        for (CDComponent* dependent : added.Items())
            add(dependent);
    }
    return set;
}

namespace {

// Every connection of the set's symbols (their child symbols' included), each once.
std::vector<CDConnection*> CollectConnections(const Listing& set)
{
    std::vector<CDConnection*> connections;
    for (CDComponent* component : set.Items()) {
        const auto* symbol = dynamic_cast<const CDSymbolComponent*>(component);
        if (symbol == nullptr)
            continue;
        CCArray_T<CDConnection*> own;
        symbol->GetConnections(&own);
        for (CDConnection* connection : own.Items()) {
            if (!Holds(connections, connection))
                connections.push_back(connection);
        }
    }
    return connections;
}

// Whether the component or one of its ancestors is in the set: a member of a written
// group is written with it.
bool WrittenWithin(const Listing& set, const CDComponent* component)
{
    const auto& members = set.Items();
    for (; component != nullptr; component = component->GetParent()) {
        if (std::find(members.begin(), members.end(), component) != members.end())
            return true;
    }
    return false;
}

// The owners of the connections' ends that the set leaves out, in connection order.
Listing CollectOutside(const Listing& set, const std::vector<CDConnection*>& connections)
{
    Listing outside;
    const auto addOwner = [&](const CDPortComponent* port) {
        CDSymbolComponent* owner = port != nullptr ? port->GetOwner() : nullptr;
        if (owner != nullptr && !WrittenWithin(set, owner) && outside.Find(owner) < 0)
            outside.Add(owner);
    };
    for (const CDConnection* connection : connections) {
        addOwner(connection->GetSource());
        addOwner(connection->GetTarget());
    }
    return outside;
}

// Takes the connections that are not in `kept` off a symbol and its child symbols while
// it is written, and gives them back in their former order afterwards.
class ConnectionStrip
{
public:
    ConnectionStrip(CDSymbolComponent* symbol, const std::vector<CDConnection*>& kept)
    {
        Collect(symbol);
        for (Holder& holder : m_holders) {
            for (const SmartPtr<CDConnection>& connection : holder.connections) {
                if (!Holds(kept, connection.Get()))
                    holder.symbol->ReleaseConnection(connection.Get());
            }
        }
    }
    ~ConnectionStrip()
    {
        for (Holder& holder : m_holders) {
            const std::vector<SmartPtr<CDConnection>> left = holder.symbol->GetOwnConnections().Items();
            for (const SmartPtr<CDConnection>& connection : left)
                holder.symbol->ReleaseConnection(connection.Get());
            for (const SmartPtr<CDConnection>& connection : holder.connections)
                holder.symbol->AddConnection(connection.Get());
        }
    }
    ConnectionStrip(const ConnectionStrip&) = delete;
    ConnectionStrip& operator=(const ConnectionStrip&) = delete;

private:
    struct Holder
    {
        CDSymbolComponent* symbol;
        std::vector<SmartPtr<CDConnection>> connections;
    };

    void Collect(CDSymbolComponent* symbol)
    {
        std::vector<CDSymbolComponent*> pending { symbol };
        while (!pending.empty()) {
            CDSymbolComponent* next = pending.back();
            pending.pop_back();
            m_holders.push_back({ next, next->GetOwnConnections().Items() });
            for (const SmartPtr<CDComponent>& child : next->GetChildren().Items()) {
                if (auto* childSymbol = dynamic_cast<CDSymbolComponent*>(child.Get()))
                    pending.push_back(childSymbol);
            }
        }
    }

    std::vector<Holder> m_holders;
};

// The text part of a label, without its owner.
SmartPtr<CDComponent> TextOfLabel(const CDLabelComponent& label)
{
    SmartPtr<CDComponent> text(new CDTextComponent);
    text->CopyFrom(label);
    return text;
}

// `standIns` keeps the text components written for labels: the archive knows what it
// wrote by address, and a freed stand-in's address may come back for the next one.
void WriteList(
    Archive& archive, const Listing& list, const std::vector<CDConnection*>& connections, HeldComponents* standIns)
{
    archive << qint32(list.GetSize());
    for (CDComponent* component : list.Items()) {
        std::optional<ConnectionStrip> strip;
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(component))
            strip.emplace(symbol, connections);
        CDComponent* written = component;
        if (const auto* label = dynamic_cast<const CDLabelComponent*>(component);
            label != nullptr && list.Find(label->GetOwner()) < 0) {
            written = (*standIns)[standIns->Add(TextOfLabel(*label))].Get();
        }
        archive.WriteObject(written);
        CDTransform ancestors;
        component->GetWorldTransform(&ancestors);
        ancestors.Serialize(archive);
    }
}

// The components whose ancestors' transform was folded into their own, each once: a label
// comes in its owner's record and may be listed again on its own.
using Placed = std::unordered_set<const CDComponent*>;

void FoldAncestors(CDComponent* component, const CDTransform& ancestors, Placed* placed)
{
    if (!placed->insert(component).second)
        return;
    const CDTransform* own = component->GetTransform();
    component->CopyTransform(ancestors.Multiply(own != nullptr ? *own : CDTransform()));
}

// One record: the component with its ancestors' transform folded into its own, and into
// its labels', which stood beside it under the same ancestors.
SmartPtr<CDComponent> ReadRecord(Archive& archive, Placed* placed)
{
    bool shared = false;
    auto* component = static_cast<CDComponent*>(archive.ReadObject(&CDComponent::s_runtimeClass, &shared));
    if (component == nullptr)
        throw ArchiveException(ArchiveException::Cause::BadClass, "drawing stream names no component");
    SmartPtr<CDComponent> held(component);
    // A component named again must be a whole one of its own, not a part of another.
    if (shared && (archive.IsBeingRead(component) || component->GetParent() != nullptr))
        throw ArchiveException(ArchiveException::Cause::BadIndex, "drawing stream lists a part of a component");
    CDTransform ancestors;
    ancestors.Serialize(archive);
    FoldAncestors(component, ancestors, placed);
    if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(component)) {
        for (const SmartPtr<CDLabelComponent>& label : symbol->GetLabels().Items())
            FoldAncestors(label.Get(), ancestors, placed);
    }
    return held;
}

void ReadList(Archive& archive, HeldComponents* target, StreamSource source, Placed* placed)
{
    qint32 count = 0;
    archive >> count;
    archive.CheckCount(count, kMinRecordSize);
    if (source != StreamSource::Tracking && count > kMaxOutsideComponents)
        throw ArchiveException(ArchiveException::Cause::BadCount, "drawing stream holds too many components");
    for (qint32 i = 0; i < count; ++i)
        target->Add(ReadRecord(archive, placed));
}

// Each top-level component once and free of any parent: a later record may have taken an
// earlier one as its child.
void CheckStandsAlone(const HeldComponents& components, const HeldComponents& dependants)
{
    std::unordered_set<const CDComponent*> seen;
    for (const HeldComponents* list : { &dependants, &components }) {
        for (const SmartPtr<CDComponent>& component : list->Items()) {
            if (!seen.insert(component.Get()).second || component->GetParent() != nullptr)
                throw ArchiveException(ArchiveException::Cause::BadIndex, "drawing stream lists a component twice");
        }
    }
}

// A symbol in a drawing places the labels it owns, and read ones would jump there once
// inserted: they stand there from the start, so that every check of what was read sees
// them where they will be.
void PlaceOwnedLabels(CDComponent* component)
{
    auto* symbol = dynamic_cast<CDSymbolComponent*>(component);
    if (symbol == nullptr || symbol->GetLabels().IsEmpty())
        return;
    try {
        for (const SmartPtr<CDLabelComponent>& label : symbol->GetLabels().Items()) {
            int enabled = 0;
            if (!label->GetIntValue(Common::PROP_ENABLE_ORIENTATION, &enabled) || enabled != 1)
                continue;
            const QPoint place = symbol->GetLabelPosition(label.Get());
            const Common::Rect bounds = label->GetBounds();
            label->Translate(place.x() - bounds.left, place.y() - bounds.top);
        }
    } catch (const CDSPropCvtException&) {
        throw ArchiveException(
            ArchiveException::Cause::BadClass, "drawing stream places a label by a value of another kind");
    }
    CDRgn region;
    symbol->RecalcRegion(&region, false);
}

void DisconnectFromOutside(CDComponent* component, const HeldComponents& outside)
{
    std::vector<CDComponent*> pending { component };
    while (!pending.empty()) {
        CDComponent* next = pending.back();
        pending.pop_back();
        auto* symbol = dynamic_cast<CDSymbolComponent*>(next);
        if (symbol == nullptr)
            continue;
        for (const SmartPtr<CDComponent>& other : outside.Items())
            symbol->DisconnectFrom(other.Get());
        for (const SmartPtr<CDComponent>& child : symbol->GetChildren().Items())
            pending.push_back(child.Get());
    }
}

} // namespace

void WriteClipboardComponents(Archive& archive, const Listing& components, StreamDependents dependents)
{
    if (!archive.IsStoring())
        throw ArchiveException(ArchiveException::Cause::ReadOnly, "drawing stream written to a loading archive");
    const Listing set = CollectWithDependents(components, dependents);
    const std::vector<CDConnection*> connections = CollectConnections(set);
    HeldComponents standIns;
    WriteList(archive, CollectOutside(set, connections), connections, &standIns);
    WriteList(archive, set, connections, &standIns);
}

void ReadClipboardComponents(
    Archive& archive, HeldComponents* components, HeldComponents* dependants, StreamSource source)
{
    if (!archive.IsLoading())
        throw ArchiveException(ArchiveException::Cause::WriteOnly, "drawing stream read from a storing archive");
    HeldComponents readOutside;
    HeldComponents readSet;
    Placed placed;
    const bool convertLegacy = source == StreamSource::Drop;
    Common::ReadAsArchiveError([&] {
        ReadList(archive, &readOutside, source, &placed);
        ReadList(archive, &readSet, source, &placed);
        CheckStandsAlone(readSet, readOutside);
        if (source != StreamSource::Tracking)
            CheckOutsideComponents(readSet, readOutside);
        for (const HeldComponents* list : { &readOutside, &readSet }) {
            for (const SmartPtr<CDComponent>& component : list->Items()) {
                CDRgn region;
                component->RecalcRegion(&region, false);
                if (convertLegacy)
                    CDModel::ConvertLegacyDrawing(component.Get());
                PlaceOwnedLabels(component.Get());
            }
        }
    });
    for (const SmartPtr<CDComponent>& component : readOutside.Items())
        dependants->Add(component);
    for (const SmartPtr<CDComponent>& component : readSet.Items())
        components->Add(component);
}

QByteArray WriteDrawingStream(QPoint origin, const Listing& components, StreamDependents dependents)
{
    QByteArray stream;
    Archive archive(&stream, Archive::Mode::Store);
    archive << qint32(origin.x()) << qint32(origin.y());
    WriteClipboardComponents(archive, components, dependents);
    return stream;
}

DrawingStreamContents ReadDrawingStream(const QByteArray& stream, StreamSource source)
{
    DrawingStreamContents contents;
    Archive archive(stream);
    qint32 x = 0;
    qint32 y = 0;
    archive >> x >> y;
    contents.origin = QPoint(x, y);
    ReadClipboardComponents(archive, &contents.components, &contents.dependants, source);
    return contents;
}

void DetachPastedComponents(DrawingStreamContents* contents)
{
    for (const SmartPtr<CDComponent>& component : contents->components.Items()) {
        auto* label = dynamic_cast<CDLabelComponent*>(component.Get());
        const CDSymbolComponent* owner = label != nullptr ? label->GetOwner() : nullptr;
        if (owner == nullptr)
            continue;
        const auto& pasted = contents->components.Items();
        const bool ownerPasted = std::any_of(pasted.begin(), pasted.end(),
            [&](const SmartPtr<CDComponent>& other) { return other != component && other->GetId() == owner->GetId(); });
        if (!ownerPasted)
            label->SetOwner(nullptr);
    }
    for (const SmartPtr<CDComponent>& component : contents->components.Items())
        DisconnectFromOutside(component.Get(), contents->dependants);
    contents->dependants.RemoveAll();
}

Listing ListComponents(const HeldComponents& held)
{
    Listing listing;
    for (const SmartPtr<CDComponent>& component : held.Items())
        listing.Add(component.Get());
    return listing;
}
