#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/shapes/CD1DShapeComponent.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

#include <cmath>

using namespace Common;

namespace {

constexpr int kCenter = 8;
constexpr float kRadiansPerDegree = 0.017453292f;

// The label's spacings, or (0, 0) without an Orientation value.
QPoint Spacing(const CDOrientationProperties* orientation)
{
    return orientation != nullptr ? QPoint(orientation->GetHorzSpacing(), orientation->GetVertSpacing()) : QPoint();
}

// Where a label of `size` goes inside `bounds` by its control point.
QPoint PlaceInBounds(const Rect& bounds, QSize size, int controlPoint)
{
    const int cx = bounds.left + bounds.Width() / 2 - size.width() / 2;
    const int cy = bounds.top + bounds.Height() / 2 - size.height() / 2;
    const int right = bounds.right - size.width();
    const int bottom = bounds.bottom - size.height();
    switch (controlPoint) {
    case 0:
        return { bounds.left, bounds.top };
    case 1:
        return { cx, bounds.top };
    case 2:
        return { right, bounds.top };
    case 3:
        return { right, cy };
    case 4:
        return { right, bottom };
    case 5:
        return { cx, bottom };
    case 6:
        return { bounds.left, bottom };
    case 7:
        return { bounds.left, cy };
    case 8:
        return { cx, cy };
    default:
        return {};
    }
}

} // namespace

QPoint CDLinkComponent::GetLabelPosition(const CDLabelComponent* label) const
{
    const Rect frame = label->GetBounds();
    const QSize size(frame.Width(), frame.Height());
    int controlPoint = kCenter;
    label->GetIntValue(PROP_CONTROL_POINT, &controlPoint);
    const auto* orientation
        = dynamic_cast<const CDOrientationProperties*>(label->FindProperty(PROP_ORIENTATION, false));

    const auto* along = dynamic_cast<const CDLineOrientation*>(label->FindProperty(PROP_LINE_ORIENTATION, false));
    if (const CD1DShapeComponent* shape = GetShapeComponent(); along != nullptr && shape != nullptr) {
        int first = 0;
        int second = 0;
        const QPoint at = shape->PointAtPercent(along->GetPercentAlong(), &first, &second);
        const QPoint a = GetVertex(first);
        const QPoint b = GetVertex(second);
        // A positive distance lies to the left of the segment's direction.
        const float theta = float(1800 - GetSegmentAngle(a.x(), a.y(), b.x(), b.y())) / 10.0f * kRadiansPerDegree;
        const auto distance = float(along->GetDistance());
        const QPoint off(
            SaturatingRound(double(std::sin(theta) * distance)), SaturatingRound(double(std::cos(theta) * distance)));
        const QPoint anchor = GetHandleAnchor(Rect { 0, 0, size.width(), size.height() }, controlPoint);
        return at + off + Spacing(orientation) - anchor;
    }
    int enabled = 0;
    if (orientation != nullptr && label->GetIntValue(PROP_ENABLE_ORIENTATION, &enabled) && enabled != 0)
        return PlaceInBounds(GetBounds(), size, controlPoint) + Spacing(orientation);
    return { frame.left, frame.top };
}
