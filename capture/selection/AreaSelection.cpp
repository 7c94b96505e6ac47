#include "capture/selection/AreaSelection.h"

#include <QPainter>

namespace capture {

namespace {

// Highlights repaint with this margin, so their outline goes with them.
constexpr int kHighlightMargin = 4;
constexpr int kHighlightOutline = 2;
const QColor kHighlightRed(255, 0, 0);

} // namespace

AreaSelection::AreaSelection(TrackerHost& host, const SelectionMetrics& metrics)
    : m_host(host)
    , m_metrics(metrics)
    , m_magnifier(host, metrics.smallIconWidth, metrics.magnifier)
    , m_floaty(host, metrics.smallIconWidth, metrics.cursorHeight, metrics.panelStrip)
{
}

void AreaSelection::Open(SelectionMode mode, QPoint cursor, std::vector<WindowEntry> windows,
    const std::optional<TrackRect>& initial, const TrackRect& recent)
{
    m_mode = mode;
    m_lastMouse = cursor;
    m_activeHandle = 0;
    PlaceMagnifier(cursor);
    PlaceFloaty(cursor);
    SetHighlights({}, {});
    m_windows = std::move(windows);

    if (initial) {
        SetTracker(initial->normalized());
    } else if (mode == SelectionMode::Rectangle) {
        const TrackRect screen = m_host.VirtualScreen();
        const TrackRect wanted = recent.normalized();
        TrackRect clipped { std::max(wanted.left, screen.left), std::max(wanted.top, screen.top),
            std::min(wanted.right, screen.right), std::min(wanted.bottom, screen.bottom) };
        SetTracker(clipped.isEmpty() ? TrackRect {} : clipped);
    }
}

void AreaSelection::SetTracker(const TrackRect& rect)
{
    if (!m_tracker) {
        m_tracker = std::make_unique<CGrabTrackerObj>(m_host, m_metrics.smallIconWidth);
        m_host.InvalidateScreenRect(rect.normalized());
    }
    m_tracker->SetTrackRect(rect);
}

bool AreaSelection::TrackerHasSize() const
{
    return m_tracker && m_tracker->GetRect().width() != 0 && m_tracker->GetRect().height() != 0;
}

void AreaSelection::SetHighlights(const TrackRect& client, const TrackRect& window)
{
    if (client != m_clientHighlight) {
        m_host.InvalidateScreenRect(m_clientHighlight.normalized().inflated(kHighlightMargin));
        m_host.InvalidateScreenRect(client.normalized().inflated(kHighlightMargin));
        m_clientHighlight = client;
    }
    if (window != m_windowHighlight) {
        m_host.InvalidateScreenRect(m_windowHighlight.normalized().inflated(kHighlightMargin));
        m_host.InvalidateScreenRect(window.normalized().inflated(kHighlightMargin));
        m_windowHighlight = window;
    }
}

void AreaSelection::PlaceMagnifier(QPoint point)
{
    const TrackRect avoid
        = m_dragged && m_dragMode == DragMode::Resize ? m_dragged->GetRect().normalized() : TrackRect {};
    m_magnifier.Place(point, avoid);
}

void AreaSelection::PlaceFloaty(QPoint point)
{
    m_floaty.Place(point);
}

void AreaSelection::OnLButtonDown(QPoint point)
{
    if (IsPanelShown()) {
        const int button = m_floaty.ButtonAt(point);
        if (button >= 0) {
            m_floaty.SetPressed(button);
            return;
        }
    }
    const int handle = m_tracker ? m_tracker->HitTest(point) : 0;
    if (handle != 0) {
        m_dragMode = DragMode::Resize;
        m_activeHandle = handle;
    } else if (m_tracker && m_tracker->GetRect().normalized().contains(point)) {
        m_dragMode = DragMode::Move;
        m_activeHandle = 0;
    } else {
        SetTracker({ point.x(), point.y(), point.x(), point.y() });
        m_dragMode = DragMode::Resize;
        m_activeHandle = 1;
    }
    m_dragged = m_tracker.get();
    m_lastMouse = point;
    m_floaty.SetVisible(false);
}

void AreaSelection::OnMouseMove(QPoint point)
{
    if (m_dragged) {
        TrackRect rect = m_dragged->GetRect();
        if (m_dragMode == DragMode::Move) {
            rect = rect.moved(point - m_lastMouse);
        } else if (m_dragMode == DragMode::Resize) {
            const int h = m_activeHandle;
            if (h == 1 || h == 7 || h == 8)
                rect.left = point.x();
            if (h == 3 || h == 4 || h == 5)
                rect.right = point.x();
            if (h == 1 || h == 2 || h == 3)
                rect.top = point.y();
            if (h == 5 || h == 6 || h == 7)
                rect.bottom = point.y();
        }
        m_dragged->SetTrackRect(rect);
    }
    m_lastMouse = point;

    if (m_mode == SelectionMode::Window && !TrackerHasSize()) {
        TrackRect client;
        TrackRect window;
        for (const WindowEntry& entry : m_windows) {
            if (entry.client.contains(point)) {
                client = entry.client;
                break;
            }
            if (entry.frame.contains(point)) {
                window = entry.frame;
                break;
            }
        }
        SetHighlights(client, window);
    }

    PlaceMagnifier(point);
    m_floaty.UpdateHover(point);
}

int AreaSelection::OnLButtonUp(QPoint point)
{
    if (m_floaty.GetPressed() >= 0) {
        int command = 0;
        if (!m_floaty.OnClick(point, command))
            command = 0;
        m_floaty.SetPressed(-1);
        return command;
    }
    CGrabTrackerObj* dragged = m_dragged;
    m_dragMode = DragMode::None;
    m_activeHandle = 0;
    m_dragged = nullptr;
    if (dragged)
        dragged->Redraw();
    AdoptHighlight(point, true);

    PlaceMagnifier(m_lastMouse);
    m_floaty.SetVisible(true);
    PlaceFloaty(m_lastMouse);
    m_floaty.UpdateHover(m_lastMouse);
    return 0;
}

DoubleClickAction AreaSelection::OnLButtonDblClk(QPoint point) const
{
    int command = 0;
    if (IsPanelShown() && m_floaty.OnClick(point, command))
        return { command, false };
    if (m_tracker && m_tracker->GetRect().normalized().contains(point))
        return { 0, true };
    return {};
}

Qt::CursorShape AreaSelection::CursorAt(QPoint point, bool menuOpen)
{
    if (menuOpen)
        return Qt::ArrowCursor;
    if (IsPanelShown() && m_floaty.GetRect().normalized().contains(point))
        return Qt::PointingHandCursor;
    if (m_dragged && m_dragMode == DragMode::Resize)
        return m_dragged->GetHandleCursor(m_activeHandle);
    if (!m_tracker)
        return Qt::CrossCursor;
    if (m_dragMode == DragMode::None) {
        if (const int handle = m_tracker->HitTest(point))
            return m_tracker->GetHandleCursor(handle);
    }
    if (m_tracker->GetRect().normalized().contains(point))
        return Qt::SizeAllCursor;
    return Qt::CrossCursor;
}

void AreaSelection::AdoptHighlight(QPoint point, bool atPoint)
{
    if (TrackerHasSize())
        return;
    TrackRect* chosen = nullptr;
    if (atPoint) {
        if (m_clientHighlight.normalized().contains(point))
            chosen = &m_clientHighlight;
        else if (m_windowHighlight.normalized().contains(point))
            chosen = &m_windowHighlight;
    } else {
        if (!m_clientHighlight.normalized().isEmpty())
            chosen = &m_clientHighlight;
        else if (!m_windowHighlight.normalized().isEmpty())
            chosen = &m_windowHighlight;
    }
    if (!chosen)
        return;
    const TrackRect highlight = *chosen;
    if (m_tracker)
        m_host.InvalidateScreenRect(m_tracker->GetRect().normalized());
    SetTracker(highlight);
    m_host.InvalidateScreenRect(highlight.normalized());
    m_host.InvalidateScreenRect(highlight.normalized().inflated(kHighlightMargin));
    *chosen = {};
}

TrackRect AreaSelection::SelectionForApply(QPoint cursor, bool atCursor)
{
    AdoptHighlight(cursor, atCursor);
    return m_tracker ? m_tracker->GetRect().normalized() : TrackRect {};
}

void AreaSelection::Reset()
{
    m_dragged = nullptr;
    m_dragMode = DragMode::None;
    m_activeHandle = 0;
    m_tracker.reset();
    m_host.InvalidateScreenRect(m_host.VirtualScreen());
}

void AreaSelection::HideCompanions()
{
    m_magnifier.SetVisible(false);
    m_floaty.SetVisible(false);
}

void AreaSelection::ShowCompanions(QPoint cursor)
{
    m_magnifier.Place(cursor, {});
    m_magnifier.SetVisible(true);
    m_floaty.Place(cursor);
    m_floaty.SetVisible(true);
}

void AreaSelection::Paint(QPainter& painter, const QImage& frozen, QPoint cursor, int zoom) const
{
    if (m_tracker)
        m_tracker->Draw(painter, frozen);
    if (!TrackerHasSize()) {
        const TrackRect highlight = !m_clientHighlight.normalized().isEmpty() ? m_clientHighlight.normalized()
                                                                              : m_windowHighlight.normalized();
        if (!highlight.isEmpty()) {
            const TrackRect screen = m_host.VirtualScreen();
            const QRect area(highlight.left, highlight.top, highlight.width(), highlight.height());
            painter.save();
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(area.topLeft(), frozen, area.translated(-screen.left, -screen.top));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // A 2-pixel outline on the highlight's outermost pixels.
            const int t = kHighlightOutline;
            painter.fillRect(QRect(area.left(), area.top(), area.width(), t), kHighlightRed);
            painter.fillRect(QRect(area.left(), area.bottom() - t + 1, area.width(), t), kHighlightRed);
            painter.fillRect(QRect(area.left(), area.top(), t, area.height()), kHighlightRed);
            painter.fillRect(QRect(area.right() - t + 1, area.top(), t, area.height()), kHighlightRed);
            painter.restore();
        }
    }
    if (m_magnifier.IsVisible()) {
        const TrackRect* tracker = m_tracker ? &m_tracker->GetRect() : nullptr;
        m_magnifier.DrawLens(painter, frozen, cursor, zoom,
            CSelMagnifier::LabelText(tracker, m_clientHighlight, m_windowHighlight, cursor));
    }
    if (IsPanelShown())
        m_floaty.DrawPanel(painter);
}

} // namespace capture
