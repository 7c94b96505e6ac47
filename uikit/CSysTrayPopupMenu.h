#pragma once

#include "uikit/CAppPopupMenu.h"

#include <QPointer>

class MainWindowLink;

// The tray icon's menu: no shortcut texts beside its items; when it goes it gives the
// activation back to the window that had it and tells the main window. Created by the
// main window each time, deleted when it closes; UI thread only.
class CSysTrayPopupMenu : public CAppPopupMenu
{
    Q_OBJECT
public:
    explicit CSysTrayPopupMenu(MainWindowLink* mainWindow, QWidget* parent = nullptr);
    ~CSysTrayPopupMenu() override;

    void RecalcLayout();

private:
    MainWindowLink* m_mainWindow;
    QPointer<QWidget> m_previousForeground;
};
