#include "diagram/core/CProperty.h"

#include "platform/StringTable.h"

namespace Common {

CProperty::CProperty(int id, const QString& name, const QString& description)
    : m_id(id)
    , m_name(name)
    , m_description(description)
{ }

bool CProperty::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IProperty)
        return AnswerFacet<IProperty>(this, facet);
    if (AnswerRootAndCount(this, id, facet))
        return true;
    *facet = nullptr;
    return false;
}

bool AddProperty(CPropertyDescriptorMap& map, int id, int nameId, int descriptionId, VARTYPE type, quint32 flags,
    IEnumeration* enumeration, int category)
{
    const QString name = platform::loadString(nameId);
    if (name.isEmpty())
        return false;
    const QString description = platform::loadString(descriptionId);
    if (description.isEmpty())
        return false;
    SmartPtr<CProperty> descriptor(new CProperty(id, name, description));
    descriptor->SetType(type);
    descriptor->SetEnumeration(enumeration);
    descriptor->SetFlags(flags);
    descriptor->SetCategory(category);
    map.insert_or_assign(id, SmartPtr<IProperty>(descriptor.Get()));
    return true;
}

} // namespace Common
