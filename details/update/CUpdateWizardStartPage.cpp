#include "details/update/CUpdateWizardStartPage.h"

#include "details/update/CUpdateWizardDownloadPage.h"
#include "details/update/CUpdateWizardSheet.h"
#include "details/update/CUpdateWizardUpToDatePage.h"
#include "uikit/MessageBoxes.h"

#include <QApplication>

CUpdateWizardStartPage::CUpdateWizardStartPage(const QString& productName)
    : CUpdateWizardPage(kPageId, QStringLiteral("Check For Updates"), productName)
{
    AddText(QStringLiteral("The PRODUCT_NAME will check Veltor update server for a new version and download an "
                           "automatic patch if necessary."));
    AddText(QStringLiteral("During this procedure, and if you have installed an Internet protection software, you "
                           "might be prompted to authorize the application to access the Internet network. You must "
                           "authorize access to successfully perform the update."));
    AddText(QStringLiteral("Note:  No personal information is sent to the Veltor update server."));
}

bool CUpdateWizardStartPage::OnSetActive()
{
    CAppWizardSheet* sheet = GetSheet();
    sheet->ShowFinishButton();
    sheet->SetWizardButtons(PSWIZB_NEXT | PSWIZB_FINISH);
    sheet->SetButtonText(ID_WIZFINISH, QStringLiteral("Cancel"));
    // The download page renames Next; coming back from it, Next is Next again.
    sheet->SetButtonText(ID_WIZNEXT, QStringLiteral("Next >"));
    return true;
}

int CUpdateWizardStartPage::OnWizardNext()
{
    CUpdateWizardSheet* sheet = UpdateSheet();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool fetched = FetchVersionInfo(sheet->m_productName, sheet->m_availableVersion, sheet->m_installerAddress);
    QApplication::restoreOverrideCursor();
    if (!fetched) {
        ShowErrorBox(sheet->m_installerAddress);
        return kStayOnPage;
    }
    if (sheet->m_installedVersion < sheet->m_availableVersion && !sheet->m_installerAddress.isEmpty())
        return CUpdateWizardDownloadPage::kPageId;
    return CUpdateWizardUpToDatePage::kPageId;
}
