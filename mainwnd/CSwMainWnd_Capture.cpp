#include "mainwnd/CSwMainWnd.h"

#include "app/StaticGlobals.h"
#include "app/config/CSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/config/SettingsAccessors.h"
#include "app/options/CCustomActionProp.h"
#include "app/options/CZelFileNameProp.h"
#include "app/options/CZelFolderProp.h"
#include "app/options/OptionClassIds.h"
#include "app/paths/CFileSpec.h"
#include "capture/CCapEngine.h"
#include "capture/OutputPath.h"
#include "mainwnd/Notifications.h"
#include "platform/OffScreenForGrab.h"
#include "uikit/MessageBoxes.h"

#include <QProcess>
#include <QTextStream>

namespace {

// The program's dialogs, noting whether the user chose a file or a folder in one.
class PlaceChoosingPrompts : public capture::DialogOutputPathPrompts
{
public:
    using DialogOutputPathPrompts::DialogOutputPathPrompts;

    bool browseForFile(
        QString& path, const QString& defaultExtension, const QString& filter, const QString& title) override
    {
        return noteChoice(DialogOutputPathPrompts::browseForFile(path, defaultExtension, filter, title));
    }
    bool browseForFolder(QString& folder) override
    {
        return noteChoice(DialogOutputPathPrompts::browseForFolder(folder));
    }
    [[nodiscard]] bool placeChosen() const { return m_placeChosen; }

private:
    bool noteChoice(bool chosen)
    {
        m_placeChosen = m_placeChosen || chosen;
        return chosen;
    }

    bool m_placeChosen = false;
};

} // namespace

void CSwMainWnd::HideWidgetForCapture()
{
    if (!CaptureSettings().GetBool(OPT_HIDE_WHEN_CAPTURING, false) || !isVisible())
        return;
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_hiddenForCapture = true;
    platform::takeOffScreenForGrab(this);
}

void CSwMainWnd::RestoreWidgetAfterCapture()
{
    if (!m_hiddenForCapture)
        return;
    // Back on top without the keyboard: the window that had it keeps it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
    repaint();
    m_hiddenForCapture = false;
}

void CSwMainWnd::OnCaptureStarted()
{
    RestoreWidgetAfterCapture();
}

void CSwMainWnd::NotifyCaptureEnd(const QString& text)
{
    // A start that captures once ends with its capture: the popup would be gone as soon
    // as it was shown.
    if (!CapturesOnceAndEnds())
        (void)::ShowNotification(text);
}

void CSwMainWnd::OnCaptureFinished(const QString& path)
{
    NotifyCaptureEnd(QStringLiteral("The capturing has been finished"));
    if (path.isEmpty())
        return;
    AddToHistory(path);
    RunCustomAction(path);
}

void CSwMainWnd::RunCustomAction(const QString& path)
{
    const PropRef option(CaptureSettings().FindProp(OPT_CUSTOM_ACTION));
    const auto* action = dynamic_cast<const CCustomActionProp*>(option.get());
    const std::optional<CustomActionCommand> command = action ? action->ExpandOutputMacros(path) : std::nullopt;
    if (!command || command->program.isEmpty())
        return;
    // Started without a shell: the output path is one whole argument.
    if (!QProcess::startDetached(command->program, command->arguments))
        (void)ShowErrorBox(QStringLiteral("Unable to execute the Custom Action!\n\nExecutable file: %s\n\nParameter(s): %s"),
            command->program, command->arguments.join(u' '));
}

void CSwMainWnd::OnCaptureFailed()
{
    QString text = GetEngine()->GetLastErrorText();
    if (text.isEmpty())
        text = QStringLiteral("An unexpected internal error was detected!");
    // Under "quiet" no box is shown; a script still learns why the capture failed.
    if (g_quietMode)
        QTextStream(stderr) << text << Qt::endl;
    else
        (void)ShowErrorBox(QStringLiteral("%s"), text);
}

void CSwMainWnd::OnCaptureCancelled()
{
    NotifyCaptureEnd(QStringLiteral("The capturing has been canceled"));
}

void CSwMainWnd::OnAreaSelectionCancelled()
{
    NotifyCaptureEnd(QStringLiteral("The area selection has been canceled"));
}

bool CSwMainWnd::GetOutputFileName(QString& path, bool automatic, const QString& title)
{
    CSettingsProps& settings = CaptureSettings();
    const auto imageFormat = [&settings]() -> std::optional<QString> {
        const PropRef option(settings.FindProp(OPT_IMAGE_FORMAT));
        return option ? std::optional<QString>(option->FormatValue()) : std::nullopt;
    };
    bool ask = false;
    QString folder;
    QString baseName;
    QString extension;
    if (automatic && !settings.GetBool(OPT_SAVE_TO_FILE, true)) {
        // Not saved for the user: the capture still needs a file, in the cache.
        folder = m_captureCacheFolder;
        const PropRef option(settings.FindProp(OPT_CACHE_NAME));
        const auto* cacheName = dynamic_cast<const CZelFileNameProp*>(option.get());
        CFileSpec name;
        name.SetFileName(cacheName ? cacheName->GetExpandedTemplate() : AppStrings::DefaultFileNameTemplate);
        baseName = name.GetBaseName();
        extension = name.GetExtension();
        if (extension.isEmpty())
            extension = AppStrings::DefaultExtension;
    } else {
        extension = capture::GetImageFormatExtension(imageFormat());
        GetFileOutputOptions(settings, ask, folder, baseName, extension);
        if (automatic)
            ask = false;
    }
    PlaceChoosingPrompts prompts(this, [&settings](const QString& chosen) {
        const PropRef option(settings.FindProp(OPT_CAPTURE_FOLDER));
        if (auto* captureFolder = dynamic_cast<CZelFolderProp*>(option.get()))
            (void)captureFolder->AddRecentFolder(chosen, false);
    });
    const bool resolved = capture::ResolveOutputPath(prompts, automatic, path, ask, folder, baseName, extension, title);
    m_outputPlaceChosen = resolved && prompts.placeChosen();
    return resolved;
}
