#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

namespace capture {

// Which clipboard formats the caller wants; the capture settings decide them.
struct ClipboardFormats
{
    bool metafile = false; // a vector picture: image/svg+xml
    bool bitmap = false; // the picture drawn over `background`
    bool dib = false; // 32-bit with alpha, 40-byte header
    bool dibv5 = false; // 32-bit with alpha, 124-byte header with an alpha mask
};

// A picture offered on the clipboard. Its bytes are made only when a program asks for
// one of its types, so a capture that is copied and never pasted costs no encoding.
// image/png and image/bmp, and image/svg+xml for the metafile. With dib or dibv5 (only
// for an ARGB32 image) both carry the alpha channel; otherwise they hold the picture
// over `background`. Made on any thread; the image is shared, not copied.
class ClipboardPicture
{
public:
    ClipboardPicture(QImage image, const ClipboardFormats& formats, QRgb background);

    // The types offered, best first; empty when nothing can be offered.
    [[nodiscard]] QStringList types() const;
    [[nodiscard]] bool isEmpty() const { return types().isEmpty(); }
    // The bytes of one offered type; empty for a type not offered.
    [[nodiscard]] QByteArray data(const QString& type) const;

private:
    [[nodiscard]] bool keepsAlpha() const;

    QImage m_image;
    ClipboardFormats m_formats;
    QRgb m_background;
};

// Replaces the clipboard's contents. UI thread only; false for an empty picture.
bool putOnClipboard(const ClipboardPicture& picture);

} // namespace capture
