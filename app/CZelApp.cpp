#include "app/CZelApp.h"

#include "app/AppFrontEnd.h"
#include "app/AppMainWindow.h"
#include "app/HandOverStart.h"
#include "app/SingleInstance.h"
#include "app/cmdline/CommandLineText.h"
#include "app/config/CCapSettingsProps.h"
#include "app/config/CPreviewProps.h"
#include "app/config/CWorkspaceProps.h"
#include "app/config/WorkspaceOptionIds.h"
#include "app/options/CRunAtStartupProp.h"
#include "platform/Folders.h"
#include "platform/StartupTrace.h"
#include "platform/UserRuntime.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace {

CZelApp* s_instance = nullptr;

// The first rectangle of the widget window, before its placement is restored.
const QRect kAppBarRect(0, 0, 250, 250);

bool makeFolder(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

} // namespace

CZelApp::CZelApp(AppFrontEnd& frontEnd)
    : m_frontEnd(frontEnd)
{
    Q_ASSERT(!s_instance);
    s_instance = this;
    m_valid = m_version.Read();
}

CZelApp::~CZelApp()
{
    m_mainWindow.reset();
    s_instance = nullptr;
}

CZelApp* CZelApp::Instance()
{
    return s_instance;
}

void CZelApp::Fail(int code)
{
    m_exitCode = code;
}

bool CZelApp::InitInstance(const QStringList& arguments)
{
    namespace trace = platform::startupTrace;
    m_exitCode = 0;
    m_modulePath = QCoreApplication::applicationFilePath();
    // A command line with a syntax error is not acted on at all, and the program does
    // not stay behind half-configured by it; the running instance never gets it either.
    if (!ReadStartSwitches(arguments)) {
        Fail(kExitBadCommandLine);
        return false;
    }
    trace::mark("start switches read");
    if (!SetUpFolders()) {
        Fail(kExitFailure);
        return false;
    }
    trace::mark("folders made");
    if (!ApplySingleInstance(arguments))
        return false;
    trace::mark("single instance: this one stays");

    // Only the resident program keeps the autostart entry in line with its option.
    CRunAtStartupProp::SetAppliesRunValue(!m_capturesOnce);
    if (!InitSettings()) {
        m_frontEnd.ShowOutOfMemory();
        Fail(kExitFailure);
        return false;
    }
    trace::mark("settings read");
    if (!arguments.isEmpty() && !ParseCommandLine(arguments)) {
        Fail(kExitBadCommandLine);
        return false;
    }
    // A start that captures once and ends shows no splash either: it would only be in the way.
    if (!HasOption(QStringLiteral("nosplash")) && !m_capturesOnce)
        m_frontEnd.ShowSplash();

    m_firstRun = m_workspaceSettings->GetBool(WKS_FIRST_RUN, false);
    // The first start's welcome (widget and notification) waits for a start that stays.
    if (!m_capturesOnce)
        m_workspaceSettings->SetBool(WKS_FIRST_RUN, 0);

    trace::mark("command line parsed");
    m_mainWindow = m_frontEnd.CreateMainWindow(*this);
    if (!m_mainWindow) {
        m_frontEnd.CloseSplash();
        m_frontEnd.ShowOutOfMemory();
        Fail(kExitFailure);
        return false;
    }
    trace::mark("main window object made");
    m_mainWindow->CreateAppBar(kAppBarRect);
    trace::mark("main window created");
    m_mainWindow->RestorePlacement();
    trace::mark("placement restored");
    ApplyTheme();
    trace::mark("theme applied");
    m_mainWindow->HideWindow();
    m_frontEnd.CloseSplash();

    const bool hideWidget = !m_mainWindow->ShowsWidgetAtStart();
    m_mainWindow->UpdateWindow();
    m_mainWindow->ApplyAlwaysOnTop();
    m_mainWindow->ReportHotKeyConflicts();
    trace::mark("hot keys registered");
    // A start that captures once and ends shows neither the notification nor the widget:
    // both would only be in the way of the grab, or in it.
    if (!m_capturesOnce) {
        if (hideWidget || m_firstRun)
            m_mainWindow->ShowNotification(
                QStringLiteral("The %1 has been started").arg(m_version.m_productName));
        ShowStartWidget(hideWidget);
    }

    if (!arguments.isEmpty())
        (void)m_mainWindow->QueueCommandLine({}, 0);
    const QList<PendingHandOver> pending = std::exchange(m_pendingHandOvers, {});
    for (const PendingHandOver& handOver : pending) {
        if (!m_mainWindow->QueueCommandLine(handOver.words, handOver.outcomeTo) && handOver.outcomeTo != 0)
            ReportHandOverOutcome(handOver.outcomeTo, {});
    }
    trace::mark("start-up done");
    return true;
}

bool CZelApp::ReadStartSwitches(const QStringList& words)
{
    AppSwitches probe;
    const AppSwitches::ParseResult parsed = probe.Parse(words);
    // Known before anything can be shown, the syntax error's report included; the
    // switches read before an error count for that.
    const QString quiet = QStringLiteral("quiet");
    if (probe.HasOption(quiet))
        m_frontEnd.SetQuietMode(probe.GetBool(quiet));
    if (!parsed.ok) {
        ReportCommandLineError(parsed.error, words);
        return false;
    }
    m_capturesOnce = CapturesOnceAndEnds(probe);
    return true;
}

bool CZelApp::SetUpFolders()
{
    m_appDataFolder = platform::folders::applicationData();
    m_localAppDataFolder = platform::folders::localApplicationData();
    // Without the application-data folder nothing can be kept: say so rather than run.
    for (const QString& folder : { m_appDataFolder, m_localAppDataFolder }) {
        if (!makeFolder(folder)) {
            m_frontEnd.ShowError(
                QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)));
            return false;
        }
    }
    QString pictures = platform::folders::pictures();
    if (pictures.isEmpty())
        pictures = platform::folders::documents();
    m_captureFolder.clear();
    m_favoritesFolder.clear();
    if (!pictures.isEmpty()) {
        m_captureFolder = pictures + QStringLiteral("/My Screen Shots");
        makeFolder(m_captureFolder);
        m_favoritesFolder = m_captureFolder + QStringLiteral("/Favorites");
        makeFolder(m_favoritesFolder);
    }
    m_desktopFolder = platform::folders::desktop();
    return true;
}

bool CZelApp::ApplySingleInstance(const QStringList& words)
{
    m_instance = std::make_unique<SingleInstance>(platform::runtime::privateFolder());
    const QStringList handed = HandOverStart::HandedWords(words);
    const QString& product = m_version.m_productName;
    std::optional<SingleInstance::HandOverResult> result;
    if (m_instance->Acquire() == SingleInstance::Role::Second) {
        // Neither road may take what the running program would drop.
        if (!FitsCommandLineText(handed)) {
            m_frontEnd.ShowError(QStringLiteral("The command line is too long to hand over to the running %1: it "
                                                "may hold at most %2 characters.")
                                     .arg(product)
                                     .arg(kMaxCommandLineText));
            Fail(kExitFailure);
            return false;
        }
        result = HandOverStart::HandOverUntilDecided(*m_instance, handed);
    }
    if (!result) {
        // Listening at once leaves no moment in which a later start finds no one.
        if (m_instance->Acquire() == SingleInstance::Role::Resident)
            m_instance->Listen([this](const QStringList& received, SingleInstance::ReplyId reply) {
                return ReceiveHandOver(received, reply);
            });
        return true;
    }
    m_instance.reset();
    switch (result->delivery) {
    case SingleInstance::Delivery::Refused:
        m_frontEnd.ShowError(QStringLiteral("The running %1 did not take the command line.").arg(product));
        Fail(kExitFailure);
        return false;
    case SingleInstance::Delivery::Unreachable:
        if (WriteCommandLineFile(handed))
            break;
        [[fallthrough]];
    case SingleInstance::Delivery::Ending:
        m_frontEnd.ShowError(QStringLiteral("The command line cannot be handed over to the running %1.").arg(product));
        Fail(kExitFailure);
        return false;
    case SingleInstance::Delivery::Delivered:
        break;
    }
    m_handedOver = true;
    m_exitCode = HandOverStart(product).ReportOwnOutcome(*result);
    return false;
}

SingleInstance::Reception CZelApp::ReceiveHandOver(const QStringList& words, SingleInstance::ReplyId reply)
{
    if (m_mainWindow && !m_mainWindow->TakesCommandLines())
        return SingleInstance::Reception::Ending;
    // A start that captures once and ends waits to learn how its capture ended.
    AppSwitches probe;
    const bool waits = probe.Parse(words).ok && CapturesOnceAndEnds(probe);
    const SingleInstance::ReplyId outcomeTo = waits ? reply : 0;
    if (!m_mainWindow)
        m_pendingHandOvers.append({ words, outcomeTo });
    else if (!m_mainWindow->QueueCommandLine(words, outcomeTo))
        return SingleInstance::Reception::Refused;
    return waits ? SingleInstance::Reception::TakenOutcomeFollows : SingleInstance::Reception::Taken;
}

void CZelApp::ReportHandOverOutcome(SingleInstance::ReplyId reply, const SingleInstance::Outcome& outcome)
{
    if (m_instance)
        m_instance->ReportOutcome(reply, outcome);
}

bool CZelApp::InitSettings()
{
    const QString& product = m_version.m_productName;
    const QString& version = m_version.m_productVersion;
    const auto report = [this](const QString& text) { m_frontEnd.ShowWarning(text); };
    m_workspaceSettings = std::make_unique<CWorkspaceProps>();
    m_workspaceSettings->SetProblemReporter(report);
    if (!m_workspaceSettings->Init(GetWorkspaceFilePath(), product, version))
        return false;
    m_captureSettings = std::make_unique<CCapSettingsProps>(product, m_frontEnd.CaptureSettingsFactories());
    m_captureSettings->SetProblemReporter(report);
    if (!m_captureSettings->Init(GetConfigFilePath(), product, version))
        return false;
    m_previewSettings = std::make_unique<CPreviewProps>();
    m_previewSettings->SetProblemReporter(report);
    return m_previewSettings->Init(GetPreviewFilePath(), product, version);
}

bool CZelApp::CapturesOnceAndEnds(const AppSwitches& switches)
{
    const bool captures = switches.HasOption(QStringLiteral("screen")) || switches.HasOption(QStringLiteral("rect"))
        || switches.HasOption(QStringLiteral("window"));
    return captures && switches.HasOption(QStringLiteral("justnow"));
}

void CZelApp::ShowStartWidget(bool hideWidget)
{
    if (m_firstRun) {
        m_mainWindow->ShowWidget(false);
        // The widget's first state must reach "Config.xml" even if nothing else changes.
        if (!m_mainWindow->IsSavingState()) {
            m_captureSettings->OnPropChanged(nullptr, false);
            m_mainWindow->SetPendingSave();
        }
    } else if (hideWidget) {
        m_mainWindow->HideWindow();
    } else {
        m_mainWindow->ShowWidget(true);
    }
}

int CZelApp::ExitInstance()
{
    namespace trace = platform::startupTrace;
    // The main window keeps its last state in the settings as it goes.
    m_mainWindow.reset();
    trace::mark("exit: main window gone");
    m_frontEnd.ReleaseSharedHooks();
    if (m_captureSettings)
        m_captureSettings->Flush();
    if (m_workspaceSettings)
        m_workspaceSettings->Flush();
    if (m_previewSettings)
        m_previewSettings->Flush();
    trace::mark("exit: settings saved");
    m_instance.reset();
    return m_exitCode;
}

QString CZelApp::GetWorkspaceFilePath() const
{
    return m_appDataFolder + QStringLiteral("/Workspace.xml");
}

QString CZelApp::GetConfigFilePath() const
{
    return m_appDataFolder + QStringLiteral("/Config.xml");
}

QString CZelApp::GetPreviewFilePath() const
{
    return m_appDataFolder + QStringLiteral("/VodurirEditor.xml");
}

QString GetCommandLineOption(const QString& name)
{
    const CZelApp* app = CZelApp::Instance();
    return app ? app->Switches().GetOption(name) : QString();
}

bool GetCommandLineBool(const QString& name)
{
    return AppSwitches::IsTrueText(GetCommandLineOption(name));
}
