#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QTimer;

// Modal bookkeeping shared by every program dialog. UI thread only.

// The program dialogs open over the main window, newest last.
extern QList<QPointer<QWidget>> g_openDialogs;
// Program dialogs inside their modal loop, whatever their parent.
extern int g_modalDialogCount;
// Runs the idle update every 300 ms while g_modalDialogCount is above 0.
extern QTimer* g_modalIdleTimer;
extern bool g_idleRunning;

inline constexpr int kModalIdleInterval = 300;

void EnterModalDialog();
void LeaveModalDialog();
void RegisterOpenDialog(QWidget* dialog);
void UnregisterOpenDialog();

// Enter and leave the modal counter around one modal loop, on every way out.
class ModalLoopScope
{
public:
    ModalLoopScope() { EnterModalDialog(); }
    ~ModalLoopScope() { LeaveModalDialog(); }
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

// Keeps a dialog on g_openDialogs for as long as the scope lives.
class OpenDialogScope
{
public:
    explicit OpenDialogScope(QWidget* dialog) { RegisterOpenDialog(dialog); }
    ~OpenDialogScope() { UnregisterOpenDialog(); }
    OpenDialogScope(const OpenDialogScope&) = delete;
    OpenDialogScope& operator=(const OpenDialogScope&) = delete;
};

// The own two-item system menu ("&Move", "&Close\tAlt+F4"); (-1, -1) places it at the
// top-left of the client area. True when the menu was shown.
bool ShowDialogSystemMenu(QWidget* dialog, int x, int y);
