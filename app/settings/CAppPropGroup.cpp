#include "app/settings/CAppPropGroup.h"

CAppPropGroup::CAppPropGroup(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : CAppProp(provider, name, id, PropValue(), description)
{
    SetGroup(true);
}

void CAppPropGroup::OnClickName()
{
    // Cleared first so the list is laid out again even when the group was expanded.
    SetExpandedFlag(false);
    Expand(true);
}

QString CAppPropGroup::GetXmlTag() const
{
    return QStringLiteral("Group");
}

bool CAppPropGroup::WriteValueAttrs(pugi::xml_node&)
{
    return true;
}

bool CAppPropGroup::ReadValueAttrs(const pugi::xml_node&)
{
    return true;
}
