#include "capture/selection/CountdownLayout.h"

#include <algorithm>
#include <cmath>

namespace capture {

CountdownLayout LayOutCountdown(QSizeF name, double digitsHeight, QSizeF hint)
{
    const double nh = name.height();
    const double dh = digitsHeight;
    CountdownLayout layout;
    layout.height = int(nh + dh + hint.height() + nh / 2);
    layout.width = int(std::max(double(3 * layout.height / 2), 1.5 * name.width()));
    // Hot-key lines wider than that widen the window rather than being cut.
    layout.width = std::max(layout.width, int(std::ceil(hint.width() + nh)));
    layout.title = QRectF(0, 0, layout.width, nh);
    layout.digits = QRectF(0, nh, layout.width, dh);
    layout.hint = QRectF((layout.width - hint.width()) / 2, nh + dh, hint.width(), hint.height());
    return layout;
}

int CountdownDigitStep(int fontHeight, double digitsHeight)
{
    const int sign = fontHeight < 0 ? -1 : 1;
    return int(sign * digitsHeight / 11);
}

} // namespace capture
