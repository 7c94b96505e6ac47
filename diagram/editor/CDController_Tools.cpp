// Drawing tools
#include "diagram/editor/CDController.h"

#include "diagram/model/CDModel.h"
#include "diagram/shapes/CDArrowLinkShape.h"
#include "diagram/shapes/CDCurveComponent.h"
#include "diagram/shapes/CDLineComponent.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDPolyLineComponent.h"
#include "diagram/view/CDViewport.h"

#include <cstdlib>

namespace {

constexpr int kCursorRectTool = 11024;
constexpr int kCursorEllipseTool = 11028;
// Below this many logical units on either axis a text box drag counts as a click.
constexpr int kTextBoxClickLimit = 5;
// A clicked box is sized to its text; the editor opens over this square from the anchor.
constexpr int kClickEditSquare = 5;

} // namespace

// The protocol the polyline, polygon, curve and closed-curve tools share. An open shape
// is made of its class and gets the default properties from the finish; a closed one's
// factory gives them.
struct CDController::VertexTool
{
    int ready;
    int started;
    int drawing;
    size_t fewestVertices;
    bool clampsAnchor; // the curves leave their anchor where it was snapped
    const platform::RuntimeClass* openShape;
    SmartPtr<CDComponent> (CDController::*makeClosedShape)(const std::vector<QPoint>&);
};

const CDController::VertexTool* CDController::VertexToolFor(int state)
{
    static const VertexTool kTools[] = {
        { STATE_POLYLINE_TOOL, STATE_POLYLINE_TOOL_PENDING, STATE_POLYLINE_TOOL_TRACKING, 2, true,
            &CDPolyLineComponent::s_runtimeClass, nullptr },
        { STATE_POLYGON_TOOL, STATE_POLYGON_TOOL_PENDING, STATE_POLYGON_TOOL_TRACKING, 3, true, nullptr,
            &CDController::CreatePolygon },
        { STATE_CURVE_TOOL, STATE_CURVE_TOOL_PENDING, STATE_CURVE_TOOL_TRACKING, 2, false,
            &CDCurveComponent::s_runtimeClass, nullptr },
        { STATE_CLOSED_CURVE_TOOL, STATE_CLOSED_CURVE_TOOL_PENDING, STATE_CLOSED_CURVE_TOOL_TRACKING, 2, false, nullptr,
            &CDController::CreateClosedCurve },
    };
    for (const VertexTool& tool : kTools) {
        if (state == tool.ready || state == tool.started || state == tool.drawing)
            return &tool;
    }
    return nullptr;
}

bool CDController::RunToolHandler(MouseHandler handler, WParam flags, int x, int y)
{
    using H = MouseHandler;
    switch (handler) {
    case H::RectPress:
        RectButtonDown(flags, x, y);
        return true;
    case H::RectDragStartThenDrag:
        BeginRectDrag(flags, x, y);
        TrackRubberBand(flags, x, y);
        return true;
    case H::RectDrag:
        TrackRubberBand(flags, x, y);
        return true;
    case H::RectClickRelease:
        RectClick(flags, x, y);
        return true;
    case H::RectDragRelease:
        FinishRect(flags, x, y);
        return true;
    case H::TextBoxPress:
        TextBoxButtonDown(flags, x, y);
        return true;
    case H::TextBoxDragStartThenDrag:
        BeginTextBoxDrag(flags, x, y);
        TrackRubberBand(flags, x, y);
        return true;
    case H::TextBoxClickRelease:
        TextBoxClick(flags, x, y);
        return true;
    case H::TextBoxDragRelease:
        FinishTextBox(flags, x, y);
        return true;
    case H::LinePress:
        LineButtonDown(flags, x, y);
        return true;
    case H::LineDragStartThenDrag:
        BeginLineDrag(flags, x, y);
        TrackLine(flags, x, y);
        return true;
    case H::LineDrag:
        TrackLine(flags, x, y);
        return true;
    case H::LineClickRelease:
        LineClick(flags, x, y);
        return true;
    case H::LineDragRelease:
        FinishLine(flags, x, y);
        return true;
    case H::PolylinePress:
        PolylineButtonDown(flags, x, y);
        return true;
    case H::PolygonPress:
        PolygonButtonDown(flags, x, y);
        return true;
    case H::CurvePress:
        CurveButtonDown(flags, x, y);
        return true;
    case H::ClosedCurvePress:
        ClosedCurveButtonDown(flags, x, y);
        return true;
    case H::FirstSegmentStartThenPointDrag:
        BeginVertexDrag(flags, x, y);
        TrackVertex(flags, x, y, false);
        return true;
    case H::AddPoint:
        TrackVertex(flags, x, y, true);
        return true;
    case H::PointDrag:
        TrackVertex(flags, x, y, false);
        return true;
    case H::PointToolFinish:
        FinishVertexTool(flags, x, y);
        return true;
    case H::PointToolCancel:
        CancelVertexTool();
        return true;
    case H::EllipsePress:
        EllipseButtonDown(flags, x, y);
        return true;
    case H::EllipseDragStartThenDrag:
        BeginEllipseDrag(flags, x, y);
        TrackEllipse(flags, x, y);
        return true;
    case H::EllipseDrag:
        TrackEllipse(flags, x, y);
        return true;
    case H::EllipseClickRelease:
        EllipseClick(flags, x, y);
        return true;
    case H::EllipseDragRelease:
        FinishEllipse(flags, x, y);
        return true;
    // The custom tool's hooks are empty here; its rubber band is the rectangle's.
    case H::CustomPressHook:
    case H::CustomClickReleaseHooks:
    case H::CustomDragReleaseHook:
        return true;
    case H::CustomDragStartHookThenRectDrag:
        TrackRubberBand(flags, x, y);
        return true;
    default:
        return false;
    }
}

// Points.

QPoint CDController::ToLogical(QPoint device) const
{
    m_view.DPtoLPPoints(&device, 1);
    return device;
}

QPoint CDController::ToDevice(QPoint logical) const
{
    m_view.LPtoDPPoints(&logical, 1);
    return logical;
}

QPoint CDController::SnapLogical(QPoint logical) const
{
    return m_view.GetSnapToGrid() != 0 ? m_view.SnapToGrid(logical.x(), logical.y()) : logical;
}

QPoint CDController::ClampToCanvas(QPoint logical) const
{
    if (const CDModel* model = GetDrawing())
        model->ClampPointsToCanvas(nullptr, &logical, 1);
    return logical;
}

QPoint CDController::SnapDevice(QPoint device) const
{
    return ToDevice(SnapLogical(ToLogical(device)));
}

void CDController::ShowToolFeedback(QPoint device)
{
    m_rubberBandPoint = device;
    DrawTrackingFeedback();
}

void CDController::EndTool()
{
    SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);
}

// Rectangle, ellipse and text box.

void CDController::BeginBoxDrag(int draggingState)
{
    CaptureMouse();
    m_anchor = ClampToCanvas(SnapLogical(m_anchor));
    m_pressPoint = ToDevice(m_anchor);
    SetState(draggingState);
    ShowToolFeedback(m_pressPoint);
}

void CDController::TrackRubberBand(WParam flags, int x, int y)
{
    QPoint point = SnapDevice({ x, y });
    EraseTrackingFeedback();
    if ((flags & Common::MK_SHIFT) != 0)
        point = ConstrainSquare(point);
    ShowToolFeedback(point);
}

Common::Rect CDController::FinishBoxRect(WParam flags, QPoint device)
{
    if ((flags & Common::MK_SHIFT) != 0)
        device = ConstrainSquare(device);
    const QPoint end = ClampToCanvas(SnapLogical(ToLogical(device)));
    return { std::min(m_anchor.x(), end.x()), std::min(m_anchor.y(), end.y()), std::max(m_anchor.x(), end.x()),
        std::max(m_anchor.y(), end.y()) };
}

void CDController::RectButtonDown(WParam, int, int)
{
    SetState(STATE_RECT_TOOL_PENDING);
}

void CDController::BeginRectDrag(WParam, int, int)
{
    BeginBoxDrag(STATE_RECT_TOOL_TRACKING);
}

void CDController::RectClick(WParam, int, int)
{
    ReleaseMouse();
    SetState(STATE_RECT_TOOL);
    SetCursorById(kCursorRectTool);
}

void CDController::FinishRect(WParam flags, int x, int y)
{
    ReleaseMouse();
    EraseTrackingFeedback();
    const Common::Rect rect = FinishBoxRect(flags, { x, y });
    if (const SmartPtr<CDComponent> made = CreateRectangle(rect.left, rect.top, rect.right, rect.bottom))
        InsertComponent(made.Get(), 1, nullptr);
    EndTool();
}

void CDController::EllipseButtonDown(WParam, int, int)
{
    SetState(STATE_ELLIPSE_TOOL_PENDING);
}

void CDController::BeginEllipseDrag(WParam, int, int)
{
    BeginBoxDrag(STATE_ELLIPSE_TOOL_TRACKING);
}

// The feedback routine follows the state, so the ellipse tracks as the rubber band does.
void CDController::TrackEllipse(WParam flags, int x, int y)
{
    TrackRubberBand(flags, x, y);
}

void CDController::EllipseClick(WParam, int, int)
{
    ReleaseMouse();
    SetState(STATE_ELLIPSE_TOOL);
    SetCursorById(kCursorEllipseTool);
}

void CDController::FinishEllipse(WParam flags, int x, int y)
{
    ReleaseMouse();
    EraseTrackingFeedback();
    if (const SmartPtr<CDComponent> made = CreateEllipse(FinishBoxRect(flags, { x, y })))
        InsertComponent(made.Get(), 1, nullptr);
    EndTool();
}

void CDController::TextBoxButtonDown(WParam, int, int)
{
    SetState(STATE_TEXTBOX_TOOL_PENDING);
}

void CDController::BeginTextBoxDrag(WParam, int, int)
{
    BeginBoxDrag(STATE_TEXTBOX_TOOL_TRACKING);
}

void CDController::TextBoxClick(WParam flags, int x, int y)
{
    BeginTextBoxDrag(flags, x, y);
    FinishTextBox(flags, x, y);
}

void CDController::FinishTextBox(WParam flags, int x, int y)
{
    ReleaseMouse();
    EraseTrackingFeedback();
    QPoint device(x, y);
    if ((flags & Common::MK_SHIFT) != 0)
        device = ConstrainSquare(device);
    QPoint end = ToLogical(device);
    const bool click = std::abs(end.x() - m_anchor.x()) < kTextBoxClickLimit
        || std::abs(end.y() - m_anchor.y()) < kTextBoxClickLimit;
    end = SnapLogical(end);
    Common::Rect rect { end.x(), end.y(), end.x(), end.y() };
    if (!click) {
        end = ClampToCanvas(end);
        rect = { std::min(m_anchor.x(), end.x()), std::min(m_anchor.y(), end.y()), std::max(m_anchor.x(), end.x()),
            std::max(m_anchor.y(), end.y()) };
    }
    const SmartPtr<CDComponent> made = CreateTextBox(nullptr, rect.left, rect.top, rect.right, rect.bottom);
    EndTool();
    if (!made)
        return;
    if (click)
        KeepInsideCanvasOnGrid(made.Get());
    const Common::Rect around = click
        ? Common::Rect { m_anchor.x(), m_anchor.y(), m_anchor.x() + kClickEditSquare, m_anchor.y() + kClickEditSquare }
        : rect;
    InsertComponent(made.Get(), 1, nullptr);
    const QPoint editAt = ToDevice({ (around.left + around.right) / 2, (around.top + around.bottom) / 2 });
    BeginTextEdit(flags, editAt.x(), editAt.y());
}

// Line.

void CDController::LineButtonDown(WParam, int, int)
{
    SetState(STATE_LINE_TOOL_PENDING);
}

void CDController::LineClick(WParam, int, int)
{
    ReleaseMouse();
    SetState(STATE_LINE_TOOL);
}

void CDController::BeginLineDrag(WParam, int, int)
{
    m_anchor = ClampToCanvas(m_anchor);
    m_pressPoint = ToDevice(ClampToCanvas(ToLogical(m_pressPoint)));
    if (m_view.GetSnapToGrid() != 0) {
        m_anchor = SnapLogical(m_anchor);
        m_pressPoint = ToDevice(m_anchor);
    }
    CaptureMouse();
    SetState(STATE_LINE_TOOL_TRACKING);
    ShowToolFeedback(m_pressPoint);
}

void CDController::TrackLine(WParam flags, int x, int y)
{
    QPoint point = SnapDevice({ x, y });
    EraseTrackingFeedback();
    if ((flags & Common::MK_SHIFT) != 0)
        point = ConstrainAxis(m_pressPoint, point);
    ShowToolFeedback(point);
}

void CDController::FinishLine(WParam flags, int x, int y)
{
    QPoint point = ToDevice(ClampToCanvas(ToLogical({ x, y })));
    ReleaseMouse();
    EraseTrackingFeedback();
    if ((flags & Common::MK_SHIFT) != 0)
        point = ConstrainAxis(m_pressPoint, point);
    const std::vector<QPoint> points { m_anchor, SnapLogical(ToLogical(point)) };
    const SmartPtr<CDComponent> made = CreateShapeFromPoints(points, &CDLineComponent::s_runtimeClass);
    if (made) {
        const QString caption = QStringLiteral("Insert %1").arg(made->GetTypeName());
        ApplyDefaultProperties(made.Get());
        if (auto* arrow = dynamic_cast<CDArrowLinkShape*>(made.Get())) {
            // An arrow link shape only draws as a connector: it becomes a free link's shape.
            const SmartPtr<CDLinkComponent> link(new CDLinkComponent);
            link->SetLinkShape(arrow);
            link->CreateWithPoints(&points, nullptr, nullptr);
            if (CDCommand* linked = LinkPortsWithRoute(link.Get(), points, nullptr, nullptr, &caption))
                OnCommandExecuted(linked);
        } else {
            InsertComponent(made.Get(), 1, &caption);
        }
    }
    EndTool();
}

// Vertex tools.

void CDController::StartVertexTool(int x, int y)
{
    const VertexTool* tool = VertexToolFor(m_state);
    m_toolPoints.assign(1, SnapLogical(ToLogical({ x, y })));
    // The first outline, from the vertex to itself, has nothing to show.
    SetState(tool->started);
}

void CDController::BeginVertexDrag(WParam, int, int)
{
    const VertexTool* tool = VertexToolFor(m_state);
    CaptureMouse();
    m_anchor = SnapLogical(m_anchor);
    if (tool->clampsAnchor) {
        m_anchor = ClampToCanvas(m_anchor);
        m_pressPoint = ToDevice(m_anchor);
    } else if (m_view.GetSnapToGrid() != 0) {
        m_pressPoint = ToDevice(m_anchor);
    }
    SetState(tool->drawing);
    ShowToolFeedback(m_pressPoint);
}

void CDController::TrackVertex(WParam flags, int x, int y, bool append)
{
    QPoint point = SnapDevice({ x, y });
    EraseTrackingFeedback();
    if ((flags & Common::MK_SHIFT) != 0 && !m_toolPoints.empty())
        point = ConstrainAxis(ToDevice(m_toolPoints.back()), point);
    if (append)
        m_toolPoints.push_back(ToLogical(point));
    ShowToolFeedback(point);
}

void CDController::FinishVertexTool(WParam, int, int)
{
    const VertexTool* tool = VertexToolFor(m_state);
    ReleaseMouse();
    if (m_toolPoints.size() < tool->fewestVertices) {
        CancelVertexTool();
        return;
    }
    EraseTrackingFeedback();
    const SmartPtr<CDComponent> made = tool->openShape != nullptr ? CreateShapeFromPoints(m_toolPoints, tool->openShape)
                                                                  : (this->*tool->makeClosedShape)(m_toolPoints);
    if (made) {
        if (tool->openShape != nullptr)
            ApplyDefaultProperties(made.Get());
        InsertComponent(made.Get(), 1, nullptr);
    }
    EndTool();
}

void CDController::CancelVertexTool()
{
    const VertexTool* tool = VertexToolFor(m_state);
    ReleaseMouse();
    EraseTrackingFeedback();
    m_toolPoints.clear();
    SetState(tool->ready);
}

void CDController::PolylineButtonDown(WParam, int x, int y)
{
    StartVertexTool(x, y);
}
void CDController::BeginPolylineDrag(WParam flags, int x, int y)
{
    BeginVertexDrag(flags, x, y);
}
void CDController::AddPolylineVertex(WParam flags, int x, int y)
{
    TrackVertex(flags, x, y, true);
}
void CDController::TrackPolyline(WParam flags, int x, int y)
{
    TrackVertex(flags, x, y, false);
}
void CDController::FinishPolyline(WParam flags, int x, int y)
{
    FinishVertexTool(flags, x, y);
}
void CDController::CancelPolyline(WParam, int, int)
{
    CancelVertexTool();
}
void CDController::PolygonButtonDown(WParam, int x, int y)
{
    StartVertexTool(x, y);
}
void CDController::BeginPolygonDrag(WParam flags, int x, int y)
{
    BeginVertexDrag(flags, x, y);
}
void CDController::AddPolygonVertex(WParam flags, int x, int y)
{
    TrackVertex(flags, x, y, true);
}
void CDController::TrackPolygon(WParam flags, int x, int y)
{
    TrackVertex(flags, x, y, false);
}
void CDController::FinishPolygon(WParam flags, int x, int y)
{
    FinishVertexTool(flags, x, y);
}
void CDController::CancelPolygon(WParam, int, int)
{
    CancelVertexTool();
}
void CDController::CurveButtonDown(WParam, int x, int y)
{
    StartVertexTool(x, y);
}
void CDController::BeginCurveDrag(WParam flags, int x, int y)
{
    BeginVertexDrag(flags, x, y);
}
void CDController::AddCurveVertex(WParam flags, int x, int y)
{
    TrackVertex(flags, x, y, true);
}
void CDController::TrackCurve(WParam flags, int x, int y)
{
    TrackVertex(flags, x, y, false);
}
void CDController::FinishCurve(WParam flags, int x, int y)
{
    FinishVertexTool(flags, x, y);
}
void CDController::CancelCurve(WParam, int, int)
{
    CancelVertexTool();
}
void CDController::ClosedCurveButtonDown(WParam, int x, int y)
{
    StartVertexTool(x, y);
}
void CDController::BeginClosedCurveDrag(WParam flags, int x, int y)
{
    BeginVertexDrag(flags, x, y);
}
void CDController::AddClosedCurveVertex(WParam flags, int x, int y)
{
    TrackVertex(flags, x, y, true);
}
void CDController::TrackClosedCurve(WParam flags, int x, int y)
{
    TrackVertex(flags, x, y, false);
}
void CDController::FinishClosedCurve(WParam flags, int x, int y)
{
    FinishVertexTool(flags, x, y);
}
void CDController::CancelClosedCurve(WParam, int, int)
{
    CancelVertexTool();
}
