#pragma once

#include <QSize>

// Makes the measurement table's base unit ("Points") one screen pixel at the screen's
// logical resolution, so rulers and the cursor pane count pixels. The table changes only
// when the resolution differs from the one the previous preview recorded; true when it
// changed. UI thread only.
bool ScaleUnitsToScreen(QSize pixelsPerInch);
