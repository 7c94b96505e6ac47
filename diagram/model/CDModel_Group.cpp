#include "diagram/model/CDModel.h"

#include "diagram/components/CDConnection.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"

#include "platform/StringTable.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

using namespace Common;

namespace {

constexpr int IDS_TYPE_GROUP = 12522;

// Events queued while a symbol sat in a group name places that no longer hold.
void DiscardQueuedEvents(CDComponent* component)
{
    const auto* symbol = dynamic_cast<const CDSymbolComponent*>(component);
    if (symbol == nullptr)
        return;
    CCArray_T<CDConnection*> connections;
    symbol->GetConnections(&connections);
    for (CDConnection* connection : connections.Items())
        connection->ClearEvents();
}

// Every port among the components and their descendants, a component before its children.
void CollectPorts(CDComponent* component, std::vector<CDPortComponent*>* ports)
{
    if (auto* port = dynamic_cast<CDPortComponent*>(component))
        ports->push_back(port);
    for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
        CollectPorts(child.Get(), ports);
}

} // namespace

void CDModel::GroupComponents(const Collection* components, CDComponent* group, int index)
{
    if (components == nullptr || group == nullptr)
        return;
    CDRgn all;
    for (CDComponent* component : components->Items()) {
        if (!component->CanGroup() || component->GetParent() != this)
            continue;
        const SmartPtr<CDComponent> held(component);
        RemoveChild(IndexOfChild(component));
        group->AppendChild(component);
        all.Append(component->GetRegion());
    }
    const Rect united = all.GetBounds();
    for (const SmartPtr<CDComponent>& child : group->GetChildren().Items()) {
        child->OnGroup(group);
        CDTransform moved = child->GetTransform() != nullptr ? *child->GetTransform() : CDTransform();
        moved.dx -= float(united.left);
        moved.dy -= float(united.top);
        child->SetTransform(std::make_unique<CDTransform>(moved));
    }
    if (group->GetChildCount() > 0) {
        if (group->GetTypeName().isEmpty())
            group->SetType(platform::loadString(IDS_TYPE_GROUP));
        if (group->GetName().isEmpty()) {
            QString name;
            MakeUniqueName(QStringLiteral("Group"), &name);
            group->SetName(name);
        }
        group->SetTransform(nullptr);
        group->Translate(united.left, united.top);
        CDRgn region;
        group->RecalcRegion(&region, false);
        if (index < 0)
            AppendChild(group);
        else
            InsertChild(group, index);
    }
    SetModified(1);
}

CDComponent* CDModel::UngroupComponent(CDComponent* group, const std::unordered_map<CDComponent*, int>* indexMap)
{
    // A container the group command filled counts whatever its size, so that the group
    // of one component it made can be undone.
    if (group == nullptr || (!group->IsGroup() && !(group->CanContain() && group->GetChildCount() > 0)))
        return nullptr;
    if (group->GetParent() != this)
        return group->GetParent();
    const SmartPtr<CDComponent> held(group);
    int index = IndexOfChild(group);
    RemoveChild(index);
    const CDTransform* outer = group->GetTransform();
    std::vector<SmartPtr<CDComponent>> children = group->GetChildren().Items();
    for (const SmartPtr<CDComponent>& child : children) {
        child->OnUngroup(group);
        if (outer == nullptr)
            continue;
        const CDTransform own = child->GetTransform() != nullptr ? *child->GetTransform() : CDTransform();
        child->SetTransform(std::make_unique<CDTransform>(outer->Multiply(own)));
    }
    const auto savedIndex = [indexMap](CDComponent* child) {
        if (indexMap == nullptr)
            return INT_MAX;
        const auto it = indexMap->find(child);
        return it == indexMap->end() ? INT_MAX : it->second;
    };
    if (indexMap != nullptr) {
        std::stable_sort(children.begin(), children.end(),
            [&](const SmartPtr<CDComponent>& a, const SmartPtr<CDComponent>& b) {
                return savedIndex(a.Get()) < savedIndex(b.Get());
            });
    }
    for (const SmartPtr<CDComponent>& child : children) {
        // A label that its symbol took along is out already, and in the drawing again.
        if (!group->RemoveChildComponent(child.Get()))
            continue;
        CDRgn region;
        child->RecalcRegion(&region, false);
        const int saved = savedIndex(child.Get());
        // A saved place beyond the end appends rather than losing the child.
        if (saved != INT_MAX)
            InsertChild(child.Get(), std::clamp(saved, 0, GetChildCount()));
        else
            InsertChild(child.Get(), index++);
        DiscardQueuedEvents(child.Get());
    }
    group->SetTransform(nullptr);
    SetModified(1);
    return group;
}

CDSymbolComponent* CDModel::CopyComponentsInto(const Collection* components, CDSymbolComponent* target)
{
    if (components == nullptr || target == nullptr)
        return target;
    std::vector<CDPortComponent*> ports;
    for (CDComponent* component : components->Items())
        CollectPorts(component, &ports);
    // Ports leave their parents while the copies are made, so no copy carries one twice.
    std::vector<std::pair<SmartPtr<CDComponent>, SmartPtr<CDComponent>>> detached;
    for (CDPortComponent* port : ports) {
        auto* copy = static_cast<CDPortComponent*>(port->Clone());
        CDComponent* parent = port->GetParent();
        if (parent != nullptr && parent != this) {
            CDTransform world;
            port->GetOwnWorldTransform(&world);
            copy->SetTransform(std::make_unique<CDTransform>(world));
            detached.emplace_back(parent, port);
            parent->RemoveChildComponent(port);
        }
        target->AddPort(copy);
    }
    for (CDComponent* component : components->Items()) {
        if (dynamic_cast<CDPortComponent*>(component) == nullptr)
            target->AppendChild(component->Clone());
    }
    CDRgn region;
    target->RecalcRegion(&region, false);
    for (const auto& [parent, port] : detached)
        parent->AppendChild(port.Get());
    SetModified(1);
    return target;
}
