#include "app/settings/CPopupEditProp.h"

CPopupEditProp::CPopupEditProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : CAppProp(provider, name, id, PropValue(), description)
{ }

bool CPopupEditProp::ClampValue(const QString&)
{
    OnValueChanged();
    return true;
}

CPopupEditProp::ItemAction CPopupEditProp::OnKeyPress(int key)
{
    return key == 0x20 ? OnDblClkValue() : ItemAction::None;
}
