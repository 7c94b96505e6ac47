#pragma once

#include "app/paths/CDirSpec.h"

#include <QString>

// One entry of the capture-folder history: a folder, whether it is pinned, and a
// display name, which only the built-in entries have (it also pins them). A value.
class CZelFolderHistoryItem
{
public:
    CZelFolderHistoryItem() = default;
    CZelFolderHistoryItem(const QString& folder, bool pinned, const QString& displayName)
        : m_folder(folder)
        , m_pinned(pinned || !displayName.isEmpty())
        , m_displayName(displayName)
    { }

    [[nodiscard]] QString GetFolder() const { return m_folder.GetPath(); }
    [[nodiscard]] bool IsPinned() const { return m_pinned; }
    [[nodiscard]] const QString& GetDisplayName() const { return m_displayName; }
    [[nodiscard]] bool IsNamed() const { return !m_displayName.isEmpty(); }

private:
    CDirSpec m_folder;
    bool m_pinned = false;
    QString m_displayName;
};
