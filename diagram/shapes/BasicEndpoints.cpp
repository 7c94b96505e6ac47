#include "diagram/shapes/BasicEndpoints.h"

#include "diagram/core/SaturatingCast.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include <QPen>

// Points are given in the decoration's own frame (tip at the origin, the line toward -x)
// and mapped to the page by the frame.

void CDArrowEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawOpenPoints(graphics, pen);
}

void CDArrowEndpoint::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(-k.L, k.h), k.at(0, 0), k.at(-k.L, -k.h) };
}

void CDEmptyArrowEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawOutlinedPoints(graphics, pen);
}

void CDEmptyArrowEndpoint::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(-k.L, -k.h), k.at(0, 0), k.at(-k.L, k.h), k.at(-(k.L - k.L / 4), 0) };
}

void CDFilledArrowEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawFilledPoints(graphics, pen);
}

void CDTriangleEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawOutlinedPoints(graphics, pen);
}

void CDTriangleEndpoint::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(0, 0), k.at(-k.L, -k.h), k.at(-k.L, k.h) };
}

void CDFilledTriangleEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawFilledPoints(graphics, pen);
}

void CDReverseTriangleEndpoint::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    points = { k.at(0, k.h), k.at(-k.L, 0), k.at(0, -k.h) };
}

void CDFilledReverseTriangleEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawFilledPoints(graphics, pen);
}

void CDSquareEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawOutlinedPoints(graphics, pen);
}

void CDSquareEndpoint::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const qint64 half = k.L / 2;
    points = { k.at(half, k.h), k.at(-half, k.h), k.at(-half, -k.h), k.at(half, -k.h) };
}

void CDFilledSquareEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawFilledPoints(graphics, pen);
}

CDEndpoint::Circle CDCircleEndpoint::TipEllipse() const
{
    return { GetTip(), qint64(GetLength()) / 2, qint64(GetWidth()) / 2 };
}

void CDCircleEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawOutlined(graphics, pen, TipEllipse());
}

void CDFilledCircleEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawFilled(graphics, pen, TipEllipse());
}

void CDDiamondEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawOutlinedPoints(graphics, pen);
}

void CDDiamondEndpoint::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const qint64 m = Common::SaturatingRound(k.L / 2.0);
    points = { k.at(0, 0), k.at(-m, -k.h), k.at(-k.L, 0), k.at(-m, k.h) };
}

void CDFilledDiamondEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    DrawFilledPoints(graphics, pen);
}

void CDGadgetEndpoint::Draw(GdiPlusGraphics& graphics, const QPen& pen) const
{
    const Local k = MakeLocal();
    const qint64 g = Common::SaturatingRound(k.W / 4.0);
    graphics.DrawLine(pen, k.at(-g, -k.h), k.at(-k.L, k.h));
}

void CDGadgetEndpoint::ComputePoints(QPolygon& points) const
{
    const Local k = MakeLocal();
    const qint64 g = Common::SaturatingRound(k.W / 4.0);
    points = { k.at(-g, -k.h), k.at(-k.L, -k.h), k.at(-k.L, k.h), k.at(-g, k.h) };
}
