#include "capture/image/CGDib.h"

#include "capture/image/PngEncoder.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <zlib.h>

namespace Common {
namespace {

// A grab that is opaque already is shared, not copied.
QImage opaque(QImage image)
{
    if (!image.hasAlphaChannel())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (capture::isOpaque(image))
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    return image;
}

void PrepareGraphics(QPainter& graphics, int interpolation, bool ownSize)
{
    graphics.setRenderHint(QPainter::Antialiasing, true);
    graphics.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const bool nearest = interpolation == CGDib::InterpolationModeNearestNeighbor
        || (interpolation == CGDib::InterpolationModeInvalid && ownSize);
    graphics.setRenderHint(QPainter::SmoothPixmapTransform, !nearest);
}

} // namespace

CGDib::CGDib(const QImage& bitmap)
{
    FromHBITMAP(bitmap);
}

bool CGDib::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    QImage bitmap(width, height, QImage::Format_ARGB32);
    if (bitmap.isNull())
        return false;
    bitmap.fill(0);
    m_bitmap = std::move(bitmap);
    return true;
}

void CGDib::Clear()
{
    m_bitmap = QImage();
}

bool CGDib::LoadFromResource(const QString& resourcePath)
{
    QImageReader reader(resourcePath);
    QImage bitmap = reader.read();
    if (bitmap.isNull())
        return false;
    bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (bitmap.isNull())
        return false;
    m_bitmap = std::move(bitmap);
    return true;
}

bool CGDib::LoadSampleImage()
{
    // Resources live at ":/<type>/<id>.<type's extension>"; the types are tried in this order.
    const std::pair<const char*, const char*> types[] = { { "bitmap", "bmp" }, { "gif", "gif" }, { "jpg", "jpg" },
        { "png", "png" } };
    for (const auto& [type, extension] : types) {
        const QString path = QStringLiteral(":/%1/411.%2").arg(QLatin1String(type), QLatin1String(extension));
        if (QFile::exists(path))
            return LoadFromResource(path);
    }
    return false;
}

bool CGDib::ConvertTo32bppARGB()
{
    if (m_bitmap.isNull())
        return false;
    if (m_bitmap.format() == QImage::Format_ARGB32)
        return true;
    QImage converted = m_bitmap.convertToFormat(QImage::Format_ARGB32);
    if (converted.isNull())
        return false;
    m_bitmap = std::move(converted);
    return true;
}

bool CGDib::FromHBITMAP(const QImage& bitmap, const QRect& rect, QImage::Format format)
{
    if (bitmap.isNull() || rect.isEmpty() || !bitmap.rect().contains(rect))
        return false;
    QImage copy = opaque(rect == bitmap.rect() ? bitmap : bitmap.copy(rect));
    const QImage::Format wanted = format == QImage::Format_Invalid ? bitmap.format() : format;
    if (copy.format() != wanted)
        copy = copy.convertToFormat(wanted);
    if (copy.isNull())
        return false;
    m_bitmap = std::move(copy);
    return true;
}

bool CGDib::FromHBITMAP(const QImage& bitmap, QImage::Format format)
{
    return FromHBITMAP(bitmap, bitmap.rect(), format);
}

bool CGDib::FromDIBSection(const QImage& bitmap, QImage::Format format)
{
    if (format == QImage::Format_ARGB32 && bitmap.depth() == 32 && bitmap.hasAlphaChannel()) {
        const QImage copy = bitmap.convertToFormat(QImage::Format_ARGB32);
        if (SetBitmap(copy))
            return true;
    }
    return FromHBITMAP(bitmap, format);
}

bool CGDib::SetBitmap(const QImage& bitmap)
{
    if (bitmap.isNull())
        return false;
    m_bitmap = bitmap; // shares the pixels until one side writes
    return true;
}

bool CGDib::CopyFrom(const CGDib& source)
{
    return SetBitmap(source.m_bitmap);
}

bool CGDib::CopyFrom(const CGDib& source, const QRect& rect)
{
    if (!source.IsValid() || rect.isEmpty() || !source.m_bitmap.rect().contains(rect))
        return false;
    QImage copy = source.m_bitmap.copy(rect);
    if (copy.isNull())
        return false;
    m_bitmap = std::move(copy);
    return true;
}

bool CGDib::Darken()
{
    if (m_bitmap.isNull())
        return false;
    QPainter graphics(&m_bitmap);
    if (!graphics.isActive())
        return false;
    graphics.setCompositionMode(QPainter::CompositionMode_SourceOver);
    graphics.fillRect(m_bitmap.rect(), QColor::fromRgba(0xA4000000u));
    return true;
}

void CGDib::Draw(QPainter& graphics, int x, int y, int width, int height, int interpolation, int alpha) const
{
    if (m_bitmap.isNull() || alpha == 0)
        return;
    if (width == -1)
        width = m_bitmap.width();
    if (height == -1)
        height = m_bitmap.height();
    graphics.save();
    PrepareGraphics(graphics, interpolation, width == m_bitmap.width() && height == m_bitmap.height());
    if (alpha != 255)
        graphics.setOpacity(graphics.opacity() * (float(alpha) / 255.0f));
    graphics.drawImage(QRect(x, y, width, height), m_bitmap, m_bitmap.rect());
    graphics.restore();
}

void CGDib::Draw(QPainter* graphics, const QRect& rect) const
{
    if (!graphics || m_bitmap.isNull() || rect.isNull())
        return;
    Draw(*graphics, rect.x(), rect.y(), rect.width(), rect.height());
}

bool CGDib::DrawTransformed(QPainter& graphics, const std::array<QPointF, 4>& corners, int interpolation) const
{
    if (m_bitmap.isNull() || !graphics.isActive())
        return false;
    const QPointF across = corners[1] - corners[0];
    const QPointF down = corners[3] - corners[0];
    const double w = m_bitmap.width();
    const double h = m_bitmap.height();
    const QTransform toParallelogram(
        across.x() / w, across.y() / w, down.x() / h, down.y() / h, corners[0].x(), corners[0].y());
    graphics.save();
    PrepareGraphics(graphics, interpolation, toParallelogram.isIdentity());
    graphics.setTransform(toParallelogram, true);
    graphics.drawImage(QPointF(0, 0), m_bitmap);
    graphics.restore();
    return true;
}

bool CGDib::Resize(int width, int height)
{
    if (m_bitmap.isNull())
        return false;
    // Single precision and the height first, so sizes match what users got before.
    if (height <= 0)
        height = int(float(m_bitmap.height()) * (float(width) / float(m_bitmap.width())));
    if (width <= 0)
        width = int(float(m_bitmap.width()) * (float(height) / float(m_bitmap.height())));
    if (width <= 0 || height <= 0)
        return false;
    QImage resized = m_bitmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
    if (resized.isNull())
        return false;
    m_bitmap = std::move(resized);
    return true;
}

quint32 CGDib::GetPixelChecksum() const
{
    if (m_bitmap.isNull())
        return 0;
    const QImage pixels = m_bitmap.convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull())
        return 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto rowBytes = uInt(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        crc = crc32(crc, pixels.constScanLine(y), rowBytes);
    return quint32(crc);
}

} // namespace Common
