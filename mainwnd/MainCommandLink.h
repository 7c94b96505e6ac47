#pragma once

class CBaseMainWnd;

// Makes `window` the receiver of the commands that the detail windows and their dialogs
// hand on (PostMainCommand); null ends it. A command arrives as a WM_COMMAND posted to
// the window, as a menu's would, and passes the same enable check. UI thread only.
void LinkMainCommands(CBaseMainWnd* window);
