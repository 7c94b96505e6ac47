#pragma once

#include "mainwnd/CTaskItemDesc.h"

#include <QString>

#include <vector>

// The user's desktop entry of the program, whose desktop actions carry the jump-list
// tasks to the launchers. Any thread.

// $XDG_DATA_HOME/applications/<internal name>.desktop.
[[nodiscard]] QString JumpListDesktopEntryPath();

// The entry: the installed entry's keys (icon, categories...) with Exec starting
// `programPath`, then one action per task that is not a separator (launchers have no
// separators), each starting the program with the task's arguments.
[[nodiscard]] QString JumpListDesktopEntryText(const std::vector<CTaskItemDesc>& tasks, const QString& programPath);
