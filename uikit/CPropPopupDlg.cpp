#include "uikit/CPropPopupDlg.h"

#include "app/settings/CAppProp.h"
#include "app/settings/IPropListView.h"

CPropPopupDlg::CPropPopupDlg(QWidget* parent)
    : CPopupDlg(parent)
{ }

CPropPopupDlg::~CPropPopupDlg()
{
    if (CAppProp* option = std::exchange(m_option, nullptr)) {
        option->EndPopupEdit(this);
        option->Release();
    }
}

bool CPropPopupDlg::CreateFor(CAppProp* option, const QRect& anchor, QWidget* parent)
{
    if (!option)
        return false;
    if (IPropListView* list = option->GetPropList(); list && list->GetListWindow())
        parent = list->GetListWindow();
    option->AddRef();
    m_option = option;
    if (CreateAt(parent, anchor.left(), anchor.top(), anchor.right(), anchor.bottom())) {
        option->SetPopupEditor(this);
        return true;
    }
    m_option = nullptr;
    option->Release();
    return false;
}
