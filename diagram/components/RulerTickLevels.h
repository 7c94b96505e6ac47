#pragma once

#include "capture/printing/CDMeasure.h"

#include <array>
#include <optional>

// The seven tick levels of a ruler in one display unit, coarsest first, and the level
// where numbering begins.
struct RulerTickLevels
{
    static constexpr int kCount = 7;
    std::array<CDMeasure, kCount> levels;
    int startLevel = 0;
};

[[nodiscard]] RulerTickLevels GetRulerTickLevels(CDMeasureUnit unit);

// Which levels a ruler draws and which one carries its numbers, from each level's spacing
// in whole device pixels (none for a level whose logical spacing is not a finite positive
// number).
struct RulerLevelPlan
{
    std::array<bool, RulerTickLevels::kCount> drawn {};
    // The numbered level; outside 0 to 6 when no level holds a number.
    int labelLevel = -1;
};

struct RulerDetail
{
    int upper = 500; // device pixels above which a coarse level is left out
    int lower = 8; // device pixels below which a fine level is left out
    int numberWidth = 0; // the device width a five-digit number needs
};

[[nodiscard]] RulerLevelPlan PlanRulerLevels(
    const std::array<std::optional<int>, RulerTickLevels::kCount>& spacing, int startLevel, const RulerDetail& detail);
