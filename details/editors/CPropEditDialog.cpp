#include "details/editors/CPropEditDialog.h"

#include "app/settings/CAppProp.h"
#include "details/editors/PropListWindow.h"

CPropEditDialog::CPropEditDialog(CAppProp& option)
    : CAppDialog(PropListWindow(option))
    , m_option(option)
{ }

bool CPropEditDialog::OnInitDialog()
{
    CAppDialog::OnInitDialog();
    // The layout's caption is only a fall-back.
    setWindowTitle(m_option.GetName());
    return true;
}
