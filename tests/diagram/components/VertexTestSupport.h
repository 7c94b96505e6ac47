#pragma once

#include "diagram/components/IODVertices.h"

#include <QPoint>

#include <vector>

namespace componenttest {

inline std::vector<QPoint> VerticesOf(const IODVertices& component)
{
    std::vector<QPoint> vertices;
    component.GetVertices(&vertices);
    return vertices;
}

// Corner drags of the rectangle (0, 0)-(40, 30), which rectangles and images answer alike.
struct CornerDragCase
{
    const char* name;
    int index;
    int dx;
    int dy;
    int result;
    std::vector<QPoint> vertices;
};

inline const std::vector<QPoint> kCornerDragStart = { { 0, 0 }, { 40, 0 }, { 40, 30 }, { 0, 30 } };

inline std::vector<CornerDragCase> CornerDragCases()
{
    return {
        { "corner 2 moves both neighbours", 2, 10, 5, 0, { { 0, 0 }, { 50, 0 }, { 50, 35 }, { 0, 35 } } },
        { "corner 1 moves the right and top edges", 1, 5, -5, 0, { { 0, -5 }, { 45, -5 }, { 45, 30 }, { 0, 30 } } },
        { "corner 3 moves the left and bottom edges", 3, -5, 5, 0, { { -5, 0 }, { 40, 0 }, { 40, 35 }, { -5, 35 } } },
        { "corner 2 onto corner 0's column", 2, -40, 0, 1, kCornerDragStart },
        { "corner 0 onto corner 2's column", 0, 40, 0, 1, kCornerDragStart },
        { "corner 0 onto corner 2's row", 0, 0, 30, 2, kCornerDragStart },
        { "corner 0 onto corner 2", 0, 40, 30, 3, kCornerDragStart },
        { "no such corner", 4, 1, 1, 3, kCornerDragStart },
    };
}

} // namespace componenttest
