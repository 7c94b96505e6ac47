#pragma once

#include "details/update/CurlHandles.h"
#include "details/update/UpdateSettings.h"
#include "details/update/VersionManifest.h"
#include "uikit/CAppWizardSheet.h"

// The update wizard: what the manifest said, the program's own version and the transfer
// handle that both transfers reuse. UI thread only; lives on RunUpdateWizard's stack.
class CUpdateWizardSheet : public CAppWizardSheet
{
    Q_OBJECT
public:
    CUpdateWizardSheet(QWidget* parent, const UpdateSettings& settings);
    ~CUpdateWizardSheet() override;

    // Product name from the version block, available version 0.0.0, no installer yet,
    // the header images.
    void InitData();
    // Starts libcurl and makes the easy handle; false (and nothing kept) when either fails.
    bool InitTransfer();

    [[nodiscard]] CURL* Curl() const { return m_curl.get(); }
    [[nodiscard]] const UpdateSettings& Settings() const { return m_settings; }

    QString m_productName;
    QString m_productVersion;
    UpdateVersion m_installedVersion;
    UpdateVersion m_availableVersion;
    QString m_availableVersionText; // as the manifest writes it, for the signature
    // The installer's address, or the error text of the last manifest read.
    QString m_installerAddress;
    QString m_expectedMd5;
    QString m_expectedSha256;
    QString m_signature;

protected:
    bool OnInitDialog() override;

private:
    UpdateSettings m_settings;
    std::unique_ptr<CurlGlobal> m_curlGlobal;
    CurlEasyPtr m_curl;
};
