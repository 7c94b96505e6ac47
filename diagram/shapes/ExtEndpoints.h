#pragma once

#include "diagram/shapes/CDEndpoint.h"

// The extended decorations, styles 15 to 39: bars, crow's feet, chevrons, and circles
// combined with bars, diamonds and triangles. Their circles stay upright whatever the
// segment's direction. Made by the endpoint factory; UI thread only.

// A bar across the line, h back from the tip.
class CDExtEndpont1 : public CDEndpoint
{
public:
    CDExtEndpont1()
        : CDEndpoint(ENDPOINT_EXT1)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// Two bars across the line.
class CDExtEndpont2 : public CDEndpoint
{
public:
    CDExtEndpont2()
        : CDEndpoint(ENDPOINT_EXT2)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// Three bars across the line, the last at the back.
class CDExtEndpont3 : public CDEndpoint
{
public:
    CDExtEndpont3()
        : CDEndpoint(ENDPOINT_EXT3)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// Two strokes from the tip's sides meeting on the line at the back (crow's foot).
class CDExtEndpont4 : public CDEndpoint
{
public:
    CDExtEndpont4()
        : CDEndpoint(ENDPOINT_EXT4)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// The crow's foot closed by a bar at the back.
class CDExtEndpont5 : public CDEndpoint
{
public:
    CDExtEndpont5()
        : CDEndpoint(ENDPOINT_EXT5)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white circle at the back and a crow's foot in front of it.
class CDExtEndpont6 : public CDEndpoint
{
public:
    CDExtEndpont6()
        : CDEndpoint(ENDPOINT_EXT6)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white circle at the back and a bar in front of it.
class CDExtEndpont7 : public CDEndpoint
{
public:
    CDExtEndpont7()
        : CDEndpoint(ENDPOINT_EXT7)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white circle on the tip and one bar behind it.
class CDExtEndpont8 : public CDEndpoint
{
public:
    CDExtEndpont8()
        : CDEndpoint(ENDPOINT_EXT8)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white circle on the tip and two bars behind it.
class CDExtEndpont9 : public CDEndpoint
{
public:
    CDExtEndpont9()
        : CDEndpoint(ENDPOINT_EXT9)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white circle on the tip and three bars behind it.
class CDExtEndpont10 : public CDEndpoint
{
public:
    CDExtEndpont10()
        : CDEndpoint(ENDPOINT_EXT10)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white circle on the tip and a white diamond behind it.
class CDExtEndpont11 : public CDEndpoint
{
public:
    CDExtEndpont11()
        : CDEndpoint(ENDPOINT_EXT11)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A filled circle on the tip and one bar behind it.
class CDExtEndpont12 : public CDEndpoint
{
public:
    CDExtEndpont12()
        : CDEndpoint(ENDPOINT_EXT12)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A filled circle on the tip and two bars behind it.
class CDExtEndpont13 : public CDEndpoint
{
public:
    CDExtEndpont13()
        : CDEndpoint(ENDPOINT_EXT13)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A filled circle on the tip and three bars behind it.
class CDExtEndpont14 : public CDEndpoint
{
public:
    CDExtEndpont14()
        : CDEndpoint(ENDPOINT_EXT14)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white diamond and a filled circle on the tip.
class CDExtEndpont15 : public CDEndpoint
{
public:
    CDExtEndpont15()
        : CDEndpoint(ENDPOINT_EXT15)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white double arrow head, one behind the other.
class CDExtEndpont16 : public CDEndpoint
{
public:
    CDExtEndpont16()
        : CDEndpoint(ENDPOINT_EXT16)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// The double arrow head filled.
class CDExtEndpont17 : public CDEndpoint
{
public:
    CDExtEndpont17()
        : CDEndpoint(ENDPOINT_EXT17)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// An open arrow head and a bar at the back.
class CDExtEndpont18 : public CDEndpoint
{
public:
    CDExtEndpont18()
        : CDEndpoint(ENDPOINT_EXT18)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// Two open chevrons and a bar at the back.
class CDExtEndpont19 : public CDEndpoint
{
public:
    CDExtEndpont19()
        : CDEndpoint(ENDPOINT_EXT19)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white triangle behind a white circle on the tip.
class CDExtEndpont20 : public CDEndpoint
{
public:
    CDExtEndpont20()
        : CDEndpoint(ENDPOINT_EXT20)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white triangle behind a filled circle on the tip.
class CDExtEndpont21 : public CDEndpoint
{
public:
    CDExtEndpont21()
        : CDEndpoint(ENDPOINT_EXT21)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white triangle pointing back, behind a white circle on the tip.
class CDExtEndpont22 : public CDEndpoint
{
public:
    CDExtEndpont22()
        : CDEndpoint(ENDPOINT_EXT22)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A white triangle pointing back, behind a filled circle on the tip.
class CDExtEndpont23 : public CDEndpoint
{
public:
    CDExtEndpont23()
        : CDEndpoint(ENDPOINT_EXT23)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// An open box around the tip, open toward it.
class CDExtEndpont24 : public CDEndpoint
{
public:
    CDExtEndpont24()
        : CDEndpoint(ENDPOINT_EXT24)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};

// A bar across the tip.
class CDExtEndpont25 : public CDEndpoint
{
public:
    CDExtEndpont25()
        : CDEndpoint(ENDPOINT_EXT25)
    { }
    void Draw(GdiPlusGraphics& graphics, const QPen& pen) const override;
    void ComputePoints(QPolygon& points) const override;
};
