// The detail frames under a real window manager: shown, closed with the window
// manager's close key, flashed and placed by their outer rectangles.
#include "app/config/WorkspaceOptionIds.h"
#include "details/CBaseDetailsWindow.h"
#include "details/CDetailManager.h"
#include "details/CResourcesFrameWnd.h"
#include "details/DetailPlacement.h"
#include "details/info/CInfoTilesCtrl.h"
#include "platform/x11/DockWindow.h"
#include "platform/x11/WindowHints.h"
#include "tests/details/FakeDetailHost.h"
#include "tests/support/TestEnvironment.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::processEventsUntil;

bool runXdotool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

// Whether the window manager made the frame its active window.
bool isActive(const CBaseDetailsWindow* frame)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), { QStringLiteral("getactivewindow") });
    return process.waitForFinished(10000)
        && process.readAllStandardOutput().trimmed().toULongLong() == quint64(frame->winId());
}

bool isOnScreen(const CBaseDetailsWindow* frame)
{
    return frame->isVisible() && frame->windowHandle() && frame->windowHandle()->isExposed();
}

class CDetailFramesX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        if (!runXdotool({ QStringLiteral("version") }))
            GTEST_SKIP() << "needs xdotool";
        if (!platform::x11::clientStackingOrder())
            GTEST_SKIP() << "needs a window manager";
        ASSERT_TRUE(m_host.m_workspaceReady);
        m_work = QGuiApplication::primaryScreen()->availableGeometry();
    }

    // Loads the placements, shows all three frames and waits until the window manager
    // has framed them where they were asked to go (`expected` is asked again while waiting).
    void ShowPlaced(CDetailManager& manager, const std::function<QRect(int index)>& expected)
    {
        ASSERT_TRUE(manager.LoadPlacement());
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            manager.Show(index);
            CBaseDetailsWindow* frame = manager.GetFrame(index);
            EXPECT_TRUE(
                processEventsUntil([&] { return isOnScreen(frame) && frame->GetWindowRect() == expected(index); }));
        }
    }

    FakeDetailHost m_host;
    QRect m_work;
};

TEST_F(CDetailFramesX11Test, ShowCloseAndShowAgain)
{
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    ASSERT_TRUE(manager.LoadPlacement());
    manager.Show(5);
    processEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(manager.GetFrame(index)->isVisible()) << index;

    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        manager.Show(index);
        CBaseDetailsWindow* frame = manager.GetFrame(index);
        ASSERT_TRUE(processEventsUntil([&] { return isOnScreen(frame) && isActive(frame); }));

        // The window manager's close key hides the frame; the same window comes back.
        ASSERT_TRUE(
            runXdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4") }));
        ASSERT_TRUE(processEventsUntil([&] { return !frame->isVisible(); }));
        manager.Show(index);
        EXPECT_EQ(manager.GetFrame(index), frame);
        EXPECT_TRUE(processEventsUntil([&] { return isOnScreen(frame) && isActive(frame); }));
    }
}

TEST_F(CDetailFramesX11Test, FocusedFrameShownAgainAsksForAttention)
{
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    ASSERT_TRUE(manager.LoadPlacement());
    CBaseDetailsWindow* frame = manager.GetFrame(CDetailManager::History);
    manager.Show(CDetailManager::History);
    ASSERT_TRUE(processEventsUntil([&] { return isOnScreen(frame) && frame->isActiveWindow(); }));
    EXPECT_EQ(platform::x11::hasUrgencyHint(frame->windowHandle()), std::optional<bool>(false));

    manager.Show(CDetailManager::History);
    EXPECT_EQ(platform::x11::hasUrgencyHint(frame->windowHandle()), std::optional<bool>(true));
    EXPECT_TRUE(frame->isActiveWindow());
    EXPECT_TRUE(processEventsUntil(
        [&] { return platform::x11::hasUrgencyHint(frame->windowHandle()) == std::optional<bool>(false); }));
}

TEST_F(CDetailFramesX11Test, PlacementsRoundTripWithoutGrowing)
{
    const QPoint origin = m_work.topLeft();
    const QRect options(origin + QPoint(40, 30), QSize(500, 400));
    const QRect history(origin + QPoint(200, 150), QSize(600, 500));
    const QRect info(origin + QPoint(90, 300), QSize(300, 200));
    m_host.m_workspace.SetRect(WKS_OPTIONS_RECT, ToRectValue(options));
    m_host.m_workspace.SetRect(WKS_HISTORY_RECT, ToRectValue(history));
    m_host.m_workspace.SetRect(WKS_INFO_RECT, ToRectValue(info));

    QRect expected[3];
    RectValue storedInfo;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        CDetailManager manager(m_host);
        ASSERT_TRUE(manager.Create());
        if (run == 0) {
            // Options and info keep only the stored corner; their size is computed.
            const QSize optionsSize = manager.GetFrame(CDetailManager::Options)->GetMinTrackSize();
            expected[0] = QRect(options.topLeft(), optionsSize);
            expected[1] = history;
        }
        // The info frame's size: its tiles' client size and the window manager's borders.
        auto* infoFrame = qobject_cast<CResourcesFrameWnd*>(manager.GetFrame(CDetailManager::Info));
        ASSERT_NE(infoFrame, nullptr);
        const auto expectedAt = [&](int index) {
            if (index != CDetailManager::Info)
                return expected[index];
            const QWindow* window = infoFrame->windowHandle();
            const QMargins borders = window ? window->frameMargins() : QMargins();
            return QRect(info.topLeft(), infoFrame->TilesCtrl()->GetFrameClientSize().grownBy(borders));
        };
        ShowPlaced(manager, expectedAt);
        EXPECT_EQ(infoFrame->TilesCtrl()->size(), infoFrame->TilesCtrl()->GetFrameClientSize());
        ASSERT_TRUE(manager.SavePlacement());
        EXPECT_EQ(m_host.m_workspace.GetRect(WKS_OPTIONS_RECT, {}), ToRectValue(expected[0]));
        EXPECT_EQ(m_host.m_workspace.GetRect(WKS_HISTORY_RECT, {}), ToRectValue(expected[1]));
        EXPECT_EQ(m_host.m_workspace.GetRect(WKS_INFO_RECT, {}), ToRectValue(expectedAt(CDetailManager::Info)));
        if (run == 1) {
            EXPECT_EQ(m_host.m_workspace.GetRect(WKS_INFO_RECT, {}), storedInfo) << "the same size every run";
        }
        storedInfo = m_host.m_workspace.GetRect(WKS_INFO_RECT, {});
    }
}

TEST_F(CDetailFramesX11Test, RectangleOfAGoneMonitorIsCentredOnThePrimary)
{
    const QSize size(400, 300);
    m_host.m_workspace.SetRect(
        WKS_HISTORY_RECT, ToRectValue(QRect(QPoint(m_work.right() + 5000, m_work.top() + 100), size)));
    const QRect centred(m_work.left() + (m_work.width() - size.width()) / 2,
        m_work.top() + (m_work.height() - size.height()) / 2, size.width(), size.height());
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    ASSERT_TRUE(manager.LoadPlacement());
    manager.Show(CDetailManager::History);
    CBaseDetailsWindow* frame = manager.GetFrame(CDetailManager::History);
    EXPECT_TRUE(processEventsUntil([&] { return isOnScreen(frame) && frame->GetWindowRect() == centred; }));
}

TEST_F(CDetailFramesX11Test, RemoveFromTaskbarHoldsForFramesMadeWithIt)
{
    FakeDetailHost host(true);
    CDetailManager manager(host);
    ASSERT_TRUE(manager.Create());
    ASSERT_TRUE(manager.LoadPlacement());
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        manager.Show(index);
        CBaseDetailsWindow* frame = manager.GetFrame(index);
        ASSERT_TRUE(processEventsUntil([&] { return isOnScreen(frame); }));
        EXPECT_TRUE(processEventsUntil(
            [&] { return platform::x11::isSkipTaskbar(frame->windowHandle()) == std::optional<bool>(true); }));
    }
}

} // namespace
