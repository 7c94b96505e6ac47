#include "app/config/SettingsAccessors.h"

#include "app/StaticGlobals.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/CZelFileNameProp.h"
#include "app/options/CZelFolderProp.h"
#include "app/settings/CPropsProvider.h"

std::optional<platform::CursorImage> GetCaptureCursor(const CPropsProvider& settings)
{
    if (!settings.GetBool(OPT_CAPTURE_CURSOR, true) || !settings.GetBool(OPT_USE_CURSOR_FILE, false))
        return std::nullopt;
    const PropRef option(settings.FindProp(OPT_CURSOR_FILE));
    auto* cursorFile = dynamic_cast<CCursorFileProp*>(option.get());
    if (!cursorFile || !cursorFile->LoadCursor())
        return std::nullopt;
    return cursorFile->GetCursor();
}

void GetFileOutputOptions(
    const CPropsProvider& settings, bool& askForName, QString& folder, QString& fileTemplate, QString& extension)
{
    {
        const PropRef naming(settings.FindProp(OPT_FILE_NAMING));
        if (naming)
            askForName = naming->FormatValue() != AppStrings::AutomaticNaming;
    }
    {
        const PropRef option(settings.FindProp(OPT_CAPTURE_FOLDER));
        if (const auto* captureFolder = dynamic_cast<const CAppFolderProp*>(option.get()))
            folder = captureFolder->GetPath();
    }
    fileTemplate = AppStrings::ScreenShot;
    {
        const PropRef option(settings.FindProp(OPT_FILE_NAME_TEMPLATE));
        if (const auto* nameTemplate = dynamic_cast<const CZelFileNameProp*>(option.get()))
            fileTemplate = nameTemplate->GetExpandedTemplate();
    }
    if (extension.isEmpty())
        extension = AppStrings::DefaultExtension;
}

QString GetCaptureFolder(const CPropsProvider& settings)
{
    const PropRef option(settings.FindProp(OPT_CAPTURE_FOLDER));
    const auto* captureFolder = dynamic_cast<const CAppFolderProp*>(option.get());
    return captureFolder ? captureFolder->GetPath() : QString();
}
