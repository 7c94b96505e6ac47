#include "tests/diagram/view/ViewFixtures.h"

#include "diagram/view/CDRulerScrollViewport.h"

#include "platform/RulerColors.h"

#include <QApplication>
#include <QCursor>
#include <QStyle>

#include <cstring>

using namespace Common;
using namespace viewtest;

namespace {

// The finished view in a 400 x 300 window, sized by its host, at 96 dpi.
class RulerScrollTest : public ::testing::Test
{
protected:
    void Open(QSize canvas)
    {
        SetSmallIconWidth(16);
        CDViewport::SetControllerFactory([](CDViewport&) { return new FakeViewController; });
        model->NewDrawing(false, 0, 0, canvas.width(), canvas.height());
        view = std::make_unique<CDRulerScrollViewport>();
        view->SetModel(model.Get());
        ASSERT_TRUE(view->Create(view.get(), nullptr));
        view->resize(400, 300);
        view->SetViewportRect({ 0, 0, 400, 300 });
        view->OnInitialUpdate();
        view->SetInitialised(true);
    }
    ~RulerScrollTest() override
    {
        view.reset();
        CDViewport::SetControllerFactory({});
    }
    bool Send(MessageId message, int low, int high)
    {
        LResult result = 0;
        return view->OnWndMsg(message, MakeLong(low, high), MakePointParam(200, 150), &result) && result == 1;
    }

    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<CDRulerScrollViewport> view;
};

TEST_F(RulerScrollTest, SmallCanvasIsCentredWithoutBars)
{
    Open({ 200, 100 });
    EXPECT_FALSE(view->IsHorzShown());
    EXPECT_FALSE(view->IsVertShown());
    for (const ScrollBarState* bar : { &view->GetHorzState(), &view->GetVertState() })
        EXPECT_EQ(bar->page, bar->max - bar->min + 1);
    // Equal gaps on both sides of the canvas inside the view's bounds.
    Rect canvas { 0, 0, 200, 100 };
    view->LPtoDPRect(canvas);
    const Rect bounds = view->GetBounds();
    EXPECT_LE(std::abs((canvas.left - bounds.left) - (bounds.right - canvas.right)), 1);
    EXPECT_LE(std::abs((canvas.top - bounds.top) - (bounds.bottom - canvas.bottom)), 1);
    EXPECT_GT(canvas.left - bounds.left, 50);
    // Rulers inside, bars outside.
    EXPECT_EQ(bounds, (Rect { 20, 20, 400, 300 }));
}

TEST_F(RulerScrollTest, BarsShowOnlyWhereTheCanvasDoesNotFitTheRoomWithoutThem)
{
    // Within the rulers, the view has 380 x 280 pixels without bars.
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const struct
    {
        QSize canvas;
        bool horz;
        bool vert;
    } cases[] = {
        { { 380, 280 }, false, false },
        { { 379, 279 }, false, false },
        { { 381, 200 }, true, false },
        { { 300, 281 }, false, true },
        { { 381, 280 - bar + 1 }, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canvas.width() << "x" << c.canvas.height());
        Open(c.canvas);
        EXPECT_EQ(view->IsHorzShown(), c.horz);
        EXPECT_EQ(view->IsVertShown(), c.vert);
        EXPECT_EQ(!view->GetHorzBar()->isHidden(), c.horz);
        EXPECT_EQ(!view->GetVertBar()->isHidden(), c.vert);
    }
}

TEST_F(RulerScrollTest, AFitUsesTheRoomOfTheBarsAndLeavesNone)
{
    Open({ 800, 600 });
    ASSERT_TRUE(view->IsHorzShown());
    view->ZoomToRect({ 0, 0, 800, 600 });
    // The largest zoom at which the canvas fits 380 x 280.
    EXPECT_EQ(view->GetZoom().x, std::min(380 * 100 / 800, 280 * 100 / 600));
    EXPECT_FALSE(view->IsHorzShown());
    EXPECT_FALSE(view->IsVertShown());
    for (const ScrollBarState* state : { &view->GetHorzState(), &view->GetVertState() })
        EXPECT_GE(state->page, state->max - state->min + 1);
}

TEST_F(RulerScrollTest, LargeCanvasShowsBarsThatScroll)
{
    Open({ 2000, 1500 });
    ASSERT_TRUE(view->IsHorzShown());
    ASSERT_TRUE(view->IsVertShown());
    // The bars leave room for themselves: the view ends where they start.
    EXPECT_EQ(view->GetBounds().right, view->GetVertBar()->geometry().left());
    EXPECT_EQ(view->GetBounds().bottom, view->GetHorzBar()->geometry().top());
    const QPoint before = view->GetLogicalOrigin();
    EXPECT_TRUE(Send(WM_HSCROLL, SB_LINERIGHT, 0));
    EXPECT_EQ(view->GetLogicalOrigin(), before + QPoint(10, 0));
    EXPECT_TRUE(Send(WM_VSCROLL, SB_PAGERIGHT, 0));
    EXPECT_EQ(view->GetLogicalOrigin().y(), before.y() + view->GetVertState().page);
    // Qt's range leaves the page out: the last position is max - page + 1.
    const ScrollBarState& horz = view->GetHorzState();
    EXPECT_EQ(view->GetHorzBar()->maximum(), horz.max - horz.page + 1);
    EXPECT_EQ(view->GetHorzBar()->value(), view->GetLogicalOrigin().x());
    EXPECT_EQ(horz.min, -50);
    EXPECT_EQ(horz.max, 2049);
}

TEST_F(RulerScrollTest, ANewMappingOfTheRulerBringsTheBarsInStep)
{
    Open({ 200, 100 });
    ASSERT_FALSE(view->IsHorzShown());
    // A logical unit of 1/24 inch is 4 pixels at 96 dpi: the canvas needs 800 x 400.
    view->GetRuler()->SetViewMapping(CDMeasure(CDMeasureUnit::Inches, 1.0f / 24), CDMeasure(CDMeasureUnit::Inches, 1.0f / 24));
    EXPECT_TRUE(view->IsHorzShown());
    EXPECT_TRUE(view->IsVertShown());
    const ScrollBarState& horz = view->GetHorzState();
    QSize visible = view->GetSize();
    view->DeviceToLogicalSize(visible);
    EXPECT_EQ(horz.page, visible.width());
    EXPECT_EQ(horz.min, -50 / 4);
    EXPECT_EQ(horz.max, 200 + 50 / 4 - 1);
    // And back: the canvas fits again, centred, with no bar.
    view->GetRuler()->SetViewMapping(CDMeasure(CDMeasureUnit::Inches, 1.0f / 96), CDMeasure(CDMeasureUnit::Inches, 1.0f / 96));
    EXPECT_FALSE(view->IsHorzShown());
    EXPECT_FALSE(view->IsVertShown());
}

TEST_F(RulerScrollTest, TheBarsTakeIdsOfOneSeriesAndPaintOnlyWhenAllowed)
{
    Open({ 2000, 1500 });
    const auto idOf = [](const QWidget* bar) { return bar->objectName().mid(int(std::strlen("ScrollBar"))).toInt(); };
    const int horz = idOf(view->GetHorzBar());
    EXPECT_GE(horz, 2561);
    EXPECT_EQ(idOf(view->GetVertBar()), horz + 1);
    EXPECT_EQ(CDRulerScrollViewport::NextScrollBarId(), horz + 2);
    view->SetBarRedraw(false);
    EXPECT_FALSE(view->GetHorzBar()->updatesEnabled());
    EXPECT_FALSE(view->GetVertBar()->updatesEnabled());
    // A zoom holds the bars' painting back until it is done, then lets them paint.
    view->ZoomAbout(200, { CDViewport::kCentre, CDViewport::kCentre });
    EXPECT_TRUE(view->GetHorzBar()->updatesEnabled());
    EXPECT_TRUE(view->GetVertBar()->updatesEnabled());
}

TEST_F(RulerScrollTest, DraggingTheThumbAndStepsOfTheBarScroll)
{
    Open({ 2000, 1500 });
    QScrollBar* bar = view->GetHorzBar();
    const QPoint before = view->GetLogicalOrigin();
    bar->setSliderPosition(bar->value() + 300);
    bar->triggerAction(QAbstractSlider::SliderMove);
    EXPECT_EQ(view->GetLogicalOrigin(), before + QPoint(300, 0));
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(view->GetLogicalOrigin(), before + QPoint(290, 0));
    EXPECT_EQ(bar->value(), view->GetLogicalOrigin().x());
}

TEST_F(RulerScrollTest, GrowingAfterScrollingToTheEndShowsNothingBeyondTheArea)
{
    Open({ 2000, 1500 });
    view->ScrollBy(100000, 0);
    view->resize(700, 300);
    view->SetViewportRect({ 0, 0, 700, 300 });
    const Rect visible = view->GetVisibleLogicalRect();
    EXPECT_EQ(visible.right, view->GetVirtualOrigin().x() + view->GetVirtualSize().width());
}

TEST_F(RulerScrollTest, WheelScrollsByNotchesAndSumsSmallDeltas)
{
    struct Case
    {
        const char* name;
        int keys;
        std::vector<int> deltas;
        QPoint moved;
    };
    const std::vector<Case> cases {
        { "plain wheel towards the user", 0, { -120 }, { 0, 10 } },
        { "plain wheel away", 0, { -240, 120 }, { 0, 10 } },
        { "shift", int(MK_SHIFT), { -120 }, { 10, 0 } },
        { "touchpad, two thirds of a notch", 0, { -40, -40 }, { 0, 0 } },
        { "touchpad, a whole notch", 0, { -40, -40, -40 }, { 0, 10 } },
        { "touchpad, back and forth", 0, { -80, 40, -80 }, { 0, 10 } },
    };
    for (const Case& c : cases) {
        Open({ 2000, 1500 });
        view->ScrollBy(200, 200);
        const QPoint before = view->GetLogicalOrigin();
        for (int delta : c.deltas)
            EXPECT_TRUE(Send(WM_MOUSEWHEEL, c.keys, delta)) << c.name;
        EXPECT_EQ(view->GetLogicalOrigin() - before, c.moved) << c.name;
    }
}

TEST_F(RulerScrollTest, CtrlWheelZoomsOneStepUpToTheLimit)
{
    struct Case
    {
        int from;
        int delta;
        int to;
    };
    for (const Case& c : { Case { 150, 120, 200 }, Case { 150, 360, 200 }, Case { 200, -120, 150 },
                           Case { 1200, 120, 1200 }, Case { 25, -120, 25 } }) {
        Open({ 816, 1056 });
        view->SetZoom(c.from, c.from);
        EXPECT_TRUE(Send(WM_MOUSEWHEEL, int(MK_CONTROL), c.delta));
        EXPECT_EQ(view->GetZoom().x, c.to) << c.from << " " << c.delta;
        // The bars follow the view's new place.
        EXPECT_EQ(view->GetHorzState().pos, view->GetLogicalOrigin().x());
        EXPECT_EQ(view->GetVertState().pos, view->GetLogicalOrigin().y());
        EXPECT_TRUE(view->GetPaintingEnabled());
    }
}

TEST_F(RulerScrollTest, CtrlWheelCentresTheViewOnThePointUnderTheCursor)
{
    struct Case
    {
        const char* name;
        int from;
        QPoint cursor; // in the window
        int to;
        bool aboutCursor; // else about the window's centre
    };
    const Case cases[] = {
        { "a step in about the cursor", 150, { 300, 200 }, 200, true },
        { "a step out about the cursor", 200, { 120, 90 }, 150, true },
        { "cursor outside: about the centre", 150, { 900, 900 }, 200, false },
        { "nothing at the largest zoom", 1200, { 300, 200 }, 1200, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({ 4000, 3000 });
        view->SetZoom(c.from, c.from);
        view->ScrollBy(1500, 1000);
        QCursor::setPos(view->mapToGlobal(c.cursor));
        QPoint under = c.cursor;
        view->DPtoLPPoints(&under, 1);
        const Rect before = view->GetVisibleLogicalRect();
        EXPECT_TRUE(Send(WM_MOUSEWHEEL, int(MK_CONTROL), c.to >= c.from ? 120 : -120));
        EXPECT_EQ(view->GetZoom().x, c.to);
        const Rect visible = view->GetVisibleLogicalRect();
        const QPoint centre((visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2);
        if (c.from == c.to) {
            EXPECT_EQ(visible, before);
        } else if (c.aboutCursor) {
            EXPECT_LE((centre - under).manhattanLength(), 2);
        } else {
            const QPoint was((before.left + before.right) / 2, (before.top + before.bottom) / 2);
            EXPECT_LE((centre - was).manhattanLength(), 20);
        }
    }
}

TEST_F(RulerScrollTest, ZoomWithBarsShownRendersTheBufferOnce)
{
    Open({ 2000, 1500 });
    ASSERT_TRUE(view->IsHorzShown());
    const QImage before = *view->GetBuffer();
    view->ZoomAbout(200, { CDViewport::kCentre, CDViewport::kCentre });
    EXPECT_TRUE(view->GetPaintingEnabled());
    // The grid's spacing doubled: the buffer shows the new zoom.
    EXPECT_NE(*view->GetBuffer(), before);
}

TEST_F(RulerScrollTest, UninitialisedViewAnswersNothing)
{
    Open({ 2000, 1500 });
    view->SetInitialised(false);
    const QPoint before = view->GetLogicalOrigin();
    EXPECT_FALSE(Send(WM_HSCROLL, SB_LINERIGHT, 0));
    EXPECT_EQ(view->GetLogicalOrigin(), before);
}

TEST_F(RulerScrollTest, PixelsComeFromTheBuffer)
{
    Open({ 200, 100 });
    // The horizontal strip highlights the canvas' width; the corner has the rulers' background.
    Rect canvas { 0, 0, 200, 100 };
    view->LPtoDPRect(canvas);
    EXPECT_EQ(view->GetPixel({ canvas.left + 50, 2 }), platform::GetRulerColors().highlight);
    EXPECT_EQ(view->GetPixel({ 10, 10 }), platform::GetRulerColors().background);
    EXPECT_EQ(view->GetPixel({ canvas.left + 50, canvas.top + 50 }), 0x00FFFFFFu);
    // Over the desk beside the canvas.
    EXPECT_EQ(view->GetPixel({ canvas.left - 10, canvas.top + 50 }), CDViewport::kDeskColor);
    CDRulerScrollViewport unsized;
    EXPECT_EQ(unsized.GetPixel({ 10, 10 }), 0x00FFFFFFu);
}

} // namespace
