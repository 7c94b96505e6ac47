#pragma once

#include <vector>

// The zoom percentages a view offers between `minimum` and `maximum`: from the minimum
// in steps of 25 below 150, of 50 below 200, then of 100.
[[nodiscard]] std::vector<int> BuildZoomSteps(int minimum, int maximum);

// The step after (`up`) or before the first step at or past `current` in that direction,
// so a zoom between two steps moves past the nearer one; the end steps stay. 0 for no
// steps.
[[nodiscard]] int NextZoomStep(const std::vector<int>& steps, int current, bool up);
