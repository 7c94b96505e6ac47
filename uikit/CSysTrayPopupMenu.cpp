#include "uikit/CSysTrayPopupMenu.h"

#include "uikit/MainWindowLink.h"

#include <QAction>
#include <QApplication>

CSysTrayPopupMenu::CSysTrayPopupMenu(MainWindowLink* mainWindow, QWidget* parent)
    : CAppPopupMenu(parent)
    , m_mainWindow(mainWindow)
    , m_previousForeground(QApplication::activeWindow())
{
    connect(this, &QMenu::aboutToShow, this, &CSysTrayPopupMenu::RecalcLayout);
}

CSysTrayPopupMenu::~CSysTrayPopupMenu()
{
    if (m_previousForeground) {
        m_previousForeground->raise();
        m_previousForeground->activateWindow();
    }
    if (m_mainWindow)
        m_mainWindow->trayMenuClosed();
}

void CSysTrayPopupMenu::RecalcLayout()
{
    for (QAction* action : actions())
        action->setShortcutVisibleInContextMenu(false);
}
