#include "uikit/CAppPropertySheet.h"

#include "uikit/CAppPropertyPage.h"
#include "uikit/DialogIds.h"
#include "uikit/MainWindowLink.h"
#include "uikit/ModalDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

CAppPropertySheet::CAppPropertySheet(const QString& title, QWidget* parent)
    : platform::kit::Dialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_tabs(new QTabWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(title);
    setWindowIcon(QApplication::windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CAppPropertySheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CAppPropertySheet::reject);
}

void CAppPropertySheet::AddPage(CAppPropertyPage* page)
{
    m_tabs->addTab(page, page->windowTitle());
}

int CAppPropertySheet::DoModal()
{
    const ModalLoopScope modal;
    if (!parentWidget())
        if (QWidget* mainWindow = MainWindowWidget())
            setParent(mainWindow, windowFlags());
    const OpenDialogScope open(this);
    setDragByClientArea(true);
    setWindowModality(Qt::ApplicationModal);
    return exec();
}

void CAppPropertySheet::accept()
{
    done(IDOK);
}

void CAppPropertySheet::reject()
{
    done(IDCANCEL);
}

void CAppPropertySheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier && ShowDialogSystemMenu(this, -1, -1))
        return;
    platform::kit::Dialog::keyPressEvent(event);
}
