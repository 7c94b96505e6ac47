#pragma once

#include "app/CommandIds.h"
#include "app/RegisteredMessages.h"
#include "app/config/CWorkspaceProps.h"
#include "capture/CCapEngine.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CSwMainWnd.h"
#include "mainwnd/DetailManagerLink.h"
#include "platform/Folders.h"
#include "tests/app/CapSettingsTestSupport.h"
#include "tests/mainwnd/CommandFixtures.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMap>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace mainwndtest {

// Counts the saves the main window asks for.
class CountingCapSettings : public capsettingstest::TestCapSettings
{
public:
    bool Save(const QString& path, int final) override
    {
        ++saves;
        return TestCapSettings::Save(path, final);
    }
    int saves = 0;
};

class CountingWorkspace : public CWorkspaceProps
{
public:
    bool Save(const QString& path, int flag) override
    {
        ++saves;
        return CWorkspaceProps::Save(path, flag);
    }
    int saves = 0;
};

// Detail windows that record what the main window asks of them.
struct DetailRecord
{
    bool createResult = true;
    bool allowTaskbarChange = true;
    std::vector<int> shown;
    int refreshes = 0;
    QStringList profileTexts;
    QStringList history;
    int destroys = 0;
    int idlePreparations = 0;
};

class RecordingDetails : public DetailManagerLink
{
public:
    explicit RecordingDetails(DetailRecord& record)
        : m_record(record)
    { }
    bool Create() override { return m_record.createResult; }
    void PrepareWhenIdle() override { ++m_record.idlePreparations; }
    bool Show(int index) override
    {
        m_record.shown.push_back(index);
        return true;
    }
    void RefreshOptions() override { ++m_record.refreshes; }
    void SetProfileText(const QString& name) override { m_record.profileTexts << name; }
    void OnThemeChanged() override { }
    bool AllowTaskbarChange(bool) override { return m_record.allowTaskbarChange; }
    void AddToHistory(const QString& path) override { m_record.history << path; }
    void LoadPlacement() override { }
    void SavePlacement() override { }
    void Destroy() override { ++m_record.destroys; }

private:
    DetailRecord& m_record;
};

// The engine without sessions: a start is counted, and fails as told.
class RecordingEngine : public CCapEngine
{
public:
    bool Start() override
    {
        ++starts;
        tags.push_back(GetCaptureTag());
        if (failWith != 0)
            SetLastError(failWith, {});
        return failWith == 0;
    }
    int starts = 0;
    std::vector<quint64> tags; // of each session started, which its end carries back
    quint32 failWith = 0;
};

// The main window with the roads that belong to other parts of it recorded: captures,
// previews, the theme, the state indicators; it never ends the test's event loop.
class TestMainWnd : public CSwMainWnd
{
public:
    TestMainWnd(CSettingsProps& capture, CWorkspaceProps& workspace, DetailRecord& details)
        : CSwMainWnd(capture, workspace, std::make_unique<RecordingDetails>(details))
    { }
    // With the real detail windows.
    TestMainWnd(CSettingsProps& capture, CWorkspaceProps& workspace)
        : CSwMainWnd(capture, workspace)
    { }

    // What the program's window does in place of counting the ends of the event loop.
    void EndProgramMessageLoop() { CSwMainWnd::EndMessageLoop(); }

    std::unique_ptr<CCapEngine> CreateEngine() override
    {
        if (failEngine)
            return nullptr;
        if (!recordEngine)
            return CSwMainWnd::CreateEngine();
        auto engine = std::make_unique<RecordingEngine>();
        if (!engine->CreateEngineWindow(this))
            return nullptr;
        return engine;
    }
    [[nodiscard]] RecordingEngine& Engine() const { return *static_cast<RecordingEngine*>(GetEngine()); }
    bool CloseAllPreviews(bool force) override
    {
        previewCloses.push_back(force);
        return CSwMainWnd::CloseAllPreviews(force);
    }
    void UpdateStateIndicators(bool forced) override { indicatorUpdates.push_back(forced); }
    void SetTrayTip(const QString& title) override { trayTips << title; }

    bool failEngine = false;
    // Makes the preview frames; none when empty, as in the program.
    std::function<std::unique_ptr<CBasePreviewWnd>(CCaptureSession&)> previewFactory;
    bool recordEngine = false;
    bool recordCaptures = true;
    QMap<QString, QString> commandLine; // switches of the application's command line
    QStringList results; // the capture road's ends, in order
    std::vector<int> captures;
    std::vector<bool> previewCloses;
    std::vector<bool> indicatorUpdates;
    QStringList trayTips;
    int themes = 0;
    int loopEnds = 0;

protected:
    void OnCaptureCommand(int command, quint64 outcomeTo) override
    {
        if (recordCaptures)
            captures.push_back(command);
        else
            CSwMainWnd::OnCaptureCommand(command, outcomeTo);
    }
    void OnCaptureFinished(const QString& path) override
    {
        results << QStringLiteral("finished ") + path;
        CSwMainWnd::OnCaptureFinished(path);
    }
    void OnCaptureFailed() override
    {
        results << QStringLiteral("failed");
        CSwMainWnd::OnCaptureFailed();
    }
    void OnCaptureCancelled() override
    {
        results << QStringLiteral("cancelled");
        CSwMainWnd::OnCaptureCancelled();
    }
    void OnAreaSelectionCancelled() override
    {
        results << QStringLiteral("selection cancelled");
        CSwMainWnd::OnAreaSelectionCancelled();
    }
    std::optional<QString> GetCommandLineOption(const QString& name) const override
    {
        return commandLine.contains(name) ? std::optional<QString>(commandLine.value(name)) : std::nullopt;
    }
    void RemoveCommandLineOption(const QString& name) override { commandLine.remove(name); }
    std::unique_ptr<CBasePreviewWnd> NewPreviewWindow(CCaptureSession& session) override
    {
        return previewFactory ? previewFactory(session) : CSwMainWnd::NewPreviewWindow(session);
    }
    void ApplyTheme() override { ++themes; }
    void EndMessageLoop() override { ++loopEnds; }
    [[nodiscard]] bool CapturesOnceAndEnds() const override { return capturesOnce; }

public:
    // Behaves as under a tray host, which offscreen runs have not.
    [[nodiscard]] bool HasTray() const override { return trayHost || CSwMainWnd::HasTray(); }
    bool capturesOnce = false; // the run is a start that captures once and ends
    bool trayHost = false;
};

// The capture and workspace settings in a fresh application-data folder, and the
// stand-ins of the command-state tests.
class MainWndTest : public testsupport::CommandStateTest
{
protected:
    void SetUp() override
    {
        testsupport::CommandStateTest::SetUp();
        capsettingstest::useFixedPrinters();
        m_appData = platform::folders::applicationData();
        QDir(m_appData).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_appData));
        ASSERT_TRUE(m_capture.Init(m_appData + QStringLiteral("/Config.xml"), QStringLiteral("Veltor Snapwright"),
            QStringLiteral("1.0")));
        ASSERT_TRUE(m_workspace.Init(m_appData + QStringLiteral("/Workspace.xml"), QStringLiteral("Veltor Snapwright"),
            QStringLiteral("1.0")));
        m_capture.saves = 0;
        m_workspace.saves = 0;
    }
    void TearDown() override
    {
        if (m_window)
            m_window->UnregisterHotKeys();
        m_window.reset();
        capture::overridePrinterCatalog(std::nullopt);
        testsupport::CommandStateTest::TearDown();
    }

    TestMainWnd& createWindow()
    {
        m_window = std::make_unique<TestMainWnd>(m_capture, m_workspace, m_details);
        EXPECT_TRUE(m_window->CreateAppBar({}, QRect(0, 0, 250, 250), nullptr));
        return *m_window;
    }

    // Sends the window the change of an option, as the options list does.
    void changeOption(quint32 id)
    {
        const PropRef option(m_capture.FindProp(id));
        ASSERT_TRUE(option);
        (void)platform::sendMessage(m_window->handle(), BCGM_PROPERTYCHANGED, platform::WParam(id),
            platform::LParam(reinterpret_cast<quintptr>(option.get())));
    }

    QString m_appData;
    CountingCapSettings m_capture;
    CountingWorkspace m_workspace;
    DetailRecord m_details;
    std::unique_ptr<TestMainWnd> m_window;
};

// Every event that is due now has been handled once a message posted behind them arrives.
inline void drainPostedMessages()
{
    testsupport::MessageRecorder marker;
    ASSERT_TRUE(platform::postMessage(marker.handle(), WM_COMMAND));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !marker.m_received.empty(); }));
    QCoreApplication::processEvents();
}

// The text of the next message box, which is then closed with its first button.
inline void answerNextBox(QString& text)
{
    uikittest::onNextModal([&text](QWidget* modal) {
        auto* box = qobject_cast<CAppMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->ClipboardText();
        box->buttons().first()->click();
    });
}

// Runs `call`; true when it showed a message box, which is then closed at once.
// Runs the event loop the way the program's does, waiting for events when it has none
// (which processEventsUntil never does), until `done` holds or a generous deadline.
inline bool runEventLoopUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(std::chrono::seconds(30), &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

inline bool showsABox(const std::function<void()>& call)
{
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<CAppMessageBox*>(QApplication::activeModalWidget())) {
            shown = true;
            box->reject();
        }
    });
    watch.start(5);
    call();
    return shown;
}

inline CHotKeyProp* hotKeyOption(CPropsProvider& settings, quint32 id)
{
    const PropRef option(settings.FindProp(id));
    return dynamic_cast<CHotKeyProp*>(option.get());
}

} // namespace mainwndtest
