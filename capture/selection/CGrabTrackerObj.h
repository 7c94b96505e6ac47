#pragma once

#include "capture/selection/TrackRect.h"

#include <QPoint>
#include <Qt>

class QImage;
class QPainter;

namespace capture {

// What a drawn object of the selection overlay needs of the window it lives in: the
// virtual screen it is kept inside, and repainting of screen rectangles. The overlay
// implements it; tests use a recording fake. UI thread only.
class TrackerHost
{
public:
    virtual ~TrackerHost() = default;
    [[nodiscard]] virtual TrackRect VirtualScreen() const = 0;
    // Repaints the rectangle with the next paint.
    virtual void InvalidateScreenRect(const TrackRect& rect) = 0;
    // Repaints the rectangle now.
    virtual void RedrawScreenRect(const TrackRect& rect) = 0;
};

} // namespace capture

// The selection rectangle of the overlay with its eight handles, and the base of the
// magnifier and the floating panel. Screen coordinates; owned by the overlay, UI thread.
class CGrabTrackerObj
{
public:
    CGrabTrackerObj(capture::TrackerHost& owner, int smallIconWidth);
    virtual ~CGrabTrackerObj() = default;
    CGrabTrackerObj(const CGrabTrackerObj&) = delete;
    CGrabTrackerObj& operator=(const CGrabTrackerObj&) = delete;

    // 3 for a small-icon width of 16, 4 for 20, 5 for any other.
    [[nodiscard]] static int HandleRadius(int smallIconWidth);

    [[nodiscard]] virtual int GetHandleCount() const { return 8; }
    // Handles 1..8 clockwise from the top-left corner, on the normalised rectangle.
    [[nodiscard]] virtual QPoint GetHandlePoint(int handle) const;
    // Where a press takes the handle, both bounds inside.
    [[nodiscard]] virtual capture::TrackRect GetHandleRect(int handle) const;
    [[nodiscard]] virtual Qt::CursorShape GetHandleCursor(int handle) const;
    // Shows the frozen screen undimmed inside the rectangle, with its border and
    // handles; the painter works in screen coordinates, `frozen` starts at the virtual
    // screen's corner.
    virtual void Draw(QPainter& painter, const QImage& frozen) const;
    // Clamps into the virtual screen and repaints the old and the new place; false
    // when nothing changed.
    virtual bool SetTrackRect(const capture::TrackRect& rect);

    // Normalises the stored rectangle; the first handle under the point, or 0.
    int HitTest(QPoint point);
    [[nodiscard]] bool Intersects(const capture::TrackRect& rect) const;
    void Redraw();
    [[nodiscard]] capture::TrackRect ClampToScreen(const capture::TrackRect& rect) const;

    [[nodiscard]] const capture::TrackRect& GetRect() const { return m_rect; }
    [[nodiscard]] int GetRadius() const { return m_radius; }
    [[nodiscard]] bool IsVisible() const { return m_visible; }
    // Redraws when the visibility changes.
    void SetVisible(bool visible);

protected:
    capture::TrackerHost& m_owner;
    capture::TrackRect m_rect;
    int m_radius;
    bool m_visible = true;
};
