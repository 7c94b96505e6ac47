#include "diagram/core/CDStyle.h"

#include "diagram/core/PropertyIds.h"

#include <memory>

using namespace Common;

const platform::RuntimeClass CDStyle::s_runtimeClass(
    "CDStyle", 2, true, nullptr, &platform::RuntimeClass::createInstance<CDStyle>);

CDStyle::CDStyle()
    : m_set(new CDPropertySetContainer)
{ }

CDStyle::~CDStyle() = default;

bool CDStyle::QueryGuid(const Guid& id, void** facet)
{
    return AnswerObjectFacets(this, id, facet);
}

void CDStyle::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << qint32(2);
        m_set->Serialize(archive);
        return;
    }
    qint32 schema = 0;
    archive >> schema;
    if (schema >= 2) {
        m_set->Serialize(archive);
        return;
    }
    qint32 count = 0;
    archive >> count;
    archive.CheckCount(count, 2);
    for (qint32 i = 0; i < count; ++i) {
        bool shared = false;
        auto* value = static_cast<CDProperty*>(archive.ReadObject(&CDProperty::s_runtimeClass, &shared));
        if (!value)
            continue;
        if (!m_set->SetValues(*value, 0xFFFF)) {
            // A value read before belongs to whoever read it: the style takes a copy.
            m_set->AddValue(std::unique_ptr<CDProperty>(shared ? value->Clone() : value), false);
            continue;
        }
        // Merged, but kept: the stream being read may name the object again.
        if (!shared)
            m_merged.emplace_back(value);
    }
}

bool CDStyle::HasName(const QString& name) const
{
    QString own;
    if (!m_set->GetStringValue(PROP_STYLE, &own))
        return false;
    return own == name;
}

CDStyle* CDStyle::Clone() const
{
    auto* clone = new CDStyle;
    clone->m_set->CopyFrom(*m_set);
    return clone;
}

void CDStyle::CopyValuesFrom(const IOwnPropertyValues& component)
{
    for (int index = 0; index < m_set->GetCount(); ++index) {
        auto* value = const_cast<CDProperty*>(m_set->GetAt(index));
        component.GetProperty(*value, value->GetId());
    }
}
