#pragma once

#include <QString>

// One jump-list task: its title (empty for a separator), the index of its icon among
// the program's icons, and the command line given to the program.
struct CTaskItemDesc
{
    QString m_title;
    int m_iconIndex = 0;
    QString m_arguments;

    [[nodiscard]] bool IsSeparator() const { return m_title.isEmpty(); }
    bool operator==(const CTaskItemDesc&) const = default;
};
