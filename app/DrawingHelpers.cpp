#include "app/DrawingHelpers.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

using platform::kit::Brush;
using platform::kit::Color;
using platform::kit::TextFormat;

constexpr double kBevelShade = 0.23;

// 0.0..1.0 to 0..255, ties to even; values outside the range (and NaN) are clamped so
// they never spill into the neighbouring channel.
int channel(double value)
{
    const double clamped = value >= 0.0 ? std::min(value, 1.0) : 0.0;
    return int(std::nearbyint(clamped * 255.0));
}

Color lighten(const Color& color, double ratio)
{
    return { color.red + (1.0 - color.red) * ratio, color.green + (1.0 - color.green) * ratio,
        color.blue + (1.0 - color.blue) * ratio, color.alpha };
}

Color darken(const Color& color, double ratio)
{
    return { color.red * (1.0 - ratio), color.green * (1.0 - ratio), color.blue * (1.0 - ratio), color.alpha };
}

QColor toQColor(const Color& color)
{
    return QColor::fromRgba(ColorToArgb(color));
}

std::optional<Qt::Alignment> alignmentFor(int code, Qt::Alignment nearSide, Qt::Alignment farSide, Qt::Alignment centre)
{
    switch (code) {
    case 0:
        return nearSide;
    case 1:
        return farSide;
    case 2:
        return centre;
    default:
        return std::nullopt;
    }
}

// The rotation of a text about the centre of its bounds.
QTransform rotationAbout(const QRectF& bounds, double angle)
{
    const QPointF centre = bounds.center();
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(angle)
        * QTransform::fromTranslate(centre.x(), centre.y());
}

// How far `inner` has to move to lie inside `outer` (its start wins when it is larger).
double shiftInto(double innerStart, double innerEnd, double outerStart, double outerEnd)
{
    if (innerStart < outerStart)
        return outerStart - innerStart;
    if (innerEnd > outerEnd)
        return std::max(outerEnd - innerEnd, outerStart - innerStart);
    return 0.0;
}

} // namespace

QRgb ColorToArgb(const Color& color)
{
    return qRgba(channel(color.red), channel(color.green), channel(color.blue), channel(color.alpha));
}

QRgb BrushToArgb(const Brush& brush)
{
    Color color = brush.color;
    color.alpha = brush.opacity;
    return ColorToArgb(color);
}

std::optional<QBrush> CreateGdipBrush(const Brush& brush)
{
    if (brush.isEmpty() || !brush.isPlainColor())
        return std::nullopt;
    return QBrush(QColor::fromRgba(BrushToArgb(brush)));
}

int StringFormat::drawFlags() const
{
    int flags = int(horizontal | vertical);
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    if (!clip)
        flags |= Qt::TextDontClip;
    return flags;
}

std::optional<QFont> CreateGdipTextLayout(const TextFormat& textFormat, StringFormat& format, double& angle)
{
    const double size = std::abs(textFormat.size);
    if (!(size >= 1.0))
        return std::nullopt;
    QFont font = QFontDatabase::hasFamily(textFormat.family) ? QFont(textFormat.family)
                                                             : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(int(std::lround(size)));
    font.setBold(textFormat.weight >= 700);
    font.setItalic(textFormat.style == 1 || textFormat.style == 2);
    font.setUnderline(textFormat.underline);
    font.setStrikeOut(textFormat.strikethrough);

    if (auto h = alignmentFor(textFormat.horizontalAlignment, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter))
        format.horizontal = *h;
    if (auto v = alignmentFor(textFormat.verticalAlignment, Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter))
        format.vertical = *v;
    format.wordWrap = textFormat.wordWrap;
    format.clip = textFormat.clip;
    angle = textFormat.angle;
    return font;
}

QRectF MeasureFormattedText(QPainter& painter, const QString& text, const QRectF& layout, const TextFormat& textFormat)
{
    StringFormat format;
    double angle = 0.0;
    const std::optional<QFont> font = CreateGdipTextLayout(textFormat, format, angle);
    if (text.isEmpty() || !font)
        return {};
    painter.save();
    painter.setFont(*font);
    const QRectF bounds = painter.boundingRect(layout, format.drawFlags(), text);
    painter.restore();
    return angle == 0.0 ? bounds : rotationAbout(bounds, angle).mapRect(bounds);
}

void DrawFormattedText(
    QPainter& painter, const QString& text, const QRectF& rect, const TextFormat& textFormat, const Brush& brush)
{
    StringFormat format;
    double angle = 0.0;
    const std::optional<QFont> font = CreateGdipTextLayout(textFormat, format, angle);
    if (text.isEmpty() || brush.isEmpty() || !font)
        return;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(*font);
    painter.setPen(QColor::fromRgba(BrushToArgb(brush)));
    if (angle == 0.0) {
        painter.drawText(rect, format.drawFlags(), text);
    } else {
        const QRectF bounds = painter.boundingRect(rect, format.drawFlags(), text);
        const QTransform rotation = rotationAbout(bounds, angle);
        const QRectF turned = rotation.mapRect(bounds);
        const QTransform inside
            = QTransform::fromTranslate(shiftInto(turned.left(), turned.right(), rect.left(), rect.right()),
                shiftInto(turned.top(), turned.bottom(), rect.top(), rect.bottom()));
        painter.setTransform(rotation * inside, true);
        painter.drawText(bounds, format.drawFlags() | Qt::TextDontClip, text);
    }
    painter.restore();
}

void DrawImageFitted(QPainter& painter, const QImage& image, const QRectF& rect, double opacity)
{
    if (image.width() == 0 || image.height() == 0)
        return;
    const double scale = std::min(rect.width() / image.width(), rect.height() / image.height());
    const QSizeF size(image.width() * scale, image.height() * scale);
    const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

void DrawBevelBorder(QPainter& painter, const QRectF& rect, const Brush& brush)
{
    if (brush.isEmpty())
        return;
    const QRect outline(
        QPoint(int(rect.left()), int(rect.top())), QPoint(int(rect.right()) - 1, int(rect.bottom()) - 1));
    const QRect inner = outline.adjusted(1, 1, -1, -1);
    const Color color = brush.color;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (inner.isValid()) {
        const auto sideGradient = [&](double extra) {
            QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
            gradient.setColorAt(0.0, toQColor(darken(lighten(color, kBevelShade), extra)));
            gradient.setColorAt(1.0, toQColor(darken(darken(color, kBevelShade), extra)));
            return QBrush(gradient);
        };
        painter.fillRect(QRect(inner.left(), inner.top(), 1, inner.height()), sideGradient(kBevelShade / 3));
        painter.fillRect(QRect(inner.right(), inner.top(), 1, inner.height()), sideGradient(kBevelShade));
        painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1),
            toQColor(lighten(lighten(color, kBevelShade), kBevelShade)));
        painter.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1),
            toQColor(darken(darken(color, kBevelShade), kBevelShade)));
    }
    painter.setPen(QPen(toQColor(darken(color, kBevelShade)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline.adjusted(0, 0, -1, -1)); // a stroked rectangle grows by the pen
    painter.restore();
}

QImage LoadPngResource(int resourceId)
{
    // A start asks for the same pictures again at each change of the metrics and the
    // theme: each is read once.
    static std::mutex readLock;
    static QHash<int, QImage> read;
    const std::lock_guard guard(readLock);
    if (const auto found = read.constFind(resourceId); found != read.cend())
        return *found;
    QImage& image = read[resourceId];
    // A reader warns on the terminal about a file that is not there.
    const QString path = QStringLiteral(":/png/%1.png").arg(resourceId);
    if (QFile::exists(path)) {
        // Read by Qt's own PNG reader: a reader left to find the format loads every image
        // format plugin there is before it reads the first image.
        QImageReader reader(path, "PNG");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
    }
    return image;
}
