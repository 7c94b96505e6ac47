#pragma once

#include "mainwnd/TrayIcon.h"
#include "mainwnd/TrayOwner.h"
#include "tests/mainwnd/CommandFixtures.h"
#include "uikit/MainWindowLink.h"

#include <QSet>
#include <QWidget>

#include <memory>
#include <vector>

namespace traytest {

// Stands in for the main window: records what the tray icon asks of it.
class FakeOwner : public TrayOwner, public MainWindowLink
{
public:
    explicit FakeOwner(const CPropsProvider& settings)
        : m_settings(settings)
    { }

    [[nodiscard]] QWidget* trayWindow() const override { return const_cast<QWidget*>(&m_window); }
    [[nodiscard]] const CPropsProvider& trayCaptureSettings() const override { return m_settings; }
    [[nodiscard]] QString GetTitle() const override { return m_title; }
    void ShowWidget() override { ++m_widgetShown; }
    void PostCommand(int commandId) override { m_commands.push_back(commandId); }
    [[nodiscard]] QIcon commandIcon(int commandId) const override
    {
        if (!m_iconCommands.contains(commandId))
            return {};
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::blue);
        return QIcon(pixmap);
    }
    void trayMenuOpened() override { ++m_menusOpened; }
    void ShowTilesControl() override { ++m_tilesShown; }

    [[nodiscard]] QWidget* mainWindow() const override { return trayWindow(); }
    void OnModalStateChanged(bool) override { }
    void runIdleUpdate() override { }
    void trayMenuClosed() override { ++m_menusClosed; }

    const CPropsProvider& m_settings;
    QWidget m_window;
    QString m_title = QStringLiteral("Snapwright 4.2");
    QSet<int> m_iconCommands;
    int m_widgetShown = 0;
    // A vector: comparing empty QLists trips the undefined-behaviour checker.
    std::vector<int> m_commands;
    int m_menusOpened = 0;
    int m_menusClosed = 0;
    int m_tilesShown = 0;
};

// A fake main window registered as the dialog layer's link, with its tray icon, over
// capture settings with the default hot keys.
class TrayFixture : public testsupport::HotKeySettingsTest
{
protected:
    void SetUp() override
    {
        HotKeySettingsTest::SetUp();
        m_owner = std::make_unique<FakeOwner>(settings);
        SetMainWindowLink(m_owner.get());
        m_tray = std::make_unique<TrayIcon>(*m_owner);
    }
    void TearDown() override
    {
        m_tray.reset();
        SetMainWindowLink(nullptr);
        m_owner.reset();
        HotKeySettingsTest::TearDown();
    }

    [[nodiscard]] QString tip() { return m_tray->systemTrayIcon().toolTip(); }

    std::unique_ptr<FakeOwner> m_owner;
    std::unique_ptr<TrayIcon> m_tray;
};

} // namespace traytest
