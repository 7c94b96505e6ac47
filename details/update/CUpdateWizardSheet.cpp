#include "details/update/CUpdateWizardSheet.h"

#include "app/CVersionInfo.h"
#include "app/DrawingHelpers.h"

#include <QApplication>

namespace {

constexpr int kHeaderStrip = 315;
constexpr int kHeaderCell = 48;

} // namespace

CUpdateWizardSheet::CUpdateWizardSheet(QWidget* parent, const UpdateSettings& settings)
    : CAppWizardSheet(QStringLiteral("Check for Updates Wizard"), parent)
    , m_settings(settings)
{ }

// The handle goes before the global initialisation it needs.
CUpdateWizardSheet::~CUpdateWizardSheet()
{
    m_curl.reset();
    m_curlGlobal.reset();
}

void CUpdateWizardSheet::InitData()
{
    CVersionInfo version;
    version.Read();
    m_productName = version.m_productName;
    m_productVersion = version.m_productVersion;
    m_availableVersion = {};
    m_installerAddress.clear();
    SetHeaderImages(LoadPngResource(kHeaderStrip), kHeaderCell);
}

bool CUpdateWizardSheet::InitTransfer()
{
    auto global = std::make_unique<CurlGlobal>();
    if (!global->IsInitialised())
        return false;
    CurlEasyPtr curl(curl_easy_init());
    if (!curl)
        return false;
    m_curlGlobal = std::move(global);
    m_curl = std::move(curl);
    return true;
}

bool CUpdateWizardSheet::OnInitDialog()
{
    // Before the base activates the first page, which may show the versions.
    m_installedVersion = ParseUpdateVersion(m_productVersion);
    CAppWizardSheet::OnInitDialog();
    setWindowIcon(QApplication::windowIcon());
    return true;
}
