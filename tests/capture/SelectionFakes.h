#pragma once

#include "capture/selection/AreaSelection.h"
#include "capture/selection/CGrabTrackerObj.h"

#include <QImage>

#include <vector>

namespace testsupport {

// Stands in for the overlay window: a fixed virtual screen, and every repaint asked
// for, in order.
class FakeTrackerHost : public capture::TrackerHost
{
public:
    explicit FakeTrackerHost(capture::TrackRect screen = { 0, 0, 1000, 800 })
        : m_screen(screen)
    {
    }
    [[nodiscard]] capture::TrackRect VirtualScreen() const override { return m_screen; }
    void InvalidateScreenRect(const capture::TrackRect& rect) override { m_invalidated.push_back(rect); }
    void RedrawScreenRect(const capture::TrackRect& rect) override { m_redrawn.push_back(rect); }

    capture::TrackRect m_screen;
    std::vector<capture::TrackRect> m_invalidated;
    std::vector<capture::TrackRect> m_redrawn;
};

// Sizes for the selection's objects: a lens of 100 x 120 (100 + 14 + 2 x 3), a cursor
// of 32, and a panel of 16-pixel icons (88 x 32).
inline capture::SelectionMetrics smallMetrics()
{
    capture::SelectionMetrics metrics;
    metrics.smallIconWidth = 16;
    metrics.cursorHeight = 32;
    metrics.magnifier.lensWidth = 100;
    metrics.magnifier.textHeight = 14;
    metrics.magnifier.textDescent = 3;
    metrics.magnifier.cursorOffset = QPoint(16, 16);
    metrics.panelStrip = QImage(48, 16, QImage::Format_ARGB32);
    metrics.panelStrip.fill(Qt::darkGreen);
    return metrics;
}

// A frozen screen whose pixel (x, y) is (x, y, 77), for sizes up to 256.
inline QImage gradientScreen(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 77));
    return image;
}

} // namespace testsupport

// Readable failures for rectangles.
namespace capture {
inline void PrintTo(const TrackRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
} // namespace capture
