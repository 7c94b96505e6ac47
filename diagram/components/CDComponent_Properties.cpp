#include "diagram/components/CDComponent.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDPropertyCache.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/PropertyKinds.h"
#include "diagram/core/PropertyTable.h"
#include "platform/StringTable.h"

#include <iterator>
#include <span>

using namespace Common;

namespace {

constexpr quint32 kAllMembers = 0xFFFF;

// The descriptors every component has.
constexpr int kComponentPropertyIds[] = { PROP_EDIT, PROP_TYPE, PROP_NAME, PROP_HYPERLINK, PROP_STYLE, PROP_LAYER,
    PROP_LAYER_FLAGS, PROP_FLAGS, PROP_VISIBLE, PROP_HORZ_CONSTRAINT, PROP_VERT_CONSTRAINT };

constexpr int kTextPropertyIds[] = { PROP_CAN_EDIT_CAPTION, PROP_TEXT, PROP_FONT, PROP_FONT_COLOR, PROP_AUTOSIZE,
    PROP_WORDBREAK, PROP_MULTILINE, PROP_HORZ_ALIGN, PROP_VERT_ALIGN };
constexpr int kShapePropertyIds[] = { PROP_FILL, PROP_LINE, PROP_SHADOW, PROP_ATTACH_AT_PERIMETER };

bool AddAll(CPropertyRegistration& run, std::span<const int> ids)
{
    for (const int id : ids) {
        if (!run.Add(id))
            return false;
    }
    return true;
}

// The container of a composite value, or null for a simple one.
IPropertyContainer* NestedContainer(CDProperty* value)
{
    return QueryFacet<IPropertyContainer>(value);
}

} // namespace

CPropertyClassMap<CDComponent>& CDComponent::PropertyMap()
{
    static CPropertyClassMap<CDComponent> map;
    RegisterOnce(
        map.registered,
        [] {
            CPropertyRegistration run(map.descriptors);
            return AddAll(run, kComponentPropertyIds);
        },
        [] { map.Clear(); });
    return map;
}

bool CDComponent::MergePropertyDescriptors(const CPropertyDescriptorMap& base, CPropertyDescriptorMap& table)
{
    for (const auto& [id, descriptor] : base) {
        if (!descriptor) {
            table.clear();
            return false;
        }
        table.insert_or_assign(id, descriptor);
    }
    return true;
}

const CPropertyDescriptorMap& CDComponent::KindDescriptors(
    CPropertyClassMap<CDComponent>& map, bool (*registerOwn)(CPropertyRegistration&))
{
    RegisterOnce(
        map.registered,
        [&map, registerOwn] {
            if (!MergePropertyDescriptors(PropertyMap().descriptors, map.descriptors))
                return false;
            CPropertyRegistration run(map.descriptors);
            return registerOwn(run);
        },
        [&map] { map.Clear(); });
    return map.descriptors;
}

bool CDComponent::RegisterTextProperties(CPropertyRegistration& run)
{
    return AddAll(run, kTextPropertyIds);
}

bool CDComponent::RegisterShapeProperties(CPropertyRegistration& run)
{
    return AddAll(run, kShapePropertyIds);
}

const CPropertyDescriptorMap& CDComponent::GetClassDescriptors() const
{
    return PropertyMap().descriptors;
}

const CPropertyDescriptorMap& CDComponent::GetDescriptorMap() const
{
    return GetClassDescriptors();
}

int CDComponent::GetDescriptorCount() const
{
    return int(GetClassDescriptors().size());
}

IProperty* CDComponent::GetDescriptorAt(int position) const
{
    const CPropertyDescriptorMap& table = GetClassDescriptors();
    if (position < 0 || position >= int(table.size()))
        return nullptr;
    return std::next(table.begin(), position)->second.Get();
}

IProperty* CDComponent::GetDescriptor(int id) const
{
    const CPropertyDescriptorMap& table = GetClassDescriptors();
    const auto found = table.find(id);
    return found != table.end() ? found->second.Get() : nullptr;
}

IProperty* CDComponent::FindDescriptorByName(const QString& name) const
{
    for (const auto& entry : GetClassDescriptors()) {
        if (entry.second->GetName() == name)
            return entry.second.Get();
    }
    return nullptr;
}

CDProperty* CDComponent::FindProperty(int id, bool inherit) const
{
    for (const SmartPtr<CDProperty>& value : m_properties) {
        if (value->HasId(id))
            return value.Get();
    }
    return inherit && m_parent != nullptr ? m_parent->FindProperty(id, inherit) : nullptr;
}

int CDComponent::FindOwnIndex(int id) const
{
    for (size_t i = 0; i < m_properties.size(); ++i) {
        if (m_properties[i]->GetId() == id)
            return int(i);
    }
    return -1;
}

bool CDComponent::GetProperty(CDProperty* destination, int id) const
{
    return GetPropertyInherited(destination, id, false);
}

bool CDComponent::GetPropertyInherited(CDProperty* destination, int id, bool inherit) const
{
    const CDProperty* found = FindProperty(id, inherit);
    if (found == nullptr)
        return false;
    destination->Assign(found, kAllMembers);
    return true;
}

bool CDComponent::AddProperty(const CDProperty& value)
{
    if (FindProperty(value.GetId(), false) != nullptr || !FitsItsId(value))
        return false;
    m_properties.push_back(CDPropertyCache::Instance().Get(value));
    return true;
}

bool CDComponent::SetPropertyValues(const CDProperty& value, quint32 mask)
{
    const int index = FindOwnIndex(value.GetId());
    if (index < 0)
        return false;
    const std::unique_ptr<CDProperty> changed(m_properties[size_t(index)]->Clone());
    changed->Assign(&value, mask);
    SmartPtr<CDProperty> shared = CDPropertyCache::Instance().Get(*changed);
    m_properties[size_t(index)] = shared;
    OnPropertyChanged(shared.Get());
    return true;
}

bool CDComponent::ReplaceProperty(const CDProperty& value)
{
    return SetPropertyValues(value, kAllMembers);
}

void CDComponent::SetProperty(const CDProperty& value)
{
    // A replaced value keeps its class; only a new one could bring another kind in.
    if (!SetPropertyValues(value, kAllMembers) && FitsItsId(value))
        m_properties.push_back(CDPropertyCache::Instance().Get(value));
}

bool CDComponent::RemoveProperty(int id)
{
    const int index = FindOwnIndex(id);
    if (index < 0)
        return false;
    m_properties.erase(m_properties.begin() + index);
    return true;
}

void CDComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    for (int i = 0; i < values.GetCount(); ++i)
        SetPropertyValues(*values.GetAt(i), kAllMembers);
}

IPropertyContainer* CDComponent::GetParentPropertyContainer() const
{
    for (CDComponent* ancestor = m_parent; ancestor != nullptr; ancestor = ancestor->m_parent) {
        if (auto* container = QueryFacet<IPropertyContainer>(ancestor))
            return container;
    }
    return nullptr;
}

void CDComponent::InternProperties()
{
    for (SmartPtr<CDProperty>& value : m_properties)
        value = CDPropertyCache::Instance().Get(*value);
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->InternProperties();
}

bool CDComponent::CanContain() const
{
    int canContain = 0;
    return FindProperty(PROP_EDIT, false) != nullptr && GetIntValue(PROP_CAN_CONTAIN, &canContain) && canContain != 0;
}

bool CDComponent::SetCanContain(bool canContain)
{
    return SetValue(PROP_CAN_CONTAIN, Variant::FromInt(canContain ? 1 : 0));
}

bool CDComponent::HasHyperlink() const
{
    QString link;
    return GetStringValue(PROP_HYPERLINK, &link) && !link.trimmed().isEmpty();
}

void CDComponent::SetName(const QString& name)
{
    SetStringValue(PROP_NAME, name);
}

void CDComponent::SetType(const QString& type)
{
    SetStringValue(PROP_TYPE, type);
}

bool CDComponent::SetTypeName(int stringId)
{
    const QString name = platform::loadString(stringId);
    if (name.isEmpty())
        return false;
    SetType(name);
    SetName(name);
    return true;
}

QString CDComponent::GetName() const
{
    QString name;
    GetStringValue(PROP_NAME, &name);
    return name;
}

QString CDComponent::GetTypeName() const
{
    QString type;
    GetStringValue(PROP_TYPE, &type);
    return type;
}

void CDComponent::InitTextDefaults()
{
    AddProperty(CDBoolProperty(PROP_CAN_EDIT_CAPTION, true));
    AddProperty(CDStringProperty(PROP_TEXT));
    AddProperty(CDFontProperties(PROP_FONT));
    AddProperty(CDDWordProperty(PROP_FONT_COLOR, 0));
    AddProperty(CDBoolProperty(PROP_AUTOSIZE, true));
    AddProperty(CDBoolProperty(PROP_WORDBREAK, true));
    AddProperty(CDBoolProperty(PROP_MULTILINE, true));
    AddProperty(CDIntProperty(PROP_HORZ_ALIGN, 1));
    AddProperty(CDIntProperty(PROP_VERT_ALIGN, 4));
}

void CDComponent::AddShapeProperties()
{
    SetProperty(CDFillProperties(PROP_FILL));
    SetProperty(CDLineProperties(PROP_LINE));
    SetProperty(CDShadowProperties(PROP_SHADOW));
    SetProperty(CDIntProperty(PROP_ATTACH_AT_PERIMETER, 0));
}

// A read by id: a composite answers its member by sub-id, a simple value itself.
template <class Value, class Own>
bool CDComponent::GetTyped(int id, Value* out, bool (IPropertyContainer::*nested)(int, Value*) const, Own own) const
{
    CDProperty* value = FindProperty(id, false);
    if (value == nullptr)
        return false;
    if (const IPropertyContainer* container = NestedContainer(value))
        return (container->*nested)(id - value->GetId(), out);
    own(*value, out);
    return true;
}

// A change by id: a clone takes the change and replaces the stored value, so the shared
// value stays as other holders know it. A refused or raising change leaves all as it was.
template <class Arg, class Own>
bool CDComponent::SetTyped(int id, std::type_identity_t<Arg> in, bool (IPropertyContainer::*nested)(int, Arg), Own own)
{
    const CDProperty* value = FindProperty(id, false);
    if (value == nullptr)
        return false;
    const std::unique_ptr<CDProperty> clone(value->Clone());
    if (IPropertyContainer* container = NestedContainer(clone.get())) {
        if (!(container->*nested)(id - clone->GetId(), in))
            return false;
    } else {
        own(*clone, in);
    }
    return SetPropertyValues(*clone, kAllMembers);
}

bool CDComponent::GetValue(int id, Variant* out) const
{
    return GetTyped(id, out, &IPropertyContainer::GetValue, [](const CDProperty& v, Variant* o) { v.GetValue(o); });
}

bool CDComponent::SetValue(int id, const Variant& in)
{
    return SetTyped<const Variant&>(
        id, in, &IPropertyContainer::SetValue, [](CDProperty& v, const Variant& i) { v.SetValue(i); });
}

IPropertyContainer* CDComponent::GetNestedContainer(int id)
{
    CDProperty* value = FindProperty(id, false);
    if (value == nullptr || value->GetId() != id)
        return nullptr;
    return NestedContainer(value);
}

bool CDComponent::GetValueText(int id, QString* text) const
{
    if (GetPropertyValueText(*this, id, text))
        return true;
    CDProperty* value = FindProperty(id, false);
    const IPropertyContainer* container = value != nullptr ? NestedContainer(value) : nullptr;
    return container != nullptr && container->GetValueText(id - value->GetId(), text);
}

bool CDComponent::SetValueText(int id, const QString& text)
{
    CDProperty* value = FindProperty(id, false);
    if (value == nullptr)
        return false;
    if (const IProperty* descriptor = GetDescriptor(id);
        descriptor != nullptr && descriptor->GetFlags() == PROPF_PLAIN) {
        Variant converted = Variant::FromString(text);
        if (converted.ChangeType(descriptor->GetType()) && SetValue(id, converted))
            return true;
    }
    // A member set by text goes through a clone as well: the stored value is shared.
    const std::unique_ptr<CDProperty> clone(value->Clone());
    IPropertyContainer* container = NestedContainer(clone.get());
    if (container == nullptr || !container->SetValueText(id - clone->GetId(), text))
        return false;
    return SetPropertyValues(*clone, kAllMembers);
}

bool CDComponent::GetDWordValue(int id, quint32* out) const
{
    return GetTyped(
        id, out, &IPropertyContainer::GetDWordValue, [](const CDProperty& v, quint32* o) { *o = v.GetDWord(); });
}

bool CDComponent::GetLongValue(int id, qint32* out) const
{
    return GetTyped(
        id, out, &IPropertyContainer::GetLongValue, [](const CDProperty& v, qint32* o) { *o = v.GetLong(); });
}

bool CDComponent::GetIntValue(int id, int* out) const
{
    return GetTyped(id, out, &IPropertyContainer::GetIntValue, [](const CDProperty& v, int* o) { *o = v.GetInt(); });
}

bool CDComponent::GetStringValue(int id, QString* out) const
{
    return GetTyped(
        id, out, &IPropertyContainer::GetStringValue, [](const CDProperty& v, QString* o) { *o = v.GetText(); });
}

bool CDComponent::SetDWordValue(int id, quint32 in)
{
    return SetTyped<quint32>(
        id, in, &IPropertyContainer::SetDWordValue, [](CDProperty& v, quint32 i) { v.SetDWord(i); });
}

bool CDComponent::SetLongValue(int id, qint32 in)
{
    return SetTyped<qint32>(id, in, &IPropertyContainer::SetLongValue, [](CDProperty& v, qint32 i) { v.SetLong(i); });
}

bool CDComponent::SetIntValue(int id, int in)
{
    return SetTyped<int>(id, in, &IPropertyContainer::SetIntValue, [](CDProperty& v, int i) { v.SetInt(i); });
}

bool CDComponent::SetStringValue(int id, const QString& in)
{
    return SetTyped<const QString&>(
        id, in, &IPropertyContainer::SetStringValue, [](CDProperty& v, const QString& i) { v.SetText(i); });
}
