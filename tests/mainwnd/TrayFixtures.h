#pragma once

#include "app/config/CCapSettingsProps.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/TrayIcon.h"
#include "mainwnd/TrayOwner.h"
#include "tests/mainwnd/CommandFixtures.h"
#include "uikit/MainWindowLink.h"

#include <QSet>
#include <QTemporaryDir>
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

// Capture settings with the default hot keys (Prt scr, Shift+Prt scr, Ctrl+Prt scr), a
// fake main window registered as the dialog layer's link, and its tray icon; stand-ins
// for the overlay, the countdown and the modal alert.
class TrayFixture : public testsupport::CommandStateTest
{
protected:
    void SetUp() override
    {
        CommandStateTest::SetUp();
        ASSERT_TRUE(m_settings.Init(
            m_dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));
        m_owner = std::make_unique<FakeOwner>(m_settings);
        SetMainWindowLink(m_owner.get());
        m_tray = std::make_unique<TrayIcon>(*m_owner);
    }
    void TearDown() override
    {
        m_tray.reset();
        SetMainWindowLink(nullptr);
        m_owner.reset();
        CommandStateTest::TearDown();
    }

    void clearHotKey(quint32 id)
    {
        PropRef option(m_settings.FindProp(id));
        auto* hotKey = dynamic_cast<CHotKeyProp*>(option.get());
        ASSERT_NE(hotKey, nullptr);
        hotKey->InitHotKey(CAppHotKey());
    }

    [[nodiscard]] QString tip() { return m_tray->systemTrayIcon().toolTip(); }

    QTemporaryDir m_dir;
    CCapSettingsProps m_settings { QStringLiteral("Veltor Snapwright"),
        CapSettingsFactories { {}, {}, &CreateHotKeyProp } };
    std::unique_ptr<FakeOwner> m_owner;
    std::unique_ptr<TrayIcon> m_tray;
};

} // namespace traytest
