#pragma once

#include <QIcon>
#include <QString>

class CPropsProvider;
class QWidget;

// What the tray icon asks of the main window. The main window implements it and hands
// itself to its TrayIcon, which it outlives. UI thread only.
class TrayOwner
{
public:
    virtual ~TrayOwner() = default;

    // The main window: parent of the tray menu, whose reading direction the menu takes;
    // the state indicators set its window text.
    [[nodiscard]] virtual QWidget* trayWindow() const = 0;
    // The capture settings, whose hot keys the tip and the menu show. They outlive the icon.
    [[nodiscard]] virtual const CPropsProvider& trayCaptureSettings() const = 0;
    // The application's title: product name and version.
    [[nodiscard]] virtual QString GetTitle() const = 0;
    // Shows the capture widget and brings it to the foreground.
    virtual void ShowWidget() = 0;
    // Queues the command for the main window as a menu choice does; its handler runs
    // after the menu has gone.
    virtual void PostCommand(int commandId) = 0;
    // The command's icon in the program's menus; a null icon for none.
    [[nodiscard]] virtual QIcon commandIcon(int commandId) const = 0;
    // The tray menu opened; MainWindowLink::trayMenuClosed tells when it has closed.
    virtual void trayMenuOpened() = 0;
    // Shows the widget's tiles control, without activation, when it exists and either it
    // or the main window is hidden.
    virtual void ShowTilesControl() = 0;
};
