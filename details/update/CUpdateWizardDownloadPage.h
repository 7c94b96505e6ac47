#pragma once

#include "details/update/CUpdateWizardPage.h"

// Offers the newer version; Next downloads the installer, checks it and starts it.
// UI thread only.
class CUpdateWizardDownloadPage : public CUpdateWizardPage
{
    Q_OBJECT
public:
    static constexpr int kPageId = 317;
    static constexpr int kVersionLabelId = 1113;

    explicit CUpdateWizardDownloadPage(const QString& productName);
    ~CUpdateWizardDownloadPage() override;

    bool OnSetActive() override;
    int OnWizardNext() override;

    // True when the installer was stored whole; on false the path is empty and no file is left.
    bool DownloadInstaller(const QString& address, QString& path, QString& md5, QString& sha256, QString& error);

private:
    // Whether the stored installer is the one the maker signed.
    [[nodiscard]] bool InstallerPasses(const QString& md5, const QString& sha256) const;
    void UpdateVersionLabel();

    QLabel* m_versionLabel;
    int m_file = -1;
};
