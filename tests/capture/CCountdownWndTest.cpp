#include "capture/selection/CCountdownWnd.h"

#include "app/DrawingHelpers.h"
#include "app/RegisteredMessages.h"
#include "capture/CMonitors.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XKeyInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using testsupport::MessageRecorder;

constexpr platform::MessageId kSentinel = 0x7F00;

// Posted messages arrive in order: once a sentinel posted last is in, all the earlier
// ones are too.
bool DeliverPosted(MessageRecorder& window)
{
    return platform::postMessage(window.handle(), kSentinel)
        && testsupport::processEventsUntil([&] { return window.count(kSentinel) > 0; });
}

// A window that counts the presses that reach it.
class ClickTarget : public QWidget
{
public:
    int m_presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++m_presses; }
};

class CCountdownWndTest : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (IsSkipped())
            return;
        m_monitor = GetVirtualScreenRect();
    }
    void TearDown() override
    {
        StopCountdown(true);
        testsupport::processEventsUntil([] { return !CCountdownWnd::Instance(); });
    }

    QRect m_monitor;
    MessageRecorder m_owner;
};

TEST_F(CCountdownWndTest, CountsDownEverySecondAndPostsCaptureNowOnceAtZero)
{
    ASSERT_TRUE(StartCountdown(2, m_owner.handle(), m_monitor));
    CCountdownWnd* countdown = CCountdownWnd::Instance();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->IsRunning());
    EXPECT_EQ(countdown->GetSeconds(), 2);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return CCountdownWnd::Instance() && countdown->GetSeconds() == 1; }));
    EXPECT_EQ(m_owner.count(WM_CAPTURE_NOW), 0);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return m_owner.count(WM_CAPTURE_NOW) > 0; }));
    ASSERT_TRUE(testsupport::processEventsUntil([] { return !CCountdownWnd::Instance(); }));
    ASSERT_TRUE(DeliverPosted(m_owner));
    EXPECT_EQ(m_owner.count(WM_CAPTURE_NOW), 1);
    EXPECT_EQ(m_owner.count(WM_CAPTURE_CANCELLED), 0);
    EXPECT_EQ(StopCountdown(false), 0) << "nothing runs any more";
}

TEST_F(CCountdownWndTest, SitsInTheMonitorsCentreAndLetsClicksThrough)
{
    // Under the monitor's centre, in Qt's own coordinates.
    const qreal screenRatio = QGuiApplication::primaryScreen()->devicePixelRatio();
    ClickTarget target;
    target.setGeometry(QRect(m_monitor.center() / screenRatio - QPoint(150, 100), QSize(300, 200)));
    target.show();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return target.windowHandle()->isExposed(); }));

    ASSERT_TRUE(StartCountdown(30, m_owner.handle(), m_monitor));
    CCountdownWnd* countdown = CCountdownWnd::Instance();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return countdown->windowHandle()->isExposed(); }));
    // Its middle on the monitor's middle, in the monitor's device pixels.
    const qreal ratio = countdown->devicePixelRatioF();
    const QRectF onMonitor(QPointF(countdown->pos()) * ratio, QSizeF(countdown->size()) * ratio);
    EXPECT_NEAR(onMonitor.center().x(), QRectF(m_monitor).center().x(), ratio);
    EXPECT_NEAR(onMonitor.center().y(), QRectF(m_monitor).center().y(), ratio);

    const QPoint centre = m_monitor.center();
    ASSERT_TRUE(testsupport::xdotool(
        { "mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1" }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return target.m_presses > 0; }));
    EXPECT_NE(QGuiApplication::focusWindow(), countdown->windowHandle()) << "it never becomes active";
    EXPECT_TRUE(countdown->IsRunning());
}

TEST_F(CCountdownWndTest, EscWhileAnotherProgramHasTheFocusCancels)
{
    ASSERT_TRUE(StartCountdown(30, m_owner.handle(), m_monitor));
    testsupport::FocusedClient other;
    ASSERT_TRUE(other.isOpen());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return other.hasFocus(); }));
    ASSERT_TRUE(testsupport::xdotool({ "key", "Escape" }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return m_owner.count(WM_CAPTURE_CANCELLED) > 0; }));
    ASSERT_TRUE(testsupport::processEventsUntil([] { return !CCountdownWnd::Instance(); }));
    ASSERT_TRUE(DeliverPosted(m_owner));
    EXPECT_EQ(m_owner.count(WM_CAPTURE_NOW), 0);
    EXPECT_EQ(m_owner.count(WM_CAPTURE_CANCELLED), 1) << "the press and the release are one Esc";
}

TEST_F(CCountdownWndTest, OnlyEscFromTheHookCancels)
{
    ASSERT_TRUE(StartCountdown(30, m_owner.handle(), m_monitor));
    CCountdownWnd* countdown = CCountdownWnd::Instance();
    ASSERT_TRUE(platform::postMessage(countdown->handle(), WM_KEYBOARD_HOOK_EVENT, 0x41, 0x1E0000));
    ASSERT_TRUE(DeliverPosted(m_owner));
    ASSERT_EQ(CCountdownWnd::Instance(), countdown);
    EXPECT_TRUE(countdown->IsRunning());
    // A key-up of Esc counts as well.
    ASSERT_TRUE(platform::postMessage(countdown->handle(), WM_KEYBOARD_HOOK_EVENT, 0x1B, 0x10080));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return m_owner.count(WM_CAPTURE_CANCELLED) == 1; }));
    EXPECT_EQ(CCountdownWnd::Instance(), nullptr);
}

TEST_F(CCountdownWndTest, SecondStartReplacesTheFirstSilently)
{
    MessageRecorder first;
    ASSERT_TRUE(StartCountdown(30, first.handle(), m_monitor));
    CCountdownWnd* old = CCountdownWnd::Instance();
    ASSERT_TRUE(StartCountdown(5, m_owner.handle(), m_monitor));
    CCountdownWnd* current = CCountdownWnd::Instance();
    ASSERT_NE(current, nullptr);
    EXPECT_NE(current, old);
    EXPECT_EQ(current->GetSeconds(), 5);
    EXPECT_EQ(StopCountdown(true), 1);
    EXPECT_EQ(StopCountdown(true), 0);
    ASSERT_TRUE(DeliverPosted(first));
    ASSERT_TRUE(DeliverPosted(m_owner));
    EXPECT_EQ(first.m_received.size(), 1u) << "only the sentinel";
    EXPECT_EQ(m_owner.m_received.size(), 1u) << "a silent stop posts nothing";
}

TEST_F(CCountdownWndTest, TheDigitAtItsLargestStandsClearOfTheStopwatch)
{
    // The picture scaled to fit the digits' place and centred in it, its strokes found
    // where its own pixels are solid.
    const QImage picture = LoadPngResource(274);
    ASSERT_FALSE(picture.isNull());
    for (int seconds = 1; seconds <= 9; ++seconds) {
        SCOPED_TRACE(seconds);
        ASSERT_TRUE(StartCountdown(seconds, m_owner.handle(), m_monitor));
        CCountdownWnd* countdown = CCountdownWnd::Instance();
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            return countdown->isVisible() && countdown->GetAnimationStep() >= CCountdownWnd::kGrowingSteps - 1;
        }));
        const QImage image = countdown->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRectF digits = countdown->GetLayout().digits;
        const qreal scale = std::min(digits.width() / picture.width(), digits.height() / picture.height());
        const QPointF origin = digits.center() - QPointF(picture.width(), picture.height()) * scale / 2;
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QPointF at = (QPointF(x + 0.5, y + 0.5) / ratio - origin) / scale;
                if (!picture.rect().contains(at.toPoint()) || qAlpha(picture.pixel(at.toPoint())) < 192)
                    continue;
                // The picture is drawn half transparent on black; the digit is white.
                covered += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
            }
        EXPECT_EQ(covered, 0) << "the digit " << countdown->GetSeconds() << " is drawn over the stopwatch";
        StopCountdown(true);
        ASSERT_TRUE(testsupport::processEventsUntil([] { return !CCountdownWnd::Instance(); }));
    }
}

} // namespace
