#pragma once

#include "app/AppMainWindow.h"
#include "app/config/CSettingsProps.h"
#include "app/watch/CFileWatcher.h"
#include "capture/CaptureOwner.h"
#include "capture/selection/CountdownHintSource.h"
#include "capture/selection/SelectionOwner.h"
#include "details/DetailHost.h"
#include "mainwnd/CAppBarWnd.h"
#include "mainwnd/CaptureWidget.h"
#include "mainwnd/CaptureWidgetOwner.h"
#include "mainwnd/DetailManagerLink.h"
#include "mainwnd/HotKeyDispatch.h"
#include "mainwnd/NotificationHost.h"
#include "mainwnd/ReceivedCommandLine.h"
#include "mainwnd/TrayOwner.h"
#include "uikit/MainWindowLink.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QString>

#include <deque>
#include <map>
#include <memory>
#include <optional>

class CAppProp;
class CCapEngine;
class CWin7TaskbarSupport;
class TrayIcon;
class CWorkspaceProps;

namespace platform {
class SessionEnd;
}

// The program's one main window: it is the capture widget, owns the tray icon, the
// capture engine, the detail windows and the directory watcher of the application-data
// folder, receives hot keys, commands, command lines and capture-state messages, and
// saves the settings it changes at the next idle moment. It is the application object's
// main window and acts on the command lines the application hands it. Everything that
// does not depend on the product; CSwMainWnd is the concrete class. Created hidden; UI
// thread only.
class CBaseMainWnd : public CAppBarWnd,
                     public AppMainWindow,
                     public ReceivedCommandLineOwner,
                     public MainWindowLink,
                     public NotificationHost,
                     public capture::SelectionOwner,
                     public capture::CaptureOwner,
                     public capture::CountdownHintSource,
                     public DetailHost,
                     public TrayOwner,
                     public CaptureWidgetOwner
{
    Q_OBJECT
public:
    // The settings providers stay owned by the application. Without a detail manager link
    // the window makes its own detail manager.
    CBaseMainWnd(std::uint32_t features, CSettingsProps& captureSettings, CWorkspaceProps& workspaceSettings,
        std::unique_ptr<DetailManagerLink> details = {});
    ~CBaseMainWnd() override;

    [[nodiscard]] QString ClassName() const override { return kMainWindowClass; }
    [[nodiscard]] platform::WindowHandle handle() const override { return platform::MessageTarget::handle(); }

    // Creates the window hidden (OnCreate); false when the engine, the widget controls or
    // the detail windows cannot be made.
    bool CreateAppBar(const QString& title, const QRect& rect, QWidget* parent) override;

    // The exit command: closes the preview windows (without asking while the session
    // ends), unregisters the hot keys and closes the window. False when a preview refused.
    bool ExitApplication();
    // The desktop session ends: saves the settings and exits without asking.
    bool OnQueryEndSession();

    void ScheduleSettingsSave() override;
    void SaveSettingsNow() override;
    void OnIdleUpdateCmdUI();
    [[nodiscard]] bool IsSaveScheduled() const { return m_pendingSave; }

    platform::LResult OnPropertyChanged(CAppProp* option);
    platform::LResult OnReloadProfile();
    platform::LResult OnProfileLoadedMessage();
    platform::LResult OnProfileNameChanged();
    virtual void OnProfileLoaded();
    void ReportHotKeyConflicts() override;
    // Registers the hot-key option for this window; a key another program holds is
    // reported as one line of `conflicts` and taken off the option.
    void RegisterHotKeyChecked(quint32 optionId, QString& conflicts);

    // The capture road: the commands, the overlay's and the engine's answers. A capture
    // taken on has a ticket, which its session's end messages carry back.
    void OnCaptureFullScreen(quint64 outcomeTo = 0);
    void OnCaptureRect(quint64 outcomeTo = 0);
    void OnCaptureWindow(quint64 outcomeTo = 0);
    void StartAreaCommand(int windowMode, const std::optional<QRect>& initial);
    bool StartCapture(int mode, const QRect& rect, quint64 ticket = 0);
    void OnCaptureNow();
    void OnAreaSelected(const QRect* selection);
    void OnAreaCancelled();
    [[nodiscard]] bool IsHiddenForCapture() const { return m_hiddenForCapture; }

    // Queues a command to this window, as a menu would.
    void PostCommand(int command) override;
    void PostCaptureCommand(int command, quint64 outcomeTo) override;
    bool QueueCommandLine(const QStringList& words, quint64 outcomeTo) override;
    // One command, refused while its update handler disables it; a capture's end goes
    // to `outcomeTo` (see ReceivedCommandLineOwner::PostCaptureCommand).
    void OnCommand(int command, quint64 outcomeTo = 0);
    void OnHotKey(quint32 hotKeyId);

    void ShowWidget(bool withoutActivation) override;
    virtual void HideWidget(bool turnOptionOff);
    virtual bool ShowDetailWindow(int index);
    void RestorePlacement() override;
    virtual void SavePlacement();
    virtual void SetProfileText(const QString& profileName);
    // A saved capture's full path for the capture history.
    void AddToHistory(const QString& path);
    virtual void RegisterHotKeys(QString& conflicts) = 0;
    virtual void UnregisterHotKeys() = 0;
    virtual void UpdateWidgetCaptions();
    virtual void UpdateStateIndicators(bool forced);
    virtual void RefreshTaskbar();
    virtual void SetTrayTip(const QString& title);
    virtual bool CloseAllPreviews(bool force);
    [[nodiscard]] virtual std::unique_ptr<CCapEngine> CreateEngine() = 0;

    [[nodiscard]] CCapEngine* GetEngine() const { return m_engine.get(); }
    [[nodiscard]] bool IsSessionEnding() const { return m_sessionEnding; }
    [[nodiscard]] bool AreTaskbarCommandsOn() const { return m_taskbarCommandsOn; }
    [[nodiscard]] CSettingsProps& CaptureSettings() const { return m_captureSettings; }
    [[nodiscard]] CWorkspaceProps& WorkspaceSettings() const { return m_workspaceSettings; }
    [[nodiscard]] TrayIcon* Tray() const { return m_tray.get(); }
    [[nodiscard]] const CCaptureWidget& Widget() const { return m_widget; }

    // CAppBarWnd, for the capture widget
    void RefreshCaptionButtons(bool redraw) override;
    bool OnCaptionButton(int hit) override;
    void ShowWidgetMenu(int x, int y) override;
    [[nodiscard]] bool CanAutoHide() const override;
    bool SetAutoHide(bool on) override;
    void SetRemoveFromTaskbar(bool remove) override;
    void RefreshMetrics() override;
    // The product name and version of the program's version block.
    [[nodiscard]] QString GetTitle() const override { return m_title; }

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

    // MainWindowLink
    [[nodiscard]] QWidget* mainWindow() const override { return const_cast<CBaseMainWnd*>(this); }
    void OnModalStateChanged(bool opened) override;
    void runIdleUpdate() override { OnIdleUpdateCmdUI(); }
    void trayMenuClosed() override { m_trayMenuOpen = false; }

    // NotificationHost
    [[nodiscard]] QWidget* hostWindow() const override { return const_cast<CBaseMainWnd*>(this); }
    [[nodiscard]] platform::WindowHandle hostHandle() const override { return handle(); }
    [[nodiscard]] bool isAlwaysOnTop() const override { return IsAlwaysOnTop(); }
    [[nodiscard]] bool hasSlideHide() const override { return (Features() & SlideHide) != 0; }
    [[nodiscard]] bool IsCommandEnabled(int commandId) override;
    void RunCommand(int commandId) override { OnCommand(commandId); }
    // NotificationHost and TrayOwner: shows the widget with activation.
    void ShowWidget() override { ShowWidget(false); }

    // TrayOwner
    [[nodiscard]] QWidget* trayWindow() const override { return const_cast<CBaseMainWnd*>(this); }
    [[nodiscard]] const CPropsProvider& trayCaptureSettings() const override;
    [[nodiscard]] QIcon commandIcon(int commandId) const override;
    void trayMenuOpened() override { m_trayMenuOpen = true; }
    void ShowTilesControl() override;

    // CaptureWidgetOwner
    [[nodiscard]] CAppBarWnd& AppBar() override { return *this; }
    void PostSysCommand(int sysCommand) override;
    void OnUpdateCommand(platform::CommandUpdate& update) override;
    [[nodiscard]] CSettingsProps& CaptureSettings() override { return m_captureSettings; }
    [[nodiscard]] CWorkspaceProps& WorkspaceSettings() override { return m_workspaceSettings; }
    [[nodiscard]] bool HasTray() const override;
    [[nodiscard]] QRect FloatingRect() const override { return CAppBarWnd::FloatingRect(); }
    void SetFloatingRect(const QRect& rect) override { CAppBarWnd::SetFloatingRect(rect); }
    void SaveWorkspaceSettings() override;
    [[nodiscard]] bool IsSaveRunning() const override { return m_saving; }

    // SelectionOwner
    void SetPendingImage(std::unique_ptr<Common::CGDib> image) override;
    [[nodiscard]] CPropsProvider* GetCaptureSettings() override;

    // CaptureOwner
    [[nodiscard]] platform::WindowHandle window() const override { return handle(); }
    [[nodiscard]] capture::CaptureOptions captureOptions() const override;
    [[nodiscard]] std::unique_ptr<Common::CGDib> takePendingImage() override;
    [[nodiscard]] capture::PrintPrompts* printPrompts() override { return nullptr; }
    void destroyPreviewWindow(platform::WindowHandle) override { }

    // AppMainWindow
    bool CreateAppBar(const QRect& rect) override;
    void HideWindow() override;
    void UpdateWindow() override;
    void ApplyAlwaysOnTop() override;
    void ShowNotification(const QString& text) override;
    [[nodiscard]] bool ShowsWidgetAtStart() const override { return m_widget.ShowAtStart(); }
    [[nodiscard]] bool IsSavingState() const override { return m_saving; }
    void SetPendingSave() override { ScheduleSettingsSave(); }
    void RefreshAppearance() override;
    [[nodiscard]] bool TakesCommandLines() const override { return !m_exiting && !m_destroyed; }

    // ReceivedCommandLineOwner
    void ShowWidgetToFront() override { ShowWidget(false); }
    void ReportCommandLineError(const QString& text) override;
    void PrepareGrab() override;

    // DetailHost
    [[nodiscard]] const CPropsProvider* GetCaptureSettings() const override;
    [[nodiscard]] CPropsProvider* GetWorkspaceSettings() override;
    [[nodiscard]] QString GetApplicationDataFolder() const override;
    void ReportProblem(const QString& text) override;

protected:
    virtual int OnCreate();
    virtual void OnDestroy();
    virtual void OnClose();
    // The widget's tiles control; the window is not created without it.
    virtual bool CreateWidgetControls();
    virtual void InitTaskbarSupport();
    // A record of the application-data folder's watcher (the command-line flag file).
    virtual void OnFileWatchNotify(int notificationId);
    // A command line handed to this window.
    virtual void OnProcessCommandLine(platform::WParam atom, quint64 outcomeTo);
    // The program's theme from the two theme options.
    virtual void ApplyTheme();
    // The capture commands.
    virtual void OnCaptureCommand(int command, quint64 outcomeTo);
    virtual void HideWidgetForCapture() = 0;
    virtual void RestoreWidgetAfterCapture() = 0;
    virtual void OnCaptureStarted() = 0;
    virtual void OnCaptureFinished(const QString& path) = 0;
    virtual void OnCaptureFailed() = 0;
    virtual void OnCaptureCancelled() = 0;
    virtual void OnAreaSelectionCancelled() = 0;
    // A switch of the application's command line ("open", "justnow") and its value.
    [[nodiscard]] virtual std::optional<QString> GetCommandLineOption(const QString& name) const;
    virtual void RemoveCommandLineOption(const QString& name);
    // Ends the application's event loop once the window is closed.
    virtual void EndMessageLoop();
    // The application's own command line captures once and ends ("justnow"): no widget
    // is shown for the whole run.
    [[nodiscard]] virtual bool CapturesOnceAndEnds() const;

    // A window command from the widget's menu and caption or the window manager.
    void OnSysCommand(int sysCommand);
    // The caption's text in the widget's colours.
    void DrawCaptionText(QPainter& painter, const QRect& rect, bool active) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    std::unique_ptr<CWin7TaskbarSupport> m_taskbarSupport;

    [[nodiscard]] DetailManagerLink& Details() const { return *m_details; }

    bool m_hiddenForCapture = false;
    // Whether the user chose the place of the last name GetOutputFileName gave, in a
    // dialog it showed.
    bool m_outputPlaceChosen = false;

private:
    void OnCaptureStateMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam);
    void RunOpenSwitch(const QString& path);
    // The path a capture message carries as an atom (0: none); the atom is deleted.
    [[nodiscard]] static QString TakeAtomName(platform::WParam wParam);
    // A capture command that passed its enable rule: its ticket.
    quint64 TakeOnCapture(quint64 outcomeTo);
    // After the end of the capture with `ticket` (0: none), with the saved file's path,
    // or nothing and why when the capture failed or was cancelled. The start waiting on
    // it learns how it ended and the run ends after it ("justnow", with a failure status
    // when nothing was saved), once no other capture is under way; when no capture was
    // made (a selection cancelled, a command refused) only a start that captures once ends.
    void OnCaptureEnded(quint64 ticket, const std::optional<QString>& savedPath, const QString& failure,
        bool noCaptureMade = false);
    // A capture command refused by its enable rule.
    void OnCaptureRefused(quint64 outcomeTo);
    // Ends the run at the next idle moment when a "justnow" capture has ended and no
    // capture is under way or queued, nor a command line that may bring one.
    void ExitWhenNoCaptureLeft();
    // The run ends before these captures reported back: each ends as cancelled, so a
    // start waiting for one learns that no file was saved.
    void EndCapturesCutShort();
    [[nodiscard]] static bool IsCaptureCommand(int command);
    void OnDropFiles(const QStringList& paths);
    void OnCommandMessage(int command, quint64 outcomeTo);
    // Asks for WM_CAPTURE_NOW again a moment later while a popup of ours leaves the
    // screen; false once it has waited long enough.
    bool PostponeGrabForPopup();
    // The command updates of the widget and its menus run at the next idle moment.
    void ScheduleIdleUpdate();
    // The detail windows left for later are readied once the event loop first waits with
    // no capture about to start: in a one-shot start, while the capture is encoded.
    void PrepareDetailsWhenIdle();

    CSettingsProps& m_captureSettings;
    CWorkspaceProps& m_workspaceSettings;
    bool m_sessionEnding = false;
    std::map<quint64, quint64> m_capturesTaken; // ticket -> whom its end goes to; not yet ended
    std::deque<quint64> m_capturesStarting; // tickets started, waiting for WM_CAPTURE_NOW
    quint64 m_selectingTicket = 0; // the capture whose area is being selected
    quint64 m_lastTicket = 0;
    int m_captureCommandsQueued = 0; // posted by PostCommand and not yet run
    int m_commandLinesQueued = 0; // WM_PROCESS_COMMAND_LINE posted and not yet run
    QElapsedTimer m_grabPostponed; // since the grab first waited for a popup to leave
    bool m_exitWhenNoCaptureLeft = false;
    bool m_pendingSave = false;
    bool m_saving = false;
    bool m_lastShownState = true;
    bool m_created = false;
    bool m_destroyed = false;
    // Set by the exit command: a close that does not come from it is the widget's Close.
    bool m_exiting = false;
    const QString m_title;
    const QString m_productName; // the widget's caption: the title and its status would not fit
    std::unique_ptr<DetailManagerLink> m_details;
    bool m_taskbarCommandsOn = true;
    std::unique_ptr<Common::CGDib> m_pendingImage;
    std::unique_ptr<CCapEngine> m_engine;
    CFileWatcher m_watcher;
    HotKeyDispatch m_hotKeyDispatch;
    bool m_minimizedAtModal = false;
    bool m_savedTaskbarCommands = true;
    QBasicTimer m_idleTimer;
    QMetaObject::Connection m_firstIdle;
    std::unique_ptr<platform::SessionEnd> m_sessionEnd;
    CCaptureWidget m_widget{*this};
    std::unique_ptr<TrayIcon> m_tray;
    bool m_trayMenuOpen = false;
};
