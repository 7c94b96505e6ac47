#include "details/update/CUpdateWizardPage.h"

#include "details/update/CUpdateWizardSheet.h"
#include "details/update/UpdateTransfer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <new>

namespace {

constexpr qsizetype kMaxReplacedText = 1024;
const QString kPlaceholder = QStringLiteral("PRODUCT_NAME");

template <typename Widget> void ReplaceIn(QWidget* page, const QString& productName)
{
    for (Widget* child : page->findChildren<Widget*>()) {
        QString text = child->text();
        if (text.size() >= kMaxReplacedText || !text.contains(kPlaceholder))
            continue;
        child->setText(text.replace(kPlaceholder, productName));
    }
}

} // namespace

void ReplaceProductNamePlaceholder(QWidget* page, const QString& productName)
{
    ReplaceIn<QLabel>(page, productName);
    ReplaceIn<QAbstractButton>(page, productName);
}

CUpdateWizardPage::CUpdateWizardPage(int pageId, const QString& headerTitle, const QString& productName)
    : CAppWizardPage(pageId, QStringLiteral("Check for Updates Wizard"), headerTitle)
    , m_productName(productName)
{
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
}

CUpdateWizardSheet* CUpdateWizardPage::UpdateSheet() const
{
    return qobject_cast<CUpdateWizardSheet*>(GetSheet());
}

QLabel* CUpdateWizardPage::AddText(const QString& text, int controlId)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    if (controlId >= 0)
        label->setObjectName(QStringLiteral("control%1").arg(controlId));
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->insertWidget(box->count() - 1, label);
    return label;
}

void CUpdateWizardPage::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitPage();
    }
    CAppWizardPage::showEvent(event);
}

void CUpdateWizardPage::OnInitPage()
{
    ReplaceProductNamePlaceholder(this, m_productName);
}

bool CUpdateWizardPage::FetchVersionInfo(const QString& productName, UpdateVersion& version, QString& text)
{
    text.clear();
    version = {};
    CUpdateWizardSheet* sheet = UpdateSheet();
    if (!sheet || !sheet->Curl())
        return false;
    CURL* curl = sheet->Curl();
    std::unique_ptr<VersionInfoBuffer> buffer(new (std::nothrow) VersionInfoBuffer);
    CURLcode code = buffer ? SetWriteSink(curl, &VersionInfoWriteCallback, buffer.get()) : CURLE_OUT_OF_MEMORY;
    if (code == CURLE_OK)
        code = TransferUrlWithProgress(
            sheet->Settings().ManifestAddress(), QStringLiteral("Check for updates..."), nullptr, nullptr, sheet, curl);
    SetWriteSink(curl, nullptr, nullptr);
    if (code != CURLE_OK) {
        text = TransferErrorText(code);
        return false;
    }
    const std::optional<ManifestEntry> entry = ParseVersionManifest(QByteArray(buffer->text), productName);
    if (!entry) {
        text = QStringLiteral("Check for Updates: The version information could not be read!");
        return false;
    }
    sheet->m_expectedMd5.clear();
    sheet->m_expectedSha256.clear();
    sheet->m_signature.clear();
    sheet->m_availableVersionText.clear();
    if (entry->productFound) {
        version = entry->version;
        text = entry->installerAddress;
        sheet->m_expectedMd5 = entry->md5;
        sheet->m_expectedSha256 = entry->sha256;
        sheet->m_signature = entry->signature;
        sheet->m_availableVersionText = entry->versionText;
    }
    return true;
}
