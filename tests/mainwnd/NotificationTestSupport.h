#pragma once

#include "app/config/CCapSettingsProps.h"
#include "app/config/CWorkspaceProps.h"
#include "mainwnd/CNotificationPopup.h"
#include "mainwnd/NotificationHost.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace notificationtest {

// Stands in for the main window: records what the popup asks of it.
class FakeHost : public NotificationHost, public platform::MessageTarget
{
public:
    [[nodiscard]] QWidget* hostWindow() const override { return const_cast<QWidget*>(&m_window); }
    [[nodiscard]] platform::WindowHandle hostHandle() const override { return handle(); }
    [[nodiscard]] bool isAlwaysOnTop() const override { return m_alwaysOnTop; }
    [[nodiscard]] bool hasSlideHide() const override { return m_slideHide; }
    [[nodiscard]] bool IsCommandEnabled(int commandId) override { return m_enabled.contains(commandId); }
    void RunCommand(int commandId) override { m_commands.append(commandId); }
    void ShowWidget() override { ++m_widgetShown; }
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

    QWidget m_window;
    bool m_alwaysOnTop = false;
    bool m_slideHide = false;
    QList<int> m_enabled;
    QList<int> m_commands;
    int m_widgetShown = 0;
    QList<std::pair<platform::WParam, platform::LParam>> m_trayNotifies;
};

// Settings in a temporary folder, notifications switched on, a fake main window and a
// clock the test moves by hand; everything is put back afterwards.
class NotificationFixture
{
protected:
    void SetUpNotifications();
    void TearDownNotifications();

    // The popup on screen, or null.
    [[nodiscard]] static CNotificationPopup* onScreen() { return CNotificationPopup::OnScreen(); }
    // Waits until the popup has closed and is deleted.
    [[nodiscard]] static bool gone(const QPointer<CNotificationPopup>& popup);
    [[nodiscard]] bool reloadedWorkspaceHides(const QString& key) const;
    [[nodiscard]] QString workspacePath() const { return m_dir.filePath(QStringLiteral("Workspace.xml")); }

    QTemporaryDir m_dir;
    std::unique_ptr<CCapSettingsProps> m_capture;
    std::unique_ptr<CWorkspaceProps> m_workspace;
    FakeHost m_host;
    qint64 m_now = 1000;
};

} // namespace notificationtest
