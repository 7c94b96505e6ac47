#include "mainwnd/MainCommandLink.h"

#include "details/update/MainCommands.h"
#include "mainwnd/CBaseMainWnd.h"

void LinkMainCommands(CBaseMainWnd* window)
{
    if (!window) {
        SetMainCommandHandler({});
        return;
    }
    SetMainCommandHandler([window](int commandId) { window->PostCommand(commandId); });
}
