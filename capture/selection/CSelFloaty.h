#pragma once

#include "capture/selection/CGrabTrackerObj.h"

#include <QImage>
#include <QSize>
#include <QString>

// The overlay's floating panel: Apply, Reset and Cancel buttons above the point of the
// last release, fading as the mouse moves away. Owned by the overlay; UI thread only.
class CSelFloaty : public CGrabTrackerObj
{
public:
    static constexpr int kButtonCount = 3; // 0 Apply, 1 Reset, 2 Cancel

    // `strip` holds the three icons side by side; `cursorHeight` in device pixels.
    CSelFloaty(capture::TrackerHost& owner, int smallIconWidth, int cursorHeight, const QImage& strip);

    // The icon strip's resource for a small-icon width: 238, 239 or 240.
    [[nodiscard]] static int StripResource(int smallIconWidth);
    // The panel's opacity with the mouse `distance` pixels away from it.
    [[nodiscard]] static double FadeOpacity(int distance, int cursorHeight);
    // The panel's place for a release at `point` inside `area`.
    [[nodiscard]] static capture::TrackRect PlacementFor(
        QPoint point, QSize panel, int cursorHeight, const capture::TrackRect& area);

    [[nodiscard]] int GetHandleCount() const override { return 0; }

    [[nodiscard]] int IconSize() const { return m_iconSize; }
    [[nodiscard]] int Margin() const { return m_iconSize / 4; }
    [[nodiscard]] int CellSize() const { return m_iconSize + 2 * Margin(); }
    [[nodiscard]] QSize PanelSize() const;
    // Button i's cell; both bounds inside.
    [[nodiscard]] capture::TrackRect ButtonRect(int button) const;
    // The button under the point, or -1.
    [[nodiscard]] int ButtonAt(QPoint point) const;

    // Moves the panel above `point` (below when there is no room) and redraws it.
    void Place(QPoint point);
    void UpdateHover(QPoint point);
    // True when the point lies inside the panel; `command` is then the command to
    // post (a point between buttons resets).
    bool OnClick(QPoint point, int& command) const;
    // The tip of the button under the point; false and both empty on no button.
    bool GetButtonToolTip(QPoint point, QString& text, QString& description) const;
    void DrawPanel(QPainter& painter) const;

    [[nodiscard]] int GetPressed() const { return m_pressed; }
    [[nodiscard]] int GetHot() const { return m_hot; }
    [[nodiscard]] double GetOpacity() const { return m_opacity; }
    // Redraws when it changes.
    void SetPressed(int button);

private:
    void RedrawIfVisible();

    QImage m_strip;
    int m_iconSize;
    int m_cursorHeight;
    int m_pressed = -1;
    int m_hot = -1;
    double m_opacity = 1.0;
};
