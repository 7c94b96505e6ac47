#pragma once

#include <QColor>
#include <QImage>

namespace testsupport {

// 3780 dots per metre is 96.01 dpi, which Qt rounds to 96: a picture that draws as the
// reference screen does.
constexpr int kDotsPerMeterAt96Dpi = 3780;

inline QImage ImageAt96Dpi(int width, int height, QColor fill = Qt::white,
                           QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(fill);
    return image;
}

} // namespace testsupport
