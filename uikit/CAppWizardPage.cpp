#include "uikit/CAppWizardPage.h"

CAppWizardPage::CAppWizardPage(int pageId, const QString& caption, const QString& headerTitle, QWidget* parent)
    : CAppPropertyPage(caption, parent)
    , m_pageId(pageId)
    , m_headerTitle(headerTitle)
{ }

QString CAppWizardPage::HeaderTitle() const
{
    return m_headerTitle.isEmpty() ? windowTitle() : m_headerTitle;
}
