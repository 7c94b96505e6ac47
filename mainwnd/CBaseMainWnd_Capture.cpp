#include "mainwnd/CBaseMainWnd.h"

#include "app/CZelApp.h"
#include "app/CommandIds.h"
#include "app/RegisteredMessages.h"
#include "app/config/CSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/CZelRegionProp.h"
#include "capture/CCapEngine.h"
#include "capture/CMonitorProp.h"
#include "capture/CMonitors.h"
#include "capture/selection/CCountdownWnd.h"
#include "capture/selection/CGettingAreaWnd.h"
#include "mainwnd/CaptureRect.h"
#include "mainwnd/CommandEnabling.h"
#include "mainwnd/Notifications.h"
#include "platform/AtomTable.h"
#include "platform/StartupTrace.h"
#include "uikit/MessageBoxes.h"

#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

// The capture road as the main window drives it: from a capture command to the
// engine's start, and from the session's messages back to the user.

namespace {

const QString kOpenSwitch = QStringLiteral("open");
const QString kJustNowSwitch = QStringLiteral("justnow");
// How often, and how long at most, a grab asks whether our popup has left the screen.
constexpr int kPopupPollMs = 10;
constexpr qint64 kPopupLeaveLimitMs = 2000;

} // namespace

void CBaseMainWnd::OnCaptureCommand(int command, quint64 outcomeTo)
{
    switch (command) {
    case ID_CAPTURE_FULLSCREEN:
        OnCaptureFullScreen(outcomeTo);
        break;
    case ID_CAPTURE_RECT:
        OnCaptureRect(outcomeTo);
        break;
    case ID_CAPTURE_WINDOW:
        OnCaptureWindow(outcomeTo);
        break;
    default:
        break;
    }
}

quint64 CBaseMainWnd::TakeOnCapture(quint64 outcomeTo)
{
    const quint64 ticket = ++m_lastTicket;
    m_capturesTaken.emplace(ticket, outcomeTo);
    return ticket;
}

void CBaseMainWnd::OnCaptureFullScreen(quint64 outcomeTo)
{
    if (!::IsCommandEnabled(ID_CAPTURE_FULLSCREEN)) {
        OnCaptureRefused(outcomeTo);
        return;
    }
    const quint64 ticket = TakeOnCapture(outcomeTo);
    (void)CloseNotificationForGrab();
    HideWidgetForCapture();
    const PropRef option(m_captureSettings.FindProp(OPT_CAPTURE_DISPLAY));
    const auto* display = dynamic_cast<const CMonitorProp*>(option.get());
    const CMonitor monitor = display ? display->GetCaptureMonitor() : GetPrimaryMonitor(CMonitors().GetMonitors());
    (void)StartCapture(0, monitor.GetRect(), ticket);
}

void CBaseMainWnd::OnCaptureRect(quint64 outcomeTo)
{
    if (!::IsCommandEnabled(ID_CAPTURE_RECT)) {
        OnCaptureRefused(outcomeTo);
        return;
    }
    m_selectingTicket = TakeOnCapture(outcomeTo);
    HideWidgetForCapture();
    std::optional<QRect> initial;
    const PropRef option(m_captureSettings.FindProp(OPT_CAPTURE_REGION));
    QRect preset;
    if (const auto* region = dynamic_cast<const CZelRegionProp*>(option.get()); region && region->GetPresetRect(preset))
        initial = preset;
    StartAreaCommand(0, initial);
}

void CBaseMainWnd::OnCaptureWindow(quint64 outcomeTo)
{
    if (!::IsCommandEnabled(ID_CAPTURE_WINDOW)) {
        OnCaptureRefused(outcomeTo);
        return;
    }
    m_selectingTicket = TakeOnCapture(outcomeTo);
    HideWidgetForCapture();
    StartAreaCommand(1, std::nullopt);
}

void CBaseMainWnd::StartAreaCommand(int windowMode, const std::optional<QRect>& initial)
{
    CloseNotification();
    // An overlay that cannot be opened counts as an empty selection.
    if (!StartAreaSelection(this, windowMode, initial))
        (void)platform::postMessage(handle(), WM_AREA_SELECTED);
}

bool CBaseMainWnd::StartCapture(int mode, const QRect& requested, quint64 ticket)
{
    if (requested.width() <= 0 || requested.height() <= 0) {
        (void)platform::postMessage(handle(), WM_CAPTURE_CANCELLED, 0, platform::LParam(ticket));
        return false;
    }
    const std::vector<CMonitor> monitors = CMonitors().GetMonitors();
    std::vector<QRect> monitorRects;
    for (const CMonitor& monitor : monitors)
        monitorRects.push_back(monitor.GetRect());
    const int index = MonitorIndexFromRect(monitorRects, requested);
    const CMonitor monitor = index >= 0 ? monitors[std::size_t(index)] : CMonitor();
    const QRect rect = EvenCaptureRect(requested, monitor.GetRect());
    (void)m_engine->SetCaptureRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(), mode);
    (void)m_engine->SetMonitor(monitor);

    QString path;
    if (!GetOutputFileName(path, true, {})) {
        (void)platform::postMessage(handle(), WM_CAPTURE_CANCELLED, 0, platform::LParam(ticket));
        return false;
    }
    m_engine->SetOutputPath(path);
    m_engine->SetOutputPathChosen(m_outputPlaceChosen);
    // WM_CAPTURE_NOW comes in this order, from the countdown or at once.
    m_capturesStarting.push_back(ticket);

    const PropRef seconds(m_captureSettings.FindProp(OPT_COUNTDOWN_SECONDS));
    if (m_captureSettings.GetBool(OPT_SHOW_COUNTDOWN, false) && seconds && seconds->GetInt() >= 1) {
        if (!StartCountdown(seconds->GetInt(), handle(), monitor.GetRect()))
            (void)platform::postMessage(handle(), WM_CAPTURE_NOW);
        UpdateStateIndicators(false);
        RefreshTaskbar();
        return true;
    }
    (void)platform::postMessage(handle(), WM_CAPTURE_NOW);
    return true;
}

void CBaseMainWnd::OnCaptureNow()
{
    // Our own popup is never in a capture, also one shown since the command.
    if (CloseNotificationForGrab() && PostponeGrabForPopup())
        return;
    m_grabPostponed.invalidate();
    quint64 ticket = 0;
    if (!m_capturesStarting.empty()) {
        ticket = m_capturesStarting.front();
        m_capturesStarting.pop_front();
    }
    m_engine->SetCaptureTag(ticket);
    platform::startupTrace::mark("capture: engine started");
    if (m_engine->Start())
        return;
    QString failure;
    if (m_engine->GetLastErrorCode() == CAPTURE_E_FILE) {
        failure = QStringLiteral(
            "An error has occurred while trying to create the file. This could be due to insufficient disk space!");
    } else {
        const QString text = m_engine->GetLastErrorText();
        failure = text.isEmpty() ? QStringLiteral("Unknown error: Unable to start recorder") : text;
    }
    (void)ShowErrorBox(failure);
    // No session will report back, so the widget and "justnow" are settled here.
    RestoreWidgetAfterCapture();
    UpdateStateIndicators(false);
    RefreshTaskbar();
    OnCaptureEnded(ticket, std::nullopt, failure);
}

bool CBaseMainWnd::PostponeGrabForPopup()
{
    if (!m_grabPostponed.isValid())
        m_grabPostponed.start();
    if (m_grabPostponed.elapsed() >= kPopupLeaveLimitMs)
        return false;
    // Whichever capture comes next takes the ticket in front, so asking anew keeps the order.
    QTimer::singleShot(kPopupPollMs, this, [this] { (void)platform::postMessage(handle(), WM_CAPTURE_NOW); });
    return true;
}

void CBaseMainWnd::OnAreaSelected(const QRect* selection)
{
    const QRect rect = selection ? selection->normalized() : QRect();
    if (rect.width() <= 0 || rect.height() <= 0) {
        OnAreaCancelled();
        return;
    }
    (void)StartCapture(1, rect, std::exchange(m_selectingTicket, 0));
}

void CBaseMainWnd::OnAreaCancelled()
{
    RestoreWidgetAfterCapture();
    OnAreaSelectionCancelled();
    OnCaptureEnded(std::exchange(m_selectingTicket, 0), std::nullopt,
        QStringLiteral("The area selection has been canceled"), true);
}

void CBaseMainWnd::OnCaptureStateMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam)
{
    if (id != WM_CAPTURE_STARTED && id != WM_CAPTURE_GRABBED)
        RestoreWidgetAfterCapture();
    UpdateStateIndicators(false);
    RefreshTaskbar();
    std::optional<QString> savedPath;
    QString failure;
    if (id == WM_CAPTURE_GRABBED)
        platform::startupTrace::mark("capture: grabbed");
    if (id == WM_CAPTURE_STARTED) {
        OnCaptureStarted();
    } else if (id == WM_CAPTURE_FINISHED) {
        platform::startupTrace::mark("capture: saved");
        const QString path = TakeAtomName(wParam);
        OnCaptureFinished(path);
        RunOpenSwitch(path);
        savedPath = path;
    } else if (id == WM_CAPTURE_FAILED) {
        // Another output failed, but a file that was written is kept like any capture.
        const QString path = TakeAtomName(wParam);
        failure = m_engine->GetLastErrorText();
        OnCaptureFailed();
        if (!path.isEmpty()) {
            AddToHistory(path);
            savedPath = path;
        }
    } else if (id == WM_CAPTURE_CANCELLED) {
        failure = QStringLiteral("The capturing has been canceled");
        OnCaptureCancelled();
    }
    update();
    if (id != WM_CAPTURE_FINISHED && id != WM_CAPTURE_FAILED && id != WM_CAPTURE_CANCELLED)
        return;
    auto ticket = quint64(lParam);
    // Without a session's tag: the countdown was cancelled before its capture started.
    if (ticket == 0 && id == WM_CAPTURE_CANCELLED && !m_capturesStarting.empty()) {
        ticket = m_capturesStarting.front();
        m_capturesStarting.pop_front();
    }
    OnCaptureEnded(ticket, savedPath, failure);
}

QString CBaseMainWnd::TakeAtomName(platform::WParam wParam)
{
    if (wParam == 0)
        return QString();
    const auto atom = platform::Atom(wParam);
    const QString name = platform::atoms::name(atom).value_or(QString());
    (void)platform::atoms::remove(atom);
    return name;
}

void CBaseMainWnd::RunOpenSwitch(const QString& path)
{
    const std::optional<QString> program = GetCommandLineOption(kOpenSwitch);
    if (!program)
        return;
    if (!path.isEmpty() && !program->isEmpty() && !QProcess::startDetached(*program, { path }))
        (void)ShowErrorBox(QStringLiteral("Unable to execute: %s\n\nParameter(s): %s"), *program,
            QStringLiteral("\"%1\"").arg(path));
    RemoveCommandLineOption(kOpenSwitch);
}

void CBaseMainWnd::OnCaptureEnded(
    quint64 ticket, const std::optional<QString>& savedPath, const QString& failure, bool noCaptureMade)
{
    const auto taken = m_capturesTaken.find(ticket);
    quint64 outcomeTo = 0;
    if (taken != m_capturesTaken.end()) {
        outcomeTo = taken->second;
        m_capturesTaken.erase(taken);
    }
    CZelApp* app = CZelApp::Instance();
    if (outcomeTo != 0 && outcomeTo != ReceivedCommandLine::kOwnStart) {
        // A later start waits to learn whether its own file was saved.
        using Kind = SingleInstance::Outcome::Kind;
        if (app)
            app->ReportHandOverOutcome(outcomeTo,
                savedPath ? SingleInstance::Outcome { Kind::Saved, *savedPath }
                          : SingleInstance::Outcome { Kind::NotSaved, failure });
        // The program ends after it as after its own "justnow", unless no capture was
        // made (a selection cancelled, or the command refused).
        if (!noCaptureMade)
            m_exitWhenNoCaptureLeft = true;
    } else if (outcomeTo == ReceivedCommandLine::kOwnStart
        || ((!noCaptureMade || CapturesOnceAndEnds()) && GetCommandLineOption(kJustNowSwitch))) {
        if (outcomeTo != ReceivedCommandLine::kOwnStart)
            RemoveCommandLineOption(kJustNowSwitch);
        // A script that asked for one capture learns whether it got a file, and where.
        if (savedPath && !savedPath->isEmpty())
            QTextStream(stdout) << *savedPath << Qt::endl;
        if (app && !savedPath)
            app->SetExitCode(CZelApp::kExitFailure);
        m_exitWhenNoCaptureLeft = true;
    }
    ExitWhenNoCaptureLeft();
}

void CBaseMainWnd::OnCaptureRefused(quint64 outcomeTo)
{
    if (outcomeTo == 0)
        return;
    // Another capture's selection or countdown is under way.
    OnCaptureEnded(TakeOnCapture(outcomeTo), std::nullopt,
        QStringLiteral("The capture was not made: another capture was under way."), true);
}

void CBaseMainWnd::EndCapturesCutShort()
{
    while (!m_capturesTaken.empty())
        OnCaptureEnded(m_capturesTaken.begin()->first, std::nullopt, QStringLiteral("The capturing has been canceled"));
}

void CBaseMainWnd::ExitWhenNoCaptureLeft()
{
    if (!m_exitWhenNoCaptureLeft)
        return;
    // Only once what is already queued has run: a command line handed over a moment
    // ago may bring a capture of its own.
    QTimer::singleShot(0, this, [this] {
        if (m_exitWhenNoCaptureLeft && m_capturesTaken.empty() && m_captureCommandsQueued == 0
            && m_commandLinesQueued == 0 && !m_destroyed)
            (void)ExitApplication();
    });
}

bool CBaseMainWnd::IsCaptureCommand(int command)
{
    return command == ID_CAPTURE_FULLSCREEN || command == ID_CAPTURE_RECT || command == ID_CAPTURE_WINDOW;
}

void CBaseMainWnd::PrepareGrab()
{
    if (m_engine)
        m_engine->PrepareGrab();
}

bool CBaseMainWnd::CapturesOnceAndEnds() const
{
    const CZelApp* app = CZelApp::Instance();
    return app && app->CapturesOnceAndEnds();
}

std::optional<QString> CBaseMainWnd::GetCommandLineOption(const QString& name) const
{
    const CZelApp* app = CZelApp::Instance();
    if (!app || !app->HasOption(name))
        return std::nullopt;
    return app->Switches().GetOption(name);
}

void CBaseMainWnd::RemoveCommandLineOption(const QString& name)
{
    if (CZelApp* app = CZelApp::Instance())
        (void)app->RemoveOption(name);
}

bool CBaseMainWnd::CloseAllPreviews(bool)
{
    return true;
}
