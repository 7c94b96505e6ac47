#include "diagram/view/LargeCheckerBoard.h"

#include <QImage>

QBrush LargeCheckerBoardBrush()
{
    static const QImage tile = [] {
        constexpr int kSquare = 4;
        QImage image(2 * kSquare, 2 * kSquare, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, (x / kSquare + y / kSquare) % 2 == 0 ? 0xFFCCCCCC : 0xFFFFFFFF);
        }
        return image;
    }();
    return QBrush(tile);
}
