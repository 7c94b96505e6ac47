#pragma once

#include "app/config/CWorkspaceProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CPropsProvider.h"
#include "details/DetailHost.h"

#include <QStringList>
#include <QTemporaryDir>

// The capture settings the frames read: only "Remove from taskbar".
class TaskbarSettings : public CPropsProvider
{
public:
    explicit TaskbarSettings(bool remove)
        : m_remove(remove)
    { }
    bool DeclareProps() override
    {
        return AddProp(new CBoolProp(this, QStringLiteral("RemoveFromTaskbar"), OPT_REMOVE_FROM_TASKBAR, m_remove));
    }

private:
    bool m_remove;
};

// A main window's side of the detail windows, with real workspace settings in a
// temporary folder that also holds the history file.
class FakeDetailHost : public DetailHost
{
public:
    explicit FakeDetailHost(bool removeFromTaskbar = false)
        : m_capture(removeFromTaskbar)
    {
        m_workspaceReady = m_workspace.Init(m_dir.filePath(QStringLiteral("Workspace.xml")),
                               QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"))
            && m_capture.Init(m_dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"),
                QStringLiteral("1.0.0"));
    }

    const CPropsProvider* GetCaptureSettings() const override { return &m_capture; }
    CPropsProvider* GetWorkspaceSettings() override { return &m_workspace; }
    QString GetApplicationDataFolder() const override { return m_dir.path(); }
    void ReportProblem(const QString& text) override { m_problems.append(text); }

    QTemporaryDir m_dir;
    CWorkspaceProps m_workspace;
    TaskbarSettings m_capture;
    bool m_workspaceReady = false;
    QStringList m_problems;
};
