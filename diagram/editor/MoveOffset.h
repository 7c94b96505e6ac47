#pragma once

#include <QPoint>

class CDComponentSetTracker;
class CDViewport;

// The offset of tracking copies being moved, in logical units. UI thread only.

// With Shift the offset keeps its longer axis; on a tie it goes vertical.
[[nodiscard]] QPoint KeepOneAxis(QPoint offset);

// The offset corrected so that the tracker's track point moved by it lies on the view's
// grid; unchanged when the view does not snap.
[[nodiscard]] QPoint SnapTrackOffset(CDViewport& view, const CDComponentSetTracker& tracker, QPoint offset);
