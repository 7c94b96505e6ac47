#include "diagram/editor/ResizeFactors.h"

#include <cmath>
#include <cstdint>

namespace {

// Per size handle, which way is outward on each axis; 0 leaves that factor at 1.
struct Outward
{
    int x;
    int y;
};
constexpr Outward kOutward[8]
    = { { -1, -1 }, { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 }, { -1, 0 } };

bool IsCorner(int handle)
{
    return handle == 0 || handle == 2 || handle == 4 || handle == 6;
}

// How far the pointer moved past the anchor, as a share of the reference length, plus 1.
// `outward` is +1 when growing means a larger coordinate.
float Factor(int anchor, int point, int reference, int outward)
{
    const float moved = float(outward * (std::int64_t(point) - anchor));
    const float factor = moved / float(reference) + 1.0f;
    return std::isfinite(factor) ? factor : 1.0f;
}

// The smaller magnitude grows to the larger; each factor keeps its sign.
void EqualiseToLarger(float* sx, float* sy)
{
    if (std::fabs(*sx) < std::fabs(*sy))
        *sx = std::copysign(std::fabs(*sy), *sx);
    else
        *sy = std::copysign(std::fabs(*sx), *sy);
}

} // namespace

ResizeFactors ResizeFactorsFor(const ResizeDrag& drag)
{
    const int width = drag.aboutCentre ? drag.startSize.width() / 2 : drag.startSize.width();
    const int height = drag.aboutCentre ? drag.startSize.height() / 2 : drag.startSize.height();
    if (drag.handle < 0 || drag.handle > 7)
        return { 0.0f, 0.0f, kScaleAboutCentre };
    const Outward outward = kOutward[drag.handle];
    ResizeFactors result;
    result.sx = outward.x == 0 ? 1.0f : Factor(drag.anchor.x(), drag.point.x(), width, outward.x);
    result.sy = outward.y == 0 ? 1.0f : Factor(drag.anchor.y(), drag.point.y(), height, outward.y);
    result.fixedPoint = drag.aboutCentre ? kScaleAboutCentre : (drag.handle + 4) % 8;

    if (drag.proportional && IsCorner(drag.handle))
        EqualiseToLarger(&result.sx, &result.sy);
    if (drag.keepAspect) {
        switch (result.fixedPoint) {
        case 1:
        case 5:
            result.sx = std::copysign(std::fabs(result.sy), result.sx);
            break;
        case 3:
        case 7:
            result.sy = std::copysign(std::fabs(result.sx), result.sy);
            break;
        default:
            EqualiseToLarger(&result.sx, &result.sy);
            break;
        }
    }
    return result;
}

float UsableScaleFactor(float factor, float previous)
{
    return factor > -0.001f && factor < 0.001f ? previous : factor;
}
