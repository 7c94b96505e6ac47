#include "uikit/CSplashWnd.h"

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// What happened to the fake timers of one test.
struct TimerLog
{
    std::vector<int> intervals;
    int alive = 0;
    std::function<void()> pending;
};

// A timer that fires only when the test says so.
class FakeSplashTimer : public SplashTimer
{
public:
    explicit FakeSplashTimer(TimerLog& log)
        : m_log(log)
    {
        ++m_log.alive;
    }
    ~FakeSplashTimer() override
    {
        --m_log.alive;
        m_log.pending = nullptr;
    }
    void Start(int milliseconds, std::function<void()> timeout) override
    {
        m_log.intervals.push_back(milliseconds);
        m_log.pending = std::move(timeout);
    }

private:
    TimerLog& m_log;
};

QImage solidPicture(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class CSplashWndTest : public ::testing::Test
{
protected:
    ~CSplashWndTest() override { CloseSplash(); }

    SplashSetup setup(QImage picture, int shadowDepth = 0, bool shadowsOn = false)
    {
        SplashSetup s;
        s.picture = [picture] { return picture; };
        s.timer = [this] { return std::make_unique<FakeSplashTimer>(m_timers); };
        s.shadowDepth = shadowDepth;
        s.shadowsOn = shadowsOn;
        return s;
    }

    // Fires the running timer as the event loop would.
    void fire()
    {
        auto timeout = m_timers.pending;
        ASSERT_TRUE(timeout);
        timeout();
    }

    TimerLog m_timers;
};

TEST_F(CSplashWndTest, ShowsThePictureCentredAndClosesWhenItsTimeIsUp)
{
    ASSERT_TRUE(ShowSplash(setup(solidPicture(QSize(200, 100), Qt::red))));
    ASSERT_NE(g_splashWindow, nullptr);
    QPointer<CSplashWnd> splash(g_splashWindow);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(200, 100));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(splash->geometry().center().x() - work.center().x()), 1);
    EXPECT_LE(std::abs(splash->geometry().center().y() - work.center().y()), 1);
    const QImage shown = splash->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(199, 99), qRgb(255, 0, 0));
    EXPECT_EQ(m_timers.intervals, std::vector<int> { 3000 });

    fire();
    EXPECT_EQ(g_splashWindow, nullptr);
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(m_timers.alive, 0);
}

TEST_F(CSplashWndTest, ClosingEarlyLeavesNoTimerAndASecondSplashReplacesTheFirst)
{
    ASSERT_TRUE(ShowSplash(setup(solidPicture(QSize(50, 40), Qt::blue))));
    QPointer<CSplashWnd> first(g_splashWindow);
    ASSERT_TRUE(ShowSplash(setup(solidPicture(QSize(60, 40), Qt::green))));
    EXPECT_TRUE(first.isNull()) << "the first splash is gone";
    EXPECT_EQ(m_timers.alive, 1) << "only the second splash's timer is left";
    EXPECT_EQ(g_splashWindow->width(), 60);

    CloseSplash();
    EXPECT_EQ(g_splashWindow, nullptr);
    EXPECT_EQ(m_timers.alive, 0) << "no timer left behind";
    CloseSplash(); // nothing to close
}

TEST_F(CSplashWndTest, MissingOrEmptyPictureGivesNoSplash)
{
    const struct
    {
        const char* name;
        QImage picture;
    } rows[] = { { "missing", QImage() }, { "no width", solidPicture(QSize(0, 10), Qt::red) } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(ShowSplash(setup(row.picture)));
        EXPECT_EQ(g_splashWindow, nullptr);
        EXPECT_EQ(m_timers.alive, 0);
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<CSplashWnd*>(widget), nullptr);
    }
}

TEST_F(CSplashWndTest, ShadowOnlyWithDepthAndShadowsOnAndGoesWithTheSplash)
{
    const struct
    {
        const char* name;
        int depth;
        bool shadowsOn;
        bool expected;
    } rows[] = {
        { "256 colours: depth 0", 0, true, false },
        { "no compositing manager", 7, false, false },
        { "both", 7, true, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(ShowSplash(setup(solidPicture(QSize(120, 80), Qt::red), row.depth, row.shadowsOn)));
        QPointer<CSplashShadow> shadow(g_splashWindow->shadow());
        EXPECT_EQ(!shadow.isNull(), row.expected);
        if (shadow) {
            EXPECT_TRUE(shadow->isVisible());
            EXPECT_EQ(shadow->geometry(), g_splashWindow->frameGeometry().translated(7, 7));
            EXPECT_EQ(g_splashWindow->shadowDepth(), 0) << "the shadow window carries the depth";
            g_splashWindow->move(g_splashWindow->pos() + QPoint(30, 20));
            EXPECT_EQ(shadow->geometry(), g_splashWindow->frameGeometry().translated(7, 7)) << "follows the splash";
        }
        CloseSplash();
        EXPECT_TRUE(shadow.isNull());
    }
}

TEST_F(CSplashWndTest, DrawnPictureCarriesNameAndVersionWhereNoArtExists)
{
    const QImage withName = DrawSplashPicture(QStringLiteral("Veltor Snapwright"), QStringLiteral("6.6.0"));
    const QImage otherVersion = DrawSplashPicture(QStringLiteral("Veltor Snapwright"), QStringLiteral("7.0.1"));
    ASSERT_FALSE(withName.isNull());
    EXPECT_NE(withName, otherVersion) << "the version is part of the picture";
    EXPECT_NE(withName, DrawSplashPicture(QString(), QStringLiteral("6.6.0"))) << "so is the name";
    EXPECT_FALSE(SplashPicture().isNull()) << "the program always has a picture";
}

} // namespace
