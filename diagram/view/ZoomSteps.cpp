#include "diagram/view/ZoomSteps.h"

#include <algorithm>

std::vector<int> BuildZoomSteps(int minimum, int maximum)
{
    std::vector<int> steps;
    // Wide enough that the last step added never wraps past the maximum.
    for (long long value = minimum; value <= maximum;) {
        steps.push_back(int(value));
        if (value < 150)
            value += 25;
        else if (value < 200)
            value += 50;
        else
            value += 100;
    }
    return steps;
}

int NextZoomStep(const std::vector<int>& steps, int current, bool up)
{
    if (steps.empty())
        return 0;
    const int last = int(steps.size()) - 1;
    if (up) {
        for (int i = 0; i <= last; ++i) {
            if (steps[size_t(i)] >= current)
                return steps[size_t(std::min(i + 1, last))];
        }
        return steps.back();
    }
    for (int i = last; i >= 0; --i) {
        if (steps[size_t(i)] <= current)
            return steps[size_t(std::max(i - 1, 0))];
    }
    return steps.front();
}
