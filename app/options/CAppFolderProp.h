#pragma once

#include "app/options/PathValueProp.h"
#include "app/settings/InstalledEditor.h"

#include <optional>

// A folder option ("Folder"); always the capture folder.
class CAppFolderProp : public PathValueProp
{
public:
    // The folder picker for an option, started on a folder: the chosen folder, nothing
    // when cancelled.
    using FolderPicker = InstalledEditor<std::optional<QString>(const CAppProp& option, const QString& start)>;
    [[nodiscard]] static FolderPicker& Editor();

    CAppFolderProp(CPropsProvider* provider, const QString& name);

    [[nodiscard]] QString GetXmlTag() const override;
    // Lets the user choose a folder, starting at `folder`; true with the choice in it.
    virtual bool BrowseFolder(QString& folder);
    // Chooses the folder with BrowseFolder. The provider hears of a change even when
    // nothing was chosen, so the file is written at the next save.
    void OnClickButton() override;
};
