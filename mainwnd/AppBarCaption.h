#pragma once

#include "mainwnd/CAppCaptionBtn.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The caption's geometry and hit test, as plain functions over its metrics, so they run
// without a display. All rectangles are in window coordinates.
namespace appbar {

struct CaptionMetrics
{
    int frameX = 0; // frame thickness left and right
    int frameY = 0; // frame thickness top and bottom
    int captionHeight = 0; // the caption bar's height
    int smallIcon = 16; // the system-menu icon's side
    int cursorSize = 32; // a corner grip is half of it in each direction
    int buttonSize = 0; // the theme's caption-button side
};

// The caption bar: inside the frame, along the top.
[[nodiscard]] QRect CaptionRect(const QSize& window, const CaptionMetrics& metrics);
// The client area: inside the frame, below the caption.
[[nodiscard]] QRect ClientRect(const QSize& window, const CaptionMetrics& metrics);
// The system-menu icon's part of the caption bar: the small icon plus 2 pixels.
[[nodiscard]] QRect SystemMenuRect(const QSize& window, const CaptionMetrics& metrics);

// Lays the buttons out from the caption's right edge leftwards, each square with the
// theme's size (at most the caption height less 2) and vertically centred.
void LayoutCaptionButtons(std::vector<CAppCaptionBtn>& buttons, const QSize& window, const CaptionMetrics& metrics);

// The hit code at `point`: HTNOWHERE outside the window, HTCLIENT in the client area,
// a caption button's own code on it, HTSYSMENU on the icon, HTCAPTION on the rest of the
// caption (HTCLIENT when `captionIsCaption` is false), the frame's sides and corners
// on the frame.
[[nodiscard]] int HitTest(const QPoint& point, const QSize& window, const CaptionMetrics& metrics,
    const std::vector<CAppCaptionBtn>& buttons, bool captionIsCaption);

// A caption tooltip as the tooltip's fixed 80-character buffer holds it.
[[nodiscard]] QString CaptionTipText(const QString& text);

} // namespace appbar
