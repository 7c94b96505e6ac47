#pragma once

#include <QCursor>

// The cursor an editor cursor id stands for: 11000 to 11037 are the editor's own
// pictures, the IDC_ ids of CDController system cursors. An unknown id gives the arrow.
// UI thread only.
[[nodiscard]] QCursor EditorCursor(int id);
