#include "diagram/view/CDViewport.h"

#include "diagram/view/IViewController.h"

#include "diagram/commands/CDComponentSetTracker.h"

#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"

#include <QApplication>
#include <QCursor>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace Common;
using namespace platform::gdi;

namespace {

constexpr COLORREF kHandleOutline = 0x00404040;
constexpr COLORREF kFocusColor = 0x0059BE71;
constexpr COLORREF kSelectedColor = 0x00E0A372;
constexpr COLORREF kControlPointColor = 0x0073E8FF;
constexpr COLORREF kControlRectColor = 0x002829DA;
constexpr COLORREF kLinkTargetColor = 0x000000FF;

// Whether [a1, a2] and [b1, b2] share a point, edges included.
bool Overlaps(int a1, int a2, int b1, int b2)
{
    return (b1 >= a1 && b1 <= a2) || (b2 >= a1 && b2 <= a2) || (a1 >= b1 && a1 <= b2) || (a2 >= b1 && a2 <= b2);
}

Rect Inflated(Rect rect, int dx, int dy)
{
    return { rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy };
}

// Where the component stood before its last change: the old bounds, around which its
// handles were drawn, and the text it drew there.
Rect PreviousArea(const CDComponent& component)
{
    return UnionRects(component.GetBoundsBeforeRebuild(), component.GetPreviousBounds());
}

bool IsTopLevel(const CDComponent* component, const CDModel* model)
{
    return model != nullptr && component->GetParent() == model;
}

// A polyline through the points, skipping placeholders, back to the first when closed.
void Outline(CGraphicsContext* context, const std::vector<QPoint>& points, bool closed)
{
    bool started = false;
    QPoint first;
    for (const QPoint& point : points) {
        if (point.x() == -1)
            continue;
        if (!started) {
            context->MoveTo(point.x(), point.y());
            first = point;
            started = true;
            continue;
        }
        context->LineTo(point.x(), point.y());
    }
    if (started && closed)
        context->LineTo(first.x(), first.y());
}

} // namespace

Rect CDViewport::GetHandleRect(QPoint device) const
{
    return { device.x() - m_handleHalfSize.width(), device.y() - m_handleHalfSize.height(),
        device.x() + m_handleHalfSize.width(), device.y() + m_handleHalfSize.height() };
}

void CDViewport::GetHandlePolygon(QPoint device, QPoint corners[4]) const
{
    const Rect square = GetHandleRect(device);
    corners[0] = QPoint(square.left, square.top);
    corners[1] = QPoint(square.right, square.top);
    corners[2] = QPoint(square.right, square.bottom);
    corners[3] = QPoint(square.left, square.bottom);
}

bool CDViewport::IsSnapPointToolState() const
{
    const IViewController* controller = GetViewController();
    return controller != nullptr && controller->GetState() >= 38 && controller->GetState() <= 40;
}

quint16 CDViewport::HandleKindFor(CDComponent* component) const
{
    const IViewController* controller = GetViewController();
    if (controller == nullptr)
        return 0;
    const bool points = controller->CanEditControlPoints(component) && controller->IsControlPointsMode();
    return controller->IsLineShape(component) || points ? 1 : 0;
}

void CDViewport::DrawHandleSquares(CGraphicsContext* context, const std::vector<QPoint>& points)
{
    HDC output = context->GetSafeHdc();
    const HDC attributes = context->GetAttribDC();
    if (output == nullptr || attributes == nullptr)
        return;
    for (const QPoint& point : points) {
        if (point.x() == -1)
            continue;
        const QPoint device = attributes->LPtoDP(point);
        QPoint corners[4];
        GetHandlePolygon(device, corners);
        const int saved = context->SaveDC();
        context->SetMapMode(MM_TEXT);
        context->SetWindowOrg(0, 0);
        context->SetViewportOrg(0, 0);
        output->Polygon(corners, 4);
        context->RestoreDC(saved);
    }
}

void CDViewport::DrawPortSymbol(CGraphicsContext* context, QPoint first)
{
    static constexpr QPoint kSymbol[] = { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 0, 1 }, { 2, 1 }, { 4, 1 }, { 0, 2 },
        { 1, 2 }, { 3, 2 }, { 4, 2 }, { 0, 3 }, { 2, 3 }, { 4, 3 }, { 1, 4 }, { 2, 4 }, { 3, 4 } };
    HDC output = context->GetSafeHdc();
    if (output == nullptr)
        return;
    for (const QPoint& offset : kSymbol)
        output->SetPixel(first + offset, kFocusColor);
}

void CDViewport::DrawSelectionHandles(
    CGraphicsContext* context, const Collection& components, CDComponent* focus, const Rect& update)
{
    if (!IsScreenContext(context))
        return;
    CDModel* model = GetDrawing();
    const bool snapPointTool = IsSnapPointToolState();
    const CGDIPen outlinePen(PS_SOLID, 1, kHandleOutline);
    const CGDIPen focusPen(PS_DOT, 0, kFocusColor);
    const CGDIBrush focusBrush(kFocusColor);
    const CGDIPen selectedPen(PS_DOT, 0, kSelectedColor);
    const CGDIBrush selectedBrush(kSelectedColor);
    const CGDIBrush controlPointBrush(kControlPointColor);
    const CGDIPen controlRectPen(PS_DOT, 0, kControlRectColor);
    const CGDIBrush controlRectBrush(kControlRectColor);
    const CGDIPen previousPen = context->SelectObject(CGDIPen(outlinePen.GetHandle(), false));
    const CGDIBrush previousBrush = context->SelectObject(CGDIBrush(selectedBrush.GetHandle(), false));
    std::vector<QPoint> points;
    for (CDComponent* component : components.Items()) {
        const Rect bounds = component->GetBounds();
        if (!Overlaps(bounds.left, bounds.right, update.left, update.right)
            || !Overlaps(bounds.top, bounds.bottom, update.top, update.bottom))
            continue;
        const bool topLevel = IsTopLevel(component, model);
        component->GetHandles(&points, HandleKindFor(component));
        if (!points.empty()) {
            if (dynamic_cast<CDPortComponent*>(component) != nullptr) {
                DrawPortSymbol(context, points.front());
            } else {
                const bool isFocus = component == focus;
                context->SelectObject(CGDIBrush((isFocus ? focusBrush : selectedBrush).GetHandle(), false));
                context->SelectObject(CGDIPen((isFocus ? focusPen : selectedPen).GetHandle(), false));
                const int previousMode = context->SetBkMode(TRANSPARENT);
                Outline(context, points, component->IsClosed());
                if (topLevel && !snapPointTool) {
                    context->SelectObject(CGDIPen(outlinePen.GetHandle(), false));
                    DrawHandleSquares(context, points);
                }
                context->SetBkMode(previousMode);
            }
        }
        if (topLevel && !snapPointTool) {
            component->GetHandles(&points, CDComponent::HANDLE_KIND_CONTROL_POINT);
            if (!points.empty()) {
                context->SelectObject(CGDIPen(outlinePen.GetHandle(), false));
                context->SelectObject(CGDIBrush(controlPointBrush.GetHandle(), false));
                DrawHandleSquares(context, points);
            }
        }
        component->GetHandles(&points, CDComponent::HANDLE_KIND_CONTROL_RECT);
        if (!points.empty()) {
            context->SelectObject(CGDIPen(controlRectPen.GetHandle(), false));
            context->SelectObject(CGDIBrush(controlRectBrush.GetHandle(), false));
            Outline(context, points, true);
            context->SelectObject(CGDIPen(outlinePen.GetHandle(), false));
            DrawHandleSquares(context, points);
        }
    }
    context->SelectObject(CGDIPen(previousPen.GetHandle(), false));
    context->SelectObject(CGDIBrush(previousBrush.GetHandle(), false));
}

// Connection target.

void CDViewport::DrawLinkTargetOutline(CGraphicsContext* context, const Rect& device)
{
    if (context == nullptr || context->GetSafeHdc() == nullptr)
        return;
    const int saved = context->SaveDC();
    context->SetMapMode(MM_TEXT);
    context->SetWindowOrg(0, 0);
    context->SetViewportOrg(0, 0);
    const CGDIPen pen(PS_SOLID, 3, kLinkTargetColor);
    context->SelectObject(CGDIPen(pen.GetHandle(), false));
    context->SelectStockObject(NULL_BRUSH);
    context->SetROP2(R2_NOTXORPEN);
    context->SetBkMode(TRANSPARENT);
    context->GetSafeHdc()->Rectangle(QRect(device.left, device.top, device.Width(), device.Height()));
    context->RestoreDC(saved);
}

void CDViewport::DrawLinkTargetFeedback(CDComponent* component)
{
    if (component == nullptr)
        return;
    Rect rect = component->GetRegionBounds();
    if (auto* port = dynamic_cast<CDPortComponent*>(component);
        port != nullptr && port->GetOwner() != nullptr && port->GetAttachAtPerimeter() != 0)
        rect = port->GetOwner()->GetRegionBounds();
    LPtoDPRect(rect);
    NormalizeRect(&rect);
    rect = { rect.left - 4, rect.top - 4, rect.right + 5, rect.bottom + 5 };
    // Not-xor twice is no outline at all: a second call takes the first one back.
    const auto shown = std::find(m_linkTargets.begin(), m_linkTargets.end(), rect);
    if (shown != m_linkTargets.end())
        m_linkTargets.erase(shown);
    else
        m_linkTargets.push_back(rect);
    // The pen is 3 pixels wide around the edges.
    InvalidateDeviceRect({ rect.left - 2, rect.top - 2, rect.right + 2, rect.bottom + 2 }, false);
}

void CDViewport::ToggleShapeFeedback(const ShapeFeedback& figure)
{
    const auto shown = std::find(m_shapeFeedback.begin(), m_shapeFeedback.end(), figure);
    if (shown != m_shapeFeedback.end())
        m_shapeFeedback.erase(shown);
    else
        m_shapeFeedback.push_back(figure);
    InvalidateDeviceRect(figure.GetBounds(), false);
}

void CDViewport::EraseShapeFeedback()
{
    for (const ShapeFeedback& figure : std::exchange(m_shapeFeedback, {}))
        InvalidateDeviceRect(figure.GetBounds(), false);
}

void CDViewport::DrawFeedbackOverlay(CGraphicsContext* context)
{
    if (context == nullptr || context->GetSafeHdc() == nullptr)
        return;
    const Rect bounds = GetNormalizedBounds(*this);
    QPainterPath clip;
    clip.addRect(QRectF(bounds.left, bounds.top, bounds.Width(), bounds.Height()));
    const int saved = context->SaveDC();
    context->SetMapMode(MM_TEXT);
    context->SetWindowOrg(0, 0);
    context->SetViewportOrg(0, 0);
    context->GetSafeHdc()->SelectClipPath(&clip, RGN_AND);
    if (m_feedbackTracker != nullptr && !m_feedbackTrackerLifetime.expired()) {
        const int mapped = context->SaveDC();
        PrepareDC(context);
        m_feedbackTracker->DrawTracking(context);
        context->RestoreDC(mapped);
    }
    for (const Rect& rect : m_linkTargets)
        DrawLinkTargetOutline(context, rect);
    for (const ShapeFeedback& figure : m_shapeFeedback)
        figure.Draw(context);
    context->RestoreDC(saved);
}

// Margins and invalidation.

void CDViewport::GetComponentMargins(CDComponent* component, int* mx, int* my) const
{
    if (component == nullptr)
        return;
    if (const auto* line = dynamic_cast<const CDLineProperties*>(component->FindProperty(PROP_LINE, false));
        line != nullptr && line->GetLineStyle() != 0) {
        *mx = std::max(*mx, line->GetLogicalWidth() + 1);
        *my = std::max(*my, line->GetLogicalWidth() + 1);
    }
    if (const auto* shadow = dynamic_cast<const CDShadowProperties*>(component->FindProperty(PROP_SHADOW, false));
        shadow != nullptr && shadow->GetShadowStyle() != 0) {
        *mx = std::max(*mx, std::abs(shadow->GetHorzOffset()) + 1);
        *my = std::max(*my, std::abs(shadow->GetVertOffset()) + 1);
    }
    for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
        GetComponentMargins(child.Get(), mx, my);
}

QSize CDViewport::LogicalHandleMargins(int floor)
{
    QSize margins = m_handleHalfSize + QSize(2, 2);
    DPtoLPSize(margins);
    return QSize(std::max(std::abs(margins.width()), floor), std::max(std::abs(margins.height()), floor));
}

void CDViewport::InvalidateComponents(const Collection& components)
{
    const QSize base = LogicalHandleMargins(0);
    for (CDComponent* component : components.Items()) {
        int mx = base.width();
        int my = base.height();
        GetComponentMargins(component, &mx, &my);
        const Rect area = UnionRects(component->GetTextBounds(), component->GetBounds());
        InvalidateLogicalRect(Inflated(area, mx, my), true, false);
    }
}

void CDViewport::InvalidateGeometry(const Collection& components)
{
    const QSize base = LogicalHandleMargins(1);
    int mx = base.width();
    int my = base.height();
    for (CDComponent* component : components.Items())
        GetComponentMargins(component, &mx, &my);
    Rect area;
    for (CDComponent* component : components.Items()) {
        area = UnionRects(area, Inflated(PreviousArea(*component), mx, my));
        area = UnionRects(area, Inflated(UnionRects(component->GetTextBounds(), component->GetBounds()), mx, my));
    }
    InvalidateLogicalRect(area, true, false);
}

Rect CDViewport::InvalidateSelection(const Collection& components)
{
    const QSize base = LogicalHandleMargins(1);
    Rect area;
    for (CDComponent* component : components.Items()) {
        int mx = base.width();
        int my = base.height();
        GetComponentMargins(component, &mx, &my);
        area = UnionRects(area, Inflated(UnionRects(component->GetTextBounds(), component->GetBounds()), mx, my));
        const Rect previous = PreviousArea(*component);
        if (previous.Width() != 0 || previous.Height() != 0)
            area = UnionRects(area, Inflated(previous, mx, my));
    }
    InvalidateLogicalRect(area, false, true);
    return area;
}

Rect CDViewport::GetComponentsBounds(const Collection* components, bool handleMargin)
{
    Collection topLevel;
    if (components == nullptr) {
        if (CDModel* model = GetDrawing()) {
            for (const SmartPtr<CDComponent>& child : model->GetChildren().Items())
                topLevel.Add(child.Get());
        }
    }
    const QSize base = handleMargin ? LogicalHandleMargins(0) : QSize(0, 0);
    Rect bounds;
    for (CDComponent* component : (components != nullptr ? *components : topLevel).Items()) {
        int mx = base.width();
        int my = base.height();
        GetComponentMargins(component, &mx, &my);
        bounds = UnionRects(bounds, Inflated(UnionRects(component->GetTextBounds(), component->GetBounds()), mx, my));
    }
    return bounds;
}

// Reports to the controller.

void CDViewport::ReportTrackingRect(const Rect& rect)
{
    IViewController* controller = GetViewController();
    if (controller == nullptr)
        return;
    Rect normal = rect;
    NormalizeRect(&normal);
    const CDMeasureUnit unit = m_ruler->GetDisplayUnit();
    if (normal.Width() == 0 && normal.Height() == 0) {
        controller->ReportTrackingRect(nullptr, nullptr, unit);
        return;
    }
    const auto measure = [this, unit](int logical, bool vertical) {
        CDMeasure value(unit, 0);
        m_ruler->LogicalToMeasure(logical, value, vertical);
        return value.GetValue();
    };
    const float position[2] = { measure(normal.left, false), measure(normal.top, true) };
    const float size[2] = { measure(normal.right, false) - position[0], measure(normal.bottom, true) - position[1] };
    controller->ReportTrackingRect(position, size, unit);
}

void CDViewport::ReportTrackingRectAndCursor(const Rect& rect)
{
    ReportTrackingRect(rect);
    IViewController* controller = GetViewController();
    if (controller == nullptr)
        return;
    const QPoint cursor = QCursor::pos();
    const bool over = QApplication::widgetAt(cursor) == this;
    controller->UpdateCursorInfo(over ? mapFromGlobal(cursor) : QPoint(-1, -1));
}

void CDViewport::ReportSelectionRect(const Collection& components)
{
    if (IViewController* controller = GetViewController()) {
        if (CDComponent* editing = controller->GetCtrlRectComponent()) {
            ReportTrackingRect(editing->GetControlRect());
            return;
        }
    }
    Rect bounds;
    for (CDComponent* component : components.Items())
        bounds = UnionRects(bounds, component->GetBounds());
    ReportTrackingRect(bounds);
}
