#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

namespace capture {

// A rectangle as the selection keeps it: left and top inside, right and bottom just
// outside, in root-window device pixels. It may be inside out (left > right or top >
// bottom) while the user drags up or left; users normalise a copy. A value.
struct TrackRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const TrackRect&) const = default;

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    // True when it holds no pixel (normalised copies only).
    [[nodiscard]] bool isEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] TrackRect normalized() const
    {
        return { std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom) };
    }
    [[nodiscard]] bool contains(QPoint point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }
    [[nodiscard]] bool intersects(const TrackRect& other) const
    {
        return std::max(left, other.left) < std::min(right, other.right)
            && std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    [[nodiscard]] TrackRect inflated(int by) const { return { left - by, top - by, right + by, bottom + by }; }
    [[nodiscard]] TrackRect moved(QPoint delta) const
    {
        return { left + delta.x(), top + delta.y(), right + delta.x(), bottom + delta.y() };
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    [[nodiscard]] TrackRect united(const TrackRect& other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom) };
    }

    // Qt's form of a normalised rectangle: a null QRect for an empty one.
    [[nodiscard]] QRect toQRect() const
    {
        const TrackRect n = normalized();
        return n.isEmpty() ? QRect() : QRect(n.left, n.top, n.width(), n.height());
    }
    [[nodiscard]] static TrackRect fromQRect(const QRect& rect)
    {
        return rect.isEmpty() ? TrackRect {}
                              : TrackRect { rect.left(), rect.top(), rect.left() + rect.width(),
                                    rect.top() + rect.height() };
    }
};

} // namespace capture
