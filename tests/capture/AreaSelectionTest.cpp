#include "capture/selection/AreaSelection.h"

#include "capture/selection/AreaCommands.h"
#include "tests/capture/SelectionFakes.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using capture::AreaSelection;
using capture::DragMode;
using capture::SelectionMode;
using capture::TrackRect;
using capture::WindowEntry;

// A 1000 x 800 screen; the mouse starts far down on the right, out of the way.
class AreaSelectionTest : public ::testing::Test
{
protected:
    void Open(SelectionMode mode, std::optional<TrackRect> initial = {}, TrackRect recent = {},
        std::vector<WindowEntry> windows = {})
    {
        m_selection.Open(mode, { 950, 750 }, std::move(windows), initial, recent);
    }
    void Drag(QPoint from, QPoint to)
    {
        m_selection.OnLButtonDown(from);
        m_selection.OnMouseMove(to);
        m_selection.OnLButtonUp(to);
    }
    [[nodiscard]] TrackRect Applied() { return m_selection.SelectionForApply({ 0, 0 }, false); }

    testsupport::FakeTrackerHost m_host;
    AreaSelection m_selection { m_host, testsupport::smallMetrics() };
};

// Two overlapping windows, the front one first.
std::vector<WindowEntry> twoWindows()
{
    return { { 1, 10, { 100, 100, 400, 300 }, { 105, 130, 395, 295 } },
        { 2, 20, { 50, 50, 600, 500 }, { 55, 80, 595, 495 } } };
}

TEST_F(AreaSelectionTest, RectangleModeStartsWithAnEmptyTrackerThatAppliesNothing)
{
    Open(SelectionMode::Rectangle);
    ASSERT_NE(m_selection.Tracker(), nullptr);
    EXPECT_TRUE(m_selection.Tracker()->GetRect().normalized().isEmpty());
    EXPECT_TRUE(m_selection.IsPanelShown()) << "the panel shows while nothing is selected";
    EXPECT_TRUE(Applied().isEmpty());
}

TEST_F(AreaSelectionTest, OpeningTakesTheInitialOrTheRecentRectangle)
{
    struct Case
    {
        const char* name;
        SelectionMode mode;
        std::optional<TrackRect> initial;
        TrackRect recent;
        std::optional<TrackRect> tracker;
    };
    const Case cases[] = {
        { "recent rectangle", SelectionMode::Rectangle, std::nullopt, { 10, 20, 30, 40 }, TrackRect { 10, 20, 30, 40 } },
        { "recent rectangle clipped to the screen", SelectionMode::Rectangle, std::nullopt, { 900, 700, 1100, 900 },
            TrackRect { 900, 700, 1000, 800 } },
        { "recent rectangle off the screen: empty tracker", SelectionMode::Rectangle, std::nullopt,
            { 1200, 0, 1300, 50 }, TrackRect {} },
        { "initial rectangle normalised", SelectionMode::Rectangle, TrackRect { 300, 250, 100, 100 },
            { 10, 20, 30, 40 }, TrackRect { 100, 100, 300, 250 } },
        { "window mode ignores the recent rectangle", SelectionMode::Window, std::nullopt, { 10, 20, 30, 40 },
            std::nullopt },
        { "window mode with an initial rectangle", SelectionMode::Window, TrackRect { 1, 2, 3, 4 }, {},
            TrackRect { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::FakeTrackerHost host;
        AreaSelection selection(host, testsupport::smallMetrics());
        selection.Open(c.mode, { 950, 750 }, {}, c.initial, c.recent);
        ASSERT_EQ(selection.Tracker() != nullptr, c.tracker.has_value());
        if (c.tracker) {
            EXPECT_EQ(selection.Tracker()->GetRect(), *c.tracker);
        }
    }
}

TEST_F(AreaSelectionTest, DraggingDrawsARectangleThatAppliesNormalisedInEveryDirection)
{
    const std::pair<QPoint, QPoint> drags[] = { { { 100, 100 }, { 300, 250 } }, { { 300, 250 }, { 100, 100 } },
        { { 300, 100 }, { 100, 250 } }, { { 100, 250 }, { 300, 100 } } };
    for (const auto& [from, to] : drags) {
        SCOPED_TRACE(testing::Message() << from.x() << "," << from.y() << " to " << to.x() << "," << to.y());
        Open(SelectionMode::Rectangle);
        Drag(from, to);
        EXPECT_EQ(m_selection.GetDragMode(), DragMode::None);
        EXPECT_EQ(Applied(), (TrackRect { 100, 100, 300, 250 }));
        m_selection.Reset();
    }
}

TEST_F(AreaSelectionTest, PressAndReleaseWithoutMovingSelectsNothing)
{
    Open(SelectionMode::Rectangle);
    Drag({ 100, 100 }, { 100, 100 });
    ASSERT_NE(m_selection.Tracker(), nullptr);
    EXPECT_TRUE(Applied().isEmpty());
    // A one-pixel rectangle is not empty and applies.
    Drag({ 100, 100 }, { 101, 101 });
    EXPECT_EQ(Applied(), (TrackRect { 100, 100, 101, 101 }));
}

TEST_F(AreaSelectionTest, HandleDragsMoveTheirEdgesAndMayTurnTheRectangleInsideOut)
{
    struct Case
    {
        const char* name;
        QPoint handle;
        QPoint to;
        TrackRect expected;
    };
    // From (100, 100, 300, 250), whose handles lie at x 100/200/300, y 100/175/250.
    const Case cases[] = {
        { "top-left corner", { 100, 100 }, { 80, 90 }, { 80, 90, 300, 250 } },
        { "top edge", { 200, 100 }, { 260, 120 }, { 100, 120, 300, 250 } },
        { "top-right corner", { 300, 100 }, { 350, 50 }, { 100, 50, 350, 250 } },
        { "right edge", { 300, 175 }, { 330, 10 }, { 100, 100, 330, 250 } },
        { "bottom-right corner", { 300, 250 }, { 301, 251 }, { 100, 100, 301, 251 } },
        { "bottom edge", { 200, 250 }, { 0, 260 }, { 100, 100, 300, 260 } },
        { "bottom-left corner", { 100, 250 }, { 90, 300 }, { 90, 100, 300, 300 } },
        { "left edge", { 100, 175 }, { 120, 175 }, { 120, 100, 300, 250 } },
        { "right edge past the left one", { 300, 175 }, { 50, 175 }, { 50, 100, 100, 250 } },
        { "top edge past the bottom one", { 200, 100 }, { 200, 400 }, { 100, 250, 300, 400 } },
        { "corner dragged off the screen", { 300, 250 }, { 1200, 900 }, { 100, 100, 1000, 800 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(SelectionMode::Rectangle, TrackRect { 100, 100, 300, 250 });
        m_selection.OnLButtonDown(c.handle);
        EXPECT_EQ(m_selection.GetDragMode(), DragMode::Resize);
        m_selection.OnMouseMove(c.to);
        m_selection.OnLButtonUp(c.to);
        EXPECT_EQ(Applied(), c.expected);
        m_selection.Reset();
    }
}

TEST_F(AreaSelectionTest, MovingAgainstAScreenEdgeSqueezesTheRectangle)
{
    struct Case
    {
        const char* name;
        QPoint to;
        TrackRect expected;
    };
    const Case cases[] = {
        { "free move keeps the size", { 250, 230 }, { 150, 130, 350, 280 } },
        { "against the left edge", { 50, 200 }, { 0, 100, 150, 250 } },
        { "against the bottom-right corner", { 1000, 900 }, { 900, 800, 1000, 800 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(SelectionMode::Rectangle, TrackRect { 100, 100, 300, 250 });
        m_selection.OnLButtonDown({ 200, 200 });
        EXPECT_EQ(m_selection.GetDragMode(), DragMode::Move);
        m_selection.OnMouseMove(c.to);
        m_selection.OnLButtonUp(c.to);
        EXPECT_EQ(m_selection.Tracker()->GetRect().normalized(), c.expected);
        m_selection.Reset();
    }
}

TEST_F(AreaSelectionTest, WindowModeHighlightsTheClientAreaOrTheFrameUnderTheMouse)
{
    Open(SelectionMode::Window, std::nullopt, {}, twoWindows());
    EXPECT_EQ(m_selection.Tracker(), nullptr);
    struct Case
    {
        const char* name;
        QPoint point;
        TrackRect client;
        TrackRect window;
    };
    const Case cases[] = {
        { "front window's title bar", { 110, 110 }, {}, { 100, 100, 400, 300 } },
        { "front window's client area", { 200, 200 }, { 105, 130, 395, 295 }, {} },
        { "back window's client area", { 500, 400 }, { 55, 80, 595, 495 }, {} },
        { "back window's frame", { 52, 60 }, {}, { 50, 50, 600, 500 } },
        { "desktop", { 900, 700 }, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_selection.OnMouseMove(c.point);
        EXPECT_EQ(m_selection.ClientHighlight(), c.client);
        EXPECT_EQ(m_selection.WindowHighlight(), c.window);
    }
}

TEST_F(AreaSelectionTest, WindowModeClickSelectsThePartUnderTheMouse)
{
    const std::pair<QPoint, TrackRect> cases[] = { { { 200, 200 }, { 105, 130, 395, 295 } },
        { { 110, 110 }, { 100, 100, 400, 300 } } };
    for (const auto& [point, expected] : cases) {
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        Open(SelectionMode::Window, std::nullopt, {}, twoWindows());
        m_selection.OnMouseMove(point);
        Drag(point, point);
        EXPECT_EQ(m_selection.Tracker()->GetRect(), expected);
        EXPECT_TRUE(m_selection.ClientHighlight().isEmpty());
        EXPECT_TRUE(m_selection.WindowHighlight().isEmpty());
        EXPECT_EQ(Applied(), expected);
        m_selection.Reset();
    }
}

TEST_F(AreaSelectionTest, WindowModeDragDrawsARectangleAndStopsHighlightingUntilReset)
{
    Open(SelectionMode::Window, std::nullopt, {}, twoWindows());
    m_selection.OnMouseMove({ 200, 200 });
    Drag({ 200, 200 }, { 250, 260 });
    m_selection.OnMouseMove({ 500, 400 });
    EXPECT_EQ(m_selection.ClientHighlight(), (TrackRect { 105, 130, 395, 295 })) << "left as it was";
    EXPECT_EQ(Applied(), (TrackRect { 200, 200, 250, 260 }));

    m_selection.Reset();
    EXPECT_EQ(m_selection.Tracker(), nullptr);
    m_selection.OnMouseMove({ 500, 400 });
    EXPECT_EQ(m_selection.ClientHighlight(), (TrackRect { 55, 80, 595, 495 }));
}

TEST_F(AreaSelectionTest, ApplyAwayFromTheCursorAdoptsAnyHighlight)
{
    Open(SelectionMode::Window, std::nullopt, {}, twoWindows());
    m_selection.OnMouseMove({ 110, 110 });
    EXPECT_EQ(m_selection.SelectionForApply({ 900, 700 }, true), TrackRect {}) << "not under the cursor";
    EXPECT_EQ(m_selection.SelectionForApply({ 900, 700 }, false), (TrackRect { 100, 100, 400, 300 }));
}

TEST_F(AreaSelectionTest, PanelButtonsArePressedAndReleasedWithoutTouchingTheSelection)
{
    Open(SelectionMode::Rectangle);
    Drag({ 100, 100 }, { 300, 250 });
    // The panel (88 x 32) now sits 32 above the release point: (256, 186, 344, 218),
    // with its buttons at x 260..284, 288..312, 316..340.
    ASSERT_EQ(m_selection.Floaty().GetRect(), (TrackRect { 256, 186, 344, 218 }));
    struct Case
    {
        const char* name;
        QPoint press;
        QPoint release;
        int command;
    };
    const Case cases[] = {
        { "Apply", { 270, 200 }, { 270, 200 }, ID_AREA_APPLY },
        { "Cancel", { 330, 200 }, { 330, 200 }, ID_AREA_CANCEL },
        { "released between buttons", { 300, 200 }, { 286, 200 }, ID_AREA_RESET },
        { "released off the panel", { 270, 200 }, { 600, 600 }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_selection.OnLButtonDown(c.press);
        EXPECT_EQ(m_selection.GetDragMode(), DragMode::None);
        EXPECT_EQ(m_selection.OnLButtonUp(c.release), c.command);
        EXPECT_EQ(m_selection.Floaty().GetPressed(), -1);
        EXPECT_EQ(m_selection.Tracker()->GetRect().normalized(), (TrackRect { 100, 100, 300, 250 }));
    }
}

TEST_F(AreaSelectionTest, WithoutATrackerThePanelIsNeitherDrawnNorClickable)
{
    Open(SelectionMode::Window);
    const TrackRect panel = m_selection.Floaty().GetRect();
    const QPoint onButton(panel.left + 10, panel.top + 10);
    EXPECT_FALSE(m_selection.IsPanelShown());
    EXPECT_EQ(m_selection.CursorAt(onButton, false), Qt::CrossCursor);
    m_selection.OnLButtonDown(onButton);
    EXPECT_EQ(m_selection.Floaty().GetPressed(), -1);
    EXPECT_EQ(m_selection.GetDragMode(), DragMode::Resize) << "a new rectangle starts there";
}

TEST_F(AreaSelectionTest, CursorShowsWhatAPressWouldDo)
{
    Open(SelectionMode::Rectangle, TrackRect { 100, 100, 300, 250 });
    const TrackRect panel = m_selection.Floaty().GetRect(); // placed at the opening point
    struct Case
    {
        const char* name;
        QPoint point;
        bool menuOpen;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        { "corner handle", { 100, 100 }, false, Qt::SizeFDiagCursor },
        { "top edge", { 200, 100 }, false, Qt::SizeVerCursor },
        { "top-right corner", { 300, 100 }, false, Qt::SizeBDiagCursor },
        { "right edge", { 300, 175 }, false, Qt::SizeHorCursor },
        { "inside", { 200, 175 }, false, Qt::SizeAllCursor },
        { "outside", { 500, 500 }, false, Qt::CrossCursor },
        { "panel", { panel.left + 2, panel.top + 2 }, false, Qt::PointingHandCursor },
        { "context menu open", { 200, 175 }, true, Qt::ArrowCursor },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_selection.CursorAt(c.point, c.menuOpen), c.cursor);
    }
    m_selection.OnLButtonDown({ 300, 175 });
    EXPECT_EQ(m_selection.CursorAt({ 500, 500 }, false), Qt::SizeHorCursor) << "the dragged handle's cursor";
}

TEST_F(AreaSelectionTest, DoubleClickAppliesInsideTheTrackerOrClicksThePanel)
{
    Open(SelectionMode::Rectangle);
    Drag({ 100, 100 }, { 300, 250 }); // panel at (256, 186, 344, 218)
    struct Case
    {
        const char* name;
        QPoint point;
        int command;
        bool apply;
    };
    const Case cases[] = {
        { "inside the tracker", { 150, 150 }, 0, true },
        { "on the panel's Cancel", { 330, 200 }, ID_AREA_CANCEL, false },
        { "outside", { 600, 600 }, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const capture::DoubleClickAction action = m_selection.OnLButtonDblClk(c.point);
        EXPECT_EQ(action.command, c.command);
        EXPECT_EQ(action.apply, c.apply);
    }
}

TEST_F(AreaSelectionTest, MagnifierAvoidsTheRectangleBeingDrawn)
{
    Open(SelectionMode::Rectangle);
    m_selection.OnLButtonDown({ 400, 400 });
    m_selection.OnMouseMove({ 200, 200 });
    // Right-below of (200, 200) would cover the new rectangle; left-above is free.
    EXPECT_EQ(m_selection.Magnifier().GetRect(), (TrackRect { 84, 64, 184, 184 }));
    EXPECT_FALSE(m_selection.Floaty().IsVisible()) << "the panel hides while the button is held";
    m_selection.OnLButtonUp({ 200, 200 });
    EXPECT_TRUE(m_selection.Floaty().IsVisible());
    EXPECT_EQ(m_selection.Magnifier().GetRect(), (TrackRect { 216, 216, 316, 336 })) << "free to go right-below";
}

TEST_F(AreaSelectionTest, ContextMenuHidesAndThenBringsBackTheCompanions)
{
    Open(SelectionMode::Rectangle, TrackRect { 100, 100, 300, 250 });
    m_selection.HideCompanions();
    EXPECT_FALSE(m_selection.Magnifier().IsVisible());
    EXPECT_FALSE(m_selection.IsPanelShown());
    m_selection.ShowCompanions({ 500, 400 });
    EXPECT_TRUE(m_selection.Magnifier().IsVisible());
    EXPECT_EQ(m_selection.Floaty().GetRect(), (TrackRect { 456, 336, 544, 368 }));
    EXPECT_TRUE(m_selection.IsPanelShown());
}

TEST_F(AreaSelectionTest, HighlightIsDrawnUndimmedWithATwoPixelRedOutline)
{
    testsupport::FakeTrackerHost host({ 0, 0, 200, 100 });
    AreaSelection selection(host, testsupport::smallMetrics());
    selection.Open(SelectionMode::Window, { 190, 90 }, { { 1, 1, { 20, 20, 80, 60 }, { 30, 30, 60, 50 } } }, {}, {});
    selection.OnMouseMove({ 40, 40 });
    selection.HideCompanions();
    const QImage frozen = testsupport::gradientScreen(200, 100);
    QImage target(200, 100, QImage::Format_ARGB32);
    target.fill(Qt::black);
    {
        QPainter painter(&target);
        selection.Paint(painter, frozen, { 40, 40 }, 4);
    }
    const QRgb red = qRgb(255, 0, 0);
    const std::pair<QPoint, QRgb> cases[] = { { { 30, 30 }, red }, { { 31, 31 }, red }, { { 32, 32 }, qRgb(32, 32, 77) },
        { { 59, 49 }, red }, { { 58, 48 }, red }, { { 57, 47 }, qRgb(57, 47, 77) }, { { 29, 40 }, qRgb(0, 0, 0) },
        { { 60, 40 }, qRgb(0, 0, 0) } };
    for (const auto& [pixel, colour] : cases) {
        SCOPED_TRACE(testing::Message() << pixel.x() << "," << pixel.y());
        EXPECT_EQ(target.pixel(pixel), colour);
    }
}

} // namespace
