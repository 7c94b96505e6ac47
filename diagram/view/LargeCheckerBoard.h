#pragma once

#include <QBrush>

// The large checkerboard hatch: squares of 4 x 4 device pixels in grey 0xCCCCCC and
// white, a grey square at the top-left of the 8 x 8 tile. Fill with the brush origin
// at device (0, 0) so that the squares stay put when the view scrolls.
[[nodiscard]] QBrush LargeCheckerBoardBrush();
