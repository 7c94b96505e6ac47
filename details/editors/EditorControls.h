#pragma once

class QDialog;
class QPushButton;
class QVBoxLayout;

// Ends `layout` with a separator line and the row of "OK" (default) and "Cancel"; Cancel
// rejects the dialog, and the caller connects OK. Returns the OK button.
QPushButton* AddOkCancelRow(QDialog& dialog, QVBoxLayout& layout);
