#pragma once

#include <QRectF>
#include <QSizeF>

namespace capture {

// Where the countdown draws its three texts, from their measured sizes.
struct CountdownLayout
{
    int width = 0;
    int height = 0;
    QRectF title;  // the product name
    QRectF digits; // the seconds, over the picture
    QRectF hint;   // the hot-key lines, centred
};

// `name` is the product name's size, `digitsHeight` the height of "99" in the large
// font, `hint` the hot-key lines' size.
[[nodiscard]] CountdownLayout LayOutCountdown(QSizeF name, double digitsHeight, QSizeF hint);
// The growth of the digit font from one animation step to the next.
[[nodiscard]] int CountdownDigitStep(int fontHeight, double digitsHeight);

} // namespace capture
