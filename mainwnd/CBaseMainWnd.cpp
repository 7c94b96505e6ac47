#include "mainwnd/CBaseMainWnd.h"

#include "app/CommandIds.h"
#include "app/RegisteredMessages.h"
#include "app/config/CSettingsProps.h"
#include "app/config/CWorkspaceProps.h"
#include "capture/CCapEngine.h"
#include "capture/image/CGDib.h"
#include "capture/selection/CCountdownWnd.h"
#include "capture/selection/CGettingAreaWnd.h"
#include "mainwnd/CWin7TaskbarSupport.h"
#include "mainwnd/DetailWindows.h"
#include "mainwnd/JumpListTasks.h"
#include "mainwnd/MainCommandLink.h"
#include "mainwnd/Notifications.h"
#include "mainwnd/SysCommands.h"
#include "mainwnd/TrayIcon.h"
#include "mainwnd/TrayTip.h"
#include "platform/Folders.h"
#include "platform/SessionEnd.h"
#include "platform/StartupTrace.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// What the watcher of the application-data folder reports: names, attributes, size,
// times and security, for the folder itself only.
constexpr quint32 kAppDataWatchFilter = CFileWatcher::kChangeFileName | CFileWatcher::kChangeDirName
    | CFileWatcher::kChangeAttributes | CFileWatcher::kChangeSize | CFileWatcher::kChangeLastWrite
    | CFileWatcher::kChangeLastAccess | CFileWatcher::kChangeCreation | CFileWatcher::kChangeSecurity;
static_assert(kAppDataWatchFilter == 0x17F);

} // namespace

CBaseMainWnd::CBaseMainWnd(std::uint32_t features, CSettingsProps& captureSettings,
    CWorkspaceProps& workspaceSettings, std::unique_ptr<DetailManagerLink> details)
    : CAppBarWnd(features)
    , m_captureSettings(captureSettings)
    , m_workspaceSettings(workspaceSettings)
    , m_title(GetApplicationTitle())
    , m_productName(GetProductName())
    , m_details(details ? std::move(details) : std::make_unique<DetailWindows>(*this))
{
}

CBaseMainWnd::~CBaseMainWnd()
{
    // A window destroyed without being closed still lets go of everything it registered.
    OnDestroy();
    // The detail windows go while their host is still whole.
    m_details.reset();
    m_tray.reset();
    m_pendingImage.reset();
    m_engine.reset();
}

bool CBaseMainWnd::CreateAppBar(const QString& title, const QRect& rect, QWidget* parent)
{
    if (!CAppBarWnd::CreateAppBar(title, rect, parent))
        return false;
    if (OnCreate() != 0) {
        OnDestroy();
        return false;
    }
    return true;
}

int CBaseMainWnd::OnCreate()
{
    m_engine = CreateEngine();
    if (!m_engine)
        return -1;
    // A start that captures once readies its grab while its command line waits: now, the
    // preparation's fresh memory would slow the rest of the start down as much.
    if (!CapturesOnceAndEnds())
        m_engine->PrepareGrab();
    // Files dropped on the widget are accepted and left alone.
    setAcceptDrops(true);

    SetMainWindowLink(this);
    LinkMainCommands(this);
    SetNotificationHost(this);
    SetNotificationSettings(&m_captureSettings, &m_workspaceSettings);
    capture::SetCountdownHintSource(this);
    m_captureSettings.SetNotifyWindow(handle());
    m_created = true;

    if (!CreateWidgetControls() || !m_details->Create())
        return -1;
    // A start that ends after its capture has no idle moment to spare (nothing waits for
    // the windows it would ready), and its tray icon would be gone again at once.
    if (!CapturesOnceAndEnds()) {
        PrepareDetailsWhenIdle();
        m_tray = std::make_unique<TrayIcon>(*this);
        m_tray->Add();
    }
    InitTaskbarSupport();

    const QString appData = platform::folders::applicationData();
    if (!appData.isEmpty() && m_watcher.AddDirectory(appData, 0, kAppDataWatchFilter))
        m_watcher.SetNotifyWindow(appData, handle());

    m_sessionEnd = std::make_unique<platform::SessionEnd>();
    connect(m_sessionEnd.get(), &platform::SessionEnd::endRequested, this, [this] { (void)OnQueryEndSession(); });
    hide();
    return 0;
}

void CBaseMainWnd::PrepareDetailsWhenIdle()
{
    m_firstIdle = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        disconnect(m_firstIdle);
        // Posted, not done in the dispatcher's own call: the work then runs as any event.
        QTimer::singleShot(0, this, [this] {
            if (m_destroyed)
                return;
            // Not while a capture waits to start (or for its selection or countdown):
            // only once every capture under way is in the engine's hands, if any is.
            const int started = m_engine ? m_engine->GetSessionCount() : 0;
            if (m_captureCommandsQueued > 0 || std::ssize(m_capturesTaken) > started) {
                PrepareDetailsWhenIdle();
                return;
            }
            m_details->PrepareWhenIdle();
            platform::startupTrace::mark("idle: detail windows readied");
        });
    });
}

void CBaseMainWnd::OnDestroy()
{
    if (!m_created || m_destroyed)
        return;
    m_destroyed = true;
    (void)StopCountdown(true);
    EndAreaSelection();
    // The tasks stay on offer to launchers after the program has ended.
    (void)ApplyStoredTasks(platform::folders::applicationData());
    m_taskbarSupport.reset();
    StopAppBarTimer(TIMER_APPBAR_HOVER_POLL);
    StopAppBarTimer(TIMER_APPBAR_SLIDE_DELAY);
    StopAppBarTimer(TIMER_APPBAR_KEEP_TOPMOST);
    m_idleTimer.stop();
    disconnect(m_firstIdle);
    m_sessionEnd.reset();
    m_watcher.RemoveAll();
    m_captureSettings.SetNotifyWindow(platform::WindowHandle::Null);
    capture::SetCountdownHintSource(nullptr);
    SetNotificationSettings(nullptr, nullptr);
    if (GetNotificationHost() == this)
        SetNotificationHost(nullptr);
    if (GetMainWindowLink() == this)
        SetMainWindowLink(nullptr);
    LinkMainCommands(nullptr);
}

void CBaseMainWnd::OnClose()
{
    CloseNotification();
    SavePlacement();
    OnDestroy();
    // Nothing of the program outlives its main window.
    m_details->Destroy();
    EndMessageLoop();
}

void CBaseMainWnd::closeEvent(QCloseEvent* event)
{
    // The window manager's close (WM_DELETE_WINDOW) is the widget's Close, not the exit.
    if (!m_exiting) {
        event->ignore();
        PostSysCommand(SC_CLOSE);
        return;
    }
    OnClose();
    event->accept();
}

void CBaseMainWnd::EndMessageLoop()
{
    // Unlike quit(), exit() asks no window whether it may close: one that refuses (a
    // detail frame hides instead) would otherwise keep the program running.
    QCoreApplication::exit(0);
}

bool CBaseMainWnd::ExitApplication()
{
    platform::startupTrace::mark("exit asked");
    if (!CloseAllPreviews(m_sessionEnding))
        return false;
    UnregisterHotKeys();
    EndCapturesCutShort();
    m_exiting = true;
    return close();
}

bool CBaseMainWnd::OnQueryEndSession()
{
    if (m_destroyed)
        return true;
    m_sessionEnding = true;
    SavePlacement();
    (void)m_captureSettings.SaveIfPath(0);
    (void)m_workspaceSettings.SaveIfPath(0);
    (void)ExitApplication();
    return true;
}

void CBaseMainWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CBaseMainWnd::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    OnDropFiles(paths);
}

void CBaseMainWnd::OnDropFiles(const QStringList&)
{
    // Dropping files on the widget does nothing visible.
}

platform::LResult CBaseMainWnd::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam)
{
    if (id == WM_COMMAND) {
        OnCommand(int(wParam & 0xFFFF), quint64(lParam));
        return 0;
    }
    if (id == WM_HOTKEY) {
        OnHotKey(quint32(wParam));
        return 0;
    }
    if (id == BCGM_PROPERTYCHANGED)
        return OnPropertyChanged(reinterpret_cast<CAppProp*>(lParam));
    if (id == WM_CONFIG_FILE_CHANGED)
        return OnReloadProfile();
    if (id == WM_PROFILE_LOADED)
        return OnProfileLoadedMessage();
    if (id == WM_PROFILE_NAME_CHANGED)
        return OnProfileNameChanged();
    if (id == WM_FILE_WATCH_NOTIFY) {
        OnFileWatchNotify(int(wParam));
        return 0;
    }
    if (id == WM_PROCESS_COMMAND_LINE) {
        OnProcessCommandLine(wParam, quint64(lParam));
        return 0;
    }
    if (id == WM_TRAY_NOTIFY)
        return m_tray ? m_tray->OnTrayNotify(lParam) : 0;
    if (id == WM_SYSCOMMAND) {
        OnSysCommand(int(wParam & 0xFFF0));
        return 0;
    }
    if (id == WM_CAPTURE_NOW) {
        OnCaptureNow();
        return 0;
    }
    if (id == WM_AREA_SELECTED) {
        // The overlay's rectangle lives in this process; messages never leave it.
        OnAreaSelected(reinterpret_cast<const QRect*>(lParam));
        return 0;
    }
    if (id == WM_AREA_CANCELLED) {
        OnAreaCancelled();
        return 0;
    }
    if (id == WM_CAPTURE_STARTED || id == WM_CAPTURE_GRABBED || id == WM_CAPTURE_FINISHED || id == WM_CAPTURE_FAILED
        || id == WM_CAPTURE_CANCELLED) {
        OnCaptureStateMessage(id, wParam, lParam);
        return 0;
    }
    if (id == WM_CAPTURE_SESSION_DONE)
        UpdateStateIndicators(false);
    return CAppBarWnd::handleMessage(id, wParam, lParam);
}

void CBaseMainWnd::SetPendingImage(std::unique_ptr<Common::CGDib> image)
{
    m_pendingImage = std::move(image);
}

CPropsProvider* CBaseMainWnd::GetCaptureSettings()
{
    return &m_captureSettings;
}

capture::CaptureOptions CBaseMainWnd::captureOptions() const
{
    return capture::ReadCaptureOptions(m_captureSettings);
}

std::unique_ptr<Common::CGDib> CBaseMainWnd::takePendingImage()
{
    return std::move(m_pendingImage);
}
