#pragma once

#include "app/options/CAppFolderProp.h"
#include "app/options/CZelFolderHistoryItem.h"

#include <optional>
#include <vector>

// The default capture folder: "My Screen Shots" under the user's pictures folder, or
// under the documents folder without one; empty without either. Any thread.
[[nodiscard]] QString DefaultCaptureFolder();

// The capture folder with its history: the built-in entries "My ScreenShots" and
// "Desktop" first, then the recent folders, newest first. Only the first 20 recent
// folders are stored. Value and history any thread, the rest UI thread.
class CZelFolderProp : public CAppFolderProp
{
public:
    static constexpr int kMaxStoredFolders = 20;

    // The select-folder dialog for this option: the chosen folder on OK, else nothing.
    using FolderDialog = InstalledEditor<std::optional<QString>(CZelFolderProp& option)>;
    [[nodiscard]] static FolderDialog& Editor();

    CZelFolderProp(CPropsProvider* provider, const QString& name);

    [[nodiscard]] std::vector<CZelFolderHistoryItem> GetHistory() const { return ReadOwnValue(m_history); }
    // Puts a folder just after the built-in entries; a built-in folder keeps its place.
    // Folders compare with case, as paths do here. False without a folder.
    bool AddRecentFolder(const QString& folder, bool pinned);
    // Makes the folder the value and records it, as the "dir" switch does.
    void SetFolder(const QString& folder, bool pinned);
    // Chooses in the select-folder dialog; true with a non-empty folder in `folder`.
    bool BrowseFolder(QString& folder) override;

    bool WriteValueAttrs(pugi::xml_node& element) override;
    // Keeps only recent folders that still exist; a stored folder that is gone falls
    // back to the first entry.
    bool ReadValueAttrs(const pugi::xml_node& element) override;

private:
    std::vector<CZelFolderHistoryItem> m_history; // guarded by ValueLock()
};
