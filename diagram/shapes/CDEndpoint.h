#pragma once

#include "diagram/shapes/EndpointStyles.h"

#include <QPoint>
#include <QPolygon>
#include <QRectF>
#include <QtGlobal>

class CDRgn;
class GdiPlusGraphics;
class QColor;
class QPen;

// The decoration at one end of a line-like shape. It knows the start of the last segment,
// the tip (the end vertex) and its size; from them it draws its outline turned along the
// segment and gives its hit polygon, all in page coordinates. The endpoint value of its
// style owns it, and equal values are shared between shapes, so every use places it with
// Update first. The kinds are made by the endpoint factory. UI thread only.
class CDEndpoint
{
public:
    virtual ~CDEndpoint() = default;
    CDEndpoint(const CDEndpoint&) = delete;
    CDEndpoint& operator=(const CDEndpoint&) = delete;

    // Places the decoration between the line start (x1, y1) and the tip (x2, y2). A line
    // wider than 0 sizes it by the sizes per unit of width; any other width gives the
    // style's default size, so a shared object never keeps another line's size. Sizes
    // beyond the 32-bit range saturate.
    void Update(int x1, int y1, int x2, int y2, int lineWidth);
    // Sets the current length and width until the next Update.
    void SetSize(int length, int width);

    // Draws the decoration with the pen; the base draws nothing.
    virtual void Draw(GdiPlusGraphics& graphics, const QPen& pen) const;
    // Replaces the region's contents with the hit polygon; kinds without one empty it.
    void AddToRegion(CDRgn& region) const;
    // The hit points in page coordinates, none for kinds without a hit polygon.
    virtual void ComputePoints(QPolygon& points) const;

    [[nodiscard]] EndpointStyle GetStyle() const { return m_style; }
    [[nodiscard]] QPoint GetLineStart() const { return { m_x1, m_y1 }; }
    [[nodiscard]] QPoint GetTip() const { return { m_x2, m_y2 }; }
    [[nodiscard]] int GetLength() const { return m_length; }
    [[nodiscard]] int GetWidth() const { return m_width; }
    [[nodiscard]] int GetLengthPerUnit() const { return m_lengthPerUnit; }
    [[nodiscard]] int GetWidthPerUnit() const { return m_widthPerUnit; }

    // Maps points of the decoration's own frame to the page: the origin at the tip, +x
    // along the segment toward the tip (the decoration lies at negative x), +y that turned
    // by a quarter clockwise. Single precision, rounded half away from zero, saturating.
    class Frame
    {
    public:
        Frame(QPoint lineStart, QPoint tip);
        [[nodiscard]] QPoint operator()(qint64 x, qint64 y) const;

    private:
        float m_cos = 1;
        float m_sin = 0;
        float m_x = 0;
        float m_y = 0;
    };

    // A page-aligned circle or ellipse that does not turn with the segment.
    struct Circle
    {
        QPoint centre;
        qint64 radiusX;
        qint64 radiusY;

        [[nodiscard]] QRectF Box() const;
        // The box's corners in the order hit polygons take them.
        [[nodiscard]] QPoint TopLeft() const;
        [[nodiscard]] QPoint TopRight() const;
        [[nodiscard]] QPoint BottomRight() const;
        [[nodiscard]] QPoint BottomLeft() const;
    };

    // The current size and frame: length L, width W, half width h = W / 2 rounded.
    struct Local
    {
        qint64 L;
        qint64 W;
        qint64 h;
        Frame at;
    };
    // The circle of side 2h centred on the local point (x, y).
    [[nodiscard]] static Circle CircleAt(const Local& local, qint64 x, qint64 y);
    // An outlined kind strokes first and then fills white over the inner half of the
    // stroke; a filled kind fills with the pen's colour first and then strokes.
    static void DrawOutlined(GdiPlusGraphics& graphics, const QPen& pen, const QPolygon& points);
    static void DrawFilled(GdiPlusGraphics& graphics, const QPen& pen, const QPolygon& points);
    static void DrawOutlined(GdiPlusGraphics& graphics, const QPen& pen, const Circle& circle);
    static void DrawFilled(GdiPlusGraphics& graphics, const QPen& pen, const Circle& circle);
    // The colour of a solid pen, else opaque black.
    [[nodiscard]] static QColor PenFillColor(const QPen& pen);

protected:
    // Sized as the style's row of the style table, placed at (0, 0).
    explicit CDEndpoint(EndpointStyle style);

    [[nodiscard]] Local MakeLocal() const;

    // The hit points drawn as one open polyline, or as one outlined or filled polygon.
    void DrawOpenPoints(GdiPlusGraphics& graphics, const QPen& pen) const;
    void DrawOutlinedPoints(GdiPlusGraphics& graphics, const QPen& pen) const;
    void DrawFilledPoints(GdiPlusGraphics& graphics, const QPen& pen) const;

private:
    EndpointStyle m_style;
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    int m_lengthPerUnit = 0;
    int m_widthPerUnit = 0;
    int m_length = 0;
    int m_width = 0;
};
