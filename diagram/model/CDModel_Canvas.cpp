#include "diagram/model/CDModel.h"

#include "diagram/model/UpdateHints.h"

#include "diagram/components/RectFunctions.h"

#include "diagram/core/SaturatingCast.h"

#include <algorithm>
#include <optional>

using namespace Common;

namespace {

// The union of the components' rectangles; none for no components.
std::optional<Rect> UnionOf(const CDModel::Collection* components)
{
    if (components == nullptr || components->IsEmpty())
        return std::nullopt;
    Rect all {};
    for (const CDComponent* component : components->Items())
        all = UnionRects(all, GetNormalizedBounds(*component));
    return all;
}

bool FitsInto(const Rect& subject, const Rect& canvas)
{
    return qint64(subject.right) - subject.left <= qint64(canvas.right) - canvas.left
        && qint64(subject.bottom) - subject.top <= qint64(canvas.bottom) - canvas.top;
}

// The offset along one axis that brings the span [low, high], moved by `offset`, inside
// [min, max]; formed in 64 bits, so that an offset near the 32-bit limits still lands
// the whole span, not a span squeezed against the limit.
qint64 OffsetInto(int low, int high, int offset, int min, int max)
{
    qint64 shift = offset;
    const qint64 movedLow = qint64(low) + offset;
    const qint64 movedHigh = qint64(high) + offset;
    if (movedHigh > max)
        shift += qint64(max) - movedHigh;
    if (movedLow < min)
        shift += qint64(min) - movedLow;
    return shift;
}

} // namespace

int CDModel::IsPositionInCanvas(QPoint position, const CDComponent* component) const
{
    const Rect canvas = GetBounds();
    const QSize size = component->GetSize();
    return position.x() >= canvas.left && qint64(position.x()) + size.width() <= canvas.right
            && position.y() >= canvas.top && qint64(position.y()) + size.height() <= canvas.bottom
        ? 1
        : 0;
}

int CDModel::CanMoveComponentsBy(const Collection* components, int dx, int dy) const
{
    if (components == nullptr)
        return 1;
    for (const CDComponent* component : components->Items()) {
        const QPoint origin = component->GetOrigin();
        const QPoint moved(SaturatingNarrow(qint64(origin.x()) + dx), SaturatingNarrow(qint64(origin.y()) + dy));
        if (IsPositionInCanvas(moved, component) == 0)
            return 0;
    }
    return 1;
}

int CDModel::ClampPositionToCanvas(const Collection* components, int* x, int* y, const Rect* rect) const
{
    const std::optional<Rect> subject = rect != nullptr ? std::optional<Rect>(*rect) : UnionOf(components);
    if (!subject)
        return 1;
    Rect moved = *subject;
    NormalizeRect(&moved);
    const Rect canvas = GetBounds();
    if (!FitsInto(moved, canvas))
        return 0;
    *x = SaturatingNarrow(OffsetInto(0, moved.Width(), *x, canvas.left, canvas.right));
    *y = SaturatingNarrow(OffsetInto(0, moved.Height(), *y, canvas.top, canvas.bottom));
    return 1;
}

int CDModel::ClampMoveOffset(const Collection* components, int* dx, int* dy, const Rect* rect) const
{
    std::optional<Rect> subject = rect != nullptr ? std::optional<Rect>(*rect) : UnionOf(components);
    if (!subject)
        return 1;
    NormalizeRect(&*subject);
    const Rect canvas = GetBounds();
    if (!FitsInto(*subject, canvas))
        return 0;
    *dx = SaturatingNarrow(OffsetInto(subject->left, subject->right, *dx, canvas.left, canvas.right));
    *dy = SaturatingNarrow(OffsetInto(subject->top, subject->bottom, *dy, canvas.top, canvas.bottom));
    return 1;
}

int CDModel::ClampPointsToCanvas(void* /*ignored*/, QPoint* points, int count) const
{
    const Rect canvas = GetBounds();
    for (int i = 0; i < count; ++i) {
        points[i].setX(std::clamp(points[i].x(), canvas.left, std::max(canvas.left, canvas.right)));
        points[i].setY(std::clamp(points[i].y(), canvas.top, std::max(canvas.top, canvas.bottom)));
    }
    return 1;
}

QSize CDModel::ResizeCanvas(QSize size, bool scaleBackground)
{
    const QSize previous = CMvcVisualComponent::SetSize(size.width(), size.height());
    // Views read the old index while they take the news.
    Broadcast(UPDATE_HINT_CANVAS);
    RebuildIndexes();
    if (m_background && scaleBackground) {
        const Rect canvas = GetBounds();
        const Rect current = m_background->GetBounds();
        if (canvas != current && current.Width() != 0 && current.Height() != 0) {
            const QPointF anchor = m_background->GetHandlePointF(0);
            m_background->Scale(float(double(canvas.Width()) / current.Width()),
                                float(double(canvas.Height()) / current.Height()), float(anchor.x()),
                                float(anchor.y()));
        }
    }
    SetModified(1);
    return previous;
}

QPoint CDModel::MoveCanvas(QPoint origin)
{
    const QSize size = GetSize();
    const QPoint previous = CMvcVisualComponent::SetOrigin(origin.x(), origin.y());
    CMvcVisualComponent::SetSize(size.width(), size.height());
    RebuildIndexes();
    SetModified(1);
    return previous;
}
