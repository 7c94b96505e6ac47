#include "diagram/shapes/ExtEndpoints.h"

#include "diagram/core/SaturatingCast.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include <QPen>

// The extended kinds drawn from strokes and polygons only. Points are given in the
// decoration's own frame (tip at the origin, the line toward -x).

namespace {

using Local = CDEndpoint::Local;

// A stroke across the line at x, from -h to h.
void DrawBar(GdiPlusGraphics& graphics, const QPen& pen, const Local& k, qint64 x)
{
    graphics.DrawLine(pen, k.at(x, -k.h), k.at(x, k.h));
}

// The bars of the two- and three-bar kinds: one h back from the tip, one halfway
// between it and the back.
qint64 MiddleBar(const Local& k)
{
    return Common::SaturatingRound((k.L + k.h) / 2.0);
}

void DrawCrowsFoot(GdiPlusGraphics& graphics, const QPen& pen, const Local& k)
{
    graphics.DrawLine(pen, k.at(0, k.h), k.at(-k.L, 0));
    graphics.DrawLine(pen, k.at(0, -k.h), k.at(-k.L, 0));
}

// Two arrow heads one behind the other, the back one's notch at the middle.
QPolygon DoubleArrowPoints(const Local& k)
{
    const qint64 m = Common::SaturatingRound(k.L / 2.0);
    return { k.at(0, 0), k.at(-m, -k.h), k.at(-m, 0), k.at(-k.L, -k.h), k.at(-k.L, k.h), k.at(-m, 0), k.at(-m, k.h) };
}

} // namespace

void CDExtEndpont1::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawBar(graphics, pen, k, -k.h);
}

void CDExtEndpont1::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(0, 0), k.at(-k.h, -k.h), k.at(-k.h, k.h) };
}

void CDExtEndpont2::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawBar(graphics, pen, k, -k.h);
    DrawBar(graphics, pen, k, -MiddleBar(k));
}

void CDExtEndpont2::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const qint64 m = MiddleBar(k);
    points = { k.at(0, 0), k.at(-k.h, -k.h), k.at(-m, -k.h), k.at(-m, k.h), k.at(-k.h, k.h) };
}

void CDExtEndpont3::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawBar(graphics, pen, k, -k.h);
    DrawBar(graphics, pen, k, -MiddleBar(k));
    DrawBar(graphics, pen, k, -k.L);
}

void CDExtEndpont3::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const qint64 m = MiddleBar(k);
    points = { k.at(0, 0), k.at(-k.h, -k.h), k.at(-m, -k.h), k.at(-k.L, -k.h), k.at(-k.L, k.h), k.at(-m, k.h),
        k.at(-k.h, k.h) };
}

void CDExtEndpont4::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawCrowsFoot(graphics, pen, MakeLocal());
}

void CDExtEndpont4::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(0, k.h), k.at(-k.L, 0), k.at(0, -k.h) };
}

void CDExtEndpont5::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawCrowsFoot(graphics, pen, k);
    graphics.DrawLine(pen, k.at(-k.L, k.h), k.at(-k.L, -k.h));
}

void CDExtEndpont5::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(0, k.h), k.at(-k.L, k.h), k.at(-k.L, 0), k.at(-k.L, -k.h), k.at(0, -k.h) };
}

void CDExtEndpont16::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawOutlinedPoints(graphics, pen);
}

void CDExtEndpont16::ComputePoints(QPolygon& points) const
{
    points = DoubleArrowPoints(MakeLocal());
}

void CDExtEndpont17::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawFilledPoints(graphics, pen);
}

void CDExtEndpont17::ComputePoints(QPolygon& points) const
{
    points = DoubleArrowPoints(MakeLocal());
}

void CDExtEndpont18::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    const qint64 q = Common::SaturatingRound(3.0 * double(k.L) / 4.0);
    graphics.DrawLine(pen, k.at(0, 0), k.at(-q, -k.h));
    graphics.DrawLine(pen, k.at(0, 0), k.at(-q, k.h));
    DrawBar(graphics, pen, k, -k.L);
}

void CDExtEndpont18::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const qint64 q = Common::SaturatingRound(3.0 * double(k.L) / 4.0);
    points = { k.at(0, 0), k.at(-q, -k.h), k.at(-k.L, -k.h), k.at(-k.L, k.h), k.at(-q, k.h) };
}

void CDExtEndpont19::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    const qint64 a = Common::SaturatingRound((k.L - 2) / 2.0);
    graphics.DrawLine(pen, k.at(0, 0), k.at(-a, -k.h));
    graphics.DrawLine(pen, k.at(0, 0), k.at(-a, k.h));
    graphics.DrawLine(pen, k.at(-a, 0), k.at(-2 * a, -k.h));
    graphics.DrawLine(pen, k.at(-a, 0), k.at(-2 * a, k.h));
    DrawBar(graphics, pen, k, -k.L);
}

void CDExtEndpont19::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const qint64 a = Common::SaturatingRound((k.L - 2) / 2.0);
    points = { k.at(0, 0), k.at(-a, -k.h), k.at(-a, 0), k.at(-2 * a, -k.h), k.at(-k.L, -k.h), k.at(-k.L, k.h),
        k.at(-2 * a, k.h), k.at(-a, 0), k.at(-a, k.h) };
}

void CDExtEndpont24::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawOpenPoints(graphics, pen);
}

void CDExtEndpont24::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(0, -k.h), k.at(-k.L, -k.h), k.at(-k.L, k.h), k.at(0, k.h) };
}

void CDExtEndpont25::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    DrawBar(graphics, pen, k, 0);
}

void CDExtEndpont25::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(0, -k.h), k.at(-k.L, 0), k.at(0, k.h) };
}
