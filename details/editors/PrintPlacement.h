#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a capture lands on the print-setup dialog's sample page.
struct PrintPlacement
{
    QSize paper; // page units
    QMargins margins; // page units
    bool thousandthsOfInch = true; // else hundredths of a millimetre
    QSize sample { 1024, 768 }; // the capture's size in pixels
    bool fitToPage = true;
    int percent = 100;
    bool hCenter = true;
    bool vCenter = true;
};

// The capture's rectangle inside `printable`, the printable area of the sample page in
// pixels: the picture at its own size on a page of the printable size (at the screen's
// resolution) scaled into it, fitted (never enlarged) or scaled by the percent, then
// centred as asked. Empty when nothing is to be drawn.
[[nodiscard]] QRect PlaceCaptureOnPage(const PrintPlacement& placement, const QRect& printable);
