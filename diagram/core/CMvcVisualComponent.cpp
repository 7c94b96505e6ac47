#include "diagram/core/CMvcVisualComponent.h"

#include "diagram/core/SaturatingCast.h"

#include <cstdint>
#include <utility>

namespace Common {

bool CMvcVisualComponent::QueryGuid(const Guid& id, void** facet)
{
    *facet = nullptr;
    if (id == IID_IVisual)
        return AnswerFacet<IVisual>(this, facet);
    if (id == IID_IBounds2D)
        return AnswerFacet<IBounds2D>(this, facet);
    if (id == IID_ISize2D)
        return AnswerFacet<ISize2D>(this, facet);
    return AnswerRootAndCount(this, id, facet);
}

void CMvcVisualComponent::MoveBy(int dx, int dy)
{
    SetOrigin(m_bounds.left + dx, m_bounds.top + dy);
}

void CMvcVisualComponent::ScaleSize(
    int xNumerator, int xDenominator, int yNumerator, int yDenominator, bool aboutCentre)
{
    // A zero denominator has no scale to give; the size stays.
    if (xDenominator == 0 || yDenominator == 0)
        return;
    const QSize size = GetSize();
    const int width = int(qint64(xNumerator) * size.width() / xDenominator);
    const int height = int(qint64(yNumerator) * size.height() / yDenominator);
    if (aboutCentre)
        MoveBy((size.width() - width) / 2, (size.height() - height) / 2);
    SetSize(width, height);
}

// Bounds read from outside may span more than the int range: sizes and edges are
// worked out in 64 bits and saturate.
QSize CMvcVisualComponent::GetSize() const
{
    return { SaturatingNarrow(std::int64_t(m_bounds.right) - m_bounds.left),
        SaturatingNarrow(std::int64_t(m_bounds.bottom) - m_bounds.top) };
}

QSize CMvcVisualComponent::SetSize(int cx, int cy)
{
    const QSize previous = GetSize();
    m_bounds.right = SaturatingNarrow(std::int64_t(m_bounds.left) + cx);
    m_bounds.bottom = SaturatingNarrow(std::int64_t(m_bounds.top) + cy);
    return previous;
}

QPoint CMvcVisualComponent::GetOrigin() const
{
    return { m_bounds.left, m_bounds.top };
}

QPoint CMvcVisualComponent::SetOrigin(int x, int y)
{
    const QPoint previous = GetOrigin();
    m_bounds.left = x;
    m_bounds.top = y;
    return previous;
}

QPoint CMvcVisualComponent::OffsetBy(int dx, int dy)
{
    m_bounds.left += dx;
    m_bounds.right += dx;
    m_bounds.top += dy;
    m_bounds.bottom += dy;
    return GetOrigin();
}

Rect GetNormalizedBounds(const IBounds2D& part)
{
    const QPoint origin = part.GetOrigin();
    const QSize size = part.GetSize();
    Rect r { origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height() };
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    return r;
}

} // namespace Common
