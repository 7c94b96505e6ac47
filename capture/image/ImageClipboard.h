#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

#include <utility>

namespace capture {

// Which clipboard formats the caller wants; the capture settings decide them.
struct ClipboardFormats
{
    bool metafile = false; // a vector picture: image/svg+xml
    bool bitmap = false; // the picture drawn over `background`
    bool dib = false; // 32-bit with alpha, 40-byte header
    bool dibv5 = false; // 32-bit with alpha, 124-byte header with an alpha mask
};

// The data a capture puts on the clipboard, by MIME type. Built on any thread, then
// handed to putOnClipboard on the UI thread.
using ClipboardPayload = QList<std::pair<QString, QByteArray>>;

// image/png and image/bmp, and image/svg+xml for the metafile. With dib or dibv5
// (only for an ARGB32 image) both carry the alpha channel; otherwise they hold the
// picture over `background`. Empty when nothing can be offered.
[[nodiscard]] ClipboardPayload makeClipboardPayload(
    const QImage& image, const ClipboardFormats& formats, QRgb background);

// Replaces the clipboard's contents. UI thread only; false for an empty payload.
bool putOnClipboard(const ClipboardPayload& payload);

} // namespace capture
