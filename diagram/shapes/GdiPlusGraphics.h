#pragma once

#include "diagram/components/LogicalPainter.h"

#include <QColor>
#include <QPolygon>
#include <QRectF>

class QPainter;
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
    GdiPlusGraphics(const GdiPlusGraphics&) = delete;
    GdiPlusGraphics& operator=(const GdiPlusGraphics&) = delete;

    [[nodiscard]] bool IsDrawing() const { return m_painter != nullptr; }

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

private:
    LogicalPainter m_scope;
    QPainter* m_painter;
};
