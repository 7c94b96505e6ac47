#include "diagram/core/CEnumeration.h"

#include "platform/StringTable.h"

#include <new>

namespace Common {

bool CEnumeration::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IEnumeration)
        return AnswerFacet<IEnumeration>(this, facet);
    if (AnswerRootAndCount(this, id, facet))
        return true;
    *facet = nullptr;
    return false;
}

int CEnumeration::GetCount() const { return static_cast<int>(m_values.size()); }

bool CEnumeration::HasIndex(int index) const { return index >= 0 && index < GetCount(); }

void CEnumeration::GetItemValue(int index, Variant* value) const
{
    if (HasIndex(index))
        *value = m_values[static_cast<size_t>(index)];
}

void CEnumeration::SetItemValue(int index, const Variant& value)
{
    if (HasIndex(index))
        m_values[static_cast<size_t>(index)] = value;
}

void CEnumeration::GetItemName(int index, QString* name) const
{
    if (HasIndex(index))
        *name = m_names[static_cast<size_t>(index)];
}

void CEnumeration::SetItemName(int index, const QString& name)
{
    if (HasIndex(index))
        m_names[static_cast<size_t>(index)] = name;
}

void CEnumeration::AddItem(const Variant& value, const QString& name)
{
    // Room for both first: a failure (std::bad_alloc) then leaves the two lists in step.
    m_values.reserve(m_values.size() + 1);
    m_names.reserve(m_names.size() + 1);
    m_values.push_back(value);
    m_names.push_back(name);
}

void CBaseEnumeration::AddItem(int stringId, int value) { AddItem(platform::loadString(stringId), value); }

void CBaseEnumeration::AddItem(const QString& name, int value)
{
    Variant item = Variant::FromInt(value);
    item.ChangeType(VT_I4); // always fits
    CEnumeration::AddItem(item, name);
}

} // namespace Common
