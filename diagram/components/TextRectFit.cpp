#include "diagram/components/TextRectFit.h"

#include <algorithm>

using Common::Rect;

namespace {

void CentreSpan(int* low, int* high, int needed)
{
    *low += (*high - *low) / 2 - needed / 2;
    *high = *low + needed;
}

} // namespace

Rect GrowTextRect(Rect rect, QSize needed)
{
    if (rect.Width() < needed.width())
        CentreSpan(&rect.left, &rect.right, needed.width());
    if (rect.Height() < needed.height())
        CentreSpan(&rect.top, &rect.bottom, needed.height());
    return rect;
}

Rect FitTextRect(Rect rect, QSize needed)
{
    CentreSpan(&rect.left, &rect.right, needed.width());
    CentreSpan(&rect.top, &rect.bottom, needed.height());
    return rect;
}

Rect InsideLine(Rect rect, int lineWidth, int minRightInset)
{
    const int half = lineWidth / 2;
    rect.left += std::max(half, 1);
    rect.top += std::max(half, 1);
    rect.right -= std::max(lineWidth - half, minRightInset);
    rect.bottom -= std::max(lineWidth - half, 1);
    return rect;
}
