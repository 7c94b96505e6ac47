#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QVBoxLayout;

// The object name of the control with a dialog-template id, "control<id>", by which
// tests and the layout find it.
[[nodiscard]] QString EditorControlName(int id);

// Ends `layout` with a separator line and the row of "OK" (default) and "Cancel"; Cancel
// rejects the dialog, and the caller connects OK. Returns the OK button.
QPushButton* AddOkCancelRow(QDialog& dialog, QVBoxLayout& layout);
