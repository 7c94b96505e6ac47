#include "diagram/editor/PastePlacement.h"

#include "diagram/editor/DrawingStream.h"

#include "diagram/model/CDModel.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDTransform.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/SaturatingCast.h"

#include <cstdlib>

namespace {

constexpr int kNearest = 9;
constexpr int kMinimumOffset = 10;

void Translate(CDComponent* component, int dx, int dy)
{
    CDTransform moved;
    if (const CDTransform* own = component->GetTransform())
        moved = *own;
    moved.dx += float(dx);
    moved.dy += float(dy);
    component->CopyTransform(moved);
    CDRgn region;
    component->RecalcRegion(&region, false);
}

} // namespace

QPoint PasteOffset(QPoint anchor, const Common::Rect& bounds)
{
    const QPoint offset(anchor.x() - bounds.left, anchor.y() - bounds.top);
    if (std::abs(offset.x()) <= kNearest && std::abs(offset.y()) <= kNearest)
        return { kMinimumOffset, kMinimumOffset };
    return offset;
}

Common::Rect MovePastedComponents(
    const CDModel& model, QPoint anchor, const Common::CCArray_T<CDComponent*>& components)
{
    const Common::CCArray_T<CDComponent*> placed = CollectWithDependents(components, StreamDependents::Move);
    Common::Rect bounds;
    for (const CDComponent* component : placed.Items())
        bounds = UnionRects(bounds, component->GetBounds());
    const QPoint offset = PasteOffset(anchor, bounds);
    int dx = offset.x();
    int dy = offset.y();
    // A set that does not fit the canvas as a whole stays where each part was kept inside.
    if (model.ClampMoveOffset(&placed, &dx, &dy, &bounds) == 0) {
        dx = 0;
        dy = 0;
    }
    for (CDComponent* component : placed.Items())
        Translate(component, dx, dy);
    return { bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy };
}

QPoint NextPasteAnchor(QPoint anchor, QSizeF gridSpacing)
{
    return { anchor.x() + Common::SaturatingTruncate(gridSpacing.width() + 0.5),
        anchor.y() + Common::SaturatingTruncate(gridSpacing.height() + 0.5) };
}
