#include "diagram/editor/MoveOffset.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/view/CDViewport.h"

#include <cstdlib>

QPoint KeepOneAxis(QPoint offset)
{
    if (std::abs(offset.x()) > std::abs(offset.y()))
        return { offset.x(), 0 };
    return { 0, offset.y() };
}

QPoint SnapTrackOffset(CDViewport& view, const CDComponentSetTracker& tracker, QPoint offset)
{
    if (view.GetSnapToGrid() == 0)
        return offset;
    const QPoint track = tracker.GetTrackPoint() + offset;
    return offset + view.SnapToGrid(track.x(), track.y()) - track;
}
