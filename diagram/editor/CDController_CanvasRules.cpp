// Placement rules for a new component: inside the canvas, on the grid, and the paste anchor
// it leaves behind.
#include "diagram/editor/CDController.h"

#include "diagram/editor/PastePlacement.h"

#include "diagram/components/CDComponent.h"
#include "diagram/core/CDRuler.h"
#include "diagram/core/SaturatingCast.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include "capture/printing/CDMeasure.h"

#include <QSizeF>

#include <algorithm>

namespace {

constexpr int kTopLeftHandle = 0;
constexpr int kBottomRightHandle = 4;

QPoint Rounded(QPointF point)
{
    return { Common::SaturatingRound(point.x()), Common::SaturatingRound(point.y()) };
}

// The component's outline from its top-left and bottom-right handles, rounded.
Common::Rect OutlineOf(const CDComponent& component)
{
    const QPoint topLeft = Rounded(component.GetHandlePointF(kTopLeftHandle));
    const QPoint bottomRight = Rounded(component.GetHandlePointF(kBottomRightHandle));
    return { topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y() };
}

} // namespace

void CDController::KeepInsideCanvas(CDComponent* component)
{
    const CDModel* model = GetDrawing();
    if (component == nullptr || model == nullptr)
        return;
    const QPoint origin = model->GetOrigin();
    const QSize size = model->GetSize();
    const qint64 canvasRight = qint64(origin.x()) + size.width();
    const qint64 canvasBottom = qint64(origin.y()) + size.height();

    const Common::Rect outline = OutlineOf(*component);
    // The right and bottom edges win over the left and top ones: a component wider than
    // the canvas keeps its right edge inside until it is scaled below.
    qint64 left = std::max(outline.left, origin.x());
    qint64 top = std::max(outline.top, origin.y());
    if (outline.right > canvasRight)
        left += canvasRight - outline.right;
    if (outline.bottom > canvasBottom)
        top += canvasBottom - outline.bottom;
    const int dx = Common::SaturatingNarrow(left - outline.left);
    const int dy = Common::SaturatingNarrow(top - outline.top);
    if (dx != 0 || dy != 0)
        component->Translate(dx, dy);

    const Common::Rect moved = OutlineOf(*component);
    const double width = double(moved.right) - moved.left;
    const double height = double(moved.bottom) - moved.top;
    if (size.width() <= 0 || size.height() <= 0 || (width <= size.width() && height <= size.height()))
        return;
    const double k = std::max(height / size.height(), width / size.width());
    component->ScaleToSize(
        { Common::SaturatingRound(width / k), Common::SaturatingRound(height / k) }, kTopLeftHandle);
}

void CDController::SnapToGrid(CDComponent* component, int handle)
{
    if (component == nullptr)
        return;
    const QPoint point = Rounded(component->GetExtentHandlePointF(handle));
    const QPoint snapped = m_view.SnapToGrid(point.x(), point.y());
    if (snapped != point)
        component->Translate(snapped.x() - point.x(), snapped.y() - point.y());
}

void CDController::KeepInsideCanvasOnGrid(CDComponent* component)
{
    KeepInsideCanvas(component);
    if (m_view.GetSnapToGrid() != 0)
        SnapToGrid(component, kTopLeftHandle);
}

QSizeF CDController::SnapSpacingInLogicalUnits() const
{
    float x = 0;
    float y = 0;
    if (CDRuler* ruler = m_view.GetRuler()) {
        ruler->MeasureToLogical(m_view.GetSnapSpacingX(), x, false);
        ruler->MeasureToLogical(m_view.GetSnapSpacingY(), y, true);
    }
    return { x, y };
}

void CDController::SetPasteAnchorAfterPlacing(const CDComponent& component)
{
    const Common::Rect bounds = component.GetBounds();
    m_view.SetPasteAnchor(NextPasteAnchor({ bounds.left, bounds.top }, SnapSpacingInLogicalUnits()));
}
