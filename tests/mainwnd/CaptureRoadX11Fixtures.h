#pragma once

#include "app/config/CaptureOptionIds.h"
#include "app/settings/CPropsProvider.h"
#include "capture/selection/CGettingAreaWnd.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CNotificationPopup.h"
#include "platform/VirtualKeys.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>

namespace mainwndtest {

// The whole capture road under a window manager. Pause stands in for Print, which the
// window manager may hold: Pause the full screen, Shift+Pause a window, Ctrl+Pause an
// area. Captures go to "My Shots" as "Shot <year>", without the mouse cursor or a
// shadow: a file holds the screen's pixels as they were.
class CSwMainWndCaptureX11Test : public MainWndTest
{
public:
    // A capture writes and encodes a whole screen, under sanitizers, on a busy machine.
    static constexpr std::chrono::seconds kCaptureTime { 120 };

protected:
    void SetUp() override
    {
        if (!testsupport::hasX11Display())
            GTEST_SKIP() << "needs an X display";
        MainWndTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("My Shots"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        PropRef(m_capture.FindProp(OPT_CAPTURE_FOLDER))->SetText(m_folder);
        PropRef(m_capture.FindProp(OPT_FILE_NAME_TEMPLATE))->SetText(QStringLiteral("Shot %Y"));
        ASSERT_TRUE(m_capture.SetBool(OPT_SHOW_NOTIFICATIONS, true));
        ASSERT_TRUE(m_capture.SetBool(OPT_CAPTURE_CURSOR, false));
        ASSERT_TRUE(m_capture.SetBool(OPT_ADD_SHADOW, false));
        const std::pair<quint32, quint32> keys[]
            = { { OPT_HOTKEY_FULLSCREEN, 0x01 }, { OPT_HOTKEY_WINDOW, 0x05 }, { OPT_HOTKEY_RECT_AREA, 0x09 } };
        for (const auto& [id, flags] : keys)
            hotKeyOption(m_capture, id)->InitHotKey(CAppHotKey(flags, platform::VK_PAUSE));
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        MainWndTest::TearDown();
        waitUntilOverlayGone();
    }

    // The overlay is kept hidden for the next capture, and Qt drops the focus of a
    // hidden window only a moment later: until then the next overlay would count as
    // focused at once.
    static void waitUntilOverlayGone()
    {
        EXPECT_TRUE(testsupport::processEventsUntil([] {
            const QWindow* focus = QGuiApplication::focusWindow();
            return !CGettingAreaWnd::Instance() && (!focus || focus->isVisible());
        }));
    }

    TestMainWnd& createCaptureWindow()
    {
        TestMainWnd& window = createWindow();
        window.recordCaptures = false;
        window.ReportHotKeyConflicts();
        return window;
    }
    static bool notified(const QString& text)
    {
        const CNotificationPopup* popup = CNotificationPopup::OnScreen();
        return popup && popup->GetText().endsWith(QStringLiteral("\n\n") + text);
    }
    // Where the next capture goes.
    [[nodiscard]] QString expectedPath() const
    {
        return m_folder + QStringLiteral("/Shot %1.PNG").arg(QDate::currentDate().year());
    }
    // Waits for the capture's end; its image when it finished with a file, else null.
    static QImage waitForCapture(TestMainWnd& window, const QString& path)
    {
        if (!testsupport::processEventsUntil([&] { return !window.results.isEmpty(); }, kCaptureTime))
            return {};
        EXPECT_EQ(window.results, QStringList { QStringLiteral("finished ") + path });
        return QImage(path);
    }
    // Waits until the selection overlay is on the screen with the keyboard focus.
    static CGettingAreaWnd* waitForOverlay()
    {
        CGettingAreaWnd* overlay = nullptr;
        const bool open = testsupport::processEventsUntil([&] {
            overlay = CGettingAreaWnd::Instance();
            return overlay && overlay->windowHandle() && overlay->windowHandle()->isExposed()
                && QGuiApplication::focusWindow() == overlay->windowHandle();
        }, kCaptureTime);
        return open ? overlay : nullptr;
    }

    QTemporaryDir m_dir;
    QString m_folder;
};

} // namespace mainwndtest
