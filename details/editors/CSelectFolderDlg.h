#pragma once

#include "details/editors/CPropEditDialog.h"

#include <functional>

class CRecentFoldersListBox;
class CZelFolderProp;
class QPushButton;

// Chooses the capture folder: one click on a recent or pinned folder picks it as it
// is, "&Browse" picks any folder and records it in the option's history. UI thread
// only; lives on its caller's stack, the option outlives it.
class CSelectFolderDlg : public CPropEditDialog
{
    Q_OBJECT
public:
    static constexpr int kListId = 1300;
    static constexpr int kBrowseId = 1301;

    // Lets the user pick a folder starting at `folder`; true with the choice in it.
    using FolderPicker = std::function<bool(QString& folder, QWidget* parent)>;

    // Without a picker the program's folder dialog is used.
    explicit CSelectFolderDlg(CZelFolderProp& option, FolderPicker picker = {});

    // The folder picked; on opening, the current capture folder.
    [[nodiscard]] const QString& GetChosenFolder() const { return m_chosenFolder; }
    [[nodiscard]] CRecentFoldersListBox* List() const { return m_list; }
    [[nodiscard]] QPushButton* BrowseButton() const { return m_browse; }

protected:
    bool OnInitDialog() override;

private:
    void OnBrowse();
    void OnRecentFolderChosen(const QString& folder);

    CZelFolderProp& m_folderOption;
    FolderPicker m_picker;
    CRecentFoldersListBox* m_list;
    QPushButton* m_browse;
    QString m_chosenFolder;
};
