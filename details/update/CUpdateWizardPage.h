#pragma once

#include "details/update/VersionManifest.h"
#include "uikit/CAppWizardPage.h"

class CUpdateWizardSheet;
class QLabel;

// Base of the update wizard's pages: the texts with the product name put in, and the
// manifest read. UI thread only; owned by the sheet.
class CUpdateWizardPage : public CAppWizardPage
{
    Q_OBJECT
public:
    CUpdateWizardPage(int pageId, const QString& headerTitle, const QString& productName);

    // Reads the manifest into the sheet's fields. True when it was transferred and
    // parsed, whether or not it names the product; false with the error text in `text`.
    bool FetchVersionInfo(const QString& productName, UpdateVersion& version, QString& text);

    [[nodiscard]] CUpdateWizardSheet* UpdateSheet() const;

protected:
    // A text label of the page; its texts may hold "PRODUCT_NAME".
    QLabel* AddText(const QString& text, int controlId = -1);
    void showEvent(QShowEvent* event) override;
    virtual void OnInitPage();

    QString m_productName;

private:
    bool m_initialised = false;
};

// Puts the product name in for "PRODUCT_NAME" in the texts of the page's child widgets
// shorter than 1024 characters; a text is set again only when it changed.
void ReplaceProductNamePlaceholder(QWidget* page, const QString& productName);
