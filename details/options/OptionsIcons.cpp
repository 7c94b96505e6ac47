#include "details/options/OptionsIcons.h"

#include "platform/kit/VisualManager.h"

#include <QPainter>
#include <QPainterPath>

namespace {

enum class Glyph { Preferences, HotKeys, Capture, Image, PostCapture };

struct Strip
{
    int id;
    int cell;
    std::initializer_list<Glyph> glyphs;
};

const Strip kStrips[] = {
    { 486, 16, { Glyph::Preferences, Glyph::HotKeys, Glyph::Capture, Glyph::Image, Glyph::PostCapture } },
    { 487, 20, { Glyph::Preferences, Glyph::HotKeys, Glyph::Capture, Glyph::Image, Glyph::PostCapture } },
    { 488, 24, { Glyph::Preferences, Glyph::HotKeys, Glyph::Capture, Glyph::Image, Glyph::PostCapture } },
    { 511, 32, { Glyph::Preferences, Glyph::HotKeys, Glyph::Image, Glyph::PostCapture } },
    { 512, 40, { Glyph::Preferences, Glyph::HotKeys, Glyph::Image, Glyph::PostCapture } },
    { 513, 48, { Glyph::Preferences, Glyph::HotKeys, Glyph::Image, Glyph::PostCapture } },
};

const Strip* findStrip(int id)
{
    for (const Strip& strip : kStrips)
        if (strip.id == id)
            return &strip;
    return nullptr;
}

void paintGlyph(QPainter& painter, Glyph glyph, const QRectF& cell)
{
    const QColor accent = platform::kit::visualManager().accent().isValid() ? platform::kit::visualManager().accent()
                                                                            : QColor(0, 120, 215);
    const QColor ink = platform::kit::visualManager().colors().text;
    const qreal unit = cell.width() / 16.0;
    const QRectF box = cell.adjusted(unit, unit, -unit, -unit);
    painter.setPen(QPen(ink, std::max(1.0, unit)));
    painter.setBrush(accent);
    switch (glyph) {
    case Glyph::Preferences: { // a toothed wheel
        const QPointF centre = box.center();
        const qreal outer = box.width() / 2;
        QPainterPath wheel;
        for (int i = 0; i < 16; ++i) {
            const qreal radius = (i / 2) % 2 ? outer : outer * 0.75;
            const QPointF point = centre + QPointF(radius * std::cos(i * M_PI / 8), radius * std::sin(i * M_PI / 8));
            i == 0 ? wheel.moveTo(point) : wheel.lineTo(point);
        }
        wheel.closeSubpath();
        painter.drawPath(wheel);
        painter.setBrush(platform::kit::visualManager().colors().window);
        painter.drawEllipse(centre, outer * 0.3, outer * 0.3);
        break;
    }
    case Glyph::HotKeys: { // a key cap with a letter
        const QRectF key = box.adjusted(0, box.height() * 0.15, 0, -box.height() * 0.15);
        painter.drawRoundedRect(key, unit * 2, unit * 2);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(key.left() + key.width() * 0.3, key.bottom() - key.height() * 0.3),
            QPointF(key.right() - key.width() * 0.3, key.bottom() - key.height() * 0.3));
        break;
    }
    case Glyph::Capture: // a selection frame with corner marks
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2, -box.height() * 0.2));
        painter.drawLine(box.topLeft(), box.topLeft() + QPointF(box.width() * 0.3, 0));
        painter.drawLine(box.topLeft(), box.topLeft() + QPointF(0, box.height() * 0.3));
        painter.drawLine(box.bottomRight(), box.bottomRight() - QPointF(box.width() * 0.3, 0));
        painter.drawLine(box.bottomRight(), box.bottomRight() - QPointF(0, box.height() * 0.3));
        break;
    case Glyph::Image: { // a picture with a hill and a sun
        painter.setBrush(platform::kit::visualManager().colors().window);
        painter.drawRect(box);
        QPainterPath hill;
        hill.moveTo(box.bottomLeft());
        hill.lineTo(box.left() + box.width() * 0.4, box.top() + box.height() * 0.45);
        hill.lineTo(box.left() + box.width() * 0.65, box.top() + box.height() * 0.7);
        hill.lineTo(box.left() + box.width() * 0.8, box.top() + box.height() * 0.55);
        hill.lineTo(box.bottomRight());
        hill.closeSubpath();
        painter.setBrush(accent);
        painter.drawPath(hill);
        painter.drawEllipse(QPointF(box.right() - box.width() * 0.25, box.top() + box.height() * 0.25),
            box.width() * 0.1, box.width() * 0.1);
        break;
    }
    case Glyph::PostCapture: { // an arrow out of a tray
        painter.setBrush(Qt::NoBrush);
        QPainterPath tray;
        tray.moveTo(box.left(), box.top() + box.height() * 0.55);
        tray.lineTo(box.left(), box.bottom());
        tray.lineTo(box.right(), box.bottom());
        tray.lineTo(box.right(), box.top() + box.height() * 0.55);
        painter.drawPath(tray);
        QPainterPath arrow;
        const qreal x = box.center().x();
        arrow.moveTo(x - box.width() * 0.1, box.top() + box.height() * 0.7);
        arrow.lineTo(x - box.width() * 0.1, box.top() + box.height() * 0.35);
        arrow.lineTo(x - box.width() * 0.3, box.top() + box.height() * 0.35);
        arrow.lineTo(x, box.top());
        arrow.lineTo(x + box.width() * 0.3, box.top() + box.height() * 0.35);
        arrow.lineTo(x + box.width() * 0.1, box.top() + box.height() * 0.35);
        arrow.lineTo(x + box.width() * 0.1, box.top() + box.height() * 0.7);
        arrow.closeSubpath();
        painter.setBrush(accent);
        painter.drawPath(arrow);
        break;
    }
    }
}

} // namespace

QPixmap OptionsIconStrip(int stripId)
{
    const Strip* strip = findStrip(stripId);
    if (!strip)
        return {};
    QPixmap pixmap(strip->cell * int(strip->glyphs.size()), strip->cell);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    int x = 0;
    for (Glyph glyph : strip->glyphs) {
        paintGlyph(painter, glyph, QRectF(x, 0, strip->cell, strip->cell));
        x += strip->cell;
    }
    return pixmap;
}

QPixmap OptionsIcon(int stripId, int index)
{
    const Strip* strip = findStrip(stripId);
    if (!strip || index < 0 || index >= int(strip->glyphs.size()))
        return {};
    return OptionsIconStrip(stripId).copy(index * strip->cell, 0, strip->cell, strip->cell);
}
