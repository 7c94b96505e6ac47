#include "diagram/editor/TrackingFeedback.h"

#include "tests/diagram/view/ViewFixtures.h"

#include <vector>

using namespace Common;
using namespace viewtest;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// At 100 % on 96 dpi a logical unit is a device pixel, so points need no conversion. The
// canvas is smaller than the view to show the clamping.
class EditorFeedbackTest : public ViewTest
{
protected:
    EditorFeedbackTest()
        : ViewTest(QSize(200, 150))
    {
        view->SetGridlines(0);
        plain = PaintWithFeedback();
    }

    // Pixels of the top row of `area` that the feedback turned black.
    int BlackOnTopEdge(const QImage& image, const QRect& area)
    {
        int count = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, area.top()) == kBlack ? 1 : 0;
        return count;
    }

    QImage plain;
};

TEST_F(EditorFeedbackTest, RubberBandCoversBothCornersAndDrawnTwiceLeavesThePixels)
{
    ASSERT_EQ(plain.pixel(120, 90), kWhite);
    DrawRubberBand(*view, { 50, 40 }, { 50, 40 }, { 120, 90 }, 12, nullptr);
    const QImage shown = PaintWithFeedback();
    EXPECT_EQ(ChangedArea(plain, shown), QRect(QPoint(50, 40), QPoint(120, 90)));
    EXPECT_EQ(shown.pixel(120, 90), kBlack);
    EXPECT_EQ(shown.pixel(50, 40), kBlack);
    EXPECT_EQ(shown.pixel(85, 65), kWhite);

    DrawRubberBand(*view, { 50, 40 }, { 50, 40 }, { 120, 90 }, 12, nullptr);
    EXPECT_EQ(PaintWithFeedback(), plain);
    EXPECT_TRUE(view->GetShapeFeedback().empty());
}

TEST_F(EditorFeedbackTest, BandsOverlapAsNotXorAndEachErasesAlone)
{
    DrawRubberBand(*view, { 20, 20 }, { 20, 20 }, { 80, 60 }, 12, nullptr);
    const QImage first = PaintWithFeedback();
    DrawRubberBand(*view, { 20, 20 }, { 20, 20 }, { 80, 60 }, 12, nullptr);
    DrawRubberBand(*view, { 20, 20 }, { 20, 20 }, { 100, 70 }, 12, nullptr);
    const QImage second = PaintWithFeedback();

    DrawRubberBand(*view, { 20, 20 }, { 20, 20 }, { 80, 60 }, 12, nullptr);
    const QImage both = PaintWithFeedback();
    // Where both outlines run along the top edge, black over black gives white again.
    EXPECT_EQ(both.pixel(50, 20), kWhite);
    EXPECT_EQ(both.pixel(80, 40), kBlack);
    EXPECT_EQ(both.pixel(100, 40), kBlack);

    DrawRubberBand(*view, { 20, 20 }, { 20, 20 }, { 100, 70 }, 12, nullptr);
    EXPECT_EQ(PaintWithFeedback(), first);
    DrawRubberBand(*view, { 20, 20 }, { 20, 20 }, { 80, 60 }, 12, nullptr);
    DrawRubberBand(*view, { 20, 20 }, { 20, 20 }, { 100, 70 }, 12, nullptr);
    EXPECT_EQ(PaintWithFeedback(), second);
}

TEST_F(EditorFeedbackTest, BandsOfTheShapeToolsAreSolidAndTheOthersDotted)
{
    struct StyleCase
    {
        int state;
        bool solid;
    };
    const StyleCase cases[] = { { 2, false }, { 12, true }, { 15, true }, { 37, true }, { 56, false } };
    const QRect area(QPoint(30, 30), QPoint(130, 100));
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.state);
        DrawRubberBand(*view, area.topLeft(), area.topLeft(), area.bottomRight(), c.state, nullptr);
        const int black = BlackOnTopEdge(PaintWithFeedback(), area);
        if (c.solid)
            EXPECT_EQ(black, area.width());
        else
            EXPECT_TRUE(black > area.width() / 4 && black < area.width() * 3 / 4) << black;
        view->EraseShapeFeedback();
    }
}

TEST_F(EditorFeedbackTest, RubberBandReportsTheRectangleFromTheAnchor)
{
    // The anchor is logical and need not be the press point: the report starts there.
    DrawRubberBand(*view, { 0, 0 }, { 48, 24 }, { 144, 120 }, 12, nullptr);
    ASSERT_TRUE(controller->tracked.has_value());
    const std::array<float, 4> inches { 0.5f, 0.25f, 1.0f, 1.0f };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ((*controller->tracked)[i], inches[i]);
}

TEST_F(EditorFeedbackTest, PointBeyondTheCanvasIsHeldOnItsEdge)
{
    DrawRubberBand(*view, { 50, 40 }, { 50, 40 }, { 300, 250 }, 12, nullptr);
    EXPECT_EQ(ChangedArea(plain, PaintWithFeedback()), QRect(QPoint(50, 40), QPoint(200, 150)));
    view->EraseShapeFeedback();

    DrawEllipseFeedback(*view, { 50, 40 }, { 50, 40 }, { -30, 400 });
    EXPECT_EQ(ChangedArea(plain, PaintWithFeedback()), QRect(QPoint(0, 40), QPoint(50, 150)));
    view->EraseShapeFeedback();

    // The line leaves out its last pixel, the one at the edge.
    DrawLineFeedback(*view, { 50, 40 }, { 50, 40 }, { 400, 40 });
    EXPECT_EQ(ChangedArea(plain, PaintWithFeedback()), QRect(QPoint(50, 40), QPoint(199, 40)));
}

TEST_F(EditorFeedbackTest, MarqueeStaysInsideTheControlRectangleComponent)
{
    const SmartPtr<CDComponent> editing = MakeRect(60, 50, 100, 70);
    controller->ctrlRect = editing.Get();
    plain = PaintWithFeedback(); // with the control rectangle shown
    DrawRubberBand(*view, { 80, 60 }, { 80, 60 }, { 300, 10 }, 2, editing.Get());
    EXPECT_EQ(ChangedArea(plain, PaintWithFeedback()), QRect(QPoint(80, 50), QPoint(160, 60)));
    view->EraseShapeFeedback();

    // Outside the marquee the canvas holds the point.
    DrawRubberBand(*view, { 80, 60 }, { 80, 60 }, { 300, 10 }, 12, editing.Get());
    EXPECT_EQ(ChangedArea(plain, PaintWithFeedback()), QRect(QPoint(80, 10), QPoint(200, 60)));
}

TEST_F(EditorFeedbackTest, EllipseAndLineDrawnTwiceLeaveThePixels)
{
    DrawEllipseFeedback(*view, { 40, 30 }, { 40, 30 }, { 140, 110 });
    const QImage ellipse = PaintWithFeedback();
    // The ellipse touches its box at the middle of each side and leaves the corners.
    EXPECT_EQ(ChangedArea(plain, ellipse), QRect(QPoint(40, 30), QPoint(140, 110)));
    EXPECT_EQ(ellipse.pixel(40, 30), kWhite);
    EXPECT_EQ(ellipse.pixel(90, 70), kWhite);
    DrawEllipseFeedback(*view, { 40, 30 }, { 40, 30 }, { 140, 110 });
    EXPECT_EQ(PaintWithFeedback(), plain);

    DrawLineFeedback(*view, { 40, 30 }, { 40, 30 }, { 140, 80 });
    const QImage line = PaintWithFeedback();
    EXPECT_EQ(line.pixel(90, 55), kBlack);
    EXPECT_EQ(line.pixel(90, 30), kWhite);
    DrawLineFeedback(*view, { 40, 30 }, { 40, 30 }, { 140, 80 });
    EXPECT_EQ(PaintWithFeedback(), plain);
}

TEST_F(EditorFeedbackTest, PolylineRunsThroughTheVerticesToThePoint)
{
    std::vector<QPoint> vertices { { 20, 20 }, { 100, 20 } };
    DrawPolylineFeedback(*view, vertices, { 100, 80 });
    const QImage shown = PaintWithFeedback();
    EXPECT_EQ(shown.pixel(60, 20), kBlack);
    EXPECT_EQ(shown.pixel(100, 50), kBlack);
    // As with a pen's lines, the last pixel is left out.
    EXPECT_EQ(ChangedArea(plain, shown), QRect(QPoint(20, 20), QPoint(100, 79)));
    DrawPolylineFeedback(*view, vertices, { 100, 80 });
    EXPECT_EQ(PaintWithFeedback(), plain);

    // The last vertex is held inside the canvas in the list itself.
    vertices.back() = { 500, 20 };
    DrawPolylineFeedback(*view, vertices, { 100, 80 });
    EXPECT_EQ(vertices.back(), QPoint(200, 20));

    std::vector<QPoint> none;
    view->EraseShapeFeedback();
    DrawPolylineFeedback(*view, none, { 100, 80 });
    EXPECT_TRUE(view->GetShapeFeedback().empty());
}

TEST_F(EditorFeedbackTest, PolygonClosesBackToTheFirstVertexOnceTwoArePlaced)
{
    std::vector<QPoint> vertices { { 20, 20 } };
    DrawPolygonFeedback(*view, vertices, { 100, 80 });
    ASSERT_EQ(view->GetShapeFeedback().size(), 1u);
    EXPECT_EQ(view->GetShapeFeedback()[0].points, (std::vector<QPoint> { { 20, 20 }, { 100, 80 } }));
    view->EraseShapeFeedback();

    vertices.push_back({ 100, 20 });
    DrawPolygonFeedback(*view, vertices, { 100, 80 });
    const QImage shown = PaintWithFeedback();
    // On the closing edge from (100, 80) back to (20, 20).
    EXPECT_EQ(shown.pixel(60, 50), kBlack);
    DrawPolygonFeedback(*view, vertices, { 100, 80 });
    EXPECT_EQ(PaintWithFeedback(), plain);
}

TEST_F(EditorFeedbackTest, CurveDotsOnlyItsWholeBezierSegments)
{
    const std::vector<QPoint> placed { { 10, 100 }, { 40, 10 }, { 90, 10 }, { 120, 100 }, { 150, 60 }, { 170, 100 },
        { 190, 20 } };
    struct CurveCase
    {
        size_t vertices;
        size_t bezierPoints;
    };
    const CurveCase cases[] = { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 4 }, { 5, 4 }, { 6, 4 }, { 7, 7 } };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.vertices);
        std::vector<QPoint> vertices(placed.begin(), placed.begin() + c.vertices);
        DrawCurveFeedback(*view, vertices, { 60, 140 });
        const std::vector<ShapeFeedback>& shown = view->GetShapeFeedback();
        ASSERT_EQ(shown.size(), c.bezierPoints == 0 ? 1u : 2u);
        EXPECT_EQ(shown[0].figure, ShapeFeedback::Figure::Polyline);
        EXPECT_EQ(shown[0].points.size(), c.vertices + 1);
        if (c.bezierPoints != 0) {
            EXPECT_EQ(shown[1].figure, ShapeFeedback::Figure::Bezier);
            EXPECT_EQ(shown[1].penStyle, platform::gdi::PS_DOT);
            EXPECT_EQ(shown[1].points, std::vector<QPoint>(placed.begin(), placed.begin() + c.bezierPoints));
        }
        DrawCurveFeedback(*view, vertices, { 60, 140 });
        EXPECT_TRUE(view->GetShapeFeedback().empty());
    }
}

TEST_F(EditorFeedbackTest, CurveOfFiveVerticesPaintsTheBezierThroughTheFirstFour)
{
    // A symmetric arch: at its middle the Bezier passes (65, 32.5), far from every segment.
    std::vector<QPoint> vertices { { 10, 100 }, { 40, 10 }, { 90, 10 }, { 120, 100 }, { 150, 60 } };
    DrawCurveFeedback(*view, vertices, { 60, 140 });
    const QImage shown = PaintWithFeedback();
    // Dots along the top of the arch, where no straight segment comes near.
    int dots = 0;
    for (int y = 30; y <= 35; ++y) {
        for (int x = 55; x <= 75; ++x)
            dots += shown.pixel(x, y) == kBlack ? 1 : 0;
    }
    EXPECT_GE(dots, 4);
    DrawCurveFeedback(*view, vertices, { 60, 140 });
    EXPECT_EQ(PaintWithFeedback(), plain);
}

TEST_F(EditorFeedbackTest, OutlinesRepaintWhereTheyAreAndEraseAllTakesThemAway)
{
    ValidateAll();
    DrawRubberBand(*view, { 50, 40 }, { 50, 40 }, { 120, 90 }, 12, nullptr);
    EXPECT_EQ(PendingArea(), (Rect { 50, 40, 121, 91 }));
    std::vector<QPoint> vertices { { 20, 20 } };
    DrawPolylineFeedback(*view, vertices, { 30, 130 });
    ValidateAll();

    view->EraseShapeFeedback();
    EXPECT_TRUE(view->GetShapeFeedback().empty());
    EXPECT_EQ(PendingArea(), (Rect { 20, 20, 121, 131 }));
    EXPECT_EQ(PaintWithFeedback(), plain);
}

} // namespace
