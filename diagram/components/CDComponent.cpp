#include "diagram/components/CDComponent.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/IdRegistry.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/PropertyIds.h"

#include "platform/StringTable.h"

#include <stdexcept>
#include <unordered_set>

using namespace Common;

namespace {

constexpr int IDS_BASIC_STYLE = 11298;
constexpr int kDefaultLayerFlags = 3;

// What a parent passes on replaces the value whatever its kind: a record may have left
// one of another kind, and a child leaving a parent that is being let go must not fail.
void SetInheritedNumber(CDComponent& component, int id, int value)
{
    try {
        component.SetIntValue(id, value);
    } catch (const CDSPropCvtException&) {
        component.RemoveProperty(id);
        component.AddProperty(CDIntProperty(id, value));
    }
}

} // namespace

CDComponent::CDComponent()
{
    AddProperty(CDEditProperties(PROP_EDIT));
    AddProperty(CDStringProperty(PROP_TYPE));
    AddProperty(CDStringProperty(PROP_NAME));
    AddProperty(CDStringProperty(PROP_HYPERLINK));
    AddProperty(CDStringProperty(PROP_STYLE, platform::loadString(IDS_BASIC_STYLE)));
    AddProperty(CDIntProperty(PROP_VISIBLE, 1));
    AddProperty(CDIntProperty(PROP_HORZ_CONSTRAINT, 0));
    AddProperty(CDIntProperty(PROP_VERT_CONSTRAINT, 0));
    AddProperty(CDIntProperty(PROP_LAYER, 0));
    AddProperty(CDIntProperty(PROP_LAYER_FLAGS, kDefaultLayerFlags));
    AddProperty(CDIntProperty(PROP_FLAGS, 0));
    PropertyMap(); // registers the descriptors once per process
}

CDComponent::CDComponent(const CDComponent& source)
    : CMvcVisualComponent(source)
    , CPropertyContainer<CDComponent>(source)
{
    CopyFrom(source);
    PropertyMap();
}

CDComponent::~CDComponent()
{
    DestroyEditWindow();
    RemoveAllChildren();
}

int CDComponent::AddRef()
{
    return ++m_refCount;
}

int CDComponent::Release()
{
    Q_ASSERT(m_refCount > 0);
    const int count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}

bool CDComponent::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODPropertyContainer || id == IID_IPropertyContainer)
        return AnswerFacet<IPropertyContainer>(this, facet);
    return CMvcVisualComponent::QueryGuid(id, facet);
}

CDComponent* CDComponent::Clone() const
{
    return new CDComponent(*this);
}

void CDComponent::CopyFrom(const CDComponent& source)
{
    if (&source == this)
        return;
    m_id = source.m_id;
    m_bounds = source.m_bounds;
    m_parent = nullptr;
    RemoveAllChildren();
    m_properties.clear();
    m_transform.reset();
    if (source.m_transform)
        m_transform = std::make_unique<CDTransform>(*source.m_transform);
    // The values are shared: a later change of either side replaces its own value.
    m_properties = source.m_properties;
    for (const SmartPtr<CDComponent>& child : source.m_children.Items()) {
        // A label listed by a sibling symbol comes back with that symbol's clone.
        const auto* label = dynamic_cast<const CDLabelComponent*>(child.Get());
        if (label != nullptr && label->GetOwner() != nullptr && source.IndexOfChild(label->GetOwner()) >= 0)
            continue;
        AppendChild(child->Clone());
    }
}

IdRegistry* CDComponent::GetIdGenerator() const
{
    return m_parent != nullptr ? m_parent->GetIdGenerator() : nullptr;
}

ComponentIndex* CDComponent::GetOwnerIndex() const
{
    return m_parent != nullptr ? m_parent->GetComponentIndex() : nullptr;
}

ComponentIndex* CDComponent::GetPortIndex() const
{
    return m_parent != nullptr ? m_parent->GetPortIndex() : nullptr;
}

CDComponent* CDComponent::GetModel() const
{
    return m_parent != nullptr ? m_parent->GetModel() : nullptr;
}

int CDComponent::AssignIds(IdRegistry* registry)
{
    if (registry == nullptr)
        return 0;
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->AssignIds(registry);
    int id = m_id;
    if (id == 0) {
        id = registry->NewId();
    } else if (const CDComponent* holder = registry->FindComponent(id)) {
        if (holder == this)
            return id;
        // A pasted copy carries its source's id; it gets a fresh one.
        id = registry->NewId();
    }
    registry->RegisterId(id, this);
    return id;
}

int CDComponent::ReleaseIds(IdRegistry* registry)
{
    if (registry == nullptr)
        return 0;
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->ReleaseIds(registry);
    return registry->UnregisterComponent(this) ? 1 : 0;
}

void CDComponent::RegisterIds(CDComponent* child)
{
    child->AssignIds(GetIdGenerator());
}

void CDComponent::UnregisterIds(CDComponent* child)
{
    child->ReleaseIds(GetIdGenerator());
}

CDComponent* CDComponent::GetChild(int index) const
{
    return m_children[index].Get();
}

int CDComponent::IndexOfChild(const CDComponent* child) const
{
    const std::vector<SmartPtr<CDComponent>>& children = m_children.Items();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].Get() == child)
            return int(i);
    }
    return -1;
}

void CDComponent::SetParent(CDComponent* parent, bool keepLayer)
{
    m_parent = parent;
    if (!keepLayer)
        InheritLayer();
}

void CDComponent::AttachChild(CDComponent* child)
{
    child->OnAttach(this);
    child->SetParent(this, false);
    RestrictChildEdit(child);
    RegisterIds(child);
}

bool CDComponent::AppendChild(CDComponent* child)
{
    if (child == nullptr)
        return false;
    m_children.Add(child);
    child->m_zIndex = m_children.GetSize() - 1;
    AttachChild(child);
    return true;
}

bool CDComponent::AppendChildren(const CCArray_T<CDComponent*>* components)
{
    if (components == nullptr)
        return true;
    bool all = true;
    for (CDComponent* component : components->Items())
        all = AppendChild(component) && all;
    return all;
}

bool CDComponent::InsertChild(CDComponent* child, int index)
{
    if (child == nullptr || index < 0 || index > m_children.GetSize())
        return false;
    m_children.InsertAt(index, child);
    AttachChild(child);
    RenumberChildren(index);
    return true;
}

bool CDComponent::RemoveChild(int index)
{
    if (index < 0)
        return false;
    // Held here until the end, so the child outlives its detach hook.
    const SmartPtr<CDComponent> child = m_children[index];
    if (!child)
        return true;
    UnregisterIds(child.Get());
    child->SetParent(nullptr, false);
    m_children.RemoveAt(index);
    child->OnDetach(this);
    RenumberChildren(index);
    return true;
}

bool CDComponent::RemoveChildComponent(CDComponent* child)
{
    const int index = IndexOfChild(child);
    return index >= 0 && RemoveChild(index);
}

void CDComponent::RemoveAllChildren()
{
    while (!m_children.IsEmpty())
        RemoveChild(m_children.GetSize() - 1);
}

bool CDComponent::Contains(const CDComponent* component) const
{
    if (IndexOfChild(component) >= 0)
        return true;
    for (const SmartPtr<CDComponent>& child : m_children.Items()) {
        if (child->Contains(component))
            return true;
    }
    return false;
}

void CDComponent::RenumberChildren(int first)
{
    for (int i = std::max(first, 0); i < m_children.GetSize(); ++i) {
        if (m_children[i])
            m_children[i]->m_zIndex = i;
    }
}

bool CDComponent::RearrangeChildren(const std::vector<CDComponent*>& order)
{
    if (int(order.size()) != m_children.GetSize())
        return false;
    std::unordered_set<const CDComponent*> present;
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        present.insert(child.Get());
    Children rearranged;
    for (CDComponent* child : order) {
        if (present.erase(child) == 0)
            return false;
        rearranged.Add(SmartPtr<CDComponent>(child));
    }
    m_children = std::move(rearranged);
    return true;
}

void CDComponent::RestrictChildEdit(CDComponent* child)
{
    const auto* edit = dynamic_cast<const CDEditProperties*>(child->FindProperty(PROP_EDIT, false));
    if (edit == nullptr)
        return;
    const std::unique_ptr<CDProperty> restricted(edit->Clone());
    static_cast<CDEditProperties&>(*restricted).SetFlag(PROP_CAN_SELECT - PROP_EDIT, 0);
    child->SetProperty(*restricted);
}

void CDComponent::InheritLayer()
{
    int layer = 0;
    int flags = kDefaultLayerFlags;
    if (m_parent != nullptr) {
        m_parent->GetIntValue(PROP_LAYER, &layer);
        m_parent->GetIntValue(PROP_LAYER_FLAGS, &flags);
    }
    SetInheritedNumber(*this, PROP_LAYER, layer);
    SetInheritedNumber(*this, PROP_LAYER_FLAGS, flags);
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->InheritLayer();
}
