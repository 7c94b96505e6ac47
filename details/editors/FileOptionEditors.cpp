#include "details/editors/FileOptionEditors.h"

#include "app/options/CAppFileProp.h"
#include "app/options/CAppFolderProp.h"
#include "app/options/CZelFolderProp.h"
#include "details/editors/CSelectFolderDlg.h"
#include "details/editors/PropListWindow.h"
#include "uikit/CAppFileDialog.h"
#include "uikit/DialogIds.h"

void InstallFileOptionEditors()
{
    CAppFileProp::Editor().Install([](const CAppProp& option, const QString& start) -> std::optional<QString> {
        QString path = start;
        if (!BrowseForFile(path, true, {}, {}, PropListWindow(option)))
            return std::nullopt;
        return path;
    });
    CAppFolderProp::Editor().Install([](const CAppProp& option, const QString& start) -> std::optional<QString> {
        QString folder = start;
        if (!BrowseForFolderSpec(folder, PropListWindow(option)))
            return std::nullopt;
        return folder;
    });
    CZelFolderProp::Editor().Install([](CZelFolderProp& option) -> std::optional<QString> {
        CSelectFolderDlg dialog(option);
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        return dialog.GetChosenFolder();
    });
}
