#include "uikit/CAppDialog.h"

#include "platform/kit/InputBlocker.h"
#include "uikit/DialogIds.h"
#include "uikit/MainWindowLink.h"
#include "uikit/ModalDialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>

#include <optional>

CAppDialog::CAppDialog(QWidget* parent)
    : platform::kit::Dialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_givenParent(parent)
{
    setWindowIcon(QApplication::windowIcon());
}

int CAppDialog::DoModal()
{
    QWidget* mainWindow = MainWindowWidget();
    const ModalLoopScope modal;
    if (m_givenParent && m_givenParent != mainWindow)
        return RunModalForParent();
    if (!parentWidget() && mainWindow)
        setParent(mainWindow, windowFlags());
    // The main window is a dock, which window managers keep above ordinary windows: a
    // dialog of its own stays above too while open, or the widget would hide it.
    if (mainWindow && parentWidget() == mainWindow)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    const OpenDialogScope open(this);
    setWindowModality(Qt::ApplicationModal);
    return exec();
}

int CAppDialog::RunModalForParent()
{
    // Qt's window modality would also block the parent's own parents, the main window
    // among them; only the parent is kept from the user here.
    QPointer<QWidget> parent = m_givenParent;
    std::optional<platform::kit::InputBlocker> blocker;
    if (parent && parent->isEnabled() && !platform::kit::InputBlocker::isBlocked(parent))
        blocker.emplace(parent);
    setWindowModality(Qt::NonModal);
    QEventLoop loop;
    m_parentLoop = &loop;
    setResult(0);
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_parentLoop = nullptr;
    blocker.reset();
    if (parent && parent->isVisible())
        parent->activateWindow();
    return result();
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

void CAppDialog::hideEvent(QHideEvent* event)
{
    // However the dialog goes away (done, hide, close), its loop ends with it.
    if (m_parentLoop)
        m_parentLoop->quit();
    platform::kit::Dialog::hideEvent(event);
}

void CAppDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        if (ShowDialogSystemMenu(this, -1, -1))
            return;
    }
    platform::kit::Dialog::keyPressEvent(event);
}
