#include "diagram/components/CDBspNode.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"

#include <QPoint>
#include <QtGlobal>

#include <algorithm>

using Common::CCArray_T;
using Common::Rect;

namespace {

// Sums and widths in 64 bits: a canvas may span the whole int range.
qint64 WidthOf(const Rect& rect)
{
    return qint64(rect.right) - rect.left;
}

qint64 HeightOf(const Rect& rect)
{
    return qint64(rect.bottom) - rect.top;
}

// Edges included on every side alike, as for a point on an edge: rectangles that only
// touch meet.
bool Meets(const Rect& bounds, const Rect& area)
{
    return bounds.left <= area.right && area.left <= bounds.right && bounds.top <= area.bottom
        && area.top <= bounds.bottom;
}

bool LiesInside(const Rect& bounds, const Rect& area)
{
    return IsSegmentInBox({ bounds.left, bounds.top }, { bounds.right, bounds.bottom }, { area.left, area.top },
        { area.right, area.bottom });
}

} // namespace

CDBspNode::CDBspNode(const Rect& rect)
    : m_rect(rect)
    , m_horizontal(WidthOf(rect) < HeightOf(rect))
    , m_line(int(m_horizontal ? (qint64(rect.top) + rect.bottom) / 2 : (qint64(rect.left) + rect.right) / 2))
{ }

CDBspNode::~CDBspNode() = default;

BspSide CDBspNode::Classify(const Rect& rect) const
{
    const int a = m_horizontal ? rect.top : rect.left;
    const int b = m_horizontal ? rect.bottom : rect.right;
    if (a == m_line && b == m_line)
        return BspSide::OnLine;
    if (a <= m_line && b <= m_line)
        return BspSide::Low;
    if ((a < m_line && b > m_line) || (a > m_line && b < m_line))
        return BspSide::Straddling;
    return BspSide::High;
}

std::pair<Rect, Rect> CDBspNode::SplitRect(const Rect& rect) const
{
    // Moving whichever coordinate lies beyond the line, rather than always the right or
    // bottom edge, keeps both parts on their own side for a rectangle given backwards.
    Rect low = rect;
    Rect high = rect;
    int* lowEnds[] = { m_horizontal ? &low.top : &low.left, m_horizontal ? &low.bottom : &low.right };
    int* highEnds[] = { m_horizontal ? &high.top : &high.left, m_horizontal ? &high.bottom : &high.right };
    for (int* end : lowEnds)
        *end = std::min(*end, m_line);
    for (int* end : highEnds)
        *end = std::max(*end, m_line);
    return { low, high };
}

CDBspNode& CDBspNode::Child(std::unique_ptr<CDBspNode>& child, bool low)
{
    if (!child) {
        const auto [lowRect, highRect] = SplitRect(m_rect);
        child = std::make_unique<CDBspNode>(low ? lowRect : highRect);
    }
    return *child;
}

void CDBspNode::Insert(CCArray_T<CDBspRect> entries, int minCell)
{
    // Each split shortens the longer side, which is at least 2 here, so the descent ends.
    const qint64 cell = std::max(minCell, 2);
    if (WidthOf(m_rect) < cell && HeightOf(m_rect) < cell) {
        m_entries.Append(entries);
        return;
    }
    CCArray_T<CDBspRect> low;
    CCArray_T<CDBspRect> high;
    for (const CDBspRect& entry : entries.Items()) {
        switch (Classify(entry.rect)) {
        case BspSide::OnLine:
            m_entries.Add(entry);
            break;
        case BspSide::Low:
            low.Add(entry);
            break;
        case BspSide::High:
            high.Add(entry);
            break;
        case BspSide::Straddling: {
            const auto [lowPart, highPart] = SplitRect(entry.rect);
            low.Add({ lowPart, entry.component });
            high.Add({ highPart, entry.component });
            break;
        }
        }
    }
    if (!low.IsEmpty())
        Child(m_low, true).Insert(std::move(low), minCell);
    if (!high.IsEmpty())
        Child(m_high, false).Insert(std::move(high), minCell);
}

void CDBspNode::Remove(const Rect& rect, const CDComponent* component)
{
    for (int i = m_entries.GetSize() - 1; i >= 0; --i) {
        if (m_entries[i].component == component)
            m_entries.RemoveAt(i);
    }
    if (!m_low && !m_high)
        return;
    const BspSide side = Classify(rect);
    const auto [lowPart, highPart] = side == BspSide::Straddling ? SplitRect(rect) : std::pair(rect, rect);
    if (side == BspSide::Low || side == BspSide::Straddling)
        RemoveFrom(m_low, lowPart, component);
    if (side == BspSide::High || side == BspSide::Straddling)
        RemoveFrom(m_high, highPart, component);
}

void CDBspNode::RemoveFrom(std::unique_ptr<CDBspNode>& child, const Rect& rect, const CDComponent* component)
{
    if (!child)
        return;
    child->Remove(rect, component);
    if (child->m_entries.IsEmpty() && !child->m_low && !child->m_high)
        child.reset();
}

void CDBspNode::QueryPoint(BspResultSet* results, int x, int y) const
{
    const QPoint point(x, y);
    for (const CDBspRect& entry : m_entries.Items()) {
        const Rect& r = entry.rect;
        if (IsPointInBox(point, { r.left, r.top }, { r.right, r.bottom }))
            results->insert(entry.component);
    }
    const int along = m_horizontal ? y : x;
    if (m_low && along <= m_line)
        m_low->QueryPoint(results, x, y);
    if (m_high && along >= m_line)
        m_high->QueryPoint(results, x, y);
}

void CDBspNode::QueryRect(BspResultSet* results, const Rect& rect) const
{
    Rect area = rect;
    NormalizeRect(&area);
    QueryArea(results, area, Meets);
}

void CDBspNode::QueryEnclosed(BspResultSet* results, const Rect& rect) const
{
    Rect area = rect;
    NormalizeRect(&area);
    QueryArea(results, area, LiesInside);
}

void CDBspNode::QueryArea(BspResultSet* results, const Rect& area, Accept accept) const
{
    for (const CDBspRect& entry : m_entries.Items()) {
        CDComponent* component = entry.component;
        if (results->contains(component))
            continue;
        if (accept(UnionRects(component->GetBounds(), component->GetTextBounds()), area))
            results->insert(component);
    }
    // A rectangle that only touches the line from one side still meets entries that
    // start or end on it on the other side, so each half is searched up to the line.
    const int first = m_horizontal ? area.top : area.left;
    const int last = m_horizontal ? area.bottom : area.right;
    if (m_low && first <= m_line)
        m_low->QueryArea(results, area, accept);
    if (m_high && last >= m_line)
        m_high->QueryArea(results, area, accept);
}
