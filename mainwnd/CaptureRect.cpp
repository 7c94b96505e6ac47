#include "mainwnd/CaptureRect.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

qint64 area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Squared distance between the two rectangles; 0 when they touch or overlap.
qint64 distance(const QRect& a, const QRect& b)
{
    const qint64 dx = std::max<qint64>({ 0, qint64(b.left()) - (a.left() + a.width()), qint64(a.left()) - (b.left() + b.width()) });
    const qint64 dy = std::max<qint64>({ 0, qint64(b.top()) - (a.top() + a.height()), qint64(a.top()) - (b.top() + b.height()) });
    return dx * dx + dy * dy;
}

} // namespace

int MonitorIndexFromRect(const std::vector<QRect>& monitors, const QRect& rect)
{
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < int(monitors.size()); ++i) {
        const qint64 shared = area(monitors[std::size_t(i)].intersected(rect));
        if (shared > bestArea) {
            bestArea = shared;
            best = i;
        }
    }
    if (best >= 0)
        return best;
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < int(monitors.size()); ++i) {
        const qint64 d = distance(monitors[std::size_t(i)], rect);
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

QRect EvenCaptureRect(const QRect& rect, const QRect& monitor)
{
    // Edges as the engine counts them: right and bottom outside the rectangle.
    int left = rect.left();
    int top = rect.top();
    int right = left + rect.width();
    int bottom = top + rect.height();
    const int monitorRight = monitor.left() + monitor.width();
    const int monitorBottom = monitor.top() + monitor.height();
    if ((right - left) % 2 != 0) {
        if (right < monitorRight)
            ++right;
        else
            --left;
    }
    if ((bottom - top) % 2 != 0) {
        if (bottom < monitorBottom)
            ++bottom;
        else
            --top;
    }
    return QRect(left, top, right - left, bottom - top).intersected(monitor);
}
