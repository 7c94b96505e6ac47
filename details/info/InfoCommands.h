#pragma once

#include "platform/Message.h"

class QWidget;
struct UpdateSettings;

// What the info frame does with WM_INFO_COMMAND (wParam = command id): About and the
// update wizard (with the program's update settings) over the frame, help and contact
// through the main window. Returns 0. The frame calls it from its handler of the
// message. UI thread only.
platform::LResult OnInfoCommand(int commandId, QWidget* frame, const UpdateSettings& settings);
