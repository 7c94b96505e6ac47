#pragma once

#include <QString>

// What the main window asks of its detail windows (options, capture history, info).
// DetailWindows serves it with the detail manager; tests give their own. UI thread only.
class DetailManagerLink
{
public:
    virtual ~DetailManagerLink() = default;

    // Creates the detail windows, hidden, or those that must exist from the start and the
    // others at their first use; false makes the main window's creation fail.
    virtual bool Create() = 0;
    // Called once the start has nothing left to do: makes the windows that Create left
    // for later and that are soon needed.
    virtual void PrepareWhenIdle() { }
    // Shows window 0 (options), 1 (history) or 2 (info) and brings it to the front.
    virtual bool Show(int index) = 0;
    // The options window reloads its pages from the current settings.
    virtual void RefreshOptions() = 0;
    // The options window shows the current profile's name.
    virtual void SetProfileText(const QString& profileName) = 0;
    // Every detail window applies the current theme.
    virtual void OnThemeChanged() = 0;
    // Asked before a change of "Remove from taskbar" is applied; false gives it up.
    [[nodiscard]] virtual bool AllowTaskbarChange(bool remove) = 0;
    // A saved capture's full path for the history.
    virtual void AddToHistory(const QString& path) = 0;
    // The same for a start that ends after its capture: the capture is in "History.xml"
    // on return, and no history window is made for it.
    virtual void RecordInHistoryFile(const QString& path) { AddToHistory(path); }
    // The windows restore or store their rectangles with the main window's placement.
    virtual void LoadPlacement() = 0;
    virtual void SavePlacement() = 0;
    // The program exits: the detail windows go, whatever is open.
    virtual void Destroy() = 0;
};
