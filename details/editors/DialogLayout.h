#pragma once

#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

// The parts the option dialogs' layouts share. UI thread only.
namespace dialoglayout {

// The object name of a control with a layout id, such as "control1114".
[[nodiscard]] QString controlName(int id);
// A separator line, then the buttons at the right; the first is the default one.
void addButtonRow(QBoxLayout& layout, QPushButton* defaultButton, QPushButton* other);
// Gives the dialog the size of a layout measured in dialog units of its font.
void resizeInDialogUnits(QWidget& dialog, int width, int height);

} // namespace dialoglayout
