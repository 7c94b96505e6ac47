#pragma once

// Which handler the editor controller runs for each mouse message in each state. The
// table is the whole state machine of the mouse: a handler not listed for a state and
// message is never reached there. Pure data, usable on any thread.

enum class MouseEvent {
    LeftPress,
    Move,
    LeftRelease,
    DoubleClick,
    RightPress,
    RightRelease,
};
inline constexpr int MOUSE_EVENT_COUNT = 6;

// Every mouse handler of the controller, grouped by the gesture family that implements
// it. "Then" names one handler that runs two steps for the same message.
enum class MouseHandler {
    None,
    // The controller core: the menu asked for by a right-button release.
    ContextMenu,
    // Selection, hover and clicks.
    SelectButtonDownLeft,
    SelectButtonDownRight,
    Hover,
    ClickSelect,
    SelectDoubleClick,
    MarqueeStartThenDrag,
    MarqueeDrag,
    MarqueeEnd,
    SnapPointHover,
    // Drags.
    RotateStart,
    RotateDrag,
    RotateEnd,
    MoveStart,
    MoveDrag,
    MoveEnd,
    ResizeStart,
    ResizeDrag,
    ResizeEnd,
    SnapPointStart,
    SnapPointDrag,
    SnapPointEnd,
    LinkEndStart,
    LinkEndDrag,
    LinkEndEnd,
    LinkEndClick,
    VertexStart,
    VertexDrag,
    VertexEnd,
    CtrlHandleStart,
    CtrlHandleDrag,
    CtrlHandleEnd,
    // Drawing tools.
    RectPress,
    TextBoxPress,
    RectDragStartThenDrag,
    TextBoxDragStartThenDrag,
    RectDrag,
    RectClickRelease,
    TextBoxClickRelease,
    RectDragRelease,
    TextBoxDragRelease,
    LinePress,
    LineDragStartThenDrag,
    LineDrag,
    LineClickRelease,
    LineDragRelease,
    PolylinePress,
    PolygonPress,
    CurvePress,
    ClosedCurvePress,
    FirstSegmentStartThenPointDrag,
    AddPoint,
    PointDrag,
    PointToolFinish,
    PointToolCancel,
    EllipsePress,
    EllipseDragStartThenDrag,
    EllipseDrag,
    EllipseClickRelease,
    EllipseDragRelease,
    CustomPressHook,
    CustomDragStartHookThenRectDrag,
    CustomClickReleaseHooks,
    CustomDragReleaseHook,
    // Placement, connectors and snap points.
    PlacePrepared,
    PlaceAtPoint,
    CancelPlacement,
    PlacementPress,
    PlacementDragStartThenDrag,
    PlacementClickReleaseThenDragRelease,
    PlacementDrag,
    PlacementDragRelease,
    SnapPointToolRelease,
    ConnectorPress,
    ConnectorMove,
    ConnectorFreeRouteThenCancel,
    AddRoutePoint,
    ConnectorFinish,
    ConnectorCancel,
    // Zoom and pan tools.
    ZoomButtonDown,
    ZoomOutClick,
    ZoomRectStartThenDrag,
    ZoomRectDrag,
    ZoomRectEnd,
    ZoomClick,
    PanButtonDown,
    PanDrag,
    PanEnd,
};

// The family whose file implements a handler.
enum class HandlerFamily { None, Core, Selection, Drag, DrawingTool, Placement, ZoomPan };

struct MouseDispatch
{
    MouseHandler handler = MouseHandler::None;
    // A drag handler: a move over the auto-scroll band starts the auto-scroll timer.
    bool drag = false;
};

// The entry for a state and message; None for a state outside 0 to 60.
[[nodiscard]] MouseDispatch MouseDispatchFor(int state, MouseEvent event);
[[nodiscard]] HandlerFamily FamilyOf(MouseHandler handler);
