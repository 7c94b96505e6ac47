#include "uikit/CAppPropertyPage.h"

CAppPropertyPage::CAppPropertyPage(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(title);
}
