#include "preview/widgets/CZoomSlider.h"

#include "tests/diagram/view/ViewFixtures.h"
#include "tests/platform/RibbonFixtures.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::kit::SliderPart;

constexpr int kZoomSliderId = 25098;

// The slider as the preview frame makes it: bound to the view, its range the view's
// zoom range, width 100, position 100, page size 25, zoom buttons shown.
class CZoomSliderTest : public viewtest::ViewTest
{
protected:
    CZoomSliderTest()
    {
        int minimum = 0;
        int maximum = 0;
        view->GetZoomRange(&minimum, &maximum);
        slider.setRange(minimum, maximum);
        slider.setPos(100);
        slider.setPageSize(25);
        slider.setZoomButtons(true);
        slider.resize(slider.sizeHint());
        slider.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&slider));
    }
    void AtZoom(int percent)
    {
        view->SetZoom(percent, percent);
        slider.setPos(percent);
        commands.clear();
    }
    void Send(QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
    {
        ribbontest::SendMouse(&slider, type, at, buttons);
    }

    CZoomSlider slider { kZoomSliderId, 100, view.get() };
    QSignalSpy commands { &slider, &platform::kit::RibbonSlider::commandTriggered };
};

TEST_F(CZoomSliderTest, ButtonsStepThroughTheViewsZoomLevels)
{
    EXPECT_STREQ(slider.metaObject()->className(), "CZoomSlider");
    EXPECT_EQ(slider.rangeMin(), 25);
    EXPECT_EQ(slider.rangeMax(), 1200);
    struct Case
    {
        const char* name;
        int zoom;
        bool plus;
        int result;
    };
    const Case cases[] = {
        { "plus at 150", 150, true, 200 },
        { "plus at 1200 stays", 1200, true, 1200 },
        { "minus at 25 stays", 25, false, 25 },
        { "minus at 100", 100, false, 75 },
        { "plus at 300", 300, true, 400 },
        // A zoom between two levels moves past the nearer one.
        { "plus between levels", 110, true, 150 },
        { "minus between levels", 110, false, 75 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtZoom(c.zoom);
        const QRect button = c.plus ? slider.plusRect() : slider.minusRect();
        QTest::mouseClick(&slider, Qt::LeftButton, {}, button.center());
        EXPECT_EQ(slider.pos(), c.result);
        ASSERT_EQ(commands.size(), 1) << "the command goes out even when the level stays";
        EXPECT_EQ(commands[0][0].toInt(), kZoomSliderId);
        EXPECT_EQ(view->GetZoom().x, c.zoom) << "the frame, not the slider, zooms the view";
    }
}

TEST_F(CZoomSliderTest, KeyActivationStepsLikeTheButtons)
{
    AtZoom(150);
    QTest::keyClick(&slider, Qt::Key_Plus);
    EXPECT_EQ(slider.pos(), 200);
    AtZoom(75);
    QTest::keyClick(&slider, Qt::Key_Minus);
    EXPECT_EQ(slider.pos(), 50);
    EXPECT_EQ(commands.size(), 1);
}

TEST_F(CZoomSliderTest, DraggingTheThumbIsLinearAndFlagsTheDrag)
{
    AtZoom(100);
    EXPECT_FALSE(slider.IsDragging());
    const QRect channel = slider.channelRect();
    // 333 % lies (333 - 25) / 1175 of the way along the channel.
    const qreal x333 = channel.left() + (333.0 - 25.0) / 1175.0 * channel.width();
    const qreal y = slider.height() / 2.0;
    Send(QEvent::MouseButtonPress, slider.thumbRect().center(), Qt::LeftButton);
    EXPECT_TRUE(slider.IsDragging());
    Send(QEvent::MouseMove, QPointF(x333, y), Qt::LeftButton);
    EXPECT_TRUE(slider.IsDragging()) << "the frame leaves the slider alone meanwhile";
    Send(QEvent::MouseButtonRelease, QPointF(x333, y), Qt::NoButton);
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_EQ(slider.pos(), 333) << "only the buttons snap to levels";
    EXPECT_EQ(commands.size(), 2);
}

TEST_F(CZoomSliderTest, ReleaseOffThePressedPartOnlyEndsTheDrag)
{
    AtZoom(150);
    QTest::mousePress(&slider, Qt::LeftButton, {}, slider.plusRect().center());
    EXPECT_TRUE(slider.IsDragging());
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, slider.minusRect().center());
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_EQ(slider.pos(), 150);
    EXPECT_EQ(commands.size(), 0);
    EXPECT_EQ(slider.pressedPart(), SliderPart::None);
}

TEST_F(CZoomSliderTest, DisabledSliderIgnoresClicksAndKeys)
{
    AtZoom(150);
    slider.setEnabled(false);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, slider.plusRect().center());
    QTest::keyClick(&slider, Qt::Key_Plus);
    EXPECT_EQ(slider.pos(), 150);
    EXPECT_EQ(commands.size(), 0);
}

TEST_F(CZoomSliderTest, WithoutAViewTheButtonsDoNothing)
{
    CZoomSlider alone(kZoomSliderId, 100, nullptr);
    alone.setRange(25, 1200);
    alone.setPos(150);
    alone.setZoomButtons(true);
    alone.resize(alone.sizeHint());
    QSignalSpy sent(&alone, &platform::kit::RibbonSlider::commandTriggered);
    QTest::mouseClick(&alone, Qt::LeftButton, {}, alone.plusRect().center());
    EXPECT_EQ(alone.pos(), 150);
    EXPECT_EQ(sent.size(), 0);
}

} // namespace
