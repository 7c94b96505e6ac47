#pragma once

#include "diagram/components/CDPointComponent.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include <QByteArray>
#include <QImage>

#include <QPaintDevice>
#include <QPainterPath>
#include <QPointF>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace shapestest {

// Draws the component in the normal pass on the device.
inline void DrawOn(QPaintDevice* device, CDComponent& component)
{
    platform::gdi::GdiDc dc(device);
    Common::CGraphicsContext context(&dc);
    component.Draw(&context);
}

inline void SetFillColor(CDComponent& component, quint32 colorRef)
{
    CDFillProperties fill;
    fill.SetFillColor(colorRef);
    component.SetProperty(fill);
}

// Layer flags 380 with bit 2, the locked layer, set or clear.
inline void SetLayerLocked(CDComponent& component, bool locked)
{
    component.SetIntValue(Common::PROP_LAYER_FLAGS, locked ? 7 : 3);
}

inline void SetReadOnly(CDComponent& component, bool readOnly)
{
    CDEditProperties edit;
    edit.SetFlag(1, readOnly ? 1 : 0);
    component.SetProperty(edit);
    component.UpdateRegion();
}

// The points a path passes through, in order: where it starts and where each line and
// curve element ends.
inline std::vector<QPointF> PathEnds(const QPainterPath& path)
{
    std::vector<QPointF> ends;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            i += 2; // two data elements: the second control point and the end
        ends.push_back(path.elementAt(i));
    }
    return ends;
}

// One pixel the picture must have in that colour.
struct PixelProbe
{
    const char* name;
    QPoint pixel;
    QColor color;
};

inline void ExpectPixels(const QImage& image, std::initializer_list<PixelProbe> probes)
{
    for (const PixelProbe& probe : probes)
        EXPECT_EQ(image.pixelColor(probe.pixel), probe.color) << probe.name;
}

inline std::vector<QPoint> LocalVertices(const CDPointComponent& shape)
{
    std::vector<QPoint> points;
    shape.GetVertices(&points);
    return points;
}

// The point component's record: schema 1, the vertices and no control points.
inline QByteArray PointRecord(const std::vector<QPoint>& vertices)
{
    QByteArray bytes = diagramtest::Ints({ 1, qint32(vertices.size()) });
    for (const QPoint& point : vertices)
        bytes += diagramtest::Ints({ point.x(), point.y() });
    return bytes + diagramtest::Ints({ 0 });
}

// The component part with bounds (0, 0, 10, 10), no transform, values or children.
inline QByteArray ComponentRecord()
{
    return diagramtest::Ints({ 2, 0, 0, 0, 10, 10 }) + diagramtest::kNullTag + diagramtest::Ints({ 0, 0 })
        + diagramtest::kNullTag;
}

} // namespace shapestest
