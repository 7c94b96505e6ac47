#pragma once

#include <QString>

class QWidget;

// What the main window asks of its detail windows (options, capture history, info).
// The detail manager implements it; until one is plugged in, the main window keeps
// NoDetailWindows, for which every window is missing. UI thread only.
class DetailManagerLink
{
public:
    virtual ~DetailManagerLink() = default;

    // Creates the detail windows under the main window; false makes the main window's
    // creation fail.
    virtual bool Create(QWidget* mainWindow) = 0;
    // Shows window 0 (options), 1 (history) or 2 (info) and brings it to the front.
    virtual bool Show(int index) = 0;
    // The history window lists a saved capture.
    virtual void AddToHistory(const QString& path, bool flag) = 0;
    // The options window reloads its pages from the current settings.
    virtual void RefreshOptions() = 0;
    // The options window shows the current profile's name.
    virtual void SetProfileText(const QString& profileName) = 0;
};

// Detail windows that are all missing: every operation does what it does for a missing
// window, which is nothing.
class NoDetailWindows : public DetailManagerLink
{
public:
    bool Create(QWidget*) override { return true; }
    bool Show(int) override { return true; }
    void AddToHistory(const QString&, bool) override { }
    void RefreshOptions() override { }
    void SetProfileText(const QString&) override { }
};
