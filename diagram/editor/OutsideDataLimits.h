#pragma once

#include <QtGlobal>

// What one paste or drop from outside may bring. Taking it (reading, laying out, drawing)
// costs time in proportion, on the UI thread: within these bounds a fraction of a second.

// Components in a drawing stream, their descendants included.
inline constexpr int kMaxOutsideComponents = 1000;
// Vertices and control points of those components, together.
inline constexpr qint64 kMaxOutsideVertices = 20000;
// Characters of text, a dropped or pasted text's or those of a stream's components together.
inline constexpr qint64 kMaxOutsideTextLength = 64 * 1024;
