#pragma once

#include "diagram/components/LogicalPainter.h"

#include <QColor>
#include <QPolygon>
#include <QRectF>

#include <optional>

class QBrush;
class QPainter;
class QPainterPath;
class QPen;

namespace Common {
class CGraphicsContext;
}

// Anti-aliased drawing in logical units on a graphics context's output, as the shapes
// stroke and fill their outlines and decorations. The painter state is restored when the
// object goes; on a context that draws nothing every call does nothing. Short-lived, UI
// thread only.
class GdiPlusGraphics
{
public:
    explicit GdiPlusGraphics(Common::CGraphicsContext* context);
    // Draws on a painter that another GdiPlusGraphics prepared, as the end decorations of
    // a shape draw on the painter its line was drawn with.
    explicit GdiPlusGraphics(QPainter& painter);
    ~GdiPlusGraphics();
    GdiPlusGraphics(const GdiPlusGraphics&) = delete;
    GdiPlusGraphics& operator=(const GdiPlusGraphics&) = delete;

    [[nodiscard]] bool IsDrawing() const { return m_painter != nullptr; }
    // The painter in logical units; null on a context that draws nothing.
    [[nodiscard]] QPainter* Painter() const { return m_painter; }

    // The closed outline of the points.
    void DrawPolygon(const QPen& pen, const QPolygon& points);
    // Connected segments through the points, not closed.
    void DrawLines(const QPen& pen, const QPolygon& points);
    void DrawLine(const QPen& pen, QPoint from, QPoint to);
    // The ellipse inside the box (left, top, width, height).
    void DrawEllipse(const QPen& pen, const QRectF& box);
    // Fills without a pen, with the winding rule.
    void FillPolygon(const QColor& color, const QPolygon& points);
    void FillEllipse(const QColor& color, const QRectF& box);
    void DrawPath(const QPen& pen, const QPainterPath& path);
    void FillPath(const QBrush& brush, const QPainterPath& path);

    // Fills with the brush of the pass in progress, then strokes with its pen, each only
    // when the pass has one: how closed shapes draw outside the tracking and plain passes.
    static void FillAndStroke(Common::CGraphicsContext* context, const QPainterPath& path);

private:
    std::optional<LogicalPainter> m_scope; // set up on a context; restores its painter
    QPainter* m_painter = nullptr;
};
