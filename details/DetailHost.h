#pragma once

#include <QString>

class CPropsProvider;

// What the detail windows need of the program; the main window implements it and
// outlives the CDetailManager that uses it. UI thread only.
class DetailHost
{
public:
    virtual ~DetailHost() = default;

    // The capture settings ("Remove from taskbar" is read when the frames are made);
    // null when there are none.
    [[nodiscard]] virtual const CPropsProvider* GetCaptureSettings() const = 0;
    // The workspace settings holding the frames' rectangles; null when there are none.
    [[nodiscard]] virtual CPropsProvider* GetWorkspaceSettings() = 0;
    // The folder of "History.xml".
    [[nodiscard]] virtual QString GetApplicationDataFolder() const = 0;
    // Tells the user once about a file that could not be read (not when running quietly).
    virtual void ReportProblem(const QString& text) = 0;
};
