#include "tests/mainwnd/AppBarFixtures.h"

#include "app/RegisteredMessages.h"
#include "platform/kit/VisualManager.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CModernVisualManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

using testsupport::processEventsUntil;

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A widget created and shown at `rect`, auto-hide on.
void showBar(TestAppBar& bar, const QRect& rect)
{
    ASSERT_TRUE(bar.CreateAppBar(QStringLiteral("Snapwright"), rect, nullptr));
    bar.SetAutoHide(true);
    bar.ShowAppBar(true, true);
    ASSERT_TRUE(processEventsUntil([&] { return bar.isVisible(); }));
}

void hideAt(TestAppBar& bar, AppBarEdge side)
{
    bar.HideToEdge(side);
    ASSERT_TRUE(processEventsUntil([&] { return bar.HiddenSide() == side && !bar.IsSliding(); }));
}

int sendEdgeQuery(const CAppBarWnd& bar, QRect& rect)
{
    const platform::SendResult answer
        = platform::sendMessage(bar.handle(), WM_APPBAR_EDGE_QUERY, 0, reinterpret_cast<platform::LParam>(&rect));
    EXPECT_EQ(answer.outcome, platform::SendOutcome::Answered);
    return int(answer.result);
}

TEST(CAppBarWndTest, EdgeQueryAnswersBySlideHideAndHiddenSide)
{
    TestAppBar plain(CAppBarWnd::kAppBarClass, CAppBarWnd::kDefaultFeatures);
    QRect rect(1, 2, 3, 4);
    EXPECT_EQ(sendEdgeQuery(plain, rect), -1);

    TestAppBar bar;
    showBar(bar, QRect(300, 200, 200, 100));
    EXPECT_EQ(sendEdgeQuery(bar, rect), -2);
    EXPECT_EQ(rect, QRect(1, 2, 3, 4)) << "nothing is written for a window that is not hidden";

    hideAt(bar, Left);
    EXPECT_EQ(sendEdgeQuery(bar, rect), Left + 1);
    EXPECT_EQ(rect, bar.geometry());
    EXPECT_EQ(bar.OnEdgeQuery(nullptr), Left + 1);
}

TEST(CAppBarWndTest, HiddenWidgetKeepsOnlyItsFrameInsideTheWorkArea)
{
    const QRect work = workArea();
    struct Row
    {
        const char* name;
        AppBarEdge side;
    };
    for (const Row& r :
        { Row { "left", Left }, Row { "top", Top }, Row { "right", Right }, Row { "bottom", Bottom } }) {
        SCOPED_TRACE(r.name);
        TestAppBar bar;
        const QRect start(work.left() + 300, work.top() + 200, 200, 100);
        showBar(bar, start);
        hideAt(bar, r.side);
        const QRect g = bar.geometry();
        const int frame = (r.side == Left || r.side == Right) ? bar.Metrics().frameX : bar.Metrics().frameY;
        QRect visible = g.intersected(work);
        EXPECT_EQ((r.side == Left || r.side == Right) ? visible.width() : visible.height(), frame);
        EXPECT_EQ(g.size(), start.size());
        // It reappears at the same place along the edge, flush inside the work area.
        EXPECT_TRUE(work.contains(bar.FloatingRect()));
        EXPECT_TRUE(bar.FloatingRect().intersects(g));
    }
}

TEST(CAppBarWndTest, BarHidingBesideAHiddenMainWindowStacksPastIt)
{
    const QRect work = workArea();
    TestAppBar main;
    showBar(main, QRect(work.left() + 300, work.top() + 200, 200, 100));
    hideAt(main, Left);

    TestAppBar other(CAppBarWnd::kAppBarClass);
    showBar(other, QRect(work.left() + 300, work.top() + 250, 200, 100));
    hideAt(other, Left);
    // Its centre lies below the main window's, so it moves down in scroll-bar steps
    // until its top passes the main window's bottom at 300.
    const int step = other.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &other);
    ASSERT_GT(step, 0);
    const int steps = (50 + step - 1) / step;
    EXPECT_EQ(other.geometry().top(), work.top() + 250 + steps * step);
    EXPECT_FALSE(other.geometry().intersects(main.geometry()));

    // The main window skips its own class, so it never stacks against the other one.
    main.FloatAppBar(false);
    main.move(work.left() + 300, work.top() + 260);
    hideAt(main, Left);
    EXPECT_EQ(main.geometry().top(), work.top() + 260);
}

TEST(CAppBarWndTest, ClickOnTheStripOrAutoHideOffBringsTheWidgetBackAtOnce)
{
    const QRect work = workArea();
    const QRect start(work.left() + 300, work.top() + 200, 200, 100);
    for (const bool byClick : { true, false }) {
        SCOPED_TRACE(byClick ? "click" : "auto-hide off");
        TestAppBar bar;
        showBar(bar, start);
        hideAt(bar, Left);
        const QRect floating = bar.FloatingRect();
        if (byClick) {
            const QPoint strip(bar.width() - 1, bar.height() / 2);
            QMouseEvent press(QEvent::MouseButtonPress, strip, bar.mapToGlobal(strip), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(&bar, &press);
        } else {
            bar.SetAutoHide(false);
        }
        EXPECT_EQ(bar.HiddenSide(), Floating);
        EXPECT_FALSE(bar.IsSliding());
        EXPECT_EQ(bar.geometry(), floating);
    }
}

TEST(CAppBarWndTest, SecondSlideReplacesTheFirst)
{
    TestAppBar bar;
    showBar(bar, QRect(300, 200, 200, 100));
    bar.StartSlideAnimation(Left, QRect(-196, 200, 200, 100), bar.geometry(), 400);
    bar.StartSlideAnimation(Top, QRect(300, -96, 200, 100), QRect(300, 150, 200, 100), 200);
    ASSERT_TRUE(processEventsUntil([&] { return !bar.IsSliding(); }));
    EXPECT_EQ(bar.HiddenSide(), Top);
    EXPECT_EQ(bar.pos(), QPoint(300, -96));
}

TEST(CAppBarWndTest, DockCommandsOnlyFloatAndNothingRegisters)
{
    TestAppBar bar;
    showBar(bar, QRect(300, 200, 200, 100));
    bar.move(350, 260);
    for (const AppBarEdge edge : { Left, Top, Right, Bottom }) {
        bar.DockToEdge(edge);
        EXPECT_EQ(bar.Edge(), Floating);
        EXPECT_EQ(bar.geometry(), QRect(300, 200, 200, 100));
    }
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_FALSE(bar.SetAutoHide(false)) << "never registered with the shell";

    TestAppBar noAutoHide(CAppBarWnd::kAppBarClass, Float);
    EXPECT_FALSE(noAutoHide.SetAutoHide(true));
    EXPECT_FALSE(noAutoHide.IsAutoHideOn());
    TestAppBar noFloat(CAppBarWnd::kAppBarClass, AutoHide);
    EXPECT_FALSE(noFloat.FloatAppBar(true));
}

TEST(CAppBarWndTest, AlwaysOnTopSwitchIsForcedOnlyByTheFeature)
{
    TestAppBar forced;
    forced.SetAlwaysOnTop(false);
    EXPECT_FALSE(forced.IsAlwaysOnTop()) << "the switch keeps its value";
    EXPECT_TRUE(forced.windowFlags() & Qt::WindowStaysOnTopHint);

    TestAppBar plain(CAppBarWnd::kAppBarClass, Float);
    plain.SetAlwaysOnTop(true);
    EXPECT_TRUE(plain.IsAlwaysOnTop());
    EXPECT_TRUE(plain.windowFlags() & Qt::WindowStaysOnTopHint);
    plain.SetAlwaysOnTop(false);
    EXPECT_FALSE(plain.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(CAppBarWndTest, CaptionTipsNameTheButtonOrTheTitle)
{
    TestAppBar bar;
    showBar(bar, QRect(300, 200, 200, 100));
    const auto& buttons = bar.CaptionButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].GetHit(), HTAUTOHIDE_OFF_BUTTON) << "auto-hide is on";

    EXPECT_TRUE(bar.UpdateCaptionTip(buttons[0].m_rect.center()));
    EXPECT_EQ(bar.CaptionTipText(), QStringLiteral("Close"));
    EXPECT_TRUE(bar.UpdateCaptionTip(buttons[1].m_rect.center()));
    EXPECT_EQ(bar.CaptionTipText(), QStringLiteral("Auto Hide Off"));
    const QRect caption = bar.GetCaptionRect();
    EXPECT_TRUE(bar.UpdateCaptionTip(QPoint(caption.left() + 2, caption.center().y())));
    EXPECT_EQ(bar.CaptionTipText(), QStringLiteral("Snapwright"));
    EXPECT_FALSE(bar.UpdateCaptionTip(QPoint(caption.center().x() - 40, caption.center().y())));
    EXPECT_TRUE(bar.CaptionTipText().isEmpty());

    TestAppBar base(CAppBarWnd::kAppBarClass);
    EXPECT_EQ(base.CAppBarWnd::GetSystemMenuTip(), QStringLiteral("System Menu"));
}

TEST(CAppBarWndTest, CaptionClicksRouteToButtonsMenuAndDrag)
{
    TestAppBar bar;
    showBar(bar, QRect(300, 200, 200, 100));
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(type, at, bar.mapToGlobal(at), button,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(&bar, &event);
    };
    const QRect caption = bar.GetCaptionRect();
    const QPoint onCaption(caption.center().x() - 40, caption.center().y());

    send(QEvent::MouseButtonPress, onCaption, Qt::RightButton);
    ASSERT_EQ(bar.menuRequests.size(), 1u);
    EXPECT_EQ(bar.menuRequests[0], bar.mapToGlobal(onCaption));

    // A left drag on the caption moves the window by the cursor's offset.
    send(QEvent::MouseButtonPress, onCaption, Qt::LeftButton);
    QMouseEvent move(QEvent::MouseMove, onCaption, bar.mapToGlobal(onCaption) + QPoint(30, 20), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    send(QEvent::MouseButtonRelease, onCaption, Qt::LeftButton);
    EXPECT_EQ(bar.geometry(), QRect(330, 220, 200, 100));
    EXPECT_EQ(bar.FloatingRect(), QRect(330, 220, 200, 100));

    // Pressing the close button and releasing over it closes the window.
    const QPoint close = bar.CaptionButtons()[0].m_rect.center();
    send(QEvent::MouseButtonPress, close, Qt::LeftButton);
    EXPECT_TRUE(bar.CaptionButtons()[0].m_pressed);
    send(QEvent::MouseButtonRelease, close, Qt::LeftButton);
    EXPECT_TRUE(processEventsUntil([&] { return !bar.isVisible(); }));
    EXPECT_FALSE(bar.OnCaptionButton(HTAUTOHIDE_ON_BUTTON)) << "the base routes only the system buttons";
}

TEST(CAppBarWndTest, HiddenStripShowsTheAccentOrRedWithoutTheTheme)
{
    for (const bool modern : { true, false }) {
        SCOPED_TRACE(modern ? "modern theme" : "plain kit");
        if (modern)
            ApplyTheme(platform::kit::ColorScheme::Light, 4); // Magenta
        else
            platform::kit::setDefaultVisualManager(std::make_unique<platform::kit::VisualManager>());
        TestAppBar bar;
        showBar(bar, QRect(300, 200, 200, 100));
        hideAt(bar, Left);
        const QImage image = bar.grab().toImage();
        const int frame = bar.Metrics().frameX;
        ASSERT_GE(frame, 2);
        // Inside the strip, clear of the 1-pixel 3-D edge.
        const QColor strip = image.pixelColor(bar.width() - frame, bar.height() / 2);
        EXPECT_EQ(strip, modern ? QColor(216, 0, 115) : QColor(255, 0, 0));
    }
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
}

} // namespace
