#pragma once

#include <QCursor>

// The cursor an editor cursor id stands for: the ids from 11000 to 11037 that the editor
// shows are its own pictures (32 x 32, drawn here), the IDC_ ids of CDController system
// cursors. An unknown id gives the arrow. UI thread only.
[[nodiscard]] QCursor EditorCursor(int id);
