#include "details/editors/PrintPlacement.h"

#include "capture/printing/CDMeasure.h"

#include <algorithm>
#include <cmath>

QRect PlaceCaptureOnPage(const PrintPlacement& placement, const QRect& printable)
{
    const int width = placement.paper.width() - placement.margins.left() - placement.margins.right();
    const int height = placement.paper.height() - placement.margins.top() - placement.margins.bottom();
    if (width <= 0 || height <= 0 || printable.isEmpty())
        return {};
    float x = float(width);
    float y = float(height);
    ConvertMapModeUnits(placement.thousandthsOfInch ? MM_HIENGLISH : MM_HIMETRIC, MM_TEXT, x, y);
    const double pageWidth = std::round(double(x));
    const double pageHeight = std::round(double(y));
    if (pageWidth <= 0 || pageHeight <= 0)
        return {};
    const double u = placement.sample.width() / pageWidth * printable.width();
    const double v = placement.sample.height() / pageHeight * printable.height();

    int w = 0;
    int h = 0;
    if (placement.fitToPage) {
        const int whole = int(u);
        const int high = int(v);
        if (whole <= 0 || high <= 0)
            return {};
        const double scale = std::min({ double(printable.width()) / whole, double(printable.height()) / high, 1.0 });
        w = int(std::round(scale * whole));
        h = int(std::round(scale * high));
    } else if (placement.percent == 100) {
        w = int(u);
        h = int(v);
    } else {
        w = int(u * placement.percent / 100);
        h = int(v * placement.percent / 100);
    }
    QRect rect(printable.topLeft(), QSize(w, h));
    if (placement.hCenter && w < printable.width())
        rect.moveLeft(printable.left() + (printable.width() - w) / 2);
    if (placement.vCenter && h < printable.height())
        rect.moveTop(printable.top() + (printable.height() - h) / 2);
    return rect.isEmpty() ? QRect() : rect;
}
