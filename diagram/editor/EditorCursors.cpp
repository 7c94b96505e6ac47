#include "diagram/editor/EditorCursors.h"

#include "diagram/editor/CDController.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <map>

namespace {

constexpr int kSize = 32;

// The editor's cursors are drawn here: a main figure with its hot spot, and a small sign
// at the bottom right that tells the variants apart.
enum class Figure { Arrow, Cross, Move, OpenHand, ClosedHand, Magnifier, Rotate, Brush };
enum class Sign {
    None,
    Plus,
    BoxedPlus,
    Minus,
    Link,
    Diamond,
    FilledDiamond,
    Square,
    FilledSquare,
    Port,
    FilledPort,
    Rect,
    TextBox,
    Curve,
    ClosedCurve,
    Ellipse,
    Line,
    Polyline,
    Polygon,
    Connector,
};

struct CursorArt
{
    Figure figure;
    Sign sign;
};

const std::map<int, CursorArt>& ArtTable()
{
    static const std::map<int, CursorArt> table {
        { 11000, { Figure::Move, Sign::None } },
        { 11001, { Figure::Arrow, Sign::Link } },
        { 11002, { Figure::Magnifier, Sign::Plus } },
        { 11003, { Figure::Magnifier, Sign::Rect } },
        { 11004, { Figure::ClosedHand, Sign::None } },
        { 11005, { Figure::OpenHand, Sign::None } },
        { 11006, { Figure::Rotate, Sign::None } },
        { 11007, { Figure::Rotate, Sign::Square } },
        { 11008, { Figure::Rotate, Sign::FilledSquare } },
        { 11009, { Figure::Brush, Sign::Square } },
        { 11010, { Figure::Brush, Sign::None } },
        { 11011, { Figure::Arrow, Sign::Diamond } },
        { 11012, { Figure::Arrow, Sign::FilledDiamond } },
        { 11013, { Figure::Arrow, Sign::Plus } },
        { 11014, { Figure::Arrow, Sign::Square } },
        { 11015, { Figure::Arrow, Sign::FilledSquare } },
        { 11016, { Figure::Arrow, Sign::Minus } },
        { 11017, { Figure::Move, Sign::Square } },
        { 11018, { Figure::Move, Sign::Link } },
        { 11019, { Figure::Cross, Sign::Square } },
        { 11020, { Figure::Cross, Sign::Port } },
        { 11021, { Figure::Arrow, Sign::Port } },
        { 11022, { Figure::Arrow, Sign::FilledPort } },
        { 11023, { Figure::Move, Sign::Port } },
        { 11024, { Figure::Cross, Sign::Rect } },
        { 11025, { Figure::Cross, Sign::TextBox } },
        { 11026, { Figure::Cross, Sign::Curve } },
        { 11027, { Figure::Cross, Sign::ClosedCurve } },
        { 11028, { Figure::Cross, Sign::Ellipse } },
        { 11029, { Figure::Cross, Sign::Line } },
        { 11030, { Figure::Cross, Sign::Polyline } },
        { 11031, { Figure::Cross, Sign::Polygon } },
        { 11033, { Figure::Cross, Sign::Plus } },
        { 11034, { Figure::Cross, Sign::Connector } },
        { 11037, { Figure::Arrow, Sign::BoxedPlus } },
    };
    return table;
}

// Black lines with a white halo, so that the cursor shows on any drawing.
void Stroke(QPainter& painter, const QPainterPath& path, bool filled = false)
{
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter.drawPath(path);
}

QPainterPath ArrowPath()
{
    QPainterPath path;
    path.addPolygon(
        QPolygonF({ { 1, 1 }, { 1, 17 }, { 5, 13 }, { 8, 20 }, { 10, 19 }, { 7, 12 }, { 12, 12 }, { 1, 1 } }));
    return path;
}

// The figure, and the hot spot it puts the pointer's tip at.
QPoint DrawFigure(QPainter& painter, Figure figure)
{
    QPainterPath path;
    switch (figure) {
    case Figure::Arrow:
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawPath(ArrowPath());
        return { 1, 1 };
    case Figure::Cross:
        path.moveTo(10, 2);
        path.lineTo(10, 18);
        path.moveTo(2, 10);
        path.lineTo(18, 10);
        Stroke(painter, path);
        return { 10, 10 };
    case Figure::Move:
        for (const auto& [tip, left, right] : std::array<std::array<QPointF, 3>, 4> { {
                 { QPointF(12, 1), QPointF(9, 5), QPointF(15, 5) },
                 { QPointF(12, 23), QPointF(9, 19), QPointF(15, 19) },
                 { QPointF(1, 12), QPointF(5, 9), QPointF(5, 15) },
                 { QPointF(23, 12), QPointF(19, 9), QPointF(19, 15) },
             } }) {
            path.addPolygon(QPolygonF({ tip, left, right, tip }));
        }
        path.moveTo(12, 4);
        path.lineTo(12, 20);
        path.moveTo(4, 12);
        path.lineTo(20, 12);
        Stroke(painter, path);
        return { 12, 12 };
    case Figure::OpenHand:
    case Figure::ClosedHand: {
        const int reach = figure == Figure::OpenHand ? 4 : 10;
        for (int finger = 0; finger < 4; ++finger)
            path.addRoundedRect(QRectF(5 + finger * 3.5, reach + (finger % 3 == 0 ? 2 : 0), 3, 12), 1.5, 1.5);
        path.addRoundedRect(QRectF(5, 12, 14, 9), 3, 3);
        Stroke(painter, path);
        return { 12, 12 };
    }
    case Figure::Magnifier:
        path.addEllipse(QPointF(9, 9), 7, 7);
        path.moveTo(14, 14);
        path.lineTo(21, 21);
        path.addRect(QRectF(8.5, 8.5, 1, 1)); // marks the hot spot
        Stroke(painter, path);
        return { 9, 9 };
    case Figure::Rotate:
        path.arcMoveTo(QRectF(3, 3, 16, 16), 60);
        path.arcTo(QRectF(3, 3, 16, 16), 60, 300);
        path.addPolygon(QPolygonF({ { 15, 1 }, { 19, 5 }, { 14, 8 }, { 15, 1 } }));
        path.addRect(QRectF(10.5, 10.5, 1, 1)); // marks the hot spot
        Stroke(painter, path);
        return { 11, 11 };
    case Figure::Brush:
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawPath(ArrowPath());
        path.addRect(QRectF(13, 3, 8, 5));
        path.moveTo(17, 8);
        path.lineTo(17, 14);
        Stroke(painter, path);
        return { 1, 1 };
    }
    return {};
}

void DrawSign(QPainter& painter, Sign sign)
{
    const QRectF box(20, 20, 10, 10);
    QPainterPath path;
    bool filled = false;
    switch (sign) {
    case Sign::None:
        return;
    case Sign::BoxedPlus:
        path.addRect(box);
        path.moveTo(box.left() + 2, box.center().y());
        path.lineTo(box.right() - 2, box.center().y());
        path.moveTo(box.center().x(), box.top() + 2);
        path.lineTo(box.center().x(), box.bottom() - 2);
        break;
    case Sign::Plus:
    case Sign::Minus:
        path.moveTo(box.left(), box.center().y());
        path.lineTo(box.right(), box.center().y());
        if (sign == Sign::Plus) {
            path.moveTo(box.center().x(), box.top());
            path.lineTo(box.center().x(), box.bottom());
        }
        break;
    case Sign::Link:
        path.addEllipse(QRectF(20, 22, 6, 6));
        path.addEllipse(QRectF(24, 22, 6, 6));
        break;
    case Sign::FilledDiamond:
        filled = true;
        [[fallthrough]];
    case Sign::Diamond:
        path.addPolygon(QPolygonF({ { 25, 20 }, { 30, 25 }, { 25, 30 }, { 20, 25 }, { 25, 20 } }));
        break;
    case Sign::FilledSquare:
        filled = true;
        [[fallthrough]];
    case Sign::Square:
        path.addRect(QRectF(21, 21, 7, 7));
        break;
    case Sign::FilledPort:
        filled = true;
        [[fallthrough]];
    case Sign::Port:
        path.addEllipse(box.center(), 4, 4);
        break;
    case Sign::Rect:
        path.addRect(box);
        break;
    case Sign::TextBox:
        path.addRect(box);
        path.moveTo(22, 23);
        path.lineTo(28, 23);
        path.moveTo(25, 23);
        path.lineTo(25, 28);
        break;
    case Sign::Curve:
        path.moveTo(box.bottomLeft());
        path.cubicTo(QPointF(22, 18), QPointF(28, 32), box.topRight());
        break;
    case Sign::ClosedCurve:
        path.moveTo(20, 25);
        path.cubicTo(QPointF(20, 18), QPointF(30, 20), QPointF(30, 25));
        path.cubicTo(QPointF(30, 31), QPointF(20, 32), QPointF(20, 25));
        break;
    case Sign::Ellipse:
        path.addEllipse(box);
        break;
    case Sign::Line:
        path.moveTo(box.bottomLeft());
        path.lineTo(box.topRight());
        break;
    case Sign::Polyline:
        path.addPolygon(QPolygonF({ box.bottomLeft(), { 23, 21 }, { 27, 29 }, box.topRight() }));
        break;
    case Sign::Polygon:
        path.addPolygon(QPolygonF({ { 25, 20 }, { 30, 24 }, { 28, 30 }, { 22, 30 }, { 20, 24 }, { 25, 20 } }));
        break;
    case Sign::Connector:
        path.addRect(QRectF(20, 20, 4, 4));
        path.addRect(QRectF(26, 26, 4, 4));
        path.moveTo(24, 22);
        path.lineTo(28, 22);
        path.lineTo(28, 26);
        break;
    }
    Stroke(painter, path, filled);
}

QCursor DrawCursor(const CursorArt& art)
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPoint hotSpot;
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        hotSpot = DrawFigure(painter, art.figure);
        DrawSign(painter, art.sign);
    }
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

} // namespace

QCursor EditorCursor(int id)
{
    switch (id) {
    case CDController::IDC_ARROW:
        return Qt::ArrowCursor;
    case CDController::IDC_SIZENWSE:
        return Qt::SizeFDiagCursor;
    case CDController::IDC_SIZENESW:
        return Qt::SizeBDiagCursor;
    case CDController::IDC_SIZEWE:
        return Qt::SizeHorCursor;
    case CDController::IDC_SIZENS:
        return Qt::SizeVerCursor;
    default:
        break;
    }
    const auto art = ArtTable().find(id);
    if (art == ArtTable().end())
        return Qt::ArrowCursor;
    return DrawCursor(art->second);
}
