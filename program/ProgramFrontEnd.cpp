#include "program/ProgramFrontEnd.h"

#include "app/CZelApp.h"
#include "app/config/CWorkspaceProps.h"
#include "capture/CMonitorProp.h"
#include "capture/KeyboardHookObservers.h"
#include "capture/printing/CPrintSetupProp.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CSwMainWnd.h"
#include "platform/kit/VisualManager.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/CSplashWnd.h"
#include "uikit/DoNotAskStore.h"
#include "uikit/MessageBoxes.h"

#include <QRegularExpression>
#include <QTextStream>

namespace {

// The first line is the message; a command-line error goes on with the list of switches.
// Under quiet the box itself goes there, whole.
void writeToStandardError(const QString& text)
{
    if (!g_quietMode)
        QTextStream(stderr) << text.section(u'\n', 0, 0).trimmed() << Qt::endl;
}

} // namespace

ProgramFrontEnd::~ProgramFrontEnd()
{
    SetDoNotAskStore(nullptr);
}

void ProgramFrontEnd::ShowWarning(const QString& text)
{
    writeToStandardError(text);
    (void)ShowWarningBox(false, text);
}

void ProgramFrontEnd::ShowCommandLineError(const QString& text)
{
    writeToStandardError(text);
    const qsizetype lineEnd = text.indexOf(u'\n');
    QString list = lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
    list.remove(QRegularExpression(QStringLiteral("^[\r\n]+|[\r\n]+$")));
    (void)ShowWarningWithList(text.left(lineEnd).trimmed(), list);
}

void ProgramFrontEnd::ShowError(const QString& text)
{
    writeToStandardError(text);
    (void)ShowErrorBox(text);
}

void ProgramFrontEnd::ShowOutOfMemory()
{
    writeToStandardError(kOutOfMemoryText);
    (void)ShowOutOfMemoryBox();
}

void ProgramFrontEnd::SetQuietMode(bool quiet)
{
    g_quietMode = quiet;
}

void ProgramFrontEnd::ShowSplash()
{
    (void)::ShowSplash();
}

void ProgramFrontEnd::CloseSplash()
{
    ::CloseSplash();
}

ThemeColors ProgramFrontEnd::InstallTheme(int scheme, int accent)
{
    ApplyTheme(scheme == 0 ? platform::kit::ColorScheme::Light : platform::kit::ColorScheme::Dark, accent);
    const platform::kit::KitColors& colors = platform::kit::visualManager().colors();
    return { colors.face, colors.window, colors.text };
}

CapSettingsFactories ProgramFrontEnd::CaptureSettingsFactories()
{
    return { &CreateMonitorProp, &CreatePrintSetupProp, &CreateHotKeyProp };
}

std::unique_ptr<AppMainWindow> ProgramFrontEnd::CreateMainWindow(CZelApp& app)
{
    if (!app.GetCaptureSettings() || !app.GetWorkspaceSettings())
        return nullptr;
    // The message boxes remember "Don't show this message again" in "Workspace.xml".
    SetDoNotAskStore(app.GetWorkspaceSettings());
    return std::make_unique<CSwMainWnd>(*app.GetCaptureSettings(), *app.GetWorkspaceSettings());
}

void ProgramFrontEnd::ReleaseSharedHooks()
{
    capture::ReleaseSharedHooks();
}
