#include "app/TextHelpers.h"
#include "app/WindowHelpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

// Counts the idle updates each widget receives; optionally deletes a widget on the first.
class IdleCounter : public QObject
{
public:
    std::map<QObject*, int> m_counts;
    QWidget* m_deleteOnFirst = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == IdleUpdateEvent::type()) {
            ++m_counts[watched];
            EXPECT_TRUE(static_cast<IdleUpdateEvent*>(event)->disableIfNoHandler());
            if (m_deleteOnFirst) {
                delete m_deleteOnFirst;
                m_deleteOnFirst = nullptr;
            }
        }
        return false;
    }
};

} // namespace

TEST(WindowHelpersTest, CentresOnlyRectanglesThatDoNotMeetTheWorkArea)
{
    const QRect work(0, 0, 1920, 1040);
    struct Case
    {
        const char* name;
        QRect rect;
        QRect expected;
    };
    const Case cases[] = {
        { "far right", { 3000, 100, 200, 100 }, { 860, 470, 200, 100 } },
        { "one pixel right of the edge", { 1921, 0, 10, 10 }, { 955, 515, 10, 10 } },
        { "touching the right edge", { 1920, 0, 10, 10 }, { 1920, 0, 10, 10 } },
        { "touching the top edge from above", { 0, -100, 10, 100 }, { 0, -100, 10, 100 } },
        { "touching the left edge", { -10, 500, 10, 10 }, { -10, 500, 10, 10 } },
        { "overlapping", { 1900, 1000, 100, 100 }, { 1900, 1000, 100, 100 } },
        { "larger than the area, offsets truncate toward zero", { -5000, -5000, 1925, 1043 }, { -2, -1, 1925, 1043 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QRect rect = c.rect;
        CenterRectInArea(rect, work);
        EXPECT_EQ(rect, c.expected);
    }
}

TEST(WindowHelpersTest, WorkAreaComesFromTheNearestScreen)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(MonitorWorkAreaAt(QPoint(100000, -100000)), primary->availableGeometry());
    EXPECT_EQ(MonitorWorkAreaAt(QPoint(-1, -1)), primary->availableGeometry());

    QRect away(100000, 100000, 50, 50);
    CenterRectInWorkArea(away);
    EXPECT_TRUE(primary->availableGeometry().contains(away.center()));
}

TEST(WindowHelpersTest, IdleUpdateReachesVisibleWidgetsOnly)
{
    QWidget top;
    auto* shown = new QWidget(&top);
    auto* grandChild = new QWidget(shown);
    auto* hidden = new QWidget(&top);
    auto* underHidden = new QWidget(hidden);
    hidden->hide();
    QWidget hiddenTop;
    top.show();

    IdleCounter counter;
    for (QObject* object :
        { static_cast<QObject*>(&top), static_cast<QObject*>(shown), static_cast<QObject*>(grandChild),
            static_cast<QObject*>(hidden), static_cast<QObject*>(underHidden), static_cast<QObject*>(&hiddenTop) })
        object->installEventFilter(&counter);

    BroadcastIdleUpdate(nullptr);
    EXPECT_EQ(counter.m_counts[&top], 1);
    EXPECT_EQ(counter.m_counts[shown], 1);
    EXPECT_EQ(counter.m_counts[grandChild], 1);
    EXPECT_EQ(counter.m_counts[hidden], 0);
    EXPECT_EQ(counter.m_counts[underHidden], 0);
    EXPECT_EQ(counter.m_counts[&hiddenTop], 0);

    counter.m_counts.clear();
    BroadcastIdleUpdate(shown);
    EXPECT_EQ(counter.m_counts[shown], 0); // the parent itself is not sent to
    EXPECT_EQ(counter.m_counts[grandChild], 1);
}

TEST(WindowHelpersTest, IdleUpdateSurvivesAWidgetClosedByAnEarlierHandler)
{
    QWidget top;
    auto* first = new QWidget(&top);
    auto* second = new QWidget(&top);
    new QWidget(second);
    top.show();
    IdleCounter counter;
    counter.m_deleteOnFirst = second;
    first->installEventFilter(&counter);
    BroadcastIdleUpdate(&top);
    EXPECT_EQ(counter.m_counts[first], 1);
    EXPECT_EQ(top.findChildren<QWidget*>().size(), 1);
}

TEST(WindowHelpersTest, WindowRequestsNeedAWindow)
{
    EXPECT_FALSE(ForceForegroundWindow(nullptr));
    QWidget neverShown;
    EXPECT_FALSE(ForceForegroundWindow(&neverShown));
    ShowInTaskbar(nullptr, true); // no crash
    ShowInTaskbar(&neverShown, true);
    neverShown.show(); // the kept choice is applied where a platform can; offscreen it is a no-op
    EXPECT_TRUE(neverShown.isVisible());
}

TEST(WindowHelpersTest, CopiesTextToTheClipboard)
{
    EXPECT_FALSE(CopyTextToClipboard(QString()));
    ASSERT_TRUE(CopyTextToClipboard(QStringLiteral("/home/u/Pictures/shot.png")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("/home/u/Pictures/shot.png"));
}
