#pragma once

#include "capture/selection/CGrabTrackerObj.h"
#include "capture/selection/CSelFloaty.h"
#include "capture/selection/CSelMagnifier.h"
#include "capture/selection/TrackRect.h"

#include <QImage>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace capture {

// One window that window mode can pick: its frame and its client area on the screen.
struct WindowEntry
{
    quint32 processId = 0;
    quintptr window = 0;
    TrackRect frame;
    TrackRect client;
};

enum class SelectionMode { Rectangle = 0, Window = 1 };
enum class DragMode { None = 0, Move = 2, Resize = 3 };

// Sizes of the overlay's drawn objects, in device pixels.
struct SelectionMetrics
{
    int smallIconWidth = 16;
    int cursorHeight = 32;
    CSelMagnifier::Metrics magnifier;
    QImage panelStrip;
};

// What a double click asks for.
struct DoubleClickAction
{
    int command = 0;    // a panel button's command to post, or 0
    bool apply = false; // apply at the cursor
};

// The selection overlay's state and rules, without the window: the tracker, the drag,
// the window highlights, the magnifier and the panel, driven by screen positions.
// The overlay forwards its mouse events here and draws through Paint. UI thread only.
class AreaSelection
{
public:
    AreaSelection(TrackerHost& host, const SelectionMetrics& metrics);

    // The overlay opened with the mouse at `cursor`. An initial rectangle becomes the
    // tracker; without one, rectangle mode takes `recent` clipped to the screen (an
    // empty tracker when nothing is left) and window mode starts without a tracker.
    void Open(SelectionMode mode, QPoint cursor, std::vector<WindowEntry> windows,
        const std::optional<TrackRect>& initial, const TrackRect& recent);

    void OnLButtonDown(QPoint point);
    void OnMouseMove(QPoint point);
    // The command of a panel button released on, or 0.
    int OnLButtonUp(QPoint point);
    [[nodiscard]] DoubleClickAction OnLButtonDblClk(QPoint point) const;
    [[nodiscard]] Qt::CursorShape CursorAt(QPoint point, bool menuOpen);

    // Makes the highlight under `point` (or any highlight, when not at the point) the
    // tracker, unless the tracker already has a size.
    void AdoptHighlight(QPoint point, bool atPoint);
    // Apply's rectangle: the highlight adopted, then the tracker normalised; empty when
    // there is nothing to apply.
    [[nodiscard]] TrackRect SelectionForApply(QPoint cursor, bool atCursor);
    void Reset();

    // The context menu opened or closed.
    void HideCompanions();
    void ShowCompanions(QPoint cursor);

    // Everything above the dimmed screen: the tracker or a highlight, the lens and the
    // panel. The painter works in screen coordinates.
    void Paint(QPainter& painter, const QImage& frozen, QPoint cursor, int zoom) const;

    [[nodiscard]] SelectionMode Mode() const { return m_mode; }
    [[nodiscard]] CGrabTrackerObj* Tracker() const { return m_tracker.get(); }
    [[nodiscard]] DragMode GetDragMode() const { return m_dragMode; }
    [[nodiscard]] int ActiveHandle() const { return m_activeHandle; }
    [[nodiscard]] QPoint LastMousePosition() const { return m_lastMouse; }
    [[nodiscard]] const TrackRect& ClientHighlight() const { return m_clientHighlight; }
    [[nodiscard]] const TrackRect& WindowHighlight() const { return m_windowHighlight; }
    [[nodiscard]] CSelMagnifier& Magnifier() { return m_magnifier; }
    [[nodiscard]] CSelFloaty& Floaty() { return m_floaty; }
    // The panel is drawn, and takes part in clicks, only while visible with a tracker.
    [[nodiscard]] bool IsPanelShown() const { return m_tracker && m_floaty.IsVisible(); }

private:
    void SetTracker(const TrackRect& rect);
    void SetHighlights(const TrackRect& client, const TrackRect& window);
    void PlaceMagnifier(QPoint point);
    void PlaceFloaty(QPoint point);
    [[nodiscard]] bool TrackerHasSize() const;

    TrackerHost& m_host;
    SelectionMetrics m_metrics;
    SelectionMode m_mode = SelectionMode::Rectangle;
    std::unique_ptr<CGrabTrackerObj> m_tracker;
    CGrabTrackerObj* m_dragged = nullptr;
    DragMode m_dragMode = DragMode::None;
    int m_activeHandle = 0;
    QPoint m_lastMouse;
    TrackRect m_clientHighlight;
    TrackRect m_windowHighlight;
    std::vector<WindowEntry> m_windows; // front to back
    CSelMagnifier m_magnifier;
    CSelFloaty m_floaty;
};

} // namespace capture
