#include "app/CZelApp.h"
#include "app/RegisteredMessages.h"
#include "app/SingleInstance.h"
#include "app/StaticGlobals.h"
#include "app/cmdline/CommandLineText.h"
#include "app/config/CCapSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/CRunAtStartupProp.h"
#include "app/settings/CAppProp.h"
#include "platform/AtomTable.h"
#include "platform/UserRuntime.h"
#include "tests/app/AppFakes.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <thread>

namespace {

using appfakes::FakeFrontEnd;

QString configHome()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Veltor/Snapwright");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CZelAppTest : public ::testing::Test
{
protected:
    void SetUp() override { appfakes::removeProgramFolders(); }

    // One whole run: start-up, then shut-down at once.
    QStringList run(const QStringList& arguments, const std::function<void(CZelApp&)>& during = {})
    {
        FakeFrontEnd frontEnd;
        CZelApp app(frontEnd);
        EXPECT_TRUE(app.valid());
        EXPECT_TRUE(app.InitInstance(arguments));
        if (during)
            during(app);
        app.ExitInstance();
        return frontEnd.journal.calls;
    }

    QString started()
    {
        FakeFrontEnd frontEnd;
        const CZelApp app(frontEnd);
        return QStringLiteral("ShowNotification The %1 has been started").arg(app.GetVersionInfo().m_productName);
    }
};

TEST_F(CZelAppTest, FirstStartMakesTheFoldersAndShowsTheWidgetInOrder)
{
    FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    ASSERT_TRUE(app.InitInstance({ QStringLiteral("-nosplash") }));

    const QString home = testsupport::homeFolder();
    EXPECT_EQ(app.GetAppDataFolder(), home + QStringLiteral("/.config/Veltor/Snapwright"));
    EXPECT_EQ(app.GetLocalAppDataFolder(), home + QStringLiteral("/.local/share/Veltor/Snapwright"));
    EXPECT_EQ(app.GetCaptureFolder(), home + QStringLiteral("/Pictures/My Screen Shots"));
    EXPECT_EQ(app.GetFavoritesFolder(), home + QStringLiteral("/Pictures/My Screen Shots/Favorites"));
    for (const QString& folder : { app.GetAppDataFolder(), app.GetLocalAppDataFolder(), app.GetFavoritesFolder() })
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(app.GetConfigFilePath(), app.GetAppDataFolder() + QStringLiteral("/Config.xml"));
    EXPECT_TRUE(app.IsFirstRun());

    const QStringList expected = { QStringLiteral("CreateMainWindow"), QStringLiteral("CreateAppBar 0,0,250,250"),
        QStringLiteral("RestorePlacement"), QStringLiteral("InstallTheme 0 0"), QStringLiteral("RefreshAppearance"),
        QStringLiteral("HideWindow"), QStringLiteral("CloseSplash"), QStringLiteral("UpdateWindow"),
        QStringLiteral("ApplyAlwaysOnTop"), QStringLiteral("ReportHotKeyConflicts"), started(),
        QStringLiteral("ShowWidget to front"), QStringLiteral("SetPendingSave") };
    EXPECT_EQ(frontEnd.journal.calls, expected);
    // The widget's first state is saved at exit even though nothing else changed.
    EXPECT_TRUE(app.GetCaptureSettings()->IsDirty());

    // Its own command line reaches the main window as an already parsed table.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !frontEnd.mainWindow->messages.empty(); }));
    EXPECT_EQ(frontEnd.mainWindow->messages.front().id, WM_PROCESS_COMMAND_LINE);
    EXPECT_EQ(frontEnd.mainWindow->messages.front().wParam, 0u);
    EXPECT_TRUE(app.HasOption(QStringLiteral("nosplash")));
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(frontEnd.journal.calls.last(), QStringLiteral("ReleaseSharedHooks"));
}

TEST_F(CZelAppTest, ShowsTheSplashUnlessNosplashAndPostsNothingWithoutACommandLine)
{
    FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    ASSERT_TRUE(app.InitInstance({}));
    const QStringList& calls = frontEnd.journal.calls;
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first(), QStringLiteral("ShowSplash"));
    EXPECT_LT(calls.indexOf(QStringLiteral("HideWindow")), calls.indexOf(QStringLiteral("CloseSplash")));
    // A message posted now would be first in the queue; a marker shows nothing came before it.
    ASSERT_TRUE(platform::postMessage(frontEnd.mainWindow->handle(), WM_CAPTURE_NOW));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !frontEnd.mainWindow->messages.empty(); }));
    EXPECT_EQ(frontEnd.mainWindow->messages.front().id, WM_CAPTURE_NOW);
    app.ExitInstance();
}

TEST_F(CZelAppTest, AStartThatCapturesOnceAndEndsShowsNeitherSplashNorWidgetNorNotification)
{
    const auto shows = [this](const QStringList& calls) {
        return calls.contains(QStringLiteral("ShowSplash")) || calls.contains(QStringLiteral("ShowWidget"))
            || calls.contains(QStringLiteral("ShowWidget to front")) || calls.contains(started());
    };
    // Not even a home's first start, which would otherwise welcome the user.
    EXPECT_FALSE(shows(run({ QStringLiteral("-screen"), QStringLiteral("-justnow") })));
    for (const QString& capture : { QStringLiteral("-screen"), QStringLiteral("-rect"), QStringLiteral("-window") }) {
        SCOPED_TRACE(capture.toStdString());
        EXPECT_FALSE(shows(run({ capture, QStringLiteral("-justnow") })));
    }
    // The welcome waits for the first start that stays.
    const QStringList first = run({ QStringLiteral("-nosplash") });
    EXPECT_TRUE(first.contains(QStringLiteral("ShowWidget to front")));
    EXPECT_TRUE(first.contains(started()));
    // A capture that keeps the program running, or "justnow" without a capture, is an ordinary start.
    EXPECT_TRUE(shows(run({ QStringLiteral("-screen") })));
    EXPECT_TRUE(shows(run({ QStringLiteral("-justnow") })));
}

TEST_F(CZelAppTest, QuietIsKnownBeforeTheFirstReport)
{
    run({ QStringLiteral("-nosplash") });
    QFile config(configHome() + QStringLiteral("/Config.xml"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write("<Snapwright><Profile"); // cut short: does not parse
    config.close();

    const QStringList calls
        = run({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-quiet"), QStringLiteral("yes") });
    ASSERT_TRUE(calls.contains(QStringLiteral("ShowWarning")));
    EXPECT_EQ(calls.first(), QStringLiteral("SetQuietMode 1"));
    // Without the switch nothing changes the mode the program starts in.
    EXPECT_FALSE(run({ QStringLiteral("-nosplash") }).filter(QStringLiteral("SetQuietMode")).size());
}

TEST_F(CZelAppTest, OnlyAStartThatStaysWritesTheAutostartEntry)
{
    const QString entry = CRunAtStartupProp::RunValuePath();
    QFile::remove(entry);
    run({ QStringLiteral("-screen"), QStringLiteral("-justnow") });
    EXPECT_FALSE(QFileInfo::exists(entry));
    // The option is kept as it was, so the next start that stays registers the program.
    run({ QStringLiteral("-nosplash") });
    EXPECT_TRUE(QFileInfo::exists(entry));
    QFile::remove(entry);
}

TEST_F(CZelAppTest, LaterStartsFollowTheShowWidgetOption)
{
    run({ QStringLiteral("-nosplash") });
    // Shown widget, not a first start: no notification, no foreground, no forced save.
    QStringList calls = run({ QStringLiteral("-nosplash") },
        [](CZelApp& app) { app.GetCaptureSettings()->SetBool(OPT_SHOW_WIDGET, false); });
    EXPECT_TRUE(calls.contains(QStringLiteral("ShowWidget")));
    EXPECT_FALSE(calls.contains(started()));
    EXPECT_FALSE(calls.contains(QStringLiteral("SetPendingSave")));

    // "Show Widget" off: the notification, and the main window hidden again.
    calls = run({ QStringLiteral("-nosplash") });
    EXPECT_TRUE(calls.contains(started()));
    EXPECT_EQ(calls.count(QStringLiteral("HideWindow")), 2);
    EXPECT_FALSE(calls.contains(QStringLiteral("ShowWidget")));
    EXPECT_FALSE(calls.contains(QStringLiteral("ShowWidget to front")));

    // Without a tray nothing else could bring the widget back: it shows all the same.
    FakeFrontEnd noTray;
    noTray.hasTray = false;
    CZelApp app(noTray);
    ASSERT_TRUE(app.InitInstance({ QStringLiteral("-nosplash") }));
    app.ExitInstance();
    EXPECT_TRUE(noTray.journal.calls.contains(QStringLiteral("ShowWidget")));
    EXPECT_EQ(noTray.journal.calls.count(QStringLiteral("HideWindow")), 1);
    EXPECT_FALSE(noTray.journal.calls.contains(started()));
}

TEST_F(CZelAppTest, FirstStartOfANewVersionShowsTheWidgetEvenWhenItIsOff)
{
    run({ QStringLiteral("-nosplash") },
        [](CZelApp& app) { app.GetCaptureSettings()->SetBool(OPT_SHOW_WIDGET, false); });
    // A new version reads a first-run element of its own, which the file does not hold yet.
    const QString workspace = configHome() + QStringLiteral("/Workspace.xml");
    QByteArray text = readFile(workspace);
    ASSERT_TRUE(text.contains("name=\"Fr"));
    text = QString::fromUtf8(text).remove(QRegularExpression(QStringLiteral("[^\\n]*name=\"Fr[^\\n]*\\n"))).toUtf8();
    QFile file(workspace);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    const QStringList calls = run({ QStringLiteral("-nosplash") });
    EXPECT_TRUE(calls.contains(started()));
    EXPECT_TRUE(calls.contains(QStringLiteral("ShowWidget to front")));
    EXPECT_TRUE(calls.contains(QStringLiteral("SetPendingSave")));
    EXPECT_TRUE(readFile(workspace).contains("value=\"No\""));
}

TEST_F(CZelAppTest, ABadCommandLineIsShownAndEndsTheStartWithoutActing)
{
    run({ QStringLiteral("-nosplash") });
    const QByteArray config = readFile(configHome() + QStringLiteral("/Config.xml"));
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* error;
    } cases[] = {
        { "unknown switch", { "-gscale", "yes", "-bogus" }, "BOGUS is not a valid switch\r" },
        { "missing value", { "-screen", "-file" }, "FILE requires an argument\r" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFrontEnd frontEnd;
        CZelApp app(frontEnd);
        EXPECT_FALSE(app.InitInstance(c.arguments));
        EXPECT_EQ(app.GetExitCode(), CZelApp::kExitBadCommandLine);
        ASSERT_EQ(frontEnd.journal.warnings.size(), 1);
        EXPECT_EQ(frontEnd.journal.warnings.first().section(u'\n', 0, 0), QString::fromLatin1(c.error));
        EXPECT_FALSE(frontEnd.journal.calls.contains(QStringLiteral("CreateMainWindow")));
        EXPECT_FALSE(app.HasOption(QStringLiteral("screen")));
        EXPECT_FALSE(app.HasOption(QStringLiteral("gscale")));
    }
    EXPECT_EQ(readFile(configHome() + QStringLiteral("/Config.xml")), config);
}

TEST_F(CZelAppTest, UnderQuietABadCommandLineGoesToStandardErrorWithoutABox)
{
    FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app.InitInstance({ "-quiet", "yes", "-gscale", "yes", "-bogus" }));
    const QString text = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(app.GetExitCode(), CZelApp::kExitBadCommandLine);
    EXPECT_TRUE(frontEnd.journal.warnings.isEmpty());
    EXPECT_TRUE(text.startsWith(QStringLiteral("BOGUS is not a valid switch\n\n  -exit\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("-open PROGRAM\n"))) << text.toStdString();
}

TEST_F(CZelAppTest, TheConfigSwitchLoadsAnExistingFileOnly)
{
    FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    ASSERT_TRUE(app.InitInstance({ QStringLiteral("-nosplash") }));
    CCapSettingsProps* settings = app.GetCaptureSettings();
    settings->SetBool(OPT_GRAYSCALE, true);
    const QString other = testsupport::homeFolder() + QStringLiteral("/other.xml");
    ASSERT_TRUE(settings->Save(other, 0));
    settings->SetBool(OPT_GRAYSCALE, false);

    EXPECT_EQ(app.ParseCommandLine({ QStringLiteral("-config"), QStringLiteral("/nowhere/missing.xml") }), 1);
    EXPECT_FALSE(app.HasOption(QStringLiteral("config")));
    EXPECT_FALSE(settings->GetBool(OPT_GRAYSCALE, true));

    EXPECT_EQ(app.ParseCommandLine({ QStringLiteral("-config"), other }), 1);
    EXPECT_FALSE(app.HasOption(QStringLiteral("config")));
    EXPECT_TRUE(settings->GetBool(OPT_GRAYSCALE, false));
    app.ExitInstance();
}

TEST_F(CZelAppTest, ALaterCommandLineLeavesJustNowAndOpenToTheCaptureUnderWay)
{
    FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    ASSERT_TRUE(app.InitInstance({ QStringLiteral("-nosplash") }));
    const QString justNow = QStringLiteral("justnow");
    const QString open = QStringLiteral("open");
    ASSERT_EQ(app.ParseCommandLine({ "-screen", "-justnow", "-open", "/usr/bin/my viewer" }), 1);
    app.RemoveOption(QStringLiteral("screen"));

    EXPECT_EQ(app.ParseCommandLine({ "-gscale", "yes" }), 1);
    EXPECT_TRUE(app.HasOption(justNow));
    EXPECT_EQ(GetCommandLineOption(open), QStringLiteral("/usr/bin/my viewer"));
    EXPECT_TRUE(app.HasOption(QStringLiteral("gscale")));
    // A line with a syntax error is dropped whole, but not what the capture still needs.
    EXPECT_EQ(app.ParseCommandLine({ "-gscale", "no", "-bogus" }), 0);
    EXPECT_TRUE(app.HasOption(justNow));
    EXPECT_FALSE(app.HasOption(QStringLiteral("gscale")));
    // A later "open" of its own wins.
    EXPECT_EQ(app.ParseCommandLine({ "-open", "other" }), 1);
    EXPECT_EQ(GetCommandLineOption(open), QStringLiteral("other"));

    // Once the capture has ended they are gone for good.
    app.RemoveOption(justNow);
    app.RemoveOption(open);
    EXPECT_EQ(app.ParseCommandLine({ "-panel" }), 1);
    EXPECT_FALSE(app.HasOption(justNow));
    EXPECT_FALSE(app.HasOption(open));
    app.ExitInstance();
}

TEST_F(CZelAppTest, AppliesTheThemeOnlyWhenSchemeOrAccentChanged)
{
    FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    ASSERT_TRUE(app.InitInstance({ QStringLiteral("-nosplash") }));
    CCapSettingsProps* settings = app.GetCaptureSettings();
    const auto setText = [&](quint32 id, const QString& text) {
        const PropRef option(settings->FindProp(id));
        ASSERT_TRUE(option);
        option->SetText(text);
    };
    const auto themeCalls = [&] { return frontEnd.journal.calls.filter(QStringLiteral("InstallTheme")); };
    ASSERT_EQ(themeCalls(), QStringList { QStringLiteral("InstallTheme 0 0") });
    EXPECT_EQ(DiagramColors().colors[2], QColor(31, 73, 125));
    EXPECT_EQ(DiagramColors().colors[0], QColor(1, 2, 3));
    EXPECT_EQ(DiagramColors().colors[4], QColor(7, 8, 9));

    app.ApplyTheme();
    EXPECT_EQ(themeCalls().size(), 1);
    setText(OPT_UI_COLOR_SCHEME, QStringLiteral("Dark"));
    setText(10003, QStringLiteral("Lime")); // fourth of the ten accents
    app.ApplyTheme();
    EXPECT_EQ(themeCalls().last(), QStringLiteral("InstallTheme 1 3"));
    // A scheme that matches no choice exactly is dark; the accent is unchanged.
    setText(OPT_UI_COLOR_SCHEME, QStringLiteral("light"));
    app.ApplyTheme();
    EXPECT_EQ(themeCalls().size(), 3);
    EXPECT_EQ(themeCalls().last(), QStringLiteral("InstallTheme 1 3"));
    app.ExitInstance();
}

class HandOverTest : public CZelAppTest
{
protected:
    QList<QStringList> m_received;
    bool m_takes = true;
    std::unique_ptr<SingleInstance> m_resident;

    void SetUp() override
    {
        CZelAppTest::SetUp();
        m_resident = std::make_unique<SingleInstance>(platform::runtime::privateFolder());
        ASSERT_EQ(m_resident->Acquire(), SingleInstance::Role::Resident);
    }
    void listen()
    {
        ASSERT_TRUE(m_resident->Listen([this](const QStringList& words, SingleInstance::ReplyId) {
            m_received << words;
            return m_takes ? SingleInstance::Reception::Taken : SingleInstance::Reception::Refused;
        }));
    }
    // A start while the resident one runs, in a thread of its own as if in another
    // process: it ends at once, reading and writing no settings.
    int secondStart(const QStringList& arguments, FakeFrontEnd& frontEnd)
    {
        int code = -1;
        std::atomic<bool> done = false;
        std::thread start([&] {
            CZelApp app(frontEnd);
            EXPECT_FALSE(app.InitInstance(arguments));
            code = app.GetExitCode();
            done = true;
        });
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return done.load(); }, std::chrono::seconds(30)));
        start.join();
        EXPECT_FALSE(frontEnd.journal.calls.contains(QStringLiteral("CreateMainWindow")));
        EXPECT_FALSE(QFileInfo::exists(configHome() + QStringLiteral("/Config.xml")));
        EXPECT_FALSE(QFileInfo::exists(configHome() + QStringLiteral("/Workspace.xml")));
        return code;
    }
};

TEST_F(HandOverTest, ASecondStartHandsItsWordsToTheRunningOne)
{
    listen();
    FakeFrontEnd frontEnd;
    const QStringList words = { QStringLiteral("-screen"), QStringLiteral("-dir"),
        QStringLiteral("/home/u/") + QString(300, u'x') + QStringLiteral("/my \"shots\" -exit"),
        QStringLiteral("-stampfmt="), QStringLiteral("-file"), QStringLiteral("  a=b \u00e9t\u00e9") };
    EXPECT_EQ(secondStart(words, frontEnd), 0);
    EXPECT_EQ(secondStart({}, frontEnd), 0);
    EXPECT_EQ(m_received, (QList<QStringList> { words, { QStringLiteral("-panel") } }));
    EXPECT_TRUE(frontEnd.journal.calls.isEmpty());
}

TEST_F(HandOverTest, WithoutTheSocketTheWordsGoThroughTheFiles)
{
    FakeFrontEnd frontEnd;
    const QString folder = QString(400, u'y');
    EXPECT_EQ(secondStart({ QStringLiteral("-window"), QStringLiteral("-dir"), folder, QString() }, frontEnd), 0);
    EXPECT_FALSE(QFileInfo::exists(configHome() + QStringLiteral("/cmdlineflag.txt")));
    const QByteArray bytes = readFile(configHome() + QStringLiteral("/cmdlineparams.txt"));
    const QString expected
        = QStringLiteral("-window") + QChar(0) + QStringLiteral("-dir") + QChar(0) + folder + QChar(0) + QChar(0);
    // UTF-16 little-endian, no signature, each word ended by a zero unit.
    ASSERT_EQ(bytes.size(), expected.size() * 2);
    EXPECT_EQ(bytes.left(4), QByteArray("-\0w\0", 4));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2), expected);
}

TEST_F(HandOverTest, ASecondStartWithABadCommandLineHandsNothingOver)
{
    listen();
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* error;
    } cases[] = {
        { "shortened switch", { "-screen", "-scr" }, "SCR is not a valid switch\r\n" },
        { "unknown switch beside a word of blanks", { " ", "-zqqwwq" }, "ZQQWWQ is not a valid switch\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFrontEnd frontEnd;
        EXPECT_EQ(secondStart(c.arguments, frontEnd), CZelApp::kExitBadCommandLine);
        ASSERT_EQ(frontEnd.journal.warnings.size(), 1);
        EXPECT_TRUE(frontEnd.journal.warnings.first().startsWith(QString::fromLatin1(c.error)));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_received.isEmpty());
}

TEST_F(HandOverTest, ASecondStartAskingForHelpAloneHandsItOverForTheHelpPage)
{
    listen();
    FakeFrontEnd frontEnd;
    testing::internal::CaptureStdout();
    EXPECT_EQ(secondStart({ QStringLiteral("-help") }, frontEnd), 0);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().empty());
    EXPECT_EQ(m_received, (QList<QStringList> { { QStringLiteral("-help") } }));
}

TEST_F(HandOverTest, ACommandLineTooLongForTheRunningOneIsRefusedAloud)
{
    listen();
    const struct
    {
        const char* name;
        QStringList arguments;
        bool takes;
        const char* error;
    } cases[] = {
        { "longer than the program takes", { "-stampfmt", QString(kMaxCommandLineText, u'x') }, true,
            "The command line is too long to hand over to the running" },
        { "refused by the running one", { "-screen" }, false, "The running" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_takes = c.takes;
        FakeFrontEnd frontEnd;
        EXPECT_EQ(secondStart(c.arguments, frontEnd), CZelApp::kExitFailure);
        ASSERT_EQ(frontEnd.journal.errors.size(), 1);
        EXPECT_TRUE(frontEnd.journal.errors.first().startsWith(QString::fromLatin1(c.error)));
    }
    // Nor did the long one take the road of the files.
    EXPECT_FALSE(QFileInfo::exists(configHome() + QStringLiteral("/cmdlineparams.txt")));
}

class CommandLineFileTest : public CZelAppTest
{
};

TEST_F(CommandLineFileTest, ReadsTheParameterFileOnceAndDeletesIt)
{
    FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    ASSERT_TRUE(app.InitInstance({ QStringLiteral("-nosplash") }));
    const QString params = app.GetAppDataFolder() + QStringLiteral("/cmdlineparams.txt");
    const QStringList words
        = { QStringLiteral("-file"), QStringLiteral("'caf\u00e9 \U0001F4F7.png'"), QString(), QString(300, u'z') };
    EXPECT_TRUE(app.WriteCommandLineFile(words));
    QStringList read;
    EXPECT_TRUE(app.ReadCommandLineFile(read));
    EXPECT_EQ(read, words);
    EXPECT_FALSE(QFileInfo::exists(params));
    EXPECT_FALSE(app.ReadCommandLineFile(read));

    // An odd byte is ignored, and a last word without its zero unit still counts.
    QFile file(params);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("a\0b\0\0\0c\0x", 9));
    file.close();
    EXPECT_TRUE(app.ReadCommandLineFile(read));
    EXPECT_EQ(read, (QStringList { QStringLiteral("ab"), QStringLiteral("c") }));
    app.ExitInstance();
}

TEST_F(CommandLineFileTest, ReadsNothingButARegularFileOfACommandLinesSize)
{
    FakeFrontEnd frontEnd;
    CZelApp app(frontEnd);
    ASSERT_TRUE(app.InitInstance({ QStringLiteral("-nosplash") }));
    const QString params = app.GetAppDataFolder() + QStringLiteral("/cmdlineparams.txt");
    QStringList read;
    // A named pipe without a writer would hold the reader up for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(params).constData(), 0600), 0);
    EXPECT_FALSE(app.ReadCommandLineFile(read));
    EXPECT_FALSE(QFileInfo::exists(params)); // taken away all the same

    QFile file(params);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(2 * kMaxCommandLineText + 2));
    file.close();
    EXPECT_FALSE(app.ReadCommandLineFile(read));
    EXPECT_FALSE(QFileInfo::exists(params));
    app.ExitInstance();
}

} // namespace
