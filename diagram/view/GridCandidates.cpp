#include "diagram/view/GridCandidates.h"

namespace {

using U = CDMeasureUnit;

GridCandidates Make(std::array<CDMeasure, GridCandidates::kCount> spacings, int coarseLimit, int minimumSpacing = 8)
{
    return { spacings, coarseLimit, minimumSpacing };
}

// Ten measures of one unit.
GridCandidates Uniform(
    U unit, std::array<float, GridCandidates::kCount> values, int coarseLimit, int minimumSpacing = 8)
{
    GridCandidates candidates;
    for (int i = 0; i < GridCandidates::kCount; ++i)
        candidates.spacings[size_t(i)] = CDMeasure(unit, values[size_t(i)]);
    candidates.coarseLimit = coarseLimit;
    candidates.minimumSpacing = minimumSpacing;
    return candidates;
}

} // namespace

GridCandidates GetGridCandidates(CDMeasureUnit unit)
{
    switch (unit) {
    case U::Inches:
        return Uniform(U::Inches, { 36, 12, 1, 1.f / 2, 1.f / 4, 1.f / 8, 1.f / 16, 1.f / 32, 1.f / 64, 1.f / 128 }, 2);
    case U::Feet:
        return Make({ CDMeasure(U::Feet, 12), CDMeasure(U::Feet, 3), CDMeasure(U::Feet, 1), CDMeasure(U::Inches, 6),
                        CDMeasure(U::Inches, 1), CDMeasure(U::Inches, 1.f / 2), CDMeasure(U::Inches, 1.f / 4),
                        CDMeasure(U::Inches, 1.f / 8), CDMeasure(U::Inches, 1.f / 16), CDMeasure(U::Inches, 1.f / 32) },
            2);
    case U::Yards:
        return Make({ CDMeasure(U::Yards, 25), CDMeasure(U::Yards, 10), CDMeasure(U::Yards, 1), CDMeasure(U::Feet, 1),
                        CDMeasure(U::Inches, 6), CDMeasure(U::Inches, 1), CDMeasure(U::Inches, 1.f / 2),
                        CDMeasure(U::Inches, 1.f / 4), CDMeasure(U::Inches, 1.f / 8), CDMeasure(U::Inches, 1.f / 16) },
            2);
    case U::Miles:
        return Make({ CDMeasure(U::Miles, 1), CDMeasure(U::Miles, 1.f / 2), CDMeasure(U::Yards, 50),
                        CDMeasure(U::Yards, 25), CDMeasure(U::Yards, 10), CDMeasure(U::Yards, 1), CDMeasure(U::Feet, 1),
                        CDMeasure(U::Feet, 1.f / 2), CDMeasure(U::Feet, 1.f / 4), CDMeasure(U::Feet, 1.f / 8) },
            2);
    case U::Millimeters:
        return Uniform(U::Millimeters, { 10000, 1000, 100, 10, 5, 1, 0.5f, 0.1f, 0.05f, 0.01f }, 4);
    case U::Centimeters:
        return Uniform(U::Centimeters, { 100, 10, 5, 1, 0.5f, 0.1f, 0.05f, 0.01f, 0.005f, 0.001f }, 4);
    case U::Meters:
        return Uniform(U::Meters, { 1000, 100, 10, 5, 1, 0.5f, 0.1f, 0.05f, 0.01f, 0.005f }, 4);
    case U::Kilometers:
        return Uniform(U::Kilometers, { 10000, 1000, 100, 10, 5, 1, 0.5f, 0.1f, 0.05f, 0.01f }, 4);
    case U::Points:
        return Uniform(U::Points, { 10000, 1000, 100, 50, 10, 5, 1, 0, 0, 0 }, 4, 5);
    }
    GridCandidates halves;
    float value = 1;
    for (CDMeasure& spacing : halves.spacings) {
        spacing = CDMeasure(unit, value);
        value /= 2;
    }
    halves.coarseLimit = 0;
    return halves;
}
