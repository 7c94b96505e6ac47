#include "app/settings/CBoolProp.h"

#include "app/settings/CPropsProvider.h"
#include "app/settings/IPropListView.h"
#include "app/settings/PropText.h"

CBoolProp::CBoolProp(CPropsProvider* provider, const QString& name, quint32 id, bool value, const QString& description)
    : CAppProp(provider, name, id, PropValue::fromBool(value), description)
{ }

void CBoolProp::OnClickButton()
{
    {
        std::unique_lock lock(ValueLock());
        const bool current = m_value.type() == VarType::Bool && m_value.boolValue();
        m_value = PropValue::fromBool(!current);
    }
    Redraw();
    OnValueChanged();
}

void CBoolProp::DrawValue(PropertyPaint&, const QRect&) { }

CBoolProp::ItemAction CBoolProp::OnKeyPress(int key)
{
    return key == 0x20 ? OnDblClkValue() : ItemAction::None;
}

CBoolGroupProp::CBoolGroupProp(
    CPropsProvider* provider, const QString& name, quint32 id, bool value, const QString& description)
    : CBoolProp(provider, name, id, value, description)
{
    SetGroup(true);
    SetValueList(true);
}

QString CBoolGroupProp::FormatValue() const
{
    const PropValue value = GetValue();
    if (value.type() != VarType::Bool)
        return QStringLiteral("*** error ***");
    return value.boolValue() ? QStringLiteral("Yes") : QStringLiteral("No");
}

bool CBoolGroupProp::WriteValueAttrs(pugi::xml_node& element)
{
    proptext::writeAttribute(element, "value", FormatValue());
    proptext::writeAttribute(element, "exp", proptext::yesNo(IsExpanded()));
    return true;
}

bool CBoolGroupProp::ReadValueAttrs(const pugi::xml_node& element)
{
    const bool result = CBoolProp::ReadValueAttrs(element);
    m_storedExpanded = proptext::readBool(element, "exp", GetBool());
    return result;
}

void CBoolGroupProp::OnValueChanged()
{
    CBoolProp::OnValueChanged();
    const bool on = GetBool();
    for (int i = 0; i < GetSubItemsCount(); ++i)
        GetSubItem(i)->Show(on, false);
    if (CPropsProvider* provider = GetProvider())
        for (int i = 0; i < GetSubItemsCount(); ++i)
            provider->OnPropChanged(GetSubItem(i), true);
    if (IPropListView* list = GetPropList(); list && list->HasWindow())
        list->AdjustLayout();
}

void CBoolGroupProp::ApplyGroupState()
{
    const bool on = GetBool();
    for (int i = 0; i < GetSubItemsCount(); ++i)
        GetSubItem(i)->Show(on, false);
    Expand(m_storedExpanded);
}
