#include "details/editors/EditorPainting.h"

#include <QPainter>

namespace {

constexpr int kCheckerSide = 4;
constexpr QRgb kCheckerGrey = qRgb(204, 204, 204);

} // namespace

void FillTransparencyGrid(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, Qt::white);
    // The squares are laid out from the device origin, as a hatch brush is.
    for (int y = rect.top() - rect.top() % (2 * kCheckerSide); y <= rect.bottom(); y += kCheckerSide) {
        const int row = (y / kCheckerSide) & 1;
        for (int x = rect.left() - rect.left() % (2 * kCheckerSide) + row * kCheckerSide; x <= rect.right();
             x += 2 * kCheckerSide)
            painter.fillRect(QRect(x, y, kCheckerSide, kCheckerSide) & rect, kCheckerGrey);
    }
}
