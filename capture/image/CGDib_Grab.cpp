#include "capture/image/CGDib.h"

#include "capture/CMonitors.h"
#include "platform/x11/RootGrab.h"

#include <QPainter>

#include <optional>

namespace Common {

QImage CaptureScreenBitmap(const QRect& rect, bool drawCursor, const platform::CursorImage* cursor)
{
    const QRect wanted = rect.normalized();
    if (wanted.isEmpty())
        return {};

    std::optional<platform::CursorImage> placed;
    if (drawCursor) {
        placed = platform::x11::currentCursor();
        if (placed && cursor) {
            placed->image = cursor->image;
            placed->hotSpot = cursor->hotSpot;
        }
    }

    const QRect clipped = wanted.intersected(GetVirtualScreenRect());
    if (clipped.isEmpty())
        return {};
    platform::x11::RootGrabResult grabbed = platform::x11::grabRoot(clipped);
    if (grabbed.image.isNull())
        return {};

    if (placed && !placed->image.isNull()) {
        const QPoint corner = placed->position - placed->hotSpot;
        if (clipped.contains(corner)) {
            QPainter graphics(&grabbed.image);
            graphics.setCompositionMode(QPainter::CompositionMode_SourceOver);
            graphics.drawImage(corner - clipped.topLeft(), placed->image);
        }
    }
    return grabbed.image;
}

bool CGDib::GrabScreen(
    const QRect& rect, QImage::Format format, bool drawCursor, const platform::CursorImage* cursor)
{
    const QImage bitmap = CaptureScreenBitmap(rect, drawCursor, cursor);
    return !bitmap.isNull() && FromHBITMAP(bitmap, format);
}

} // namespace Common
