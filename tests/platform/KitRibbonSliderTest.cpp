#include "platform/kit/RibbonSlider.h"

#include "tests/platform/RibbonFixtures.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::kit::RibbonSlider;
using platform::kit::SliderPart;

// A zoom slider as the preview makes it: range 25 to 1200, channel 100 wide, page 25.
struct ZoomRange
{
    ZoomRange()
    {
        slider.setRange(25, 1200);
        slider.setPos(100);
        slider.setPageSize(25);
        slider.setZoomButtons(true);
        slider.resize(slider.sizeHint());
        slider.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&slider));
    }
    void Send(QEvent::Type type, qreal x, Qt::MouseButtons buttons)
    {
        ribbontest::SendMouse(&slider, type, QPointF(x, slider.height() / 2.0), buttons);
    }
    [[nodiscard]] qreal XAt(qreal fraction) const
    {
        return slider.channelRect().left() + fraction * slider.channelRect().width();
    }
    RibbonSlider slider { 25098, 100 };
    QSignalSpy commands { &slider, &RibbonSlider::commandTriggered };
};

TEST(KitRibbonSliderTest, PositionIsLinearOverTheChannel)
{
    ZoomRange zoom;
    ASSERT_EQ(zoom.slider.channelRect().width(), 100);
    const int left = zoom.slider.channelRect().left();
    struct Case
    {
        const char* name;
        qreal x;
        int position;
    };
    // 11.75 percent per pixel; halves round away from zero.
    const Case cases[] = {
        { "left end", qreal(left), 25 },
        { "right end", qreal(left + 100), 1200 },
        { "middle", left + 50.0, 613 },
        { "one pixel in", left + 1.0, 37 },
        { "left of the channel", left - 3.0, 25 },
        { "right of the channel", left + 130.0, 1200 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoom.slider.posFromPoint(c.x), c.position);
    }
    zoom.slider.setPos(5000);
    EXPECT_EQ(zoom.slider.pos(), 1200) << "clamped into the range";
}

TEST(KitRibbonSliderTest, PartsAreFoundWhereTheyAreDrawn)
{
    ZoomRange zoom;
    EXPECT_EQ(zoom.slider.hitTest(zoom.slider.minusRect().center()), SliderPart::Minus);
    EXPECT_EQ(zoom.slider.hitTest(zoom.slider.plusRect().center()), SliderPart::Plus);
    EXPECT_EQ(zoom.slider.hitTest(zoom.slider.thumbRect().center()), SliderPart::Thumb);
    EXPECT_EQ(zoom.slider.hitTest(QPointF(zoom.XAt(0.9), 5)), SliderPart::Thumb) << "the channel counts as the thumb";
    EXPECT_LT(zoom.slider.minusRect().right(), zoom.slider.channelRect().left());
    EXPECT_GT(zoom.slider.plusRect().left(), zoom.slider.channelRect().right());
    zoom.slider.setPos(1200);
    EXPECT_EQ(zoom.slider.thumbRect().center().x(), zoom.slider.channelRect().left() + 100);
}

TEST(KitRibbonSliderTest, ButtonsStepByThePageSizeAndStopAtTheEnds)
{
    struct Case
    {
        const char* name;
        int from;
        bool plus;
        int to;
    };
    const Case cases[] = {
        { "plus", 100, true, 125 },
        { "minus", 100, false, 75 },
        { "plus at the top", 1190, true, 1200 },
        { "minus at the bottom", 30, false, 25 },
    };
    ZoomRange zoom;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zoom.slider.setPos(c.from);
        zoom.commands.clear();
        const QPoint at = (c.plus ? zoom.slider.plusRect() : zoom.slider.minusRect()).center();
        QTest::mouseClick(&zoom.slider, Qt::LeftButton, {}, at);
        EXPECT_EQ(zoom.slider.pos(), c.to);
        ASSERT_EQ(zoom.commands.size(), 1);
        EXPECT_EQ(zoom.commands[0][0].toInt(), 25098);
        EXPECT_EQ(zoom.slider.pressedPart(), SliderPart::None);
    }
}

TEST(KitRibbonSliderTest, ReleaseOffThePressedPartOrWhileDisabledChangesNothing)
{
    ZoomRange zoom;
    QTest::mousePress(&zoom.slider, Qt::LeftButton, {}, zoom.slider.plusRect().center());
    EXPECT_EQ(zoom.slider.pressedPart(), SliderPart::Plus);
    QTest::mouseRelease(&zoom.slider, Qt::LeftButton, {}, zoom.slider.minusRect().center());
    EXPECT_EQ(zoom.slider.pos(), 100);
    EXPECT_EQ(zoom.slider.pressedPart(), SliderPart::None);

    zoom.slider.setEnabled(false);
    QTest::mouseClick(&zoom.slider, Qt::LeftButton, {}, zoom.slider.plusRect().center());
    zoom.Send(QEvent::MouseButtonPress, zoom.XAt(0.5), Qt::LeftButton);
    zoom.Send(QEvent::MouseMove, zoom.XAt(0.8), Qt::LeftButton);
    zoom.Send(QEvent::MouseButtonRelease, zoom.XAt(0.8), Qt::NoButton);
    EXPECT_EQ(zoom.slider.pos(), 100);
    EXPECT_EQ(zoom.commands.size(), 0);
}

TEST(KitRibbonSliderTest, DraggingTheThumbSendsEachNewPosition)
{
    ZoomRange zoom;
    const qreal start = zoom.slider.thumbRect().center().x();
    zoom.Send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    EXPECT_EQ(zoom.commands.size(), 0) << "a press alone moves nothing";
    zoom.Send(QEvent::MouseMove, zoom.XAt(0.5), Qt::LeftButton);
    EXPECT_EQ(zoom.slider.pos(), 613);
    zoom.Send(QEvent::MouseMove, zoom.XAt(0.5), Qt::LeftButton);
    EXPECT_EQ(zoom.commands.size(), 1) << "no command without a change";
    zoom.Send(QEvent::MouseMove, zoom.XAt(1.0), Qt::LeftButton);
    zoom.Send(QEvent::MouseButtonRelease, zoom.XAt(1.0), Qt::NoButton);
    EXPECT_EQ(zoom.slider.pos(), 1200);
    EXPECT_EQ(zoom.commands.size(), 3) << "two moves and the release";
}

TEST(KitRibbonSliderTest, PlusAndMinusKeysActivateTheButtons)
{
    ZoomRange zoom;
    QTest::keyClick(&zoom.slider, Qt::Key_Plus);
    EXPECT_EQ(zoom.slider.pos(), 125);
    QTest::keyClick(&zoom.slider, Qt::Key_Minus);
    QTest::keyClick(&zoom.slider, Qt::Key_Minus);
    EXPECT_EQ(zoom.slider.pos(), 75);
    EXPECT_EQ(zoom.commands.size(), 3);
}

} // namespace
