#pragma once

#include "details/update/CUpdateWizardPage.h"

// The first page: says what the check does; Next reads the manifest. UI thread only.
class CUpdateWizardStartPage : public CUpdateWizardPage
{
    Q_OBJECT
public:
    static constexpr int kPageId = 316;

    explicit CUpdateWizardStartPage(const QString& productName);

    bool OnSetActive() override;
    int OnWizardNext() override;
};
