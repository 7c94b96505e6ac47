#include "uikit/CAppDialog.h"

#include "uikit/DialogIds.h"
#include "uikit/MainWindowLink.h"
#include "uikit/ModalDialogs.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Unwinds the counter on every way out of a modal loop.
struct ModalScope
{
    ModalScope() { EnterModalDialog(); }
    ~ModalScope() { LeaveModalDialog(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

struct OpenDialogScope
{
    explicit OpenDialogScope(QWidget* dialog) { RegisterOpenDialog(dialog); }
    ~OpenDialogScope() { UnregisterOpenDialog(); }
    OpenDialogScope(const OpenDialogScope&) = delete;
    OpenDialogScope& operator=(const OpenDialogScope&) = delete;
};

} // namespace

CAppDialog::CAppDialog(QWidget* parent)
    : platform::kit::Dialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_givenParent(parent)
{
    setWindowIcon(QApplication::windowIcon());
}

int CAppDialog::DoModal()
{
    QWidget* mainWindow = MainWindowWidget();
    const ModalScope modal;
    if (m_givenParent && m_givenParent != mainWindow)
        return RunModalForParent();
    if (!parentWidget() && mainWindow)
        setParent(mainWindow, windowFlags());
    const OpenDialogScope open(this);
    setWindowModality(Qt::ApplicationModal);
    return exec();
}

int CAppDialog::RunModalForParent()
{
    // Window-modal blocks the parent and its own parents, never the main window.
    setWindowModality(Qt::WindowModal);
    const int result = exec();
    if (m_givenParent && m_givenParent->isVisible())
        m_givenParent->activateWindow();
    return result;
}

void CAppDialog::accept()
{
    done(IDOK);
}

void CAppDialog::reject()
{
    done(IDCANCEL);
}

bool CAppDialog::OnInitDialog()
{
    setDragByClientArea(true);
    return true;
}

void CAppDialog::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    platform::kit::Dialog::showEvent(event);
}

void CAppDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        if (ShowDialogSystemMenu(this, -1, -1))
            return;
    }
    platform::kit::Dialog::keyPressEvent(event);
}
