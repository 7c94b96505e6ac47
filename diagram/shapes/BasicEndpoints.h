#pragma once

#include "diagram/shapes/CDEndpoint.h"

// The plain decorations, styles 1 to 14: arrows, triangles, squares, circles, diamonds
// and the gadget. A filled or reversed kind derives from the kind it shares its geometry
// with. Made by the endpoint factory; UI thread only.

// An open arrow head of two strokes.
class CDArrowEndpoint : public CDEndpoint
{
public:
    CDArrowEndpoint()
        : CDEndpoint(ENDPOINT_ARROW)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;

protected:
    explicit CDArrowEndpoint(EndpointStyle style)
        : CDEndpoint(style)
    { }
};

// A white arrow head with a notch at the back.
class CDEmptyArrowEndpoint : public CDArrowEndpoint
{
public:
    CDEmptyArrowEndpoint()
        : CDArrowEndpoint(ENDPOINT_EMPTY_ARROW)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;

protected:
    explicit CDEmptyArrowEndpoint(EndpointStyle style)
        : CDArrowEndpoint(style)
    { }
};

class CDFilledArrowEndpoint : public CDEmptyArrowEndpoint
{
public:
    CDFilledArrowEndpoint()
        : CDEmptyArrowEndpoint(ENDPOINT_FILLED_ARROW)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
};

// A white triangle pointing at the tip.
class CDTriangleEndpoint : public CDEndpoint
{
public:
    CDTriangleEndpoint()
        : CDEndpoint(ENDPOINT_TRIANGLE)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;

protected:
    explicit CDTriangleEndpoint(EndpointStyle style)
        : CDEndpoint(style)
    { }
};

class CDFilledTriangleEndpoint : public CDTriangleEndpoint
{
public:
    CDFilledTriangleEndpoint()
        : CDTriangleEndpoint(ENDPOINT_FILLED_TRIANGLE)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
};

// A white triangle with its base at the tip.
class CDReverseTriangleEndpoint : public CDTriangleEndpoint
{
public:
    CDReverseTriangleEndpoint()
        : CDTriangleEndpoint(ENDPOINT_REVERSE_TRIANGLE)
    { }
    void ComputePoints(QPolygon& points) const override;

protected:
    explicit CDReverseTriangleEndpoint(EndpointStyle style)
        : CDTriangleEndpoint(style)
    { }
};

class CDFilledReverseTriangleEndpoint : public CDReverseTriangleEndpoint
{
public:
    CDFilledReverseTriangleEndpoint()
        : CDReverseTriangleEndpoint(ENDPOINT_FILLED_REVERSE_TRIANGLE)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
};

// A white square centred on the tip.
class CDSquareEndpoint : public CDEndpoint
{
public:
    CDSquareEndpoint()
        : CDEndpoint(ENDPOINT_SQUARE)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;

protected:
    explicit CDSquareEndpoint(EndpointStyle style)
        : CDEndpoint(style)
    { }
};

class CDFilledSquareEndpoint : public CDSquareEndpoint
{
public:
    CDFilledSquareEndpoint()
        : CDSquareEndpoint(ENDPOINT_FILLED_SQUARE)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
};

// A white upright ellipse centred on the tip. It adds nothing to the hit region.
class CDCircleEndpoint : public CDEndpoint
{
public:
    CDCircleEndpoint()
        : CDEndpoint(ENDPOINT_CIRCLE)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;

protected:
    explicit CDCircleEndpoint(EndpointStyle style)
        : CDEndpoint(style)
    { }
    // L / 2 across and W / 2 up and down, both truncated.
    [[nodiscard]] Circle TipEllipse() const;
};

class CDFilledCircleEndpoint : public CDCircleEndpoint
{
public:
    CDFilledCircleEndpoint()
        : CDCircleEndpoint(ENDPOINT_FILLED_CIRCLE)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
};

// A white diamond with one corner on the tip.
class CDDiamondEndpoint : public CDEndpoint
{
public:
    CDDiamondEndpoint()
        : CDEndpoint(ENDPOINT_DIAMOND)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;

protected:
    explicit CDDiamondEndpoint(EndpointStyle style)
        : CDEndpoint(style)
    { }
};

class CDFilledDiamondEndpoint : public CDDiamondEndpoint
{
public:
    CDFilledDiamondEndpoint()
        : CDDiamondEndpoint(ENDPOINT_FILLED_DIAMOND)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
};

// One slanted stroke across the line.
class CDGadgetEndpoint : public CDEndpoint
{
public:
    CDGadgetEndpoint()
        : CDEndpoint(ENDPOINT_GADGET)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};
