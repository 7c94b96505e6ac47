#include "preview/PreviewUnits.h"

#include "capture/printing/CDMeasure.h"

#include <array>
#include <optional>

namespace {

struct UnitScale
{
    CDMeasureUnit unit;
    float fromPoints; // one point in the unit
    float toPoints; // one unit in points
};

// The plain factors at 72 points to the inch.
constexpr std::array<UnitScale, 8> kScales = { {
    { CDMeasureUnit::Inches, 0.013888889f, 72.0f },
    { CDMeasureUnit::Feet, 0.0011574074f, 864.0f },
    { CDMeasureUnit::Yards, 0.00038580247f, 2592.0f },
    { CDMeasureUnit::Miles, 2.1920594e-7f, 4561920.0f },
    { CDMeasureUnit::Millimeters, 0.35277778f, 2.8346457f },
    { CDMeasureUnit::Centimeters, 0.035277776f, 28.346457f },
    { CDMeasureUnit::Meters, 0.00035277777f, 2834.6458f },
    { CDMeasureUnit::Kilometers, 3.527778e-7f, 2834645.8f },
} };

std::optional<QSize> s_recordedResolution;

} // namespace

bool ScaleUnitsToScreen(QSize pixelsPerInch)
{
    if (s_recordedResolution == pixelsPerInch || pixelsPerInch.width() <= 0)
        return false;
    s_recordedResolution = pixelsPerInch;
    const float f = float(pixelsPerInch.width()) / 72.0f;
    for (const UnitScale& scale : kScales) {
        SetUnitFactor(scale.unit, CDMeasureUnit::Points, scale.fromPoints / f);
        SetUnitFactor(CDMeasureUnit::Points, scale.unit, scale.toPoints * f);
    }
    return true;
}
