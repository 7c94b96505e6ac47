#pragma once

#include <QStringList>
#include <Qt>

class QMimeData;
class QWidget;

// The files as dragged out: their URIs (text/uri-list) and their paths, one a line
// (text/plain), in the order given. The caller owns the result.
[[nodiscard]] QMimeData* MakeFileDragData(const QStringList& paths);

// Drags the files out of `source` and returns when the drag has ended: copy is
// preferred, move and link are allowed; the files themselves are never changed here.
// A right-button drag runs as a left one (the drag loop ends on the button's release).
// The action the target chose, Qt::IgnoreAction when the drag was cancelled.
Qt::DropAction StartFileDrag(const QStringList& paths, QWidget* source);
