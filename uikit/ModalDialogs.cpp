#include "uikit/ModalDialogs.h"

#include "uikit/MainWindowLink.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWindow>

QList<QPointer<QWidget>> g_openDialogs;
int g_modalDialogCount = 0;
QTimer* g_modalIdleTimer = nullptr;
bool g_idleRunning = false;

namespace {

void ModalIdleTimerProc()
{
    if (g_idleRunning)
        return;
    g_idleRunning = true;
    if (MainWindowLink* link = GetMainWindowLink())
        link->runIdleUpdate();
    g_idleRunning = false;
}

} // namespace

void EnterModalDialog()
{
    if (g_modalDialogCount == 0) {
        g_modalIdleTimer = new QTimer;
        g_modalIdleTimer->setInterval(kModalIdleInterval);
        QObject::connect(g_modalIdleTimer, &QTimer::timeout, &ModalIdleTimerProc);
        g_modalIdleTimer->start();
    }
    ++g_modalDialogCount;
}

void LeaveModalDialog()
{
    Q_ASSERT(g_modalDialogCount > 0);
    if (--g_modalDialogCount == 0) {
        delete g_modalIdleTimer;
        g_modalIdleTimer = nullptr;
    }
}

void RegisterOpenDialog(QWidget* dialog)
{
    g_openDialogs.append(dialog);
    if (MainWindowLink* link = GetMainWindowLink())
        link->OnModalStateChanged(true);
}

void UnregisterOpenDialog()
{
    if (!g_openDialogs.isEmpty())
        g_openDialogs.removeLast();
    if (MainWindowLink* link = GetMainWindowLink())
        link->OnModalStateChanged(false);
}

bool ShowDialogSystemMenu(QWidget* dialog, int x, int y)
{
    if (!dialog || !(dialog->windowFlags() & Qt::WindowSystemMenuHint))
        return false;
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    auto* menu = new QMenu(dialog);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("dialogSystemMenu"));
    QAction* move = menu->addAction(QObject::tr("&Move"));
    QAction* close = menu->addAction(QObject::tr("&Close\tAlt+F4"));
    menu->setDefaultAction(close);
    QPointer<QWidget> target(dialog);
    QObject::connect(move, &QAction::triggered, dialog, [target] {
        if (target && target->windowHandle())
            (void)target->windowHandle()->startSystemMove();
    });
    QObject::connect(close, &QAction::triggered, dialog, [target] {
        if (target)
            target->close();
    });
    const QPoint at = (x == -1 && y == -1) ? dialog->mapToGlobal(QPoint(0, 0)) : QPoint(x, y);
    menu->popup(at);
    return true;
}
