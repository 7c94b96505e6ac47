#include "diagram/editor/SnapPointSlide.h"

#include "diagram/components/RectFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

struct Range
{
    int low;
    int high;
    [[nodiscard]] bool Holds(int value) const { return value >= low && value <= high; }
};

// The unit steps from `from` toward `to` that stay within the range: as many as it takes
// when `to` lies in it (no limit then), else up to the edge it crosses.
int StepLimit(int from, int to, Range range)
{
    if (range.Holds(to))
        return std::numeric_limits<int>::max();
    const int room = to > from ? range.high - from : from - range.low;
    return std::max(room, 0);
}

int Advance(int from, int to, int steps)
{
    const int distance = std::min(std::abs(to - from), steps);
    return to > from ? from + distance : from - distance;
}

} // namespace

QPoint SlideInside(QPoint location, Common::Rect bounds, QPoint previous, QPoint wanted)
{
    NormalizeRect(&bounds);
    // The offsets that keep the point inside.
    const Range xs { bounds.left - location.x(), bounds.right - location.x() };
    const Range ys { bounds.top - location.y(), bounds.bottom - location.y() };
    if (xs.Holds(wanted.x()) && ys.Holds(wanted.y()))
        return wanted;
    const int xSteps = StepLimit(previous.x(), wanted.x(), xs);
    const int ySteps = StepLimit(previous.y(), wanted.y(), ys);
    if (xs.Holds(previous.x()) && ys.Holds(wanted.y()))
        return { Advance(previous.x(), wanted.x(), xSteps), wanted.y() };
    if (xs.Holds(wanted.x()) && ys.Holds(previous.y()))
        return { wanted.x(), Advance(previous.y(), wanted.y(), ySteps) };
    const int steps = std::min(xSteps, ySteps);
    return { Advance(previous.x(), wanted.x(), steps), Advance(previous.y(), wanted.y(), steps) };
}
