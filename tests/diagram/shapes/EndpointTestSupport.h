#pragma once

#include "diagram/core/CGraphicsContext.h"
#include "diagram/shapes/CDEndpoint.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include "platform/gdi/GdiDc.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>
#include <QPaintDevice>
#include <QPen>

namespace shapestest {

using testsupport::kDotsPerMeterAt96Dpi;

// The pen a shape hands its decorations: solid, flat caps, miter joins.
inline QPen DecorationPen(QColor color, int width = 1)
{
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Draws the endpoint on the device through a graphics context in text mode.
inline void DrawOn(QPaintDevice* device, const CDEndpoint& endpoint, const QPen& pen)
{
    platform::gdi::GdiDc dc(device);
    Common::CGraphicsContext context(&dc);
    GdiPlusGraphics graphics(&context);
    endpoint.Draw(graphics, pen);
}

inline QImage MakeImage96Dpi(int width, int height, QColor fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(fill);
    return image;
}

} // namespace shapestest
