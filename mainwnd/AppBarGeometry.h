#pragma once

#include "mainwnd/AppBarTypes.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// Placement rules of the slide-hiding app bar, as plain functions of rectangles so that
// they run without a display. Rectangles are screen rectangles in device pixels.
namespace appbar {

// A monitor's whole rectangle and its work area (without panels).
struct MonitorArea
{
    QRect monitor;
    QRect workArea;
};

// The monitor side that holds the panel: top if the tops of monitor and work area
// differ, else left, else right, else bottom (also without monitor information).
[[nodiscard]] AppBarEdge PanelSide(const std::optional<MonitorArea>& monitor);

// The virtual-screen edge nearest to `window`, never the panel's side; among equally
// near edges the order is top, left, right, bottom.
[[nodiscard]] AppBarEdge NearestEdge(
    const QRect& window, const QRect& virtualScreen, const std::optional<MonitorArea>& monitor);

struct HiddenPlacement
{
    QRect hidden; // where the window hides, only `frame` pixels inside the work area
    QRect floating; // the same place along the side, flush inside the work area
    int steps = 0; // stacking steps taken
};

inline constexpr int kMaxStackingSteps = 1000;

// Where a window hides at `side`: pushed across the side until `frame` pixels remain in
// the work area, kept inside the work area along it, and moved in `step`s along the side
// until it overlaps none of `obstacles` (other bars hidden at that side), at most
// kMaxStackingSteps times.
[[nodiscard]] HiddenPlacement PlaceAtSide(AppBarEdge side, const QRect& window, const QRect& workArea, int frame,
    int step, const std::vector<QRect>& obstacles);

// The rectangle a hidden window slides back from: the floating size, with the edge that
// is visible kept in place (the right edge at the left side, the bottom edge at the top
// side, otherwise the top-left corner).
[[nodiscard]] QRect RevealStart(AppBarEdge side, const QRect& window, const QSize& floatingSize);

// The window's top-left during a slide at animated value `value` (0 to 1), each offset
// truncated toward zero.
[[nodiscard]] QPoint SlidePosition(const QPoint& start, const QPoint& target, double value);

// The floating rectangle during a drag: its point `grab` (window coordinates, where the
// button went down) follows the cursor. When the cursor would then lie outside the
// rectangle (its size changed meanwhile), the rectangle is centred on the cursor
// horizontally with `captionMiddle` (a window y) at the cursor.
[[nodiscard]] QRect DraggedRect(const QRect& floating, const QPoint& grab, const QPoint& cursor, int captionMiddle);

} // namespace appbar
