#include "mainwnd/ReceivedCommandLine.h"

#include "app/CommandIds.h"
#include "app/RegisteredMessages.h"
#include "app/cmdline/CommandLineText.h"
#include "app/config/CCapSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/OptionClassIds.h"
#include "app/settings/CAppProp.h"
#include "app/watch/CFileWatchNotifier.h"
#include "platform/AtomTable.h"
#include "tests/app/AppFakes.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/MessageBoxes.h"

#include <gtest/gtest.h>

namespace {

using appfakes::words;

class FakeOwner : public ReceivedCommandLineOwner, public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam) override
    {
        if (id == WM_PROCESS_COMMAND_LINE)
            received.push_back(wParam);
        return 0;
    }
    [[nodiscard]] platform::WindowHandle handle() const override { return platform::MessageTarget::handle(); }
    void PostCommand(int commandId) override { acts << QString::number(commandId); }
    void PostCaptureCommand(int commandId, quint64 outcomeTo) override
    {
        acts << QStringLiteral("%1 to %2").arg(commandId).arg(outcomeTo);
    }
    bool QueueCommandLine(const QStringList& words, quint64) override
    {
        const platform::Atom atom = platform::atoms::add(JoinCommandLineWords(words));
        return platform::postMessage(handle(), WM_PROCESS_COMMAND_LINE, atom);
    }
    void ShowWidgetToFront() override { acts << QStringLiteral("widget"); }
    void ScheduleSettingsSave() override { acts << QStringLiteral("save"); }
    void SetRemoveFromTaskbar(bool remove) override { acts << QStringLiteral("notaskbar %1").arg(remove); }
    void ReportCommandLineError(const QString& text) override { errors << text; }
    void PrepareGrab() override
    {
        ++grabsPrepared;
        actsBeforeGrabPrepared = acts;
    }

    QStringList acts;
    QStringList errors;
    int grabsPrepared = 0;
    QStringList actsBeforeGrabPrepared;
    std::vector<platform::WParam> received;
};

class ReceivedCommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        appfakes::removeProgramFolders();
        ASSERT_TRUE(m_app.InitInstance({ QStringLiteral("-nosplash") }));
        m_settings = m_app.GetCaptureSettings();
    }
    void TearDown() override
    {
        g_quietMode = false;
        m_app.ExitInstance();
    }

    // Hands a command line's words over as a second start's would arrive.
    void receive(const QStringList& words)
    {
        const platform::Atom atom = platform::atoms::add(JoinCommandLineWords(words));
        ASSERT_NE(atom, 0);
        m_handler.OnProcessCommandLine(atom, 0);
        EXPECT_FALSE(platform::atoms::name(atom).has_value()); // the receiver deleted it
    }

    QString text(quint32 id) const { return m_settings->GetValueText(id); }

    appfakes::FakeFrontEnd m_frontEnd;
    CZelApp m_app { m_frontEnd };
    FakeOwner m_owner;
    ReceivedCommandLine m_handler { m_app, m_owner };
    CCapSettingsProps* m_settings = nullptr;
};

TEST_F(ReceivedCommandLineTest, OptionSwitchesChangeTheCurrentProfileAndAreRemoved)
{
    receive(
        words("-gscale yes -shadow YES -clipboard no -email 1 -print true -image 7 -resize yes -width 10000 "
              "-height abc -ratio no -initdelay 0 -showmsg no -preview yes -cursor no -askfname yes -dir /tmp/shots")
        + QStringList { "-stampfmt", "Shot %d", "-file", "a %d.png" });
    struct Expected
    {
        const char* name;
        quint32 id;
        const char* value;
    } const expected[] = {
        { "gscale", OPT_GRAYSCALE, "Yes" },
        { "shadow", OPT_ADD_SHADOW, "Yes" },
        { "clipboard", OPT_COPY_TO_CLIPBOARD, "No" },
        { "email", OPT_SEND_EMAIL, "Yes" },
        { "print", OPT_SEND_TO_PRINTER, "Yes" },
        { "image beyond the list", OPT_IMAGE_FORMAT, "PNG Image (PNG)" },
        { "resize", OPT_RESIZE_IMAGE, "Yes" },
        { "width above the limit", OPT_RESIZE_WIDTH, "4096" },
        { "height without digits", OPT_RESIZE_HEIGHT, "0" },
        { "ratio", OPT_KEEP_ASPECT_RATIO, "No" },
        { "stampfmt", OPT_WATERMARK_FORMAT, "Shot %d" },
        { "watermark on", OPT_ADD_WATERMARK, "Yes" },
        { "initdelay seconds", OPT_COUNTDOWN_SECONDS, "0" },
        { "initdelay switches the countdown off", OPT_SHOW_COUNTDOWN, "No" },
        { "showmsg", OPT_SHOW_NOTIFICATIONS, "No" },
        { "preview", OPT_PREVIEW_CAPTURE, "Yes" },
        { "cursor", OPT_CAPTURE_CURSOR, "No" },
        { "askfname", OPT_FILE_NAMING, "Ask for the file name" },
        { "file", OPT_FILE_NAME_TEMPLATE, "a %d.png" },
        { "dir", OPT_CAPTURE_FOLDER, "/tmp/shots" },
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(e.id), QString::fromUtf8(e.value));
    }
    for (const char* name : { "gscale", "width", "stampfmt", "initdelay", "dir", "askfname" })
        EXPECT_FALSE(m_app.HasOption(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(m_settings->IsDirty());
    EXPECT_TRUE(m_owner.acts.isEmpty());
}

TEST_F(ReceivedCommandLineTest, ReadsNumbersFromTheStartOfTheValue)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = { { "12", 12 }, { "  -3x", -3 }, { "+7", 7 }, { "abc", 0 }, { "", 0 }, { "99999999999", 2147483647 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReceivedCommandLine::ReadDecimal(QString::fromLatin1(c.text)), c.value);
    }
    receive({ "-image", "2", "-initdelay", "5", "-stampfmt", "" });
    EXPECT_EQ(text(OPT_IMAGE_FORMAT), QStringLiteral("JPEG Bitmap (JPG)"));
    EXPECT_EQ(text(OPT_COUNTDOWN_SECONDS), QStringLiteral("5"));
    EXPECT_EQ(text(OPT_SHOW_COUNTDOWN), QStringLiteral("Yes"));
    EXPECT_EQ(text(OPT_ADD_WATERMARK), QStringLiteral("No"));
    // A value that starts with "-" reads as a switch, so a negative index never arrives.
    receive(words("-image -1"));
    EXPECT_EQ(m_frontEnd.journal.warnings.size(), 1);
    EXPECT_EQ(text(OPT_IMAGE_FORMAT), QStringLiteral("JPEG Bitmap (JPG)"));
}

TEST_F(ReceivedCommandLineTest, CommandSwitchesRunInTheirFixedOrderOnce)
{
    receive(words("-exit -help -info -history -panel -options -window -rect -screen -quiet yes -notaskbar yes"));
    const QStringList expected = { QString::number(ID_CAPTURE_FULLSCREEN), QString::number(ID_CAPTURE_RECT),
        QString::number(ID_CAPTURE_WINDOW), QString::number(ID_SHOW_OPTIONS), QStringLiteral("widget"),
        QStringLiteral("save"), QString::number(ID_SHOW_HISTORY), QString::number(ID_SHOW_INFO),
        QString::number(ID_HELP_CONTENTS), QString::number(ID_EXIT_APP) };
    EXPECT_EQ(m_owner.acts, QStringList { QStringLiteral("notaskbar 1") } + expected);
    EXPECT_TRUE(g_quietMode);
    // The grab is readied while the line waits, before any command runs.
    EXPECT_EQ(m_owner.grabsPrepared, 1);
    EXPECT_EQ(m_owner.actsBeforeGrabPrepared, QStringList { QStringLiteral("notaskbar 1") });
    // Acting again on the same table does nothing: every switch was removed.
    m_owner.acts.clear();
    m_handler.OnProcessCommandLine(0, 0);
    EXPECT_TRUE(m_owner.acts.isEmpty());
}

TEST_F(ReceivedCommandLineTest, OwnCommandLineActsOnTheTableAlreadyParsed)
{
    ASSERT_EQ(m_app.ParseCommandLine(words("-screen -justnow -open viewer")), 1);
    m_handler.OnProcessCommandLine(0, 0);
    // "justnow" goes with this start's own capture, whose end it learns of; "open" acts
    // when the next capture ends.
    EXPECT_EQ(m_owner.acts,
        QStringList { QStringLiteral("%1 to %2").arg(ID_CAPTURE_FULLSCREEN).arg(ReceivedCommandLine::kOwnStart) });
    EXPECT_FALSE(m_app.HasOption(QStringLiteral("justnow")));
    EXPECT_EQ(GetCommandLineOption(QStringLiteral("open")), QStringLiteral("viewer"));
}

TEST_F(ReceivedCommandLineTest, OnlyACaptureWithJustNowCapturesOnceAndEnds)
{
    const struct
    {
        const char* commandLine;
        bool oneShot;
    } cases[] = {
        { "-screen -justnow", true },
        { "-rect -justnow", true },
        { "-justnow -window", true },
        { "-screen", false },
        { "-rect -window", false },
        { "-justnow", false },
        { "-options -history -justnow", false },
    };
    for (const auto& [commandLine, oneShot] : cases) {
        SCOPED_TRACE(commandLine);
        ASSERT_EQ(m_app.ParseCommandLine(words(commandLine)), 1);
        EXPECT_EQ(CZelApp::CapturesOnceAndEnds(m_app.Switches()), oneShot);
        for (const char* name : { "justnow", "screen", "rect", "window", "options", "history" })
            m_app.RemoveOption(QString::fromLatin1(name));
    }
}

TEST_F(ReceivedCommandLineTest, AnUnknownProfileCapturesNothingAndEndsAScriptedRun)
{
    receive(words("-profile Nowhere -gscale yes -screen -justnow"));
    ASSERT_EQ(m_owner.errors.size(), 1);
    EXPECT_TRUE(m_owner.errors.first().contains(QStringLiteral("Nowhere")));
    EXPECT_EQ(m_owner.acts, QStringList { QString::number(ID_EXIT_APP) });
    EXPECT_EQ(m_owner.grabsPrepared, 0) << "a line that runs nothing readies no grab";
    EXPECT_EQ(m_app.GetExitCode(), CZelApp::kExitBadCommandLine);
    EXPECT_FALSE(m_app.HasOption(QStringLiteral("screen")));

    m_owner.acts.clear();
    const QString current = m_settings->GetCurrentProfileName();
    receive({ QStringLiteral("-profile"), current.toUpper(), QStringLiteral("-rect") });
    // Profiles are found without regard to case.
    EXPECT_EQ(m_owner.acts, QStringList { QString::number(ID_CAPTURE_RECT) });
    EXPECT_EQ(m_owner.errors.size(), 1);
}

TEST_F(ReceivedCommandLineTest, ASyntaxErrorInAReceivedLineActsOnNothing)
{
    receive(words("-gscale yes -screen -bogus"));
    EXPECT_EQ(m_frontEnd.journal.warnings.size(), 1);
    EXPECT_TRUE(m_owner.acts.isEmpty());
    EXPECT_EQ(text(OPT_GRAYSCALE), QStringLiteral("No"));
}

TEST_F(ReceivedCommandLineTest, HandOversThatDifferOnlyInCaseKeepTheirOwnValues)
{
    // Both arrive before either is read, as two quick starts would.
    const platform::Atom upper = platform::atoms::add(JoinCommandLineWords({ "-dir", "/tmp/Shots" }));
    const platform::Atom lower = platform::atoms::add(JoinCommandLineWords({ "-dir", "/tmp/shots" }));
    m_handler.OnProcessCommandLine(upper, 0);
    EXPECT_EQ(text(OPT_CAPTURE_FOLDER), QStringLiteral("/tmp/Shots"));
    m_handler.OnProcessCommandLine(lower, 0);
    EXPECT_EQ(text(OPT_CAPTURE_FOLDER), QStringLiteral("/tmp/shots"));
}

TEST_F(ReceivedCommandLineTest, KeepsBlanksAtTheEdgesOfAValue)
{
    receive({ "-stampfmt", "  -screen -nosplash " });
    EXPECT_EQ(text(OPT_WATERMARK_FORMAT), QStringLiteral("  -screen -nosplash "));
    EXPECT_TRUE(m_owner.acts.isEmpty());
}

TEST_F(ReceivedCommandLineTest, TheFlagFilesRemovalBringsTheParameterFile)
{
    const QStringList commandLine
        = { QStringLiteral("-window"), QStringLiteral("-dir"), QStringLiteral("/home/u/") + QString(400, u'q') };
    ASSERT_TRUE(m_app.WriteCommandLineFile(commandLine));

    CFileWatchNotifier record;
    record.m_folder = m_app.GetAppDataFolder();
    record.m_name = QStringLiteral("cmdlineparams.txt");
    record.m_action = CFileWatchNotifier::Removed;
    m_handler.OnFileWatchNotify(record); // another file
    record.m_name = QStringLiteral("CmdLineFlag.TXT");
    record.m_action = CFileWatchNotifier::Added;
    m_handler.OnFileWatchNotify(record); // another action
    record.m_action = CFileWatchNotifier::Removed;
    m_handler.OnFileWatchNotify(record);

    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !m_owner.received.empty(); }));
    ASSERT_EQ(m_owner.received.size(), 1u);
    const platform::Atom atom = platform::Atom(m_owner.received.front());
    EXPECT_EQ(platform::atoms::name(atom), std::optional<QString>(JoinCommandLineWords(commandLine)));
    m_handler.OnProcessCommandLine(atom, 0);
    EXPECT_EQ(m_owner.acts, QStringList { QString::number(ID_CAPTURE_WINDOW) });
    EXPECT_EQ(text(OPT_CAPTURE_FOLDER), QStringLiteral("/home/u/") + QString(400, u'q'));
}

} // namespace
