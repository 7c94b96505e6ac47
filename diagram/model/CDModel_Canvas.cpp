#include "diagram/model/CDModel.h"

#include "diagram/model/UpdateHints.h"

#include "diagram/components/RectFunctions.h"

#include "diagram/core/SaturatingCast.h"

#include <algorithm>
#include <optional>

using namespace Common;

namespace {

// The union of the components' rectangles, each moved by the offset; none for no
// components.
std::optional<Rect> UnionOf(const CDModel::Collection* components, int dx, int dy)
{
    if (components == nullptr || components->IsEmpty())
        return std::nullopt;
    Rect all {};
    for (const CDComponent* component : components->Items()) {
        Rect bounds = GetNormalizedBounds(*component);
        bounds.left = SaturatingNarrow(qint64(bounds.left) + dx);
        bounds.right = SaturatingNarrow(qint64(bounds.right) + dx);
        bounds.top = SaturatingNarrow(qint64(bounds.top) + dy);
        bounds.bottom = SaturatingNarrow(qint64(bounds.bottom) + dy);
        all = UnionRects(all, bounds);
    }
    return all;
}

bool FitsInto(const Rect& subject, const Rect& canvas)
{
    return qint64(subject.right) - subject.left <= qint64(canvas.right) - canvas.left
        && qint64(subject.bottom) - subject.top <= qint64(canvas.bottom) - canvas.top;
}

// How far the subject must move to lie inside the canvas: right and bottom first, then
// left and top, each tested on the subject as given.
QPoint CorrectionInto(const Rect& subject, const Rect& canvas)
{
    qint64 x = 0;
    qint64 y = 0;
    if (subject.right > canvas.right)
        x += qint64(canvas.right) - subject.right;
    if (subject.bottom > canvas.bottom)
        y += qint64(canvas.bottom) - subject.bottom;
    if (subject.left < canvas.left)
        x += qint64(canvas.left) - subject.left;
    if (subject.top < canvas.top)
        y += qint64(canvas.top) - subject.top;
    return { SaturatingNarrow(x), SaturatingNarrow(y) };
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
    const std::optional<Rect> subject = rect != nullptr ? std::optional<Rect>(*rect) : UnionOf(components, 0, 0);
    if (!subject)
        return 1;
    Rect moved = *subject;
    NormalizeRect(&moved);
    const Rect canvas = GetBounds();
    if (!FitsInto(moved, canvas))
        return 0;
    const int width = moved.Width();
    const int height = moved.Height();
    moved = { *x, *y, SaturatingNarrow(qint64(*x) + width), SaturatingNarrow(qint64(*y) + height) };
    const QPoint correction = CorrectionInto(moved, canvas);
    *x = SaturatingNarrow(qint64(*x) + correction.x());
    *y = SaturatingNarrow(qint64(*y) + correction.y());
    return 1;
}

int CDModel::ClampMoveOffset(const Collection* components, int* dx, int* dy, const Rect* rect) const
{
    std::optional<Rect> subject;
    if (rect != nullptr) {
        subject = Rect { SaturatingNarrow(qint64(rect->left) + *dx), SaturatingNarrow(qint64(rect->top) + *dy),
                         SaturatingNarrow(qint64(rect->right) + *dx), SaturatingNarrow(qint64(rect->bottom) + *dy) };
    } else {
        subject = UnionOf(components, *dx, *dy);
    }
    if (!subject)
        return 1;
    NormalizeRect(&*subject);
    const Rect canvas = GetBounds();
    if (!FitsInto(*subject, canvas))
        return 0;
    const QPoint correction = CorrectionInto(*subject, canvas);
    *dx = SaturatingNarrow(qint64(*dx) + correction.x());
    *dy = SaturatingNarrow(qint64(*dy) + correction.y());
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
