#pragma once

#include "app/CommandIds.h"

#include <functional>

// How the detail windows hand a command (app/CommandIds.h) to the main window.

// The main window registers the handler that carries a command out, and clears it
// (an empty function) before it goes away. UI thread only.
void SetMainCommandHandler(std::function<void(int commandId)> handler);

// Posts a command to the main window: the handler runs later from the event loop, never
// inside the caller, so a dialog that posts and then closes is gone first. False when
// no main window is registered.
bool PostMainCommand(int commandId);
