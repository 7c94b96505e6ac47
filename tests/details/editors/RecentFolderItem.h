#pragma once

#include "uikit/CRecentFoldersListBox.h"

#include <QListWidgetItem>

// The list's entry of a folder; null when the folder is not listed.
inline QListWidgetItem* recentFolderItem(const CRecentFoldersListBox& list, const QString& folder)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->data(CRecentFoldersListBox::FolderRole).toString() == folder)
            return list.item(i);
    return nullptr;
}
