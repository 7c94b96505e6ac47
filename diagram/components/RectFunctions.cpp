#include "diagram/components/RectFunctions.h"

#include <algorithm>
#include <limits>
#include <utility>

bool IsEmptyRect(const Common::Rect& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

void NormalizeRect(Common::Rect* rect)
{
    if (rect->right < rect->left)
        std::swap(rect->left, rect->right);
    if (rect->bottom < rect->top)
        std::swap(rect->top, rect->bottom);
}

Common::Rect UnionRects(Common::Rect a, Common::Rect b)
{
    NormalizeRect(&a);
    NormalizeRect(&b);
    if (a == Common::Rect {})
        return b;
    if (b == Common::Rect {})
        return a;
    return { std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom) };
}

Common::Rect HeldToPaintRange(const Common::Rect& rect)
{
    const auto held = [](int edge) {
        constexpr int kHalf = std::numeric_limits<int>::max() / 2;
        return std::clamp(edge, -kHalf, kHalf);
    };
    return { held(rect.left), held(rect.top), held(rect.right), held(rect.bottom) };
}

QRect ToPaintRect(const Common::Rect& rect)
{
    const Common::Rect held = HeldToPaintRange(rect);
    return { held.left, held.top, held.Width(), held.Height() };
}
