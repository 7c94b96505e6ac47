#pragma once

#include <QPoint>
#include <QSize>

// The scale factors of a resize drag, from the dragged size handle and the pointer. Any
// thread.

// The fixed-point code of a scale about the centre of the set; codes 0 to 7 name the size
// handle that stays in place.
inline constexpr int kScaleAboutCentre = 8;

struct ResizeFactors
{
    float sx = 1.0f;
    float sy = 1.0f;
    int fixedPoint = kScaleAboutCentre;
};

struct ResizeDrag
{
    int handle = 0; // the dragged size handle, 0 to 7 clockwise from the top-left
    QPoint anchor; // where that handle stood at the start, logical
    QPoint point; // the pointer, logical, snapped and clamped
    QSize startSize; // of the bounds being resized
    bool aboutCentre = false; // Ctrl: the centre stays and half the size is the reference
    bool proportional = false; // Shift: a corner keeps the proportions
    bool keepAspect = false; // the component may not be stretched
};

// The factors the pointer asks for and the handle that stays: the opposite one, or the
// centre with Ctrl. An edge handle leaves the other axis at 1; a factor that is not finite
// (a start size of 0) becomes 1. Another handle gives (0, 0) about the centre, which the
// drag replaces by its previous factors.
[[nodiscard]] ResizeFactors ResizeFactorsFor(const ResizeDrag& drag);

// Factors this close to 0 would flatten the set: the previous one stays.
[[nodiscard]] float UsableScaleFactor(float factor, float previous);
