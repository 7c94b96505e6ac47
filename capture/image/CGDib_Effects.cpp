#include "capture/image/CGDib.h"

#include "platform/PathGradient.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Common {
namespace {

// Rectangles of the shadow's geometry keep right and bottom exclusive, as the sizes
// and offsets of the drop shadow are worked out on them.
struct Box
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] bool isEmpty() const { return right <= left || bottom <= top; }
    void offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void inflate(int d)
    {
        left -= d;
        top -= d;
        right += d;
        bottom += d;
    }
    [[nodiscard]] Box united(const Box& other) const
    {
        return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom) };
    }
    bool operator==(const Box&) const = default;
    [[nodiscard]] QRect toRect() const { return QRect(left, top, width(), height()); }
};

// The soft rounded rectangle the shadow is stretched from: transparent white, then the
// colour fading in from the outline over the blur width.
QImage ShadowMask(int width, int height, QColor colour, int blur)
{
    QImage mask(width, height, QImage::Format_ARGB32);
    if (mask.isNull())
        return mask;
    mask.fill(0x00FFFFFFu);
    const int radius = std::min({ blur / 2, (width - 1) / 4, (height - 1) / 4 });
    QPainterPath path;
    AddRoundRectToPath(QRect(1, 1, width - 1, height - 1), radius, path);
    const QPointF centre((width - 1) / 2 + 1, (height - 1) / 2 + 1);
    const float position
        = std::min(float(blur * 100) / float(std::min((width - 1) / 2, (height - 1) / 2)) / 100.0f, 1.0f);
    QColor surround = colour;
    surround.setAlpha(0);
    QColor centreColour = colour;
    centreColour.setAlpha(255);
    platform::fillPathGradient(mask, path, centre, centreColour, surround, { { 0, 0 }, { 1, position }, { 1, 1 } });
    return mask;
}

} // namespace

bool CGDib::ConvertToGrayscale()
{
    if (m_bitmap.isNull())
        return false;
    // Built aside, so a failed conversion leaves the picture as it was. Alpha is
    // dropped and the result is opaque.
    QImage gray = m_bitmap.convertToFormat(QImage::Format_ARGB32);
    if (gray.isNull())
        return false;
    for (int y = 0; y < gray.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(gray.scanLine(y));
        for (int x = 0; x < gray.width(); ++x) {
            const QRgb pixel = row[x];
            const int value = (30 * qRed(pixel) + 59 * qGreen(pixel) + 11 * qBlue(pixel)) / 100;
            row[x] = qRgb(value, value, value);
        }
    }
    if (gray.format() != m_bitmap.format())
        gray = gray.convertToFormat(m_bitmap.format());
    if (gray.isNull())
        return false;
    m_bitmap = std::move(gray);
    return true;
}

std::unique_ptr<CGDib> CGDib::CreateSilhouette(QRgb colour) const
{
    if (m_bitmap.isNull())
        return nullptr;
    QImage silhouette = m_bitmap.convertToFormat(QImage::Format_ARGB32);
    if (silhouette.isNull())
        return nullptr;
    const int cut = 255 - qAlpha(colour);
    for (int y = 0; y < silhouette.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(silhouette.scanLine(y));
        for (int x = 0; x < silhouette.width(); ++x)
            row[x] = qRgba(qRed(colour), qGreen(colour), qBlue(colour), std::max(0, qAlpha(row[x]) - cut));
    }
    auto result = std::make_unique<CGDib>();
    result->m_bitmap = std::move(silhouette);
    return result;
}

bool CGDib::ApplyTransparentColor(QColor key)
{
    if (m_bitmap.isNull())
        return false;
    QImage keyed = m_bitmap.convertToFormat(QImage::Format_ARGB32);
    if (keyed.isNull())
        return false;
    ApplyKeyColour(keyed, key.rgb());
    m_bitmap = std::move(keyed);
    return true;
}

void ApplyKeyColour(QImage& image, QRgb key)
{
    const QRgb keyRgb = key & 0x00FFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0x00FFFFFFu) == keyRgb)
                row[x] &= 0x00FFFFFFu;
            else if (qAlpha(row[x]) == 0)
                row[x] |= 0xFF000000u;
        }
    }
}

bool CGDib::ApplyDropShadow(QSize* size, QRect* offsetRect, QColor colour, int opacity, int shadowSize, int enlarge,
    int blur, int angle, int distance, bool measureOnly)
{
    if (m_bitmap.isNull())
        return false;
    const int alpha = std::clamp(opacity * 255 / 100, 0, 255);
    const int w = m_bitmap.width();
    const int h = m_bitmap.height();
    int sw = w;
    int sh = h;
    if (shadowSize != 100) {
        sw = int(float(w) * float(shadowSize) / 100.0f);
        sh = int(float(h) * float(shadowSize) / 100.0f);
    }
    const double radians = angle * std::numbers::pi / 180.0;
    const int dx = int(std::cos(radians) * distance);
    const int dy = int(std::sin(radians) * distance);

    // R2 starts one pixel larger than R1 at the left and top.
    Box image { -(w / 2), -(h / 2), w - w / 2, h - h / 2 };
    Box shadow { -(sw / 2) - 1, -(sh / 2) - 1, sw - sw / 2, sh - sh / 2 };
    if (enlarge < 0 && (shadow.width() <= -enlarge || shadow.height() <= -enlarge))
        shadow = {};
    else
        shadow.inflate(enlarge / 2);

    const auto unchanged = [&] {
        if (offsetRect)
            *offsetRect = QRect(0, 0, w, h);
        if (size)
            *size = QSize(w, h);
        return true;
    };
    if (shadow.isEmpty())
        return unchanged();
    shadow.offset(dx, dy);
    Box all = image.united(shadow);
    const int left = all.left;
    const int top = all.top;
    image.offset(-left, -top);
    shadow.offset(-left, -top);
    all.offset(-left, -top);
    if (image == all)
        return unchanged();
    if (measureOnly) {
        if (offsetRect)
            *offsetRect = image.toRect();
        if (size)
            *size = QSize(all.width(), all.height());
        return true;
    }

    // Everything is built aside; the picture is replaced only when all of it worked.
    const QImage mask = ShadowMask(std::max(4, w), std::max(4, h), colour, blur);
    QImage canvas(all.width(), all.height(), QImage::Format_ARGB32);
    if (mask.isNull() || canvas.isNull())
        return false;
    canvas.fill(0x00FFFFFFu);
    {
        QPainter graphics(&canvas);
        if (!graphics.isActive())
            return false;
        graphics.setRenderHint(QPainter::Antialiasing, true);
        graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
        graphics.setOpacity(float(alpha) / 255.0f);
        graphics.drawImage(QRectF(shadow.toRect()), mask, QRectF(mask.rect()));
        graphics.setOpacity(1.0);
        Draw(graphics, image.left, image.top, -1, -1, InterpolationModeHighQuality, 255);
    }
    // QPainter blends premultiplied, which turns untouched transparent white into
    // transparent black; the canvas keeps its white where nothing was drawn.
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(row[x]) == 0)
                row[x] = 0x00FFFFFFu;
    }
    m_bitmap = std::move(canvas);
    if (offsetRect)
        *offsetRect = image.toRect();
    if (size)
        *size = QSize(all.width(), all.height());
    return true;
}

void AddRoundRectToPath(const QRect& rect, int radius, QPainterPath& path)
{
    path.clear();
    const int left = rect.x();
    const int top = rect.y();
    const int width = rect.width();
    const int height = rect.height();
    if (radius <= 0) {
        path.addRect(left, top, width, height);
        return;
    }
    // Arcs run clockwise on screen from the given start angle; QPainterPath's run the
    // other way, hence the negated angles.
    const auto arc = [&path](double x, double y, double size, double start) {
        path.arcTo(QRectF(x, y, size, size), -start, -90.0);
    };
    const int d = std::min({ 2 * radius, width, height });
    // A diameter of exactly 20 has always been drawn one pixel rounder on three corners;
    // the outline stays within right - 1 and bottom - 1 either way.
    const int dOther = d == 20 ? 21 : d;
    const int widthOther = d == 20 ? width - 1 : width;
    const int heightOther = d == 20 ? height - 1 : height;
    const int x2 = left + widthOther - d - 1;
    const int y2 = top + heightOther - d - 1;
    path.arcMoveTo(QRectF(left, top, d, d), -180.0);
    arc(left, top, d, 180.0);
    arc(x2, top, dOther, 270.0);
    arc(x2, y2, dOther, 0.0);
    arc(left, y2, dOther, 90.0);
    path.closeSubpath();
}

} // namespace Common
