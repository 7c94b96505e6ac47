#include "diagram/shapes/CDBezierLinkShape.h"

#include "diagram/components/CDTransform.h"
#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/SaturatingCast.h"

#include <algorithm>

namespace {

constexpr quint16 kSchema = 1;

} // namespace

const platform::RuntimeClass CDBezierLinkShape::s_runtimeClass("CDBezierLinkShape", kSchema, true,
    &CDCurveComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDBezierLinkShape>);

void CDBezierLinkShape::SetVertices(const std::vector<QPoint>& points)
{
    const std::vector<QPoint> curve = MakeDefaultCurve(points);
    CDCurveComponent::SetVerticesFrom(curve.data(), int(curve.size()));
}

void CDBezierLinkShape::SetVerticesFrom(const QPoint* buffer, int count)
{
    if (buffer == nullptr) {
        CDCurveComponent::SetVerticesFrom(buffer, count);
        return;
    }
    SetVertices(std::vector<QPoint>(buffer, buffer + std::max(count, 0)));
}

std::vector<QPoint> CDBezierLinkShape::MakeDefaultCurve(const std::vector<QPoint>& points)
{
    if (points.size() % 3 == 1 || points.empty())
        return points;
    QPoint curve[4] = { points.front(), {}, {}, points.back() };
    // Turned so that the ends lie on one horizontal line.
    CDTransform turn;
    turn.Rotate(-GetSegmentAngle(curve[0].x(), curve[0].y(), curve[3].x(), curve[3].y()));
    turn.MapPointsInPlace(curve, 1);
    turn.MapPointsInPlace(curve + 3, 1);
    const qint64 length = qint64(curve[3].x()) - curve[0].x();
    using Common::SaturatingNarrow;
    curve[1] = QPoint(SaturatingNarrow(curve[0].x() + length / 3), SaturatingNarrow(curve[0].y() - length / 6));
    curve[2] = QPoint(SaturatingNarrow(curve[3].x() - length / 3), SaturatingNarrow(curve[3].y() + length / 6));
    turn.InverseMapPointsInPlace(curve, 4);
    return { curve[0], curve[1], curve[2], curve[3] };
}
