#pragma once

#include "platform/kit/VisualManager.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace platform::kit {

// The value button of a property row in the default visual manager's colours, with a
// drop-down arrow when asked; returns the colour of a caption drawn on it.
QColor drawPropertyButton(QPainter& painter, const QRect& rect, const ButtonState& state, bool dropDownArrow);
// A check box: a frame over the window colour, ticked when `checked`, its face hot or
// pressed as the state says, greyed when disabled.
void drawPropertyCheckBox(QPainter& painter, const QRect& rect, bool checked, const ButtonState& state);

} // namespace platform::kit
