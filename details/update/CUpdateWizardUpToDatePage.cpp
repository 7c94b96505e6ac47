#include "details/update/CUpdateWizardUpToDatePage.h"

#include "uikit/CAppWizardSheet.h"

CUpdateWizardUpToDatePage::CUpdateWizardUpToDatePage(const QString& productName)
    : CUpdateWizardPage(kPageId, QStringLiteral("No Update Required"), productName)
{
    AddText(QStringLiteral("The current version of PRODUCT_NAME is up to date."));
}

bool CUpdateWizardUpToDatePage::OnSetActive()
{
    CAppWizardSheet* sheet = GetSheet();
    sheet->ShowFinishButton();
    sheet->SetWizardButtons(PSWIZB_FINISH);
    sheet->SetButtonText(ID_WIZFINISH, QStringLiteral("&Finish"));
    return true;
}
