// Draws the capture widget's command pictures and writes them as the image strips the
// program keeps in its resources: the tiles strips 322, 323, 324 (16, 20, 24 pixels)
// and the menu strips 297, 298, 299. Run it by hand after changing a picture:
//   mainwnd_widget_art <folder>
#include "app/CommandIds.h"
#include "mainwnd/WidgetIcons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>

namespace {

const QColor kInk(40, 52, 70);
const QColor kBlue(43, 120, 208);
const QColor kPaleBlue(206, 226, 250);
const QColor kGreen(46, 139, 87);
const QColor kRed(200, 48, 40);
const QColor kAmber(232, 160, 32);

QPen Pen(const QColor& color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Every picture is drawn on a 24-unit square.
void DrawFullScreen(QPainter& p)
{
    p.setPen(Pen(kInk, 1.6));
    p.setBrush(kPaleBlue);
    p.drawRoundedRect(QRectF(2.5, 3.5, 19, 13), 1.5, 1.5);
    p.fillRect(QRectF(4.5, 5.5, 15, 9), kBlue);
    p.setPen(Pen(kInk, 2.0));
    p.drawLine(QPointF(12, 17), QPointF(12, 20));
    p.drawLine(QPointF(7.5, 20.5), QPointF(16.5, 20.5));
}

void DrawRectArea(QPainter& p)
{
    QPen dashed = Pen(kBlue, 1.8);
    dashed.setDashPattern({2.0, 1.6});
    p.setPen(dashed);
    p.setBrush(QColor(43, 120, 208, 50));
    p.drawRect(QRectF(4, 4, 16, 13));
    p.setPen(Pen(kInk, 1.8));
    p.drawLine(QPointF(17, 16), QPointF(17, 22));
    p.drawLine(QPointF(14, 19), QPointF(20, 19));
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    for (const QPointF corner : {QPointF(4, 4), QPointF(20, 4), QPointF(4, 17)})
        p.drawRect(QRectF(corner.x() - 1.5, corner.y() - 1.5, 3, 3));
}

void DrawWindow(QPainter& p)
{
    p.setPen(Pen(kInk, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 4.5, 19, 15), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(3.3, 5.3, 17.4, 3.7));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(18.4, 7.15), 0.9, 0.9);
    p.setBrush(kPaleBlue);
    p.drawRect(QRectF(5, 11, 6, 6));
    p.setPen(Pen(QColor(150, 165, 185), 1.2));
    p.drawLine(QPointF(13, 12), QPointF(19, 12));
    p.drawLine(QPointF(13, 14.5), QPointF(19, 14.5));
    p.drawLine(QPointF(13, 17), QPointF(17, 17));
}

void DrawOptions(QPainter& p)
{
    QPainterPath gear;
    const QPointF c(12, 12);
    const int teeth = 8;
    for (int i = 0; i < 2 * teeth; ++i) {
        const double a0 = (i - 0.5) * std::numbers::pi / teeth;
        const double a1 = (i + 0.5) * std::numbers::pi / teeth;
        const double r = i % 2 == 0 ? 10.0 : 7.6;
        const QPointF p0 = c + QPointF(r * std::cos(a0), r * std::sin(a0));
        const QPointF p1 = c + QPointF(r * std::cos(a1), r * std::sin(a1));
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 3.4, 3.4);
    p.setPen(Pen(kInk, 1.3));
    p.setBrush(QColor(120, 132, 150));
    p.drawPath(gear.subtracted(hole));
}

void DrawHistory(QPainter& p)
{
    p.setPen(Pen(kInk, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12.5, 12.5), 8.5, 8.5);
    p.setPen(Pen(kBlue, 2.0));
    p.drawLine(QPointF(12.5, 12.5), QPointF(12.5, 7.5));
    p.drawLine(QPointF(12.5, 12.5), QPointF(16, 14.5));
    // The arrow of going back in time, at the left.
    p.setPen(Pen(kGreen, 1.8));
    p.drawArc(QRectF(1.5, 1.5, 22, 22), 150 * 16, 60 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    QPolygonF head;
    head << QPointF(0.8, 6.5) << QPointF(6.2, 5.2) << QPointF(3.2, 10.2);
    p.drawPolygon(head);
}

void DrawInfo(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 7), 1.7, 1.7);
    p.drawRoundedRect(QRectF(10.4, 10, 3.2, 9), 1, 1);
}

void DrawShowWidget(QPainter& p)
{
    p.setPen(Pen(kInk, 1.4));
    p.setBrush(kPaleBlue);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
    for (int k = 0; k < 5; ++k) {
        const double a = (126 + 72 * k + 36) * std::numbers::pi / 180.0;
        p.drawLine(QPointF(12 + 3.5 * std::cos(a), 12 - 3.5 * std::sin(a)),
                   QPointF(12 + 10 * std::cos(a), 12 - 10 * std::sin(a)));
    }
}

void DrawHelp(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    p.setPen(Pen(Qt::white, 2.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(8.6, 9.2);
    hook.cubicTo(8.6, 4.8, 15.6, 4.8, 15.6, 9.0);
    hook.cubicTo(15.6, 11.6, 12, 11.8, 12, 14.6);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 18.4), 1.6, 1.6);
}

void DrawExit(QPainter& p)
{
    p.setPen(Pen(kRed, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4, 4.5, 16, 16), 120 * 16, 300 * 16);
    p.drawLine(QPointF(12, 2.8), QPointF(12, 11.5));
}

void DrawCommand(QPainter& p, int command)
{
    switch (command) {
    case ID_CAPTURE_FULLSCREEN: DrawFullScreen(p); break;
    case ID_CAPTURE_RECT: DrawRectArea(p); break;
    case ID_CAPTURE_WINDOW: DrawWindow(p); break;
    case ID_SHOW_OPTIONS: DrawOptions(p); break;
    case ID_SHOW_HISTORY: DrawHistory(p); break;
    case ID_SHOW_INFO: DrawInfo(p); break;
    case ID_SHOW_WIDGET: DrawShowWidget(p); break;
    case ID_HELP_CONTENTS: DrawHelp(p); break;
    case ID_EXIT_APP: DrawExit(p); break;
    default: break;
    }
}

QImage DrawStrip(std::span<const int> commands, int side)
{
    QImage strip(side * static_cast<int>(commands.size()), side, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < static_cast<int>(commands.size()); ++k) {
        p.save();
        p.translate(k * side, 0);
        p.scale(side / 24.0, side / 24.0);
        DrawCommand(p, commands[k]);
        p.restore();
    }
    return strip;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const int smallIcon : {16, 20, 24}) {
        const WidgetIconRow row = WidgetIconRowFor(smallIcon);
        ok = DrawStrip(kWidgetTileCommands, row.iconSize)
                 .save(folder.filePath(QStringLiteral("%1.png").arg(row.tilesStrip))) && ok;
        ok = DrawStrip(kWidgetMenuCommands, row.iconSize)
                 .save(folder.filePath(QStringLiteral("%1.png").arg(row.menuPng))) && ok;
    }
    return ok ? 0 : 1;
}
