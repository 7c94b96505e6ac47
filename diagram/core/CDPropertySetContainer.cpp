#include "diagram/core/CDPropertySetContainer.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"

#include "platform/StringTable.h"

using namespace Common;

namespace {

constexpr int IDS_BASIC_STYLE = 11298;

// The order in which the property list shows the basic style's properties.
constexpr int kBasicStyleIds[] = { PROP_EDIT, PROP_CAN_EDIT_CAPTION, PROP_SHADOW, PROP_ORIENTATION,
    PROP_ENABLE_ORIENTATION, PROP_LINE, PROP_SOURCE_ENDPOINT, PROP_TARGET_ENDPOINT, PROP_ORTHOGONAL, PROP_PAD_LEFT,
    PROP_PAD_TOP, PROP_PAD_RIGHT, PROP_PAD_BOTTOM, PROP_FILL, PROP_FONT, PROP_FONT_COLOR, PROP_AUTOSIZE, PROP_WORDBREAK,
    PROP_MULTILINE, PROP_HORZ_ALIGN, PROP_VERT_ALIGN, PROP_STYLE, PROP_HORZ_CONSTRAINT, PROP_VERT_CONSTRAINT };

void RegisterBasicStyleProperties(CPropertyClassMap<CDPropertySetContainer>& map)
{
    RegisterOnce(
        map.registered,
        [&map] {
            CPropertyRegistration run(map.descriptors);
            for (const int id : kBasicStyleIds) {
                if (!run.Add(id))
                    return false;
            }
            return true;
        },
        [&map] { map.Clear(); });
}

// The composite's container and the sub-id of `id` in it; null for a simple value.
IPropertyContainer* NestedOf(CDProperty& value, int id, int* subId)
{
    auto* container = QueryFacet<IPropertyContainer>(&value);
    *subId = id - value.GetId();
    return container;
}

} // namespace

const platform::RuntimeClass CDPropertySetContainer::s_runtimeClass(
    "CDPropertySetContainer", 1, true, nullptr, &platform::RuntimeClass::createInstance<CDPropertySetContainer>);

CPropertyClassMap<CDPropertySetContainer>& CDPropertySetContainer::PropertyMap()
{
    static CPropertyClassMap<CDPropertySetContainer> map;
    return map;
}

CDPropertySetContainer::CDPropertySetContainer()
{
    RegisterBasicStyleProperties(PropertyMap());
    const auto add = [this](CDProperty* value) { AddValue(std::unique_ptr<CDProperty>(value), false); };
    add(new CDEditProperties(PROP_EDIT));
    add(new CDBoolProperty(PROP_CAN_EDIT_CAPTION, true));
    add(new CDShadowProperties(PROP_SHADOW));
    add(new CDOrientationProperties(PROP_ORIENTATION));
    add(new CDBoolProperty(PROP_ENABLE_ORIENTATION, true));
    add(new CDLineProperties(PROP_LINE));
    add(new CDEndpointProperty(PROP_SOURCE_ENDPOINT));
    add(new CDEndpointProperty(PROP_TARGET_ENDPOINT));
    add(new CDBoolProperty(PROP_ORTHOGONAL, false));
    for (const int pad : { PROP_PAD_LEFT, PROP_PAD_TOP, PROP_PAD_RIGHT, PROP_PAD_BOTTOM })
        add(new CDIntProperty(pad, 50));
    add(new CDFillProperties(PROP_FILL));
    add(new CDFontProperties(PROP_FONT));
    add(new CDDWordProperty(PROP_FONT_COLOR, 0));
    add(new CDBoolProperty(PROP_AUTOSIZE, true));
    add(new CDBoolProperty(PROP_WORDBREAK, true));
    add(new CDBoolProperty(PROP_MULTILINE, true));
    add(new CDIntProperty(PROP_HORZ_ALIGN, 1));
    add(new CDIntProperty(PROP_VERT_ALIGN, 4));
    add(new CDIntProperty(PROP_HORZ_CONSTRAINT, 0));
    add(new CDIntProperty(PROP_VERT_CONSTRAINT, 0));
    add(new CDStringProperty(PROP_STYLE, platform::loadString(IDS_BASIC_STYLE)));
}

bool CDPropertySetContainer::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODPropertyContainer || id == IID_IPropertyContainer)
        return AnswerFacet<IPropertyContainer>(this, facet);
    if (AnswerRootAndCount(this, id, facet))
        return true;
    *facet = nullptr;
    return false;
}

CDProperty* CDPropertySetContainer::Find(int id) const
{
    for (const SmartPtr<CDProperty>& value : m_values) {
        if (value->HasId(id))
            return value.Get();
    }
    return nullptr;
}

template <class Getter> bool CDPropertySetContainer::Get(int id, Getter getter) const
{
    CDProperty* value = Find(id);
    if (!value)
        return false;
    int subId = 0;
    IPropertyContainer* nested = NestedOf(*value, id, &subId);
    return getter(*value, nested, subId);
}

template <class Setter> bool CDPropertySetContainer::Set(int id, Setter setter)
{
    CDProperty* value = Find(id);
    if (!value)
        return false;
    // The clone is changed and copied back, so a failed or refused change leaves the set as it was.
    const std::unique_ptr<CDProperty> clone(value->Clone());
    int subId = 0;
    IPropertyContainer* nested = NestedOf(*clone, id, &subId);
    if (!setter(*clone, nested, subId))
        return false;
    return SetValues(*clone, 0xFFFF);
}

bool CDPropertySetContainer::GetValue(int id, Variant* out) const
{
    return Get(id, [out](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->GetValue(subId, out);
        value.GetValue(out);
        return true;
    });
}

bool CDPropertySetContainer::SetValue(int id, const Variant& in)
{
    return Set(id, [&in](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->SetValue(subId, in);
        value.SetValue(in);
        return true;
    });
}

IPropertyContainer* CDPropertySetContainer::GetNestedContainer(int id)
{
    CDProperty* value = Find(id);
    if (!value || value->GetId() != id)
        return nullptr;
    return QueryFacet<IPropertyContainer>(value);
}

bool CDPropertySetContainer::GetDWordValue(int id, quint32* out) const
{
    return Get(id, [out](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->GetDWordValue(subId, out);
        *out = value.GetDWord();
        return true;
    });
}

bool CDPropertySetContainer::GetLongValue(int id, qint32* out) const
{
    return Get(id, [out](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->GetLongValue(subId, out);
        *out = value.GetLong();
        return true;
    });
}

bool CDPropertySetContainer::GetIntValue(int id, int* out) const
{
    return Get(id, [out](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->GetIntValue(subId, out);
        *out = value.GetInt();
        return true;
    });
}

bool CDPropertySetContainer::GetStringValue(int id, QString* out) const
{
    return Get(id, [out](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->GetStringValue(subId, out);
        *out = value.GetText();
        return true;
    });
}

bool CDPropertySetContainer::SetDWordValue(int id, quint32 in)
{
    return Set(id, [in](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->SetDWordValue(subId, in);
        value.SetDWord(in);
        return true;
    });
}

bool CDPropertySetContainer::SetLongValue(int id, qint32 in)
{
    return Set(id, [in](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->SetLongValue(subId, in);
        value.SetLong(in);
        return true;
    });
}

bool CDPropertySetContainer::SetIntValue(int id, int in)
{
    return Set(id, [in](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->SetIntValue(subId, in);
        value.SetInt(in);
        return true;
    });
}

bool CDPropertySetContainer::SetStringValue(int id, const QString& in)
{
    return Set(id, [&in](CDProperty& value, IPropertyContainer* nested, int subId) {
        if (nested)
            return nested->SetStringValue(subId, in);
        value.SetText(in);
        return true;
    });
}

bool CDPropertySetContainer::SetValues(const CDProperty& value, quint32 mask)
{
    for (const SmartPtr<CDProperty>& held : m_values) {
        if (held->GetId() == value.GetId()) {
            held->Assign(&value, mask);
            return true;
        }
    }
    return false;
}

bool CDPropertySetContainer::AddValue(std::unique_ptr<CDProperty> value, bool replace)
{
    if (!value)
        return false;
    if (replace && SetValues(*value, 0xFFFF))
        return false;
    m_values.reserve(m_values.size() + 1);
    m_values.emplace_back(value.release());
    return true;
}

void CDPropertySetContainer::CopyFrom(const CDPropertySetContainer& other)
{
    if (&other == this)
        return;
    RemoveAll();
    for (const SmartPtr<CDProperty>& value : other.m_values)
        AddValue(std::unique_ptr<CDProperty>(value->Clone()), false);
}

void CDPropertySetContainer::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << qint32(1) << qint32(m_values.size());
        for (const SmartPtr<CDProperty>& value : m_values)
            archive.WriteObject(value.Get());
        return;
    }
    qint32 schema = 0;
    qint32 count = 0;
    archive >> schema;
    RemoveAll();
    archive >> count;
    archive.CheckCount(count, 2); // every object takes at least its two-byte tag
    for (qint32 i = 0; i < count; ++i) {
        bool shared = false;
        auto* value = static_cast<CDProperty*>(archive.ReadObject(&CDProperty::s_runtimeClass, &shared));
        // A back-reference names a value read before, held by this or another set: the set
        // keeps a copy of its own, so an edit of one never shows in the other.
        if (value)
            m_values.emplace_back(shared ? value->Clone() : value);
    }
}
