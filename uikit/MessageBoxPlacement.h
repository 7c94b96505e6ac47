#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a message box opens. Display-free rule and the widget glue. UI thread only.

// The top-left of a box of `frameSize` (window frame included): centred on `asker` (the
// frame of the window that asked) when there is one, else on `workArea`; kept out of
// `avoid` (the capture widget, always on top) when that leaves it inside `workArea`; and
// kept inside `workArea` as far as it fits.
[[nodiscard]] QPoint MessageBoxFramePosition(QSize frameSize, QRect asker, QRect workArea, QRect avoid);

// The window that asked for a box on `parent`: the parent's window unless that is the
// main window; else the program's active window when that is not the main window or
// `box`; null when the main window asked.
[[nodiscard]] QWidget* MessageBoxAsker(QWidget* parent, const QWidget* box);

// Moves `box` (not yet shown, its size final) to where MessageBoxFramePosition says.
void PlaceMessageBox(QWidget* box, QWidget* parent);
