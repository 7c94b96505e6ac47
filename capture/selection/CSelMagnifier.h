#pragma once

#include "capture/selection/CGrabTrackerObj.h"

#include <QFont>
#include <QSize>
#include <QString>

// The overlay's round lens: the frozen screen round the cursor enlarged, with a cross
// and a label strip showing the position or the selection's size. Owned by the
// overlay; UI thread only.
class CSelMagnifier : public CGrabTrackerObj
{
public:
    // Sizes in device pixels, measured by the overlay.
    struct Metrics
    {
        int lensWidth = 0;     // an eighth of the smaller side of the primary screen
        int textHeight = 0;    // of the label font
        int textDescent = 0;
        QPoint cursorOffset;   // half the cursor's width and height
        QFont font;            // the label font, sized in device pixels
    };

    CSelMagnifier(capture::TrackerHost& owner, int smallIconWidth, const Metrics& metrics);

    [[nodiscard]] int GetHandleCount() const override { return 0; }

    // The lens's place for the mouse at `point`: beside the cursor where it fits on the
    // screen, away from `avoid` (the rectangle being drawn, or empty) where it can.
    [[nodiscard]] static capture::TrackRect ChoosePlacement(QPoint point, QSize lens, QPoint cursorOffset,
        const capture::TrackRect& screen, const capture::TrackRect& avoid);
    // "Size: w x h" of the first non-empty of the tracker, the client and the window
    // highlight, else "Pos: x, y" of the cursor.
    [[nodiscard]] static QString LabelText(const capture::TrackRect* tracker, const capture::TrackRect& client,
        const capture::TrackRect& window, QPoint cursor);

    [[nodiscard]] QSize LensSize() const;
    [[nodiscard]] int LabelHeight() const { return m_metrics.textHeight + 2 * m_metrics.textDescent; }
    [[nodiscard]] bool IsLabelOnTop() const { return m_labelOnTop; }

    // Moves the lens beside `point` and redraws it.
    void Place(QPoint point, const capture::TrackRect& avoid);
    // `frozen` starts at the virtual screen's corner; the painter works in screen
    // coordinates.
    void DrawLens(QPainter& painter, const QImage& frozen, QPoint cursor, int zoom, const QString& label) const;

private:
    Metrics m_metrics;
    bool m_labelOnTop = false;
};
