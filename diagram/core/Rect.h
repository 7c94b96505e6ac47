#pragma once

namespace Common {

// A rectangle in integer logical units with exclusive right and bottom edges:
// width = right - left, height = bottom - top. Either may be negative.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int Width() const { return right - left; }
    [[nodiscard]] constexpr int Height() const { return bottom - top; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Common
