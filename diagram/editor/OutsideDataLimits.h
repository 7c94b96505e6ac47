#pragma once

#include <QtGlobal>

// What one paste or drop from outside may bring. Taking it (reading, laying out, drawing)
// costs time in proportion, on the UI thread: within these bounds a fraction of a second.

// Components in a drawing stream, their descendants, labels and ports included.
inline constexpr int kMaxOutsideComponents = 1000;
// Vertices and control points of those components, together.
inline constexpr qint64 kMaxOutsideVertices = 20000;
// Characters of text, a dropped or pasted text's or those of a stream's components together.
inline constexpr qint64 kMaxOutsideTextLength = 64 * 1024;

// Lengths a component carries beside its vertices (line widths, shadow offsets, label
// spacings and distances): none longer than a canvas side.
inline constexpr int kMaxOutsideLength = 1 << 16;
// Font sizes in points, as far as the editor's own font steps go, and font heights in
// logical units: a line of the longest text in the largest font still measures within
// 32 bits wherever it stands.
inline constexpr int kMaxOutsideFontSize = 1024;
inline constexpr int kMaxOutsideFontHeight = 4096;
