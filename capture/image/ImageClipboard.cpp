#include "capture/image/ImageClipboard.h"

#include "capture/image/ImageEncoders.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QThread>

namespace capture {
namespace {

QByteArray encodeSvg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(image.size());
    generator.setViewBox(QRect(QPoint(0, 0), image.size()));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    painter.drawImage(0, 0, image);
    painter.end();
    return bytes;
}

} // namespace

ClipboardPayload makeClipboardPayload(const QImage& image, const ClipboardFormats& formats, QRgb background)
{
    ClipboardPayload payload;
    if (image.isNull())
        return payload;
    const bool isArgb = image.format() == QImage::Format_ARGB32;
    const bool withAlpha = isArgb && (formats.dib || formats.dibv5);
    if (formats.bitmap || withAlpha) {
        const QImage flat = withAlpha ? QImage() : flattenOver(image, background);
        const QByteArray png = encodePng(withAlpha ? image : flat);
        const BmpKind kind = !withAlpha ? BmpKind::Rgb24 : formats.dibv5 ? BmpKind::Argb32V5 : BmpKind::Argb32;
        const QByteArray bmp = encodeBmp(withAlpha ? image : flat, kind);
        if (!png.isEmpty())
            payload.append({ QStringLiteral("image/png"), png });
        if (!bmp.isEmpty())
            payload.append({ QStringLiteral("image/bmp"), bmp });
    }
    if (formats.metafile) {
        const QByteArray svg = encodeSvg(image);
        if (!svg.isEmpty())
            payload.append({ QStringLiteral("image/svg+xml"), svg });
    }
    return payload;
}

bool putOnClipboard(const ClipboardPayload& payload)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (payload.isEmpty() || !clipboard)
        return false;
    auto* mime = new QMimeData;
    for (const auto& [type, bytes] : payload)
        mime->setData(type, bytes);
    clipboard->setMimeData(mime); // the clipboard owns it
    return true;
}

} // namespace capture
