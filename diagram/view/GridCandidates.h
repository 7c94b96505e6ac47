#pragma once

#include "capture/printing/CDMeasure.h"

#include <array>

// The ten spacings the adaptive grid chooses from for a ruler unit, coarsest first; a
// zero spacing is never drawn. The first `coarseLimit` ones are dropped when wider than
// 500 device pixels, and none but the first is drawn closer than `minimumSpacing`.
struct GridCandidates
{
    static constexpr int kCount = 10;
    static constexpr int kMaximumSpacing = 500;

    std::array<CDMeasure, kCount> spacings;
    int coarseLimit = 0;
    int minimumSpacing = 8;
};

[[nodiscard]] GridCandidates GetGridCandidates(CDMeasureUnit unit);
