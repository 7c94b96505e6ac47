#include "diagram/shapes/ExtEndpoints.h"

#include "diagram/core/SaturatingCast.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include <QPen>

#include <vector>

// The extended kinds with a circle. Points are given in the decoration's own frame (tip
// at the origin, the line toward -x); the circles are page-aligned boxes around a mapped
// centre, and their corners join the hit polygons as they are.

namespace {

using Circle = CDEndpoint::Circle;
using Local = CDEndpoint::Local;

enum class CirclePaint { White, PenFilled };

void DrawCircle(GdiPlusGraphics& graphics, const QPen& pen, const Circle& circle, CirclePaint paint)
{
    if (paint == CirclePaint::White)
        CDEndpoint::DrawOutlined(graphics, pen, circle);
    else
        CDEndpoint::DrawFilled(graphics, pen, circle);
}

Circle TipCircle(const Local& k)
{
    return CDEndpoint::CircleAt(k, 0, 0);
}

// The circle's top corners, the points behind the circle, then its bottom corners.
QPolygon AroundTipCircle(const Local& k, const QPolygon& behind)
{
    const Circle circle = TipCircle(k);
    QPolygon points { circle.TopLeft(), circle.TopRight() };
    points += behind;
    points << circle.BottomRight() << circle.BottomLeft();
    return points;
}

// Up to three bars behind a circle on the tip: t apart from the circle and each other,
// the third at the back.
std::vector<qint64> BarsBehindCircle(const Local& k, int count)
{
    const qint64 t = Common::SaturatingRound((k.L - k.h) / 3.0);
    const std::vector<qint64> all { -(k.h + t), -(k.h + 2 * t), -k.L };
    return { all.begin(), all.begin() + count };
}

void DrawCircleWithBars(GdiPlusGraphics& graphics, const QPen& pen, const Local& k, int bars, CirclePaint paint)
{
    DrawCircle(graphics, pen, TipCircle(k), paint);
    for (qint64 x : BarsBehindCircle(k, bars))
        graphics.DrawLine(pen, k.at(x, -k.h), k.at(x, k.h));
}

// The bars' top ends outward, then their bottom ends inward.
QPolygon CircleWithBarsPoints(const Local& k, int bars)
{
    const std::vector<qint64> xs = BarsBehindCircle(k, bars);
    QPolygon behind;
    for (qint64 x : xs)
        behind << k.at(x, -k.h);
    for (auto x = xs.rbegin(); x != xs.rend(); ++x)
        behind << k.at(*x, k.h);
    return AroundTipCircle(k, behind);
}

// The diamond behind a circle on the tip.
QPolygon DiamondBehindCircle(const Local& k)
{
    const qint64 m = Common::SaturatingRound((k.L + k.h) / 2.0);
    return { k.at(-k.h, 0), k.at(-m, -k.h), k.at(-k.L, 0), k.at(-m, k.h) };
}

// A triangle behind a circle on the tip, pointing at it or away from it.
QPolygon TriangleTowardCircle(const Local& k)
{
    return { k.at(-k.h, 0), k.at(-k.L, -k.h), k.at(-k.L, k.h) };
}
QPolygon TriangleAwayFromCircle(const Local& k)
{
    return { k.at(-k.h, -k.h), k.at(-k.L, 0), k.at(-k.h, k.h) };
}

// The toward-triangle's hit points close on its first point.
QPolygon TriangleTowardCirclePoints(const Local& k)
{
    QPolygon behind = TriangleTowardCircle(k);
    behind << behind.first();
    return AroundTipCircle(k, behind);
}

// The circle of the kinds with a circle at the back: centred h in front of the back end.
Circle BackCircle(const Local& k)
{
    return CDEndpoint::CircleAt(k, -(k.L - k.h), 0);
}

} // namespace

void CDExtEndpont6::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawOutlined(graphics, pen, BackCircle(k));
    graphics.DrawLine(pen, k.at(0, -k.h), k.at(-(k.L - k.W), 0));
    graphics.DrawLine(pen, k.at(0, k.h), k.at(-(k.L - k.W), 0));
}

void CDExtEndpont6::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const Circle circle = BackCircle(k);
    const QPoint meet = k.at(-(k.L - k.W), 0);
    points = { k.at(0, -k.h), meet, circle.TopLeft(), circle.TopRight(), circle.BottomRight(), circle.BottomLeft(),
        meet, k.at(0, k.h) };
}

void CDExtEndpont7::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawOutlined(graphics, pen, BackCircle(k));
    const qint64 bar = k.W - k.L + 1;
    graphics.DrawLine(pen, k.at(bar, -k.h), k.at(bar, k.h));
}

void CDExtEndpont7::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const Circle circle = BackCircle(k);
    const qint64 bar = k.W - k.L + 1;
    points = { k.at(0, 0), k.at(bar, -k.h), circle.TopLeft(), circle.TopRight(), circle.BottomRight(),
        circle.BottomLeft(), k.at(bar, k.h) };
}

void CDExtEndpont8::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawCircleWithBars(graphics, pen, MakeLocal(), 1, CirclePaint::White);
}

void CDExtEndpont8::ComputePoints(QPolygon& points) const
{
    points = CircleWithBarsPoints(MakeLocal(), 1);
}

void CDExtEndpont9::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawCircleWithBars(graphics, pen, MakeLocal(), 2, CirclePaint::White);
}

void CDExtEndpont9::ComputePoints(QPolygon& points) const
{
    points = CircleWithBarsPoints(MakeLocal(), 2);
}

void CDExtEndpont10::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawCircleWithBars(graphics, pen, MakeLocal(), 3, CirclePaint::White);
}

void CDExtEndpont10::ComputePoints(QPolygon& points) const
{
    points = CircleWithBarsPoints(MakeLocal(), 3);
}

void CDExtEndpont11::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawOutlined(graphics, pen, TipCircle(k));
    DrawOutlined(graphics, pen, DiamondBehindCircle(k));
}

void CDExtEndpont11::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = AroundTipCircle(k, DiamondBehindCircle(k));
}

void CDExtEndpont12::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawCircleWithBars(graphics, pen, MakeLocal(), 1, CirclePaint::PenFilled);
}

void CDExtEndpont12::ComputePoints(QPolygon& points) const
{
    points = CircleWithBarsPoints(MakeLocal(), 1);
}

void CDExtEndpont13::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawCircleWithBars(graphics, pen, MakeLocal(), 2, CirclePaint::PenFilled);
}

void CDExtEndpont13::ComputePoints(QPolygon& points) const
{
    points = CircleWithBarsPoints(MakeLocal(), 2);
}

void CDExtEndpont14::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawCircleWithBars(graphics, pen, MakeLocal(), 3, CirclePaint::PenFilled);
}

void CDExtEndpont14::ComputePoints(QPolygon& points) const
{
    points = CircleWithBarsPoints(MakeLocal(), 3);
}

void CDExtEndpont15::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawOutlined(graphics, pen, DiamondBehindCircle(k));
    DrawFilled(graphics, pen, TipCircle(k));
}

void CDExtEndpont15::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = AroundTipCircle(k, DiamondBehindCircle(k));
}

void CDExtEndpont20::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawOutlined(graphics, pen, TriangleTowardCircle(k));
    DrawOutlined(graphics, pen, TipCircle(k));
}

void CDExtEndpont20::ComputePoints(QPolygon& points) const
{
    points = TriangleTowardCirclePoints(MakeLocal());
}

void CDExtEndpont21::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawOutlined(graphics, pen, TriangleTowardCircle(k));
    DrawFilled(graphics, pen, TipCircle(k));
}

void CDExtEndpont21::ComputePoints(QPolygon& points) const
{
    points = TriangleTowardCirclePoints(MakeLocal());
}

void CDExtEndpont22::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawOutlined(graphics, pen, TriangleAwayFromCircle(k));
    DrawOutlined(graphics, pen, TipCircle(k));
}

void CDExtEndpont22::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = AroundTipCircle(k, TriangleAwayFromCircle(k));
}

void CDExtEndpont23::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawOutlined(graphics, pen, TriangleAwayFromCircle(k));
    DrawFilled(graphics, pen, TipCircle(k));
}

void CDExtEndpont23::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = AroundTipCircle(k, TriangleAwayFromCircle(k));
}
