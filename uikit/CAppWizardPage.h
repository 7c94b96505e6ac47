#pragma once

#include "uikit/CAppPropertyPage.h"

class CAppWizardSheet;

// Base of the pages of a CAppWizardSheet. The sheet asks the page what Back, Next and
// Finish do while it is the active page. UI thread only; owned by its sheet.
class CAppWizardPage : public CAppPropertyPage
{
    Q_OBJECT
public:
    // Answers of OnWizardBack and OnWizardNext besides a page id.
    static constexpr int kNeighbourPage = 0;
    static constexpr int kStayOnPage = -1;

    // `pageId` names the page for OnWizardBack and OnWizardNext (its dialog id);
    // `caption` is the page's title, the header shows `headerTitle` when it has one.
    CAppWizardPage(
        int pageId, const QString& caption, const QString& headerTitle = QString(), QWidget* parent = nullptr);

    [[nodiscard]] int PageId() const { return m_pageId; }
    [[nodiscard]] QString HeaderTitle() const;
    [[nodiscard]] CAppWizardSheet* GetSheet() const { return m_sheet; }

    // The page became the active page: set up the buttons here.
    virtual bool OnSetActive() { return true; }
    // kNeighbourPage for the previous or next page, kStayOnPage, or the id of a page.
    virtual int OnWizardBack() { return kNeighbourPage; }
    virtual int OnWizardNext() { return kNeighbourPage; }
    // True lets the wizard end with Finish.
    virtual bool OnWizardFinish() { return true; }

private:
    friend class CAppWizardSheet;
    int m_pageId;
    QString m_headerTitle;
    CAppWizardSheet* m_sheet = nullptr;
};
