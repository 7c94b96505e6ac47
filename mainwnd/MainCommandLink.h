#pragma once

class CBaseMainWnd;

// Makes `window` the receiver of the commands that the detail windows and their dialogs
// hand on (PostMainCommand); null ends it. A command arrives as a WM_COMMAND posted to
// the window, so the dialog that handed it on has left the modal list before the
// window's enable check sees it. UI thread only.
void LinkMainCommands(CBaseMainWnd* window);
