#include "diagram/editor/ShiftConstraints.h"

#include <cstdlib>

namespace {

int WithSignOf(int value, int magnitude)
{
    return value > 0 ? magnitude : -magnitude;
}

} // namespace

QPoint ConstrainSquare(QPoint pressPoint, QPoint point)
{
    int dx = point.x() - pressPoint.x();
    int dy = point.y() - pressPoint.y();
    if (std::abs(dy) < std::abs(dx))
        dy = WithSignOf(dy, std::abs(dx));
    else
        dx = WithSignOf(dx, std::abs(dy));
    return pressPoint + QPoint(dx, dy);
}

QPoint ConstrainAxis(QPoint reference, QPoint point)
{
    if (std::abs(point.y() - reference.y()) < std::abs(point.x() - reference.x()))
        return { point.x(), reference.y() };
    return { reference.x(), point.y() };
}
