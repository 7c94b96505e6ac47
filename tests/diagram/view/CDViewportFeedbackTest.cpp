#include "tests/diagram/view/ViewFixtures.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/shapes/CD1DShapeComponent.h"

#include <memory>

using namespace Common;
using namespace viewtest;

namespace {

class CDViewportFeedbackTest : public ViewTest
{
protected:
    CDViewportFeedbackTest()
    {
        view->SetGridlines(0);
        // The drawing holds the original; the tracker drags a copy of it.
        Add(96, 48, 96, 48);
        copy = MakeRect(96, 48, 96, 48);
        tracker.SetComponents(Of({ copy.Get() }));
    }

    // The paint pass followed by the overlay, as the paint event runs them.
    QImage PaintWithFeedback()
    {
        QImage image = Paint();
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        view->DrawFeedbackOverlay(&context);
        return image;
    }

    Rect PendingArea()
    {
        Rect pending;
        return view->GetUpdateRect(pending, false) ? pending : Rect {};
    }

    SmartPtr<CDComponent> copy;
    CDComponentSetTracker tracker;
};

TEST_F(CDViewportFeedbackTest, MoveFeedbackIsPaintedAtTheMovedCopyAndReported)
{
    const QImage plain = PaintWithFeedback();
    EXPECT_EQ(view->DrawMoveFeedback(&tracker, 96, 48), 1);

    // (96, 48) to (192, 96) moved by an inch and a half: 2 and 1 inches, 1 by 0.5 inch.
    ASSERT_TRUE(controller->tracked.has_value());
    const std::array<float, 4> inches { 2.0f, 1.0f, 1.0f, 0.5f };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ((*controller->tracked)[i], inches[i]);

    const QRect changed = ChangedArea(plain, PaintWithFeedback());
    ASSERT_FALSE(changed.isEmpty());
    // At 100 % a logical unit is a pixel: the outline lies around (192, 96)-(288, 144),
    // nowhere near the original it was dragged from.
    EXPECT_TRUE(QRect(188, 92, 104, 56).contains(changed)) << changed.x() << "," << changed.y() << " "
                                                          << changed.width() << "x" << changed.height();
    EXPECT_GE(changed.width(), 90);
    EXPECT_GE(changed.height(), 42);
}

TEST_F(CDViewportFeedbackTest, ErasedOrDrawnTwiceTheFeedbackLeavesTheBytes)
{
    const QImage plain = PaintWithFeedback();
    view->DrawMoveFeedback(&tracker, 96, 48);
    const QImage shown = PaintWithFeedback();
    ASSERT_NE(shown, plain);

    view->DrawTrackerFeedback(&tracker);
    EXPECT_EQ(PaintWithFeedback(), plain);
    view->DrawTrackerFeedback(&tracker);
    EXPECT_EQ(PaintWithFeedback(), shown);

    view->EraseFeedback(&tracker);
    EXPECT_EQ(PaintWithFeedback(), plain);
    EXPECT_TRUE(tracker.GetFeedback().empty());
    // Erasing what is not shown draws nothing either.
    view->EraseFeedback(&tracker);
    EXPECT_EQ(PaintWithFeedback(), plain);
}

TEST_F(CDViewportFeedbackTest, FeedbackOfATrackerGoneUnerasedIsNotDrawn)
{
    const QImage plain = PaintWithFeedback();
    auto shortLived = std::make_unique<CDComponentSetTracker>();
    const SmartPtr<CDComponent> dragged = MakeRect(96, 48, 96, 48);
    shortLived->SetComponents(Of({ dragged.Get() }));
    view->DrawMoveFeedback(shortLived.get(), 96, 48);
    ASSERT_NE(PaintWithFeedback(), plain);

    shortLived.reset();
    EXPECT_EQ(PaintWithFeedback(), plain);
}

TEST_F(CDViewportFeedbackTest, EachStepRepaintsWhereTheFeedbackWasAndIs)
{
    view->DrawMoveFeedback(&tracker, 96, 48);
    ValidateAll();
    view->EraseFeedback(&tracker);
    const Rect erased = PendingArea();
    EXPECT_TRUE(erased.left <= 192 && erased.top <= 96 && erased.right >= 288 && erased.bottom >= 144);

    ValidateAll();
    view->DrawMoveFeedback(&tracker, 0, 150);
    const Rect moved = PendingArea();
    EXPECT_TRUE(moved.left <= 96 && moved.top <= 198 && moved.right >= 192 && moved.bottom >= 246);
    // The step from nothing shown repaints the new place only.
    EXPECT_GT(moved.top, 144);
}

TEST_F(CDViewportFeedbackTest, ScaleFeedbackReportsTheScaledCopy)
{
    // Anchored at the top-left handle's point (96, 48), twice the size.
    view->DrawScaleFeedback(&tracker, 2.0f, 2.0f, 0);
    ASSERT_TRUE(controller->tracked.has_value());
    const std::array<float, 4> inches { 1.0f, 0.5f, 2.0f, 1.0f };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ((*controller->tracked)[i], inches[i]);
    EXPECT_EQ(tracker.GetFeedback().size(), 1u);
}

TEST_F(CDViewportFeedbackTest, RotateFeedbackTurnsAboutTheCentre)
{
    view->DrawRotateFeedback(&tracker, 900);
    ASSERT_EQ(tracker.GetFeedback().size(), 1u);
    // A quarter turn about the centre (144, 72) of a 96 x 48 rectangle stands it upright.
    const Rect bounds = tracker.GetBounds();
    EXPECT_NEAR(bounds.Width(), 48, 1);
    EXPECT_NEAR(bounds.Height(), 96, 1);
    EXPECT_NEAR((bounds.left + bounds.right) / 2, 144, 1);
    EXPECT_NEAR((bounds.top + bounds.bottom) / 2, 72, 1);
    EXPECT_EQ(controller->trackingReports, 1);
}

TEST_F(CDViewportFeedbackTest, VertexFeedbackOnOneLineMovesItsVertexAndShowsIt)
{
    const SmartPtr<CD1DShapeComponent> line(new CD1DShapeComponent);
    line->SetPoints({ { 96, 96 }, { 192, 192 } });
    tracker.SetComponents(Of({ line.Get() }));
    const QImage plain = PaintWithFeedback();
    EXPECT_EQ(view->DrawVertexFeedback(&tracker, 1, 96, 0), 0);
    EXPECT_EQ(line->GetVertex(1), QPoint(288, 192));
    ASSERT_EQ(tracker.GetFeedback().size(), 1u);
    ASSERT_TRUE(controller->tracked.has_value());
    const std::array<float, 4> inches { 1.0f, 1.0f, 2.0f, 1.0f };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ((*controller->tracked)[i], inches[i]);
    const QRect changed = ChangedArea(plain, PaintWithFeedback());
    EXPECT_TRUE(QRect(90, 90, 204, 108).contains(changed));
    EXPECT_GE(changed.width(), 180);
}

TEST_F(CDViewportFeedbackTest, SingleItemStepsOnTwoItemsDoNothingButReport)
{
    const SmartPtr<CDComponent> second = MakeRect(10, 10, 20, 20);
    tracker.SetComponents(Of({ copy.Get(), second.Get() }));
    const QImage plain = PaintWithFeedback();
    struct Step {
        const char* name;
        int (CDViewport::*draw)(CDComponentSetTracker*, int, int, int);
    };
    const Step kSteps[] = { { "vertex", &CDViewport::DrawVertexFeedback },
        { "control handle", &CDViewport::DrawCtrlHandleFeedback } };
    int reports = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ((view.get()->*step.draw)(&tracker, 0, 10, 10), 3);
        EXPECT_EQ(controller->trackingReports, ++reports);
        EXPECT_FALSE(controller->tracked.has_value());
        EXPECT_TRUE(tracker.GetFeedback().empty());
        EXPECT_EQ(PaintWithFeedback(), plain);
    }
}

} // namespace
