#include "capture/selection/CGrabTrackerObj.h"

#include <QImage>
#include <QPainter>

using capture::TrackRect;

namespace {

// The repainted margin round a moved or redrawn object, so its handles go too.
constexpr int kRedrawMargin = 10;

const QColor kBorderRed(255, 0, 0);
const QColor kHandleFill(255, 164, 164);

} // namespace

CGrabTrackerObj::CGrabTrackerObj(capture::TrackerHost& owner, int smallIconWidth)
    : m_owner(owner)
    , m_radius(HandleRadius(smallIconWidth))
{
}

int CGrabTrackerObj::HandleRadius(int smallIconWidth)
{
    if (smallIconWidth == 16)
        return 3;
    if (smallIconWidth == 20)
        return 4;
    return 5;
}

QPoint CGrabTrackerObj::GetHandlePoint(int handle) const
{
    const TrackRect r = m_rect.normalized();
    const int middleX = r.left + (r.right - r.left) / 2;
    const int middleY = r.top + (r.bottom - r.top) / 2;
    switch (handle) {
    case 1: return { r.left, r.top };
    case 2: return { middleX, r.top };
    case 3: return { r.right, r.top };
    case 4: return { r.right, middleY };
    case 5: return { r.right, r.bottom };
    case 6: return { middleX, r.bottom };
    case 7: return { r.left, r.bottom };
    case 8: return { r.left, middleY };
    default: return {};
    }
}

TrackRect CGrabTrackerObj::GetHandleRect(int handle) const
{
    const QPoint centre = GetHandlePoint(handle);
    const TrackRect r = m_rect.normalized();
    int halfX = m_radius;
    int halfY = m_radius;
    if (handle == 2 || handle == 6)
        halfX = r.width() / 2 - m_radius;
    else if (handle == 4 || handle == 8)
        halfY = r.height() / 2 - m_radius;
    // Both bounds belong to the area, so the right and bottom edges are one further.
    return { centre.x() - halfX, centre.y() - halfY, centre.x() + halfX + 1, centre.y() + halfY + 1 };
}

Qt::CursorShape CGrabTrackerObj::GetHandleCursor(int handle) const
{
    switch (handle) {
    case 2:
    case 6: return Qt::SizeVerCursor;
    case 3:
    case 7: return Qt::SizeBDiagCursor;
    case 4:
    case 8: return Qt::SizeHorCursor;
    case 1:
    case 5: return Qt::SizeFDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

void CGrabTrackerObj::Draw(QPainter& painter, const QImage& frozen) const
{
    const TrackRect r = m_rect.normalized();
    if (r.isEmpty())
        return;
    const TrackRect screen = m_owner.VirtualScreen();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(r.left, r.top), frozen,
        QRect(r.left - screen.left, r.top - screen.top, r.width(), r.height()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The border lies on the rectangle's outermost pixels and stops short of every
    // handle, so the handles stay readable.
    const int gap = m_radius + 1;
    const int halfWidth = r.width() / 2;
    const int halfHeight = r.height() / 2;
    const double top = r.top + 0.5;
    const double bottom = r.bottom - 0.5;
    const double left = r.left + 0.5;
    const double right = r.right - 0.5;
    painter.setPen(QPen(kBorderRed, 1));
    auto horizontal = [&](double y) {
        painter.drawLine(QLineF(r.left + gap, y, r.left + halfWidth - gap, y));
        painter.drawLine(QLineF(r.left + halfWidth + gap, y, r.right - gap, y));
    };
    auto vertical = [&](double x) {
        painter.drawLine(QLineF(x, r.top + gap, x, r.top + halfHeight - gap));
        painter.drawLine(QLineF(x, r.top + halfHeight + gap, x, r.bottom - gap));
    };
    horizontal(top);
    horizontal(bottom);
    vertical(left);
    vertical(right);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(kHandleFill);
    for (int handle = 1; handle <= 8; ++handle) {
        const QPoint centre = GetHandlePoint(handle);
        const QRectF square(centre.x() - gap, centre.y() - gap, 2 * gap, 2 * gap);
        if (handle % 2 == 0)
            painter.drawRect(square);
        else
            painter.drawEllipse(square);
    }
    painter.restore();
}

bool CGrabTrackerObj::SetTrackRect(const TrackRect& rect)
{
    const TrackRect clamped = ClampToScreen(rect);
    if (clamped == m_rect)
        return false;
    m_owner.InvalidateScreenRect(
        m_rect.normalized().inflated(kRedrawMargin).united(clamped.normalized().inflated(kRedrawMargin)));
    m_rect = clamped;
    return true;
}

int CGrabTrackerObj::HitTest(QPoint point)
{
    m_rect = m_rect.normalized();
    for (int handle = 1; handle <= GetHandleCount(); ++handle) {
        const TrackRect area = GetHandleRect(handle);
        if (!area.isEmpty() && area.contains(point))
            return handle;
    }
    return 0;
}

bool CGrabTrackerObj::Intersects(const TrackRect& rect) const
{
    return m_rect.normalized().intersects(rect.normalized());
}

void CGrabTrackerObj::Redraw()
{
    m_owner.RedrawScreenRect(m_rect.normalized().inflated(kRedrawMargin));
}

TrackRect CGrabTrackerObj::ClampToScreen(const TrackRect& rect) const
{
    const TrackRect screen = m_owner.VirtualScreen();
    return { std::clamp(rect.left, screen.left, screen.right), std::clamp(rect.top, screen.top, screen.bottom),
        std::clamp(rect.right, screen.left, screen.right), std::clamp(rect.bottom, screen.top, screen.bottom) };
}

void CGrabTrackerObj::SetVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    Redraw();
}
