#pragma once

#include "details/CBaseHistoryWnd.h"

// The program's history window: it adds its own items to the file menu and runs them.
// UI thread only; owned by the history frame.
class CSwHistoryWnd : public CBaseHistoryWnd
{
    Q_OBJECT
public:
    enum MenuCommand : int {
        ID_HISTORY_OPEN_LOCATION = 1,
        ID_HISTORY_REMOVE = 2,
        ID_HISTORY_COPY_PATH = 3,
    };

    using CBaseHistoryWnd::CBaseHistoryWnd;

    void AddMenuItems(CShellContextMenu& menu, ShellMenu& items) override;
    void OnMenuCommand(const QStringList& paths, int id) override;
};
