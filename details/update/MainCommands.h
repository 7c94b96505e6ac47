#pragma once

#include <functional>

// Commands that the detail windows hand to the main window. The main window owns the
// commands; these are the ids it answers (its command table uses the same numbers).
inline constexpr int ID_HELP_CONTENTS = 25023;
inline constexpr int ID_SHOW_ABOUT = 25025;
inline constexpr int ID_CHECK_UPDATES = 25026;
inline constexpr int ID_CONTACT_US = 25027;
inline constexpr int ID_LICENSE_TEXT = 25028;
inline constexpr int ID_SYSTEM_INFO = 25029;
inline constexpr int ID_EXIT_APP = 25030;

// The main window registers the handler that carries a command out, and clears it
// (an empty function) before it goes away. UI thread only.
void SetMainCommandHandler(std::function<void(int commandId)> handler);

// Posts a command to the main window: the handler runs later from the event loop, never
// inside the caller, so a dialog that posts and then closes is gone first. False when
// no main window is registered.
bool PostMainCommand(int commandId);
