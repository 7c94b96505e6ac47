#pragma once

#include "app/AppFrontEnd.h"
#include "app/AppMainWindow.h"
#include "app/CZelApp.h"
#include "app/RegisteredMessages.h"
#include "app/cmdline/CommandLineText.h"
#include "app/config/CCapSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "platform/AtomTable.h"
#include "platform/MessageTarget.h"

#include <QDir>
#include <QStringList>

#include <memory>
#include <vector>

// Fakes of the layers above the application object: every call is written to one
// shared journal, so a test sees the order of the whole start-up.
namespace appfakes {

struct Journal
{
    QStringList calls;
    QStringList warnings;
    QStringList errors;
};

struct PostedMessage
{
    platform::MessageId id;
    platform::WParam wParam;
};

class FakeMainWindow : public AppMainWindow, public platform::MessageTarget
{
public:
    FakeMainWindow(Journal& journal, CZelApp& app)
        : m_journal(journal)
        , m_app(app)
    { }

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam) override
    {
        messages.push_back({ id, wParam });
        return 0;
    }
    [[nodiscard]] platform::WindowHandle handle() const override { return platform::MessageTarget::handle(); }
    bool CreateAppBar(const QRect& rect) override
    {
        m_journal.calls << QStringLiteral("CreateAppBar %1,%2,%3,%4")
                               .arg(rect.left())
                               .arg(rect.top())
                               .arg(rect.width())
                               .arg(rect.height());
        return true;
    }
    void RestorePlacement() override { m_journal.calls << QStringLiteral("RestorePlacement"); }
    void HideWindow() override { m_journal.calls << QStringLiteral("HideWindow"); }
    void UpdateWindow() override { m_journal.calls << QStringLiteral("UpdateWindow"); }
    void ApplyAlwaysOnTop() override { m_journal.calls << QStringLiteral("ApplyAlwaysOnTop"); }
    void ReportHotKeyConflicts() override { m_journal.calls << QStringLiteral("ReportHotKeyConflicts"); }
    void ShowNotification(const QString& text) override
    {
        m_journal.calls << QStringLiteral("ShowNotification ") + text;
    }
    void ShowWidget(bool noActivate) override
    {
        m_journal.calls << (noActivate ? QStringLiteral("ShowWidget") : QStringLiteral("ShowWidget to front"));
    }
    // As the program's window: the option, unless no tray could bring the widget back.
    [[nodiscard]] bool ShowsWidgetAtStart() const override
    {
        return m_app.GetCaptureSettings()->GetBool(OPT_SHOW_WIDGET, true) || !hasTray;
    }
    [[nodiscard]] bool IsSavingState() const override { return false; }
    void SetPendingSave() override { m_journal.calls << QStringLiteral("SetPendingSave"); }
    void RefreshAppearance() override { m_journal.calls << QStringLiteral("RefreshAppearance"); }
    [[nodiscard]] bool TakesCommandLines() const override { return true; }
    bool QueueCommandLine(const QStringList& words, quint64 outcomeTo) override
    {
        const platform::Atom atom = words.isEmpty() ? 0 : platform::atoms::add(JoinCommandLineWords(words));
        return platform::postMessage(handle(), WM_PROCESS_COMMAND_LINE, atom, platform::LParam(outcomeTo));
    }

    std::vector<PostedMessage> messages;
    bool hasTray = true;

private:
    Journal& m_journal;
    CZelApp& m_app;
};

class FakeFrontEnd : public AppFrontEnd
{
public:
    void ShowWarning(const QString& text) override
    {
        journal.calls << QStringLiteral("ShowWarning");
        journal.warnings << text;
    }
    void ShowError(const QString& text) override
    {
        journal.calls << QStringLiteral("ShowError");
        journal.errors << text;
    }
    void ShowOutOfMemory() override { journal.calls << QStringLiteral("ShowOutOfMemory"); }
    void SetQuietMode(bool quiet) override { journal.calls << QStringLiteral("SetQuietMode %1").arg(int(quiet)); }
    void ShowSplash() override { journal.calls << QStringLiteral("ShowSplash"); }
    void CloseSplash() override { journal.calls << QStringLiteral("CloseSplash"); }
    ThemeColors InstallTheme(int scheme, int accent) override
    {
        journal.calls << QStringLiteral("InstallTheme %1 %2").arg(scheme).arg(accent);
        return { QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9) };
    }
    CapSettingsFactories CaptureSettingsFactories() override { return {}; }
    std::unique_ptr<AppMainWindow> CreateMainWindow(CZelApp& app) override
    {
        journal.calls << QStringLiteral("CreateMainWindow");
        auto window = std::make_unique<FakeMainWindow>(journal, app);
        window->hasTray = hasTray;
        mainWindow = window.get();
        return window;
    }
    void ReleaseSharedHooks() override { journal.calls << QStringLiteral("ReleaseSharedHooks"); }

    Journal journal;
    bool hasTray = true;
    FakeMainWindow* mainWindow = nullptr;
};

// Empties the program's folders under the test's home, as before a first start.
inline void removeProgramFolders()
{
    const QString home = QDir::homePath();
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Veltor")).removeRecursively();
    QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Veltor")).removeRecursively();
    QDir(home + QStringLiteral("/Pictures")).removeRecursively();
}

// The words of a command line without quotes, split at its blanks, as a process
// receives them.
inline QStringList words(const char* commandLine)
{
    return QString::fromUtf8(commandLine).split(u' ', Qt::SkipEmptyParts);
}

} // namespace appfakes
