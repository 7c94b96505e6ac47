#pragma once

#include <QString>

class CTaskItemsArray;

// The jump list the program leaves behind when it ends. UI thread only.

// The tasks offered when "Tasks.xml" gives none: the three captures, then the options,
// history and info windows, with a separator before each group.
void BuildDefaultTasks(CTaskItemsArray& tasks);

// At exit: reads "Tasks.xml" from `folder`, or builds the default tasks and writes them
// there when it gives none (an existing file is first kept as "Tasks.xml.corrupt"), and
// applies them. False when they could not be applied.
bool ApplyStoredTasks(const QString& folder);
