#include "details/update/CUpdateWizardDownloadPage.h"

#include "details/update/CUpdateWizardSheet.h"
#include "details/update/CUpdateWizardUpToDatePage.h"
#include "details/update/CheckFileSigner.h"
#include "details/update/InstallerDigests.h"
#include "details/update/InstallerDownload.h"
#include "details/update/InstallerLaunch.h"
#include "details/update/MainCommands.h"
#include "details/update/UpdateTransfer.h"
#include "uikit/DialogIds.h"
#include "uikit/MessageBoxes.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QUrl>

namespace {

constexpr int kMd5Digits = 32;
constexpr int kSha256Digits = 64;

const QString kCorruptDownloadText = QStringLiteral(
    "The downloaded file appears to be corrupt. Such problems are possible with proxy servers or transparent proxy "
    "servers that can be used by your Internet provider. Please download a fresh copy from our web site.");

} // namespace

CUpdateWizardDownloadPage::CUpdateWizardDownloadPage(const QString& productName)
    : CUpdateWizardPage(kPageId, QStringLiteral("New Version is Available for Download"), productName)
{
    AddText(QStringLiteral("There is a new version of PRODUCT_NAME! Would you like to download and install it? "
                           "(PRODUCT_NAME will close, and the installer will start)."));
    m_versionLabel = AddText(QString(), kVersionLabelId);
}

CUpdateWizardDownloadPage::~CUpdateWizardDownloadPage()
{
    CloseInstallerFile(&m_file);
}

void CUpdateWizardDownloadPage::UpdateVersionLabel()
{
    const CUpdateWizardSheet* sheet = UpdateSheet();
    const UpdateVersion& installed = sheet->m_installedVersion;
    const UpdateVersion& available = sheet->m_availableVersion;
    m_versionLabel->setText(QString::asprintf("Installed version: %d.%d.%d\n\nAvailable version: %d.%d.%d",
        installed.major, installed.minor, installed.patch, available.major, available.minor, available.patch));
}

bool CUpdateWizardDownloadPage::OnSetActive()
{
    UpdateVersionLabel();
    CAppWizardSheet* sheet = GetSheet();
    sheet->ShowFinishButton();
    sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT | PSWIZB_FINISH);
    sheet->SetButtonText(ID_WIZFINISH, QStringLiteral("Cancel"));
    sheet->SetButtonText(ID_WIZNEXT, QStringLiteral("&Install >"));
    return true;
}

bool CUpdateWizardDownloadPage::DownloadInstaller(
    const QString& address, QString& path, QString& md5, QString& sha256, QString& error)
{
    const CUpdateWizardSheet* sheet = UpdateSheet();
    InstallerRequest request;
    request.address = address;
    request.productName = sheet->m_productName;
    request.version = sheet->m_availableVersion;
    request.parent = GetSheet();
    request.curl = sheet->Curl();
    // The folder only when the address names an installer at all: nothing else is made.
    if (InstallerExtension(address) == kInstallerExtension)
        request.folder = InstallerFolder();
    const InstallerResult result = DownloadInstallerFile(request, m_file);
    path = result.path;
    md5 = result.md5;
    sha256 = result.sha256;
    error = result.error;
    return result.stored;
}

bool CUpdateWizardDownloadPage::InstallerPasses(const QString& md5, const QString& sha256) const
{
    const CUpdateWizardSheet* sheet = UpdateSheet();
    // MD5 only catches damage; the SHA-256 and the maker's signature are what let it run.
    if (!sheet->m_expectedMd5.isEmpty() && !DigestTextMatches(md5, sheet->m_expectedMd5, kMd5Digits))
        return false;
    return DigestTextMatches(sha256, sheet->m_expectedSha256, kSha256Digits)
        && CheckFileSigner(sheet->m_availableVersionText, sheet->m_expectedSha256, sheet->m_signature,
            UpdatePublicKey(sheet->Settings()));
}

int CUpdateWizardDownloadPage::OnWizardNext()
{
    CUpdateWizardSheet* sheet = UpdateSheet();
    QString path, md5, sha256, error;
    if (!DownloadInstaller(sheet->m_installerAddress, path, md5, sha256, error)) {
        if (error.isEmpty())
            return CUpdateWizardUpToDatePage::kPageId;
        ShowErrorBox(error);
        return kStayOnPage;
    }
    if (!InstallerPasses(md5, sha256)) {
        // A file that failed a check is never left where it could be started.
        QFile::remove(path);
        if (AskYesNoWarning(false, kCorruptDownloadText) == IDYES) {
            QDesktopServices::openUrl(QUrl(sheet->Settings().DownloadPageAddress()));
            sheet->done(IDCANCEL);
        }
        return kStayOnPage;
    }
    QString reason;
    if (!StartInstaller(path, reason)) {
        ShowErrorBox(QStringLiteral("Check for Updates: %1!").arg(reason));
        return kStayOnPage;
    }
    sheet->done(IDCANCEL);
    PostMainCommand(ID_EXIT_APP);
    return kStayOnPage;
}
