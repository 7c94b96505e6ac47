#include "mainwnd/CSwMainWnd.h"

#include "app/config/CSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "capture/CCapEngine.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/TrayTip.h"
#include "platform/Folders.h"
#include "uikit/MessageBoxes.h"

#include <QDir>

#include <new>

namespace {

// Registered in this order: a key held twice goes to the first.
constexpr quint32 kHotKeyOptions[] = { OPT_HOTKEY_FULLSCREEN, OPT_HOTKEY_WINDOW, OPT_HOTKEY_RECT_AREA };

} // namespace

CSwMainWnd::CSwMainWnd(
    CSettingsProps& captureSettings, CWorkspaceProps& workspaceSettings, std::unique_ptr<DetailManagerLink> details)
    : CBaseMainWnd(kFeatures, captureSettings, workspaceSettings, std::move(details))
{
    const QString appData = platform::folders::applicationData();
    if (!appData.isEmpty()) {
        m_captureCacheFolder = appData + QStringLiteral("/CaptureCache");
        (void)QDir().mkpath(m_captureCacheFolder);
    }
}

CSwMainWnd::~CSwMainWnd() = default;

void CSwMainWnd::RegisterHotKeys(QString& conflicts)
{
    for (const quint32 id : kHotKeyOptions)
        RegisterHotKeyChecked(id, conflicts);
}

void CSwMainWnd::UnregisterHotKeys()
{
    for (const quint32 id : kHotKeyOptions) {
        const PropRef option(CaptureSettings().FindProp(id));
        if (auto* hotKey = dynamic_cast<CHotKeyProp*>(option.get()))
            (void)hotKey->Unregister();
    }
}

std::unique_ptr<CCapEngine> CSwMainWnd::CreateEngine()
{
    std::unique_ptr<CCapEngine> engine;
    try {
        engine = std::make_unique<CCapEngine>();
    } catch (const std::bad_alloc&) {
        (void)ShowOutOfMemoryBox();
        return nullptr;
    }
    if (!engine->CreateEngineWindow(this))
        return nullptr;
    return engine;
}

void CSwMainWnd::AppendCaptureKeyLines(QString& text, const QString& separator)
{
    ::AppendCaptureKeyLines(CaptureSettings(), text, separator);
}
