#include "capture/ImageClipboard.h"

#include "capture/ImageEncoders.h"
#include "platform/Archive.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QThread>

namespace capture {
namespace {

constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kV5HeaderSize = 124;
constexpr quint32 kFileHeaderSize = 14;
constexpr quint32 kBiRgb = 0;
constexpr quint32 kBiBitfields = 3;
constexpr quint32 kWindowsColourSpace = 0x57696E20; // 'Win '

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

QByteArray encodeBmp32(const QImage& argb, bool v5Header)
{
    const quint32 headerSize = v5Header ? kV5HeaderSize : kInfoHeaderSize;
    const quint32 rowSize = quint32(argb.width()) * 4;
    const quint32 imageSize = rowSize * quint32(argb.height());
    QByteArray bytes;
    bytes.reserve(qsizetype(kFileHeaderSize + headerSize + imageSize));
    platform::Archive out(&bytes, platform::Archive::Mode::Store);
    out << quint16(0x4D42) << quint32(kFileHeaderSize + headerSize + imageSize) << quint32(0)
        << quint32(kFileHeaderSize + headerSize);
    out << headerSize << qint32(argb.width()) << qint32(argb.height()) << quint16(1) << quint16(32)
        << (v5Header ? kBiBitfields : kBiRgb) << imageSize << quint32(0) << quint32(0) << quint32(0) << quint32(0);
    if (v5Header) {
        out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000)
            << kWindowsColourSpace;
        bytes.append(QByteArray(36 + 12 + 16, '\0')); // end points, gamma, intent and profile
    }
    // ARGB32 rows are already blue, green, red, alpha; a DIB stores them bottom-up.
    for (int y = argb.height() - 1; y >= 0; --y)
        bytes.append(reinterpret_cast<const char*>(argb.constScanLine(y)), qsizetype(rowSize));
    return bytes;
}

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
        const QByteArray bmp = withAlpha ? encodeBmp32(image, formats.dibv5) : encodeBmp(flat);
        if (!png.isEmpty())
            payload.append({QStringLiteral("image/png"), png});
        if (!bmp.isEmpty())
            payload.append({QStringLiteral("image/bmp"), bmp});
    }
    if (formats.metafile) {
        const QByteArray svg = encodeSvg(image);
        if (!svg.isEmpty())
            payload.append({QStringLiteral("image/svg+xml"), svg});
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
