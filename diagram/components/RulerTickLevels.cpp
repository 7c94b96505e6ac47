#include "diagram/components/RulerTickLevels.h"

namespace {

using enum CDMeasureUnit;

RulerTickLevels Levels(CDMeasureUnit unit, std::array<float, RulerTickLevels::kCount> values, int start)
{
    RulerTickLevels result;
    for (int i = 0; i < RulerTickLevels::kCount; ++i)
        result.levels[size_t(i)] = CDMeasure(unit, values[size_t(i)]);
    result.startLevel = start;
    return result;
}

} // namespace

RulerTickLevels GetRulerTickLevels(CDMeasureUnit unit)
{
    constexpr int kImperialStart = 2;
    constexpr int kMetricStart = 4;
    switch (unit) {
    case Inches:
        return Levels(Inches, { 36, 12, 1, 0.5f, 0.25f, 0.125f, 0.0625f }, kImperialStart);
    case Feet:
        return { { CDMeasure(Feet, 12), CDMeasure(Feet, 3), CDMeasure(Feet, 1), CDMeasure(Inches, 6),
                     CDMeasure(Inches, 1), CDMeasure(Inches, 0.5f), CDMeasure(Inches, 0.25f) },
            kImperialStart };
    case Yards:
        return { { CDMeasure(Yards, 25), CDMeasure(Yards, 10), CDMeasure(Yards, 1), CDMeasure(Feet, 1),
                     CDMeasure(Inches, 6), CDMeasure(Inches, 1), CDMeasure(Inches, 0.5f) },
            kImperialStart };
    case Miles:
        return { { CDMeasure(Miles, 1), CDMeasure(Miles, 0.5f), CDMeasure(Yards, 50), CDMeasure(Yards, 25),
                     CDMeasure(Yards, 10), CDMeasure(Yards, 1), CDMeasure(Feet, 1) },
            kImperialStart };
    case Millimeters:
        return Levels(Millimeters, { 100000, 10000, 1000, 100, 10, 5, 1 }, kMetricStart);
    case Centimeters:
    case Meters:
        return Levels(unit, { 1000, 100, 10, 5, 1, 0.5f, 0.1f }, kMetricStart);
    case Kilometers:
        return Levels(Kilometers, { 10000, 1000, 100, 10, 5, 1, 0.5f }, kMetricStart);
    case Points:
        return Levels(Points, { 10000, 1000, 100, 50, 10, 5, 1 }, kMetricStart);
    }
    return { { CDMeasure(unit, 1), CDMeasure(Inches, 0.5f), CDMeasure(Inches, 0.25f), CDMeasure(Inches, 0.125f),
                 CDMeasure(Inches, 0.0625f), CDMeasure(Inches, 0.03125f), CDMeasure(Inches, 0.015625f) },
        0 };
}

RulerLevelPlan PlanRulerLevels(
    const std::array<std::optional<int>, RulerTickLevels::kCount>& spacing, int startLevel, const RulerDetail& detail)
{
    RulerLevelPlan plan;
    int label = startLevel;
    int lastFitting = -1;
    for (int i = 0; i < RulerTickLevels::kCount; ++i) {
        const std::optional<int>& d = spacing[size_t(i)];
        const bool tooCoarse = d && *d > detail.upper && i < startLevel;
        // A level without a usable spacing, or with ticks closer than a pixel (whose count
        // would grow without bound), cannot be drawn or carry numbers, as a too fine one.
        const bool tooFine = !d || *d < 1 || (*d < detail.lower && i > 0);
        if (tooCoarse || tooFine) {
            if (i == label)
                label = tooFine ? lastFitting : i + 1;
            continue;
        }
        plan.drawn[size_t(i)] = true;
        if (detail.numberWidth <= *d)
            lastFitting = i;
        else if (i == label)
            label = lastFitting;
    }
    plan.labelLevel = label;
    return plan;
}
