#include "details/update/RunUpdateWizard.h"

#include "details/update/CUpdateWizardDownloadPage.h"
#include "details/update/CUpdateWizardSheet.h"
#include "details/update/CUpdateWizardStartPage.h"
#include "details/update/CUpdateWizardUpToDatePage.h"
#include "uikit/MessageBoxes.h"

void RunUpdateWizard(QWidget* parent, const UpdateSettings& settings)
{
    CUpdateWizardSheet sheet(parent, settings);
    sheet.InitData();
    sheet.InitLook();
    // Without a transfer the wizard could only claim that all is up to date.
    if (!sheet.InitTransfer()) {
        ShowErrorBox(QStringLiteral("Check for Updates: The transfer library could not be started!"));
        return;
    }
    sheet.AddPage(new CUpdateWizardStartPage(sheet.m_productName));
    sheet.AddPage(new CUpdateWizardDownloadPage(sheet.m_productName));
    sheet.AddPage(new CUpdateWizardUpToDatePage(sheet.m_productName));
    sheet.DoModal();
}
