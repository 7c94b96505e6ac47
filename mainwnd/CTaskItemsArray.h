#pragma once

#include "mainwnd/CTaskItemDesc.h"

#include <QString>

#include <vector>

// The jump list's tasks: kept in "Tasks.xml" and applied as the actions of the user's
// desktop entry of the program, where launchers offer them. UI thread only.
class CTaskItemsArray
{
public:
    // Appends a task; arguments that are not empty and begin with neither "-" nor "/"
    // get a "-" in front.
    void AddTask(const QString& title, int iconIndex, const QString& arguments);
    void RemoveAll() { m_items.clear(); }

    [[nodiscard]] const std::vector<CTaskItemDesc>& GetItems() const { return m_items; }
    [[nodiscard]] bool IsEmpty() const { return m_items.empty(); }

    // Replaces the list with the tasks of the file; whether it then holds any. A file
    // that is missing, is not a regular file within the settings bound or does not
    // parse gives none.
    bool ReadXml(const QString& path);
    // Writes the list to the file, replacing it only once the whole file is written.
    bool WriteXml(const QString& path) const;
    // Makes the list the actions of the user's desktop entry; an empty list changes
    // nothing. False when the entry could not be written.
    bool Apply() const;

private:
    std::vector<CTaskItemDesc> m_items;
};
