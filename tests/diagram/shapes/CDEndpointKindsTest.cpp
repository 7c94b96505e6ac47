#include "diagram/components/CDRgn.h"
#include "diagram/shapes/CDEndpoint.h"
#include "diagram/shapes/EndpointFactory.h"

#include "tests/diagram/shapes/EndpointTestSupport.h"
#include "tests/diagram/shapes/RecordingPaintDevice.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Every kind's outline, draw order and hit polygon at L 10, W 8 (h 4), worked out from the
// decoration rules in the decoration's own frame, then checked with the segment pointing
// right, down, left and up: polygons turn with the segment, circles stay upright.

using namespace shapestest;

namespace {

// A point of the decoration's own frame, or a corner of the upright box of half side
// `radius` around one.
struct Pt
{
    int x;
    int y;
    enum Corner { None, TopLeft, TopRight, BottomRight, BottomLeft } corner = None;
    int radius = 0;
};

Pt TL(int x, int y, int r)
{
    return { x, y, Pt::TopLeft, r };
}
Pt TR(int x, int y, int r)
{
    return { x, y, Pt::TopRight, r };
}
Pt BR(int x, int y, int r)
{
    return { x, y, Pt::BottomRight, r };
}
Pt BL(int x, int y, int r)
{
    return { x, y, Pt::BottomLeft, r };
}

// What the rules call outline, white fill, pen fill, polyline, line and the ellipse forms.
enum class Paint { Outline, WhiteFill, PenFill, Polyline, Line, EllipseOutline, EllipseWhiteFill, EllipsePenFill };

struct Op
{
    Paint paint;
    std::vector<Pt> points; // an ellipse: its centre
    int radiusX = 0;
    int radiusY = 0;
};

using Ops = std::vector<Op>;

Ops operator+(Ops a, const Ops& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Ops Outlined(std::vector<Pt> p)
{
    return { { Paint::Outline, p }, { Paint::WhiteFill, p } };
}
Ops Filled(std::vector<Pt> p)
{
    return { { Paint::PenFill, p }, { Paint::Outline, p } };
}
Ops Polyline(std::vector<Pt> p)
{
    return { { Paint::Polyline, std::move(p) } };
}
Ops Line(Pt a, Pt b)
{
    return { { Paint::Line, { a, b } } };
}
Ops Bar(int x)
{
    return Line({ x, -4 }, { x, 4 });
}
Ops WhiteCircle(int x, int y, int rx = 4, int ry = 4)
{
    return { { Paint::EllipseOutline, { { x, y } }, rx, ry }, { Paint::EllipseWhiteFill, { { x, y } }, rx, ry } };
}
Ops PenCircle(int x, int y, int rx = 4, int ry = 4)
{
    return { { Paint::EllipsePenFill, { { x, y } }, rx, ry }, { Paint::EllipseOutline, { { x, y } }, rx, ry } };
}

struct KindCase
{
    int style;
    std::vector<Pt> hits;
    Ops drawn;
};

// The tip circle's corners at h 4, around the points behind it.
std::vector<Pt> AroundTip(std::vector<Pt> behind)
{
    std::vector<Pt> points { TL(0, 0, 4), TR(0, 0, 4) };
    points.insert(points.end(), behind.begin(), behind.end());
    points.push_back(BR(0, 0, 4));
    points.push_back(BL(0, 0, 4));
    return points;
}

std::vector<KindCase> Kinds()
{
    const std::vector<Pt> arrow2 { { -10, -4 }, { 0, 0 }, { -10, 4 }, { -8, 0 } }; // notch at -(L - L/4)
    const std::vector<Pt> triangle { { 0, 0 }, { -10, -4 }, { -10, 4 } };
    const std::vector<Pt> reverse { { 0, 4 }, { -10, 0 }, { 0, -4 } };
    const std::vector<Pt> square { { 5, 4 }, { -5, 4 }, { -5, -4 }, { 5, -4 } };
    const std::vector<Pt> diamond { { 0, 0 }, { -5, -4 }, { -10, 0 }, { -5, 4 } };
    const std::vector<Pt> bars1 = AroundTip({ { -6, -4 }, { -6, 4 } }); // t = round(6 / 3) = 2
    const std::vector<Pt> bars2 = AroundTip({ { -6, -4 }, { -8, -4 }, { -8, 4 }, { -6, 4 } });
    const std::vector<Pt> bars3 = AroundTip({ { -6, -4 }, { -8, -4 }, { -10, -4 }, { -10, 4 }, { -8, 4 }, { -6, 4 } });
    const std::vector<Pt> tipDiamond { { -4, 0 }, { -7, -4 }, { -10, 0 }, { -7, 4 } }; // m = round(14 / 2)
    const std::vector<Pt> doubleArrow { { 0, 0 }, { -5, -4 }, { -5, 0 }, { -10, -4 }, { -10, 4 }, { -5, 0 },
        { -5, 4 } };
    const std::vector<Pt> toward { { -4, 0 }, { -10, -4 }, { -10, 4 } };
    const std::vector<Pt> away { { -4, -4 }, { -10, 0 }, { -4, 4 } };
    std::vector<Pt> towardHits = toward;
    towardHits.push_back({ -4, 0 });
    const std::vector<Pt> box { { 0, -4 }, { -10, -4 }, { -10, 4 }, { 0, 4 } };

    return {
        { 1, { { -10, 4 }, { 0, 0 }, { -10, -4 } }, Polyline({ { -10, 4 }, { 0, 0 }, { -10, -4 } }) },
        { 2, arrow2, Outlined(arrow2) },
        { 3, arrow2, Filled(arrow2) },
        { 4, triangle, Outlined(triangle) },
        { 5, triangle, Filled(triangle) },
        { 6, reverse, Outlined(reverse) },
        { 7, reverse, Filled(reverse) },
        { 8, square, Outlined(square) },
        { 9, square, Filled(square) },
        { 10, {}, WhiteCircle(0, 0, 5, 4) }, // L / 2 across, W / 2 up and down
        { 11, {}, PenCircle(0, 0, 5, 4) },
        { 12, diamond, Outlined(diamond) },
        { 13, diamond, Filled(diamond) },
        { 14, { { -2, -4 }, { -10, -4 }, { -10, 4 }, { -2, 4 } }, Line({ -2, -4 }, { -10, 4 }) }, // g = 2
        { 15, { { 0, 0 }, { -4, -4 }, { -4, 4 } }, Bar(-4) },
        { 16, { { 0, 0 }, { -4, -4 }, { -7, -4 }, { -7, 4 }, { -4, 4 } }, Bar(-4) + Bar(-7) }, // m = 7
        { 17, { { 0, 0 }, { -4, -4 }, { -7, -4 }, { -10, -4 }, { -10, 4 }, { -7, 4 }, { -4, 4 } },
            Bar(-4) + Bar(-7) + Bar(-10) },
        { 18, { { 0, 4 }, { -10, 0 }, { 0, -4 } }, Line({ 0, 4 }, { -10, 0 }) + Line({ 0, -4 }, { -10, 0 }) },
        { 19, { { 0, 4 }, { -10, 4 }, { -10, 0 }, { -10, -4 }, { 0, -4 } },
            Line({ 0, 4 }, { -10, 0 }) + Line({ 0, -4 }, { -10, 0 }) + Line({ -10, 4 }, { -10, -4 }) },
        // The back circle centred at -(L - h) = -6; strokes meet at -(L - W) = -2.
        { 20, { { 0, -4 }, { -2, 0 }, TL(-6, 0, 4), TR(-6, 0, 4), BR(-6, 0, 4), BL(-6, 0, 4), { -2, 0 }, { 0, 4 } },
            WhiteCircle(-6, 0) + Line({ 0, -4 }, { -2, 0 }) + Line({ 0, 4 }, { -2, 0 }) },
        // The bar at W - L + 1 = -1.
        { 21, { { 0, 0 }, { -1, -4 }, TL(-6, 0, 4), TR(-6, 0, 4), BR(-6, 0, 4), BL(-6, 0, 4), { -1, 4 } },
            WhiteCircle(-6, 0) + Bar(-1) },
        { 22, bars1, WhiteCircle(0, 0) + Bar(-6) },
        { 23, bars2, WhiteCircle(0, 0) + Bar(-6) + Bar(-8) },
        { 24, bars3, WhiteCircle(0, 0) + Bar(-6) + Bar(-8) + Bar(-10) },
        { 25, AroundTip(tipDiamond), WhiteCircle(0, 0) + Outlined(tipDiamond) },
        { 26, bars1, PenCircle(0, 0) + Bar(-6) },
        { 27, bars2, PenCircle(0, 0) + Bar(-6) + Bar(-8) },
        { 28, bars3, PenCircle(0, 0) + Bar(-6) + Bar(-8) + Bar(-10) },
        { 29, AroundTip(tipDiamond), Outlined(tipDiamond) + PenCircle(0, 0) },
        { 30, doubleArrow, Outlined(doubleArrow) },
        { 31, doubleArrow, Filled(doubleArrow) },
        // q = round(3L / 4) = 8.
        { 32, { { 0, 0 }, { -8, -4 }, { -10, -4 }, { -10, 4 }, { -8, 4 } },
            Line({ 0, 0 }, { -8, -4 }) + Line({ 0, 0 }, { -8, 4 }) + Bar(-10) },
        // a = round((L - 2) / 2) = 4.
        { 33, { { 0, 0 }, { -4, -4 }, { -4, 0 }, { -8, -4 }, { -10, -4 }, { -10, 4 }, { -8, 4 }, { -4, 0 }, { -4, 4 } },
            Line({ 0, 0 }, { -4, -4 }) + Line({ 0, 0 }, { -4, 4 }) + Line({ -4, 0 }, { -8, -4 })
                + Line({ -4, 0 }, { -8, 4 }) + Bar(-10) },
        { 34, AroundTip(towardHits), Outlined(toward) + WhiteCircle(0, 0) },
        { 35, AroundTip(towardHits), Outlined(toward) + PenCircle(0, 0) },
        { 36, AroundTip(away), Outlined(away) + WhiteCircle(0, 0) },
        { 37, AroundTip(away), Outlined(away) + PenCircle(0, 0) },
        { 38, box, Polyline(box) },
        { 39, { { 0, -4 }, { -10, 0 }, { 0, 4 } }, Line({ 0, -4 }, { 0, 4 }) },
    };
}

// The segment's direction as a number of quarter turns clockwise from +x.
QPoint Turn(int x, int y, int quarters)
{
    switch (quarters) {
    case 1:
        return { -y, x };
    case 2:
        return { -x, -y };
    case 3:
        return { y, -x };
    default:
        return { x, y };
    }
}

QPoint ToPage(const Pt& p, QPoint tip, int quarters)
{
    const QPoint centre = tip + Turn(p.x, p.y, quarters);
    const int r = p.radius;
    switch (p.corner) {
    case Pt::TopLeft:
        return centre + QPoint(-r, -r);
    case Pt::TopRight:
        return centre + QPoint(r, -r);
    case Pt::BottomRight:
        return centre + QPoint(r, r);
    case Pt::BottomLeft:
        return centre + QPoint(-r, r);
    default:
        return centre;
    }
}

QString Describe(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

QString PaintName(Paint paint)
{
    switch (paint) {
    case Paint::Outline:
        return QStringLiteral("outline");
    case Paint::WhiteFill:
        return QStringLiteral("white fill");
    case Paint::PenFill:
        return QStringLiteral("pen fill");
    case Paint::Polyline:
        return QStringLiteral("polyline");
    case Paint::Line:
        return QStringLiteral("line");
    case Paint::EllipseOutline:
        return QStringLiteral("ellipse outline");
    case Paint::EllipseWhiteFill:
        return QStringLiteral("ellipse white fill");
    case Paint::EllipsePenFill:
        return QStringLiteral("ellipse pen fill");
    }
    return {};
}

QStringList Expected(const Ops& ops, QPoint tip, int quarters)
{
    QStringList lines;
    for (const Op& op : ops) {
        QString line = PaintName(op.paint);
        const bool ellipse = op.paint == Paint::EllipseOutline || op.paint == Paint::EllipseWhiteFill
            || op.paint == Paint::EllipsePenFill;
        if (ellipse) {
            const QPoint centre = ToPage(op.points.front(), tip, quarters);
            const QPoint radius(op.radiusX, op.radiusY);
            line += QLatin1Char(' ') + Describe(centre - radius) + QLatin1Char(' ') + Describe(centre + radius);
        } else {
            for (const Pt& p : op.points)
                line += QLatin1Char(' ') + Describe(ToPage(p, tip, quarters));
        }
        lines << line;
    }
    return lines;
}

// Names each recorded primitive by the pen and brush it was drawn with.
QStringList Recorded(const std::vector<PaintOp>& ops, QColor penColor)
{
    QStringList lines;
    for (const PaintOp& op : ops) {
        const bool pen = op.penColor.has_value();
        const std::optional<QColor>& brush = op.brushColor;
        QString name = QStringLiteral("unexpected");
        const auto fillName = [&](const QString& white, const QString& penFill) {
            if (pen || !brush)
                return QStringLiteral("unexpected");
            if (*brush == QColor(Qt::white))
                return white;
            return *brush == penColor ? penFill : QStringLiteral("unexpected");
        };
        switch (op.kind) {
        case PaintOp::Kind::Polygon:
            if (pen && !brush)
                name = QStringLiteral("outline");
            else if (op.fillRule == Qt::WindingFill)
                name = fillName(QStringLiteral("white fill"), QStringLiteral("pen fill"));
            break;
        case PaintOp::Kind::Polyline:
            name = pen ? QStringLiteral("polyline") : name;
            break;
        case PaintOp::Kind::Line:
            name = pen ? QStringLiteral("line") : name;
            break;
        case PaintOp::Kind::Ellipse:
            name = pen && !brush ? QStringLiteral("ellipse outline")
                                 : fillName(QStringLiteral("ellipse white fill"), QStringLiteral("ellipse pen fill"));
            break;
        case PaintOp::Kind::Path: // decorations draw no paths
            break;
        }
        if (pen && *op.penColor != penColor)
            name = QStringLiteral("wrong pen");
        for (const QPointF& p : op.points)
            name += QLatin1Char(' ') + Describe(p);
        lines << name;
    }
    return lines;
}

std::vector<QPoint> ExpectedHits(const std::vector<Pt>& hits, QPoint tip, int quarters)
{
    std::vector<QPoint> points;
    for (const Pt& p : hits)
        points.push_back(ToPage(p, tip, quarters));
    return points;
}

TEST(CDEndpointKindsTest, EveryKindDrawsAndHitsAsItsRuleSaysInEachDirection)
{
    const QPen pen = DecorationPen(QColor(200, 0, 0));
    const QPoint tip(300, 200);
    for (const KindCase& kind : Kinds()) {
        for (int quarters = 0; quarters < 4; ++quarters) {
            SCOPED_TRACE(testing::Message() << "style " << kind.style << ", quarter turns " << quarters);
            const std::shared_ptr<CDEndpoint> endpoint = MakeEndpoint(kind.style);
            ASSERT_NE(endpoint, nullptr);
            const QPoint start = tip - Turn(100, 0, quarters);
            endpoint->Update(start.x(), start.y(), tip.x(), tip.y(), 0);
            endpoint->SetSize(10, 8);

            RecordingPaintDevice device;
            DrawOn(&device, *endpoint, pen);
            EXPECT_EQ(Recorded(device.Ops(), pen.color()), Expected(kind.drawn, tip, quarters));

            QPolygon hits;
            endpoint->ComputePoints(hits);
            const std::vector<QPoint> expectedHits = ExpectedHits(kind.hits, tip, quarters);
            EXPECT_EQ(std::vector<QPoint>(hits.begin(), hits.end()), expectedHits);

            // The region holds exactly the hit polygon, or nothing for the kinds without one.
            CDRgn region;
            const QPoint stale[] = { { 0, 0 }, { 5, 0 }, { 5, 5 } };
            region.SetPolyline(stale, 3);
            endpoint->AddToRegion(region);
            if (expectedHits.empty()) {
                EXPECT_TRUE(region.GetPolygons().empty());
                EXPECT_EQ(region.GetBounds(), Common::Rect());
            } else {
                ASSERT_EQ(region.GetPolygons().size(), 1u);
                EXPECT_EQ(region.GetPolygons().front().GetPoints(), expectedHits);
            }
        }
    }
}

} // namespace
