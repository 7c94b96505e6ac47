#include "mainwnd/AppBarGeometry.h"

#include <array>
#include <cmath>

namespace appbar {

namespace {

// A rectangle seen along one side: `start` and `end` (exclusive) along the side, `near`
// and `far` across it.
bool isVerticalSide(AppBarEdge side)
{
    return side == Left || side == Right;
}

int alongStart(const QRect& r, AppBarEdge side)
{
    return isVerticalSide(side) ? r.top() : r.left();
}

int alongEnd(const QRect& r, AppBarEdge side)
{
    return isVerticalSide(side) ? r.top() + r.height() : r.left() + r.width();
}

void moveAlong(QRect& r, AppBarEdge side, int delta)
{
    isVerticalSide(side) ? r.translate(0, delta) : r.translate(delta, 0);
}

// Across the side, leaving `inside` pixels of the rectangle in the work area.
void placeAcross(QRect& r, AppBarEdge side, const QRect& work, int inside)
{
    switch (side) {
    case Left:
        r.moveLeft(work.left() + inside - r.width());
        break;
    case Top:
        r.moveTop(work.top() + inside - r.height());
        break;
    case Right:
        r.moveLeft(work.left() + work.width() - inside);
        break;
    case Bottom:
        r.moveTop(work.top() + work.height() - inside);
        break;
    case Floating:
        break;
    }
}

} // namespace

AppBarEdge PanelSide(const std::optional<MonitorArea>& monitor)
{
    if (!monitor)
        return Bottom;
    const QRect& m = monitor->monitor;
    const QRect& w = monitor->workArea;
    if (m.top() != w.top())
        return Top;
    if (m.left() != w.left())
        return Left;
    if (m.left() + m.width() != w.left() + w.width())
        return Right;
    return Bottom;
}

AppBarEdge NearestEdge(const QRect& window, const QRect& virtualScreen, const std::optional<MonitorArea>& monitor)
{
    const AppBarEdge panel = PanelSide(monitor);
    const std::array<std::pair<AppBarEdge, int>, 4> distances = { {
        { Top, window.top() - virtualScreen.top() },
        { Left, window.left() - virtualScreen.left() },
        { Right, virtualScreen.left() + virtualScreen.width() - (window.left() + window.width()) },
        { Bottom, virtualScreen.top() + virtualScreen.height() - (window.top() + window.height()) },
    } };
    std::optional<std::pair<AppBarEdge, int>> best;
    for (const auto& candidate : distances) {
        if (candidate.first != panel && (!best || candidate.second < best->second))
            best = candidate;
    }
    return best->first;
}

HiddenPlacement PlaceAtSide(AppBarEdge side, const QRect& window, const QRect& workArea, int frame, int step,
    const std::vector<QRect>& obstacles)
{
    HiddenPlacement result;
    QRect candidate = window;
    int direction = 0;
    for (;;) {
        const int workStart = alongStart(workArea, side);
        const int workEnd = alongEnd(workArea, side);
        if (alongStart(candidate, side) < workStart) {
            moveAlong(candidate, side, workStart - alongStart(candidate, side));
            direction = 1;
        } else if (alongEnd(candidate, side) > workEnd) {
            moveAlong(candidate, side, workEnd - alongEnd(candidate, side));
            direction = -1;
        }
        placeAcross(candidate, side, workArea, frame);
        if (result.steps >= kMaxStackingSteps)
            break;
        const QRect* hit = nullptr;
        for (const QRect& obstacle : obstacles) {
            if (candidate.intersects(obstacle)) {
                hit = &obstacle;
                break;
            }
        }
        if (!hit)
            break;
        if (direction == 0) {
            // Centres compared as doubled values, so halves never round.
            const int candidateCentre = alongStart(candidate, side) + alongEnd(candidate, side);
            const int obstacleCentre = alongStart(*hit, side) + alongEnd(*hit, side);
            direction = candidateCentre > obstacleCentre ? 1 : -1;
        }
        moveAlong(candidate, side, direction * step);
        ++result.steps;
    }
    result.hidden = candidate;
    result.floating = candidate;
    placeAcross(result.floating, side, workArea, isVerticalSide(side) ? candidate.width() : candidate.height());
    return result;
}

QRect RevealStart(AppBarEdge side, const QRect& window, const QSize& floatingSize)
{
    QRect start(window.topLeft(), floatingSize);
    if (side == Left)
        start.moveLeft(window.left() + window.width() - floatingSize.width());
    else if (side == Top)
        start.moveTop(window.top() + window.height() - floatingSize.height());
    return start;
}

QPoint SlidePosition(const QPoint& start, const QPoint& target, double value)
{
    return { start.x() + int(std::trunc((target.x() - start.x()) * value)),
        start.y() + int(std::trunc((target.y() - start.y()) * value)) };
}

QRect DraggedRect(const QRect& floating, const QPoint& grab, const QPoint& cursor, int captionMiddle)
{
    QRect moved = floating;
    moved.moveTopLeft(cursor - grab);
    if (!moved.contains(cursor))
        moved.moveTopLeft(QPoint(cursor.x() - floating.width() / 2, cursor.y() - captionMiddle));
    return moved;
}

} // namespace appbar
