#pragma once

#include <QByteArray>
#include <QtGlobal>

// Whether drawing an SVG document stays within `budget`: every element counts one, every
// 16 bytes of its path, point or text data one more, and a <use> counts again all that
// it refers to, so nested references that multiply the drawing are counted multiplied.
// References that form a cycle, or bytes that are no well-formed XML, are beyond any
// budget. Linear in the document's size; any thread.
[[nodiscard]] bool IsWithinRenderBudget(const QByteArray& svg, qint64 budget);
