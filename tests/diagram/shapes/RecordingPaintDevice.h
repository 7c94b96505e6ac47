#pragma once

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace shapestest {

// One primitive a painter sent to the device, in device coordinates.
struct PaintOp
{
    enum class Kind { Polygon, Polyline, Line, Ellipse, Path };
    Kind kind;
    std::vector<QPointF> points; // an ellipse's box as top-left and bottom-right
    QPainterPath path; // a path's elements
    std::optional<QColor> penColor; // none without a pen
    std::optional<QColor> brushColor; // none without a brush
    Qt::FillRule fillRule = Qt::OddEvenFill;
};

// A paint device that draws nothing and notes every polygon, polyline, line, ellipse and path a
// painter sends it, so a test can read what was drawn, in what order and with which pen and
// brush. 96 dpi, 1000 x 1000 pixels.
class RecordingPaintDevice : public QPaintDevice
{
public:
    RecordingPaintDevice()
        : m_engine(std::make_unique<Engine>(m_ops))
    { }
    ~RecordingPaintDevice() override = default;

    [[nodiscard]] QPaintEngine* paintEngine() const override { return m_engine.get(); }
    [[nodiscard]] const std::vector<PaintOp>& Ops() const { return m_ops; }
    void Clear() { m_ops.clear(); }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 265;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(std::vector<PaintOp>& ops)
            : QPaintEngine(AllFeatures)
            , m_ops(ops)
        { }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        [[nodiscard]] Type type() const override { return User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }

        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            PaintOp op = Begin(mode == PolylineMode ? PaintOp::Kind::Polyline : PaintOp::Kind::Polygon);
            for (int i = 0; i < count; ++i)
                op.points.push_back(state->transform().map(points[i]));
            op.fillRule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
            if (mode == PolylineMode)
                op.brushColor.reset();
            m_ops.push_back(op);
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                PaintOp op = Begin(PaintOp::Kind::Line);
                op.points = { state->transform().map(lines[i].p1()), state->transform().map(lines[i].p2()) };
                op.brushColor.reset();
                m_ops.push_back(op);
            }
        }
        void drawEllipse(const QRectF& rect) override
        {
            PaintOp op = Begin(PaintOp::Kind::Ellipse);
            const QRectF mapped = state->transform().mapRect(rect);
            op.points = { mapped.topLeft(), mapped.bottomRight() };
            m_ops.push_back(op);
        }

        void drawPath(const QPainterPath& path) override
        {
            PaintOp op = Begin(PaintOp::Kind::Path);
            op.path = state->transform().map(path);
            op.fillRule = path.fillRule();
            m_ops.push_back(op);
        }

    private:
        PaintOp Begin(PaintOp::Kind kind) const
        {
            PaintOp op { kind, {}, {}, std::nullopt, std::nullopt };
            if (state->pen().style() != Qt::NoPen)
                op.penColor = state->pen().color();
            if (state->brush().style() != Qt::NoBrush)
                op.brushColor = state->brush().color();
            return op;
        }

        std::vector<PaintOp>& m_ops;
    };

    std::vector<PaintOp> m_ops;
    std::unique_ptr<Engine> m_engine;
};

} // namespace shapestest
