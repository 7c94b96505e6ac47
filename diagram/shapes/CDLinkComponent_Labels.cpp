#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/shapes/CD1DShapeComponent.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDLinkLabelComponent.h"
#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

#include <cmath>

using namespace Common;

namespace {

constexpr int kCenter = 8;
const QString kNewLabelText = QStringLiteral("Link Label");
constexpr float kRadiansPerDegree = 0.017453292f;

// Placement is summed in 64 bits and saturated at the int limits: bounds, sizes and
// spacings from a record may lie anywhere in the int range.
struct Place
{
    qint64 x = 0;
    qint64 y = 0;

    Place operator+(Place other) const { return { x + other.x, y + other.y }; }
    Place operator-(Place other) const { return { x - other.x, y - other.y }; }
    [[nodiscard]] QPoint Saturated() const { return { SaturatingNarrow(x), SaturatingNarrow(y) }; }
};

Place At(QPoint p)
{
    return { p.x(), p.y() };
}

// The label's spacings, or (0, 0) without an Orientation value.
Place Spacing(const CDOrientationProperties* orientation)
{
    return orientation != nullptr ? Place { orientation->GetHorzSpacing(), orientation->GetVertSpacing() } : Place {};
}

// Where a label of size (w, h) goes inside `bounds` by its control point.
Place PlaceInBounds(const Rect& bounds, qint64 w, qint64 h, int controlPoint)
{
    const qint64 left = bounds.left;
    const qint64 top = bounds.top;
    const qint64 cx = left + (bounds.right - left) / 2 - w / 2;
    const qint64 cy = top + (bounds.bottom - top) / 2 - h / 2;
    const qint64 right = bounds.right - w;
    const qint64 bottom = bounds.bottom - h;
    switch (controlPoint) {
    case 0:
        return { left, top };
    case 1:
        return { cx, top };
    case 2:
        return { right, top };
    case 3:
        return { right, cy };
    case 4:
        return { right, bottom };
    case 5:
        return { cx, bottom };
    case 6:
        return { left, bottom };
    case 7:
        return { left, cy };
    case 8:
        return { cx, cy };
    default:
        return {};
    }
}

} // namespace

CDLabelComponent* CDLinkComponent::CreateLabel(int controlPoint)
{
    return AddLabelAt(kNewLabelText, controlPoint, nullptr);
}

CDLabelComponent* CDLinkComponent::AddLabelAt(const QString& text, int controlPoint, CGraphicsContext* context)
{
    // Held here, so a label that cannot size itself is freed on return.
    const SmartPtr<CDLinkLabelComponent> label(new CDLinkLabelComponent(controlPoint));
    label->SetStringValue(PROP_TEXT, text);
    if (!label->AutoSize(context))
        return nullptr;
    label->AutoSizeToText(context);
    AddLabel(label.Get());
    label->SetIntValue(PROP_ENABLE_ORIENTATION, 1);
    label->SetIntValue(PROP_CONTROL_POINT, controlPoint);
    return label.Get();
}

QPoint CDLinkComponent::GetLabelPosition(const CDLabelComponent* label) const
{
    const Rect frame = label->GetBounds();
    const qint64 w = qint64(frame.right) - frame.left;
    const qint64 h = qint64(frame.bottom) - frame.top;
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
        const Place off { SaturatingRound(double(std::sin(theta) * distance)),
            SaturatingRound(double(std::cos(theta) * distance)) };
        const QPoint anchor
            = GetHandleAnchor(Rect { 0, 0, SaturatingNarrow(w), SaturatingNarrow(h) }, controlPoint);
        return (At(at) + off + Spacing(orientation) - At(anchor)).Saturated();
    }
    int enabled = 0;
    if (orientation != nullptr && label->GetIntValue(PROP_ENABLE_ORIENTATION, &enabled) && enabled != 0)
        return (PlaceInBounds(GetBounds(), w, h, controlPoint) + Spacing(orientation)).Saturated();
    return { frame.left, frame.top };
}
