#pragma once

#include "details/update/CUpdateWizardPage.h"

// The last page when there is nothing newer to install. UI thread only.
class CUpdateWizardUpToDatePage : public CUpdateWizardPage
{
    Q_OBJECT
public:
    static constexpr int kPageId = 318;

    explicit CUpdateWizardUpToDatePage(const QString& productName);

    bool OnSetActive() override;
};
