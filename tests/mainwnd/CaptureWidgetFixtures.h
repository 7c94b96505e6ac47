#pragma once

#include "app/CommandIds.h"
#include "app/config/CCapSettingsProps.h"
#include "app/config/CWorkspaceProps.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CaptureWidget.h"
#include "mainwnd/TrayTip.h"
#include "mainwnd/WidgetPainting.h"
#include "platform/kit/VisualManager.h"
#include "platform/CommandUpdate.h"
#include "tests/mainwnd/AppBarFixtures.h"

#include <QDir>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <optional>

#include <vector>

namespace widgettest {

// The main window as the widget sees it: an app bar with the widget's features, the
// settings files in `folder`, and a record of the commands and saves asked for.
class TestWidgetOwner : public CaptureWidgetOwner
{
public:
    // Paints round the tiles and in the caption as the main window does.
    class Bar : public TestAppBar
    {
    public:
        [[nodiscard]] QString GetTitle() const override { return GetApplicationTitle(); }

        std::optional<WidgetPaintMetrics> paintMetrics;

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            TestAppBar::paintEvent(event);
            if (HiddenSide() != Floating)
                return;
            QPainter painter(this);
            DrawWidget(painter, appbar::ClientRect(size(), Metrics()), paintMetrics.value_or(WidgetPaintMetricsOf(this)));
            QRect text = GetCaptionRect().adjusted(2, 0, 0, 0);
            for (const CAppCaptionBtn& button : CaptionButtons())
                text.setRight(std::min(text.right(), button.m_rect.left() - 1));
            DrawWidgetCaptionText(painter, text, GetStatusTitle(GetTitle()), platform::kit::visualManager().colors().caption,
                                  font(), layoutDirection() == Qt::RightToLeft);
        }
    };

    explicit TestWidgetOwner(const QString& folder)
    {
        const QString root = QStringLiteral("Veltor Snapwright");
        const QString version = QStringLiteral("1.0");
        settingsLoaded = capture.Init(QDir(folder).filePath(QStringLiteral("Config.xml")), root, version)
                         && workspace.Init(QDir(folder).filePath(QStringLiteral("Workspace.xml")), root, version);
    }

    CAppBarWnd& AppBar() override { return bar; }
    void PostCommand(int commandId) override { commands.push_back(commandId); }
    void PostSysCommand(int sysCommand) override { sysCommands.push_back(sysCommand); }
    void OnUpdateCommand(platform::CommandUpdate& update) override
    {
        if (update.commandId() == ID_WIDGET_AUTOHIDE)
            update.setCheck(bar.IsAutoHideOn() ? 1 : 0);
        else
            update.enable(!disabled.contains(update.commandId()));
    }
    CPropsProvider& CaptureSettings() override { return capture; }
    CWorkspaceProps& WorkspaceSettings() override { return workspace; }
    [[nodiscard]] bool HasTray() const override { return tray; }
    [[nodiscard]] QRect FloatingRect() const override { return bar.FloatingRect(); }
    // Creating the bar again is the only way in from outside to its floating place.
    void SetFloatingRect(const QRect& rect) override { bar.CreateAppBar(QString(), rect, nullptr); }
    void SaveWorkspaceSettings() override
    {
        ++workspaceSaves;
        workspace.Flush();
    }
    void ScheduleSettingsSave() override { ++scheduledSaves; }
    void SaveSettingsNow() override
    {
        ++immediateSaves;
        capture.Flush();
        workspace.Flush();
    }
    [[nodiscard]] bool IsSaveRunning() const override { return saveRunning; }

    Bar bar;
    CCapSettingsProps capture{QStringLiteral("Veltor Snapwright"), CapSettingsFactories{{}, {}, &CreateHotKeyProp}};
    CWorkspaceProps workspace;
    bool settingsLoaded = false;
    bool tray = true;
    bool saveRunning = false;
    QSet<int> disabled;
    std::vector<int> commands;
    std::vector<int> sysCommands;
    int workspaceSaves = 0;
    int scheduledSaves = 0;
    int immediateSaves = 0;
};

} // namespace widgettest
