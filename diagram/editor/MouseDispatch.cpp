#include "diagram/editor/MouseDispatch.h"

#include "diagram/editor/EditorStates.h"

#include <array>

namespace {

using H = MouseHandler;
using Row = std::array<MouseDispatch, MOUSE_EVENT_COUNT>;

constexpr MouseDispatch No {}; // ignored in that state

constexpr MouseDispatch On(H handler)
{
    return { handler, false };
}

constexpr MouseDispatch Drag(H handler)
{
    return { handler, true };
}

// Columns: left press, move, left release, double-click, right press, right release.
constexpr std::array<Row, EDITOR_STATE_COUNT> kTable { {
    /* 0 */ { On(H::SelectButtonDownLeft), On(H::Hover), On(H::ClickSelect), On(H::SelectDoubleClick),
        On(H::SelectButtonDownRight), On(H::ContextMenu) },
    /* 1 */ { No, Drag(H::MarqueeStartThenDrag), On(H::ClickSelect), No, No, No },
    /* 2 */ { No, Drag(H::MarqueeDrag), On(H::MarqueeEnd), No, No, No },
    /* 3 */
    { On(H::SelectButtonDownLeft), On(H::Hover), On(H::ClickSelect), No, On(H::SelectButtonDownRight),
        On(H::ContextMenu) },
    /* 4 */ { No, On(H::RotateStart), On(H::ClickSelect), No, No, No },
    /* 5 */ { No, On(H::RotateDrag), On(H::RotateEnd), No, No, No },
    /* 6 */ { No, On(H::MoveStart), On(H::ClickSelect), No, No, No },
    /* 7 */ { No, Drag(H::MoveDrag), On(H::MoveEnd), No, No, No },
    /* 8 */ { No, On(H::ResizeStart), On(H::ClickSelect), No, No, No },
    /* 9 */ { No, Drag(H::ResizeDrag), On(H::ResizeEnd), No, No, No },
    /* 10 */ { On(H::RectPress), No, No, No, No, No },
    /* 11 */ { No, Drag(H::RectDragStartThenDrag), On(H::RectClickRelease), No, No, No },
    /* 12 */ { No, Drag(H::RectDrag), On(H::RectDragRelease), No, No, No },
    /* 13 */ { On(H::TextBoxPress), No, No, No, No, No },
    /* 14 */ { No, Drag(H::TextBoxDragStartThenDrag), On(H::TextBoxClickRelease), No, No, No },
    /* 15 */ { No, Drag(H::RectDrag), On(H::TextBoxDragRelease), No, No, No },
    /* 16 */ { On(H::LinePress), No, No, No, No, No },
    /* 17 */ { No, Drag(H::LineDragStartThenDrag), On(H::LineClickRelease), No, No, No },
    /* 18 */ { No, Drag(H::LineDrag), On(H::LineDragRelease), No, No, No },
    /* 19 */ { On(H::PolylinePress), No, No, No, No, No },
    /* 20 */ { No, Drag(H::FirstSegmentStartThenPointDrag), No, No, No, No },
    /* 21 */ { On(H::AddPoint), Drag(H::PointDrag), No, On(H::PointToolFinish), No, On(H::PointToolCancel) },
    /* 22 */ { On(H::PolygonPress), No, No, No, No, No },
    /* 23 */ { No, Drag(H::FirstSegmentStartThenPointDrag), No, No, No, No },
    /* 24 */ { On(H::AddPoint), Drag(H::PointDrag), No, On(H::PointToolFinish), No, On(H::PointToolCancel) },
    /* 25 */ { On(H::CurvePress), No, No, No, No, No },
    /* 26 */ { No, Drag(H::FirstSegmentStartThenPointDrag), No, No, No, No },
    /* 27 */ { On(H::AddPoint), Drag(H::PointDrag), No, On(H::PointToolFinish), No, On(H::PointToolCancel) },
    /* 28 */ { On(H::ClosedCurvePress), No, No, No, No, No },
    /* 29 */ { No, Drag(H::FirstSegmentStartThenPointDrag), No, No, No, No },
    /* 30 */ { On(H::AddPoint), Drag(H::PointDrag), No, On(H::PointToolFinish), No, On(H::PointToolCancel) },
    /* 31 */ { On(H::EllipsePress), No, No, No, No, No },
    /* 32 */ { No, Drag(H::EllipseDragStartThenDrag), On(H::EllipseClickRelease), No, No, No },
    /* 33 */ { No, Drag(H::EllipseDrag), On(H::EllipseDragRelease), No, No, No },
    /* 34 */ { No, No, On(H::PlacePrepared), No, No, On(H::CancelPlacement) },
    /* 35 */ { On(H::CustomPressHook), No, No, No, No, No },
    /* 36 */ { No, On(H::CustomDragStartHookThenRectDrag), On(H::CustomClickReleaseHooks), No, No, No },
    /* 37 */ { No, On(H::RectDrag), On(H::CustomDragReleaseHook), No, No, No },
    /* 38 */ { On(H::SelectButtonDownLeft), On(H::SnapPointHover), No, No, No, On(H::SnapPointToolRelease) },
    /* 39 */ { No, On(H::SnapPointStart), On(H::SnapPointToolRelease), No, No, No },
    /* 40 */ { No, Drag(H::SnapPointDrag), On(H::SnapPointEnd), No, No, No },
    /* 41 */ { No, On(H::LinkEndStart), On(H::LinkEndClick), No, No, No },
    /* 42 */ { No, Drag(H::LinkEndDrag), On(H::LinkEndEnd), No, No, No },
    /* 43 */ { No, No, On(H::PlaceAtPoint), No, No, On(H::CancelPlacement) },
    /* 44 */ { On(H::PlacementPress), No, No, No, No, On(H::CancelPlacement) },
    /* 45 */ { No, Drag(H::PlacementDragStartThenDrag), On(H::PlacementClickReleaseThenDragRelease), No, No, No },
    /* 46 */ { No, Drag(H::PlacementDrag), On(H::PlacementDragRelease), No, No, On(H::CancelPlacement) },
    /* 47 */ { No, Drag(H::VertexStart), On(H::ClickSelect), No, No, No },
    /* 48 */ { No, Drag(H::VertexDrag), On(H::VertexEnd), No, No, No },
    /* 49 */ { No, Drag(H::CtrlHandleStart), On(H::ClickSelect), No, No, No },
    /* 50 */ { No, Drag(H::CtrlHandleDrag), On(H::CtrlHandleEnd), No, No, No },
    /* 51 */ { On(H::ConnectorPress), Drag(H::ConnectorMove), No, No, No, On(H::ConnectorFreeRouteThenCancel) },
    /* 52 */ { No, No, No, No, No, No },
    /* 53 */ { On(H::AddRoutePoint), Drag(H::ConnectorMove), No, On(H::ConnectorFinish), No, On(H::ConnectorCancel) },
    /* 54 */ { On(H::ZoomButtonDown), No, No, No, No, On(H::ZoomOutClick) },
    /* 55 */ { No, On(H::ZoomRectStartThenDrag), On(H::ZoomClick), On(H::ZoomClick), No, No },
    /* 56 */ { No, On(H::ZoomRectDrag), On(H::ZoomRectEnd), No, No, No },
    /* 57 */ { On(H::PanButtonDown), No, No, No, No, No },
    /* 58 */ { No, On(H::PanDrag), On(H::PanEnd), No, No, No },
    /* 59 */ { No, On(H::PanDrag), On(H::PanEnd), No, No, No },
    /* 60 */
    { On(H::SelectButtonDownLeft), On(H::Hover), On(H::ClickSelect), No, On(H::SelectButtonDownRight),
        On(H::ContextMenu) },
} };

} // namespace

MouseDispatch MouseDispatchFor(int state, MouseEvent event)
{
    if (state < 0 || state >= EDITOR_STATE_COUNT)
        return {};
    return kTable[std::size_t(state)][std::size_t(event)];
}

HandlerFamily FamilyOf(MouseHandler handler)
{
    if (handler == H::None)
        return HandlerFamily::None;
    if (handler == H::ContextMenu)
        return HandlerFamily::Core;
    if (handler < H::RotateStart)
        return HandlerFamily::Selection;
    if (handler < H::RectPress)
        return HandlerFamily::Drag;
    if (handler < H::PlacePrepared)
        return HandlerFamily::DrawingTool;
    if (handler < H::ZoomButtonDown)
        return HandlerFamily::Placement;
    return HandlerFamily::ZoomPan;
}
