#include "app/SingleInstance.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/program/ProgramRun.h"
#include "tests/program/ResidentProgramTest.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TrayHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QMap>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <X11/Xlib.h>

namespace {

using programtest::ProgramHome;
using programtest::waitFor;
using programtest::waitForEnd;

class ProgramE2ETest : public programtest::ResidentProgramTest
{
};

// What a window manager sends when the user closes a window from its frame.
void sendDeleteWindow(const QString& window)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window.toULong());
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}


TEST_F(ProgramE2ETest, JustNowCapturesTheScreenIntoTheDefaultFolderPrintsThePathAndEnds)
{
    // The capture below is a later start, which must not put the widget on the screen at all.
    ASSERT_NO_FATAL_FAILURE(MakeFirstStart());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    // Without the default drop shadow and mouse pointer the file holds the screen alone.
    ASSERT_EQ(runToEnd({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash"),
                  QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-cursor"), QStringLiteral("no") }),
        0);
    const QStringList captures = m_home.captures();
    ASSERT_EQ(captures.size(), 1);
    const QString path = m_home.captureFolder() + u'/' + captures.first();
    EXPECT_EQ(QString::fromLocal8Bit(m_last->readAllStandardOutput()).trimmed(), path);
    // The shutter sound on a machine without a sound device is silence, not an error.
    EXPECT_FALSE(m_last->readAllStandardError().contains("ALSA lib"));
    // The whole screen, pixel for pixel.
    const QImage image(path);
    EXPECT_EQ(image.size(), QGuiApplication::primaryScreen()->virtualGeometry().size());
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == screen);
}

// A settings file of the home that exists but does not parse.
void damageSettingsFile(const ProgramHome& home, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(home.settingsFolder()));
    QFile file(home.settingsFolder() + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Snapwright><Profile");
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(ProgramE2ETest, AQuietOneShotStartEndsByItselfWithTheScreenOrStatus1WhateverTheHomeHolds)
{
    const QImage screen = grabScreen();
    const struct
    {
        const char* name;
        QString damaged; // a settings file that does not parse
        QStringList arguments;
        int status;
    } cases[] = {
        { "a fresh home", {}, {}, 0 },
        { "a damaged Config.xml", QStringLiteral("Config.xml"), {}, 0 },
        { "a damaged History.xml", QStringLiteral("History.xml"), {}, 0 },
        // A folder that takes no file, even from root: under quiet no Save As dialog.
        { "an unwritable folder", {}, { QStringLiteral("-dir"), QStringLiteral("/proc") }, 1 },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const ProgramHome home;
        if (!entry.damaged.isEmpty())
            damageSettingsFile(home, entry.damaged);
        // Without the default drop shadow and mouse pointer the file holds the screen alone.
        const std::unique_ptr<QProcess> run = home.start(QStringList { QStringLiteral("-screen"),
                                                              QStringLiteral("-justnow"), QStringLiteral("-quiet"),
                                                              QStringLiteral("yes"), QStringLiteral("-shadow"),
                                                              QStringLiteral("no"), QStringLiteral("-cursor"),
                                                              QStringLiteral("no") }
            + entry.arguments);
        if (!waitForEnd(*run)) {
            ADD_FAILURE() << "still running";
            continue;
        }
        EXPECT_EQ(run->exitCode(), entry.status);
        const QString errors = QString::fromLocal8Bit(run->readAllStandardError());
        if (!entry.damaged.isEmpty()) {
            EXPECT_TRUE(errors.contains(entry.damaged + QStringLiteral("\" could not be read"))) << errors.toStdString();
        }
        const QStringList captures = home.captures();
        ASSERT_EQ(captures.size(), entry.status == 0 ? 1 : 0);
        if (entry.status == 0) {
            const QString path = home.captureFolder() + u'/' + captures.first();
            EXPECT_EQ(QString::fromLocal8Bit(run->readAllStandardOutput()).trimmed(), path);
            EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_RGB32) == screen) << "nothing of the program in it";
        }
        // Only a start that stays registers the program to run at log-in.
        EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/.config/autostart/Snapwright.desktop")));
    }
}

TEST_F(ProgramE2ETest, ACancelledSelectionEndsAOneShotStartWithStatus1)
{
    m_last = m_home.start({ QStringLiteral("-rect"), QStringLiteral("-justnow") });
    ASSERT_TRUE(waitFor([&] { return !programtest::visibleWindows(m_last->processId()).isEmpty(); }));
    // The overlay hears the keyboard without having the focus.
    (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    ASSERT_TRUE(waitForEnd(*m_last));
    EXPECT_EQ(m_last->exitCode(), 1);
    EXPECT_TRUE(m_home.captures().isEmpty());
}

TEST_F(ProgramE2ETest, ABoxOfAOneShotStartComesWithoutTheWidget)
{
    // The first question of a folder that takes no file.
    m_last = m_home.start({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-dir"),
        QStringLiteral("/proc") });
    QStringList boxes;
    ASSERT_TRUE(waitFor([&] {
        return !(boxes = programtest::visibleWindowsOfType(m_last->processId(), "_NET_WM_WINDOW_TYPE_DIALOG"))
                    .isEmpty();
    }));
    // A widget shown for the box is asked for before it, so it would be mapped by now.
    EXPECT_EQ(programtest::visibleWindows(m_last->processId()), boxes);
    // No other location, then: the capture is cancelled.
    programtest::typeKeyInto(boxes.first(), QStringLiteral("alt+n"));
    ASSERT_TRUE(waitForEnd(*m_last));
    EXPECT_EQ(m_last->exitCode(), 1);
}

TEST_F(ProgramE2ETest, TwoOneShotStartsAtOnceKeepBothCapturesAndEndByThemselves)
{
    const QStringList arguments = { QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-quiet"),
        QStringLiteral("yes") };
    // One of them stays resident for the moment; the other hands its command line over
    // and waits for its own capture, or becomes resident itself when the first is ending.
    const std::unique_ptr<QProcess> first = m_home.start(arguments);
    const std::unique_ptr<QProcess> second = m_home.start(arguments);
    ASSERT_TRUE(waitForEnd(*first));
    ASSERT_TRUE(waitForEnd(*second));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(second->exitCode(), 0);
    const QStringList captures = m_home.captures();
    EXPECT_EQ(captures.size(), 2) << captures.join(u',').toStdString();
    // Each start reports the file saved for it.
    const QString firstPath = QString::fromLocal8Bit(first->readAllStandardOutput()).trimmed();
    const QString secondPath = QString::fromLocal8Bit(second->readAllStandardOutput()).trimmed();
    EXPECT_TRUE(QFile::exists(firstPath)) << firstPath.toStdString();
    EXPECT_TRUE(QFile::exists(secondPath)) << secondPath.toStdString();
    EXPECT_NE(firstPath, secondPath);
}

TEST_F(ProgramE2ETest, ASecondOneShotStartWithoutItsFileEndsNonZeroWhileTheFirstKeepsItsOwn)
{
    // The first start's area selection keeps it resident while the second hands over. The
    // second's options would be the first's too (they change the settings for good), so
    // it fails by what is its alone.
    const QStringList oneShot = { QStringLiteral("-justnow"), QStringLiteral("-quiet"), QStringLiteral("yes") };
    // The overlay shows the last area taken; each case drags out one apart from it.
    QRect area(100, 100, 200, 150);
    const struct
    {
        const char* name;
        QStringList second;
        int status;
        const char* error;
    } cases[] = {
        { "unknown profile", { QStringLiteral("-profile"), QStringLiteral("Nowhere") }, 2,
            "The profile \"Nowhere\" does not exist." },
        { "capture refused during the first's selection", {}, 1, "another capture was under way" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = m_home.captures().size();
        // Without the splash, the first window it shows is the overlay.
        const std::unique_ptr<QProcess> first
            = m_home.start(oneShot + QStringList { QStringLiteral("-rect"), QStringLiteral("-nosplash") });
        ASSERT_TRUE(waitFor([&] {
            return QFile::exists(m_home.socketPath()) && !programtest::visibleWindows(first->processId()).isEmpty();
        }));
        const std::unique_ptr<QProcess> second
            = m_home.start(oneShot + QStringList { QStringLiteral("-screen") } + c.second);
        ASSERT_TRUE(waitForEnd(*second));
        EXPECT_EQ(second->exitCode(), c.status);
        EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
        EXPECT_TRUE(second->readAllStandardError().contains(c.error));
        xdotest::selectArea(area);
        area.translate(area.width() * 2, 0);
        ASSERT_TRUE(waitForEnd(*first));
        EXPECT_EQ(first->exitCode(), 0);
        EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(first->readAllStandardOutput()).trimmed()));
        EXPECT_EQ(m_home.captures().size(), before + 1);
        ASSERT_TRUE(waitFor([&] { return !QFile::exists(m_home.socketPath()); }));
    }
}

TEST_F(ProgramE2ETest, AHandOverDuringTheCountdownLeavesTheOneShotStartItsEnd)
{
    // The start's own command line is acted on first; the countdown leaves the later
    // one the time to come while the capture is pending.
    startResident({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-initdelay"),
        QStringLiteral("3") });
    EXPECT_EQ(runToEnd({ QStringLiteral("-gscale"), QStringLiteral("no") }), 0);
    ASSERT_TRUE(waitForEnd(*m_resident));
    EXPECT_EQ(m_resident->exitCode(), 0);
    EXPECT_EQ(m_home.captures().size(), 1);
}

TEST_F(ProgramE2ETest, ABadCommandLineIsShownAndEndsWithStatus2WithoutActing)
{
    const struct
    {
        QString argument;
        QString error;
    } cases[] = {
        { QStringLiteral("-bogus"), QStringLiteral("BOGUS is not a valid switch") },
        { QStringLiteral("-file"), QStringLiteral("FILE requires an argument") },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.argument.toStdString());
        m_last = m_home.start({ QStringLiteral("-screen"), entry.argument });
        answerTheBox(entry.error);
        EXPECT_EQ(m_last->exitCode(), 2);
        EXPECT_TRUE(m_home.captures().isEmpty());
        EXPECT_FALSE(QFile::exists(m_home.settingsFolder() + QStringLiteral("/Config.xml")));
    }
}

TEST_F(ProgramE2ETest, AnUnknownProfileUnderQuietGoesToStandardErrorAndCapturesNothing)
{
    ASSERT_EQ(runToEnd({ QStringLiteral("-quiet"), QStringLiteral("yes"), QStringLiteral("-profile"),
                  QStringLiteral("Nowhere"), QStringLiteral("-screen"), QStringLiteral("-justnow"),
                  QStringLiteral("-nosplash") }),
        2);
    EXPECT_TRUE(m_last->readAllStandardError().contains("The profile \"Nowhere\" does not exist."));
    EXPECT_TRUE(m_home.captures().isEmpty());
}

TEST_F(ProgramE2ETest, AFolderThatCannotBeMadeUnderQuietFailsTheCaptureInsteadOfWaiting)
{
    // A folder below a plain file can never be made.
    QFile blocker(m_home.path() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_EQ(runToEnd({ QStringLiteral("-quiet"), QStringLiteral("yes"), QStringLiteral("-dir"),
                  blocker.fileName() + QStringLiteral("/shots"), QStringLiteral("-screen"), QStringLiteral("-justnow"),
                  QStringLiteral("-nosplash") }),
        1);
    EXPECT_TRUE(m_home.captures().isEmpty());
}

TEST_F(ProgramE2ETest, ASecondStartHandsItsCommandLineOverTheSocketAndEnds)
{
    startResident({ QStringLiteral("-nosplash") });
    EXPECT_EQ(runToEnd({ QStringLiteral("-screen") }), 0);
    ASSERT_TRUE(waitFor([&] { return m_home.captures().size() == 1; }));
    EXPECT_EQ(m_resident->state(), QProcess::Running);
}

TEST_F(ProgramE2ETest, WithoutTheSocketTheCommandLineGoesThroughTheFiles)
{
    startResident({ QStringLiteral("-nosplash") });
    waitForMainWindow();
    // The resident still runs, but a later start cannot reach it by the socket.
    ASSERT_TRUE(QFile::remove(m_home.socketPath()));
    EXPECT_EQ(runToEnd({ QStringLiteral("-screen") }), 0);
    ASSERT_TRUE(waitFor([&] { return m_home.captures().size() == 1; }));
    EXPECT_TRUE(
        waitFor([&] { return !QFile::exists(m_home.settingsFolder() + QStringLiteral("/cmdlineparams.txt")); }));
    EXPECT_FALSE(QFile::exists(m_home.settingsFolder() + QStringLiteral("/cmdlineflag.txt")));
}

TEST_F(ProgramE2ETest, AHandOverThatReachesNoOneIsAFailure)
{
    startResident({ QStringLiteral("-nosplash") });
    waitForMainWindow();
    ASSERT_TRUE(QFile::remove(m_home.socketPath()));
    // Nor can the flag file be made where a folder has its name.
    const QString flag = m_home.settingsFolder() + QStringLiteral("/cmdlineflag.txt");
    ASSERT_TRUE(QDir().mkpath(flag));
    m_last = m_home.start({ QStringLiteral("-screen") });
    answerTheBox(QStringLiteral("The command line cannot be handed over to the running Veltor Snapwright."));
    EXPECT_EQ(m_last->exitCode(), 1);
    EXPECT_TRUE(m_home.captures().isEmpty());
    ASSERT_TRUE(QDir(flag).removeRecursively()); // the fixture ends the resident by a hand-over
}

TEST_F(ProgramE2ETest, ASecondStartWithoutArgumentsShowsTheHiddenWidget)
{
    testsupport::TrayHost tray;
    ASSERT_TRUE(tray.start());
    // Then the widget is off and nothing pops up.
    settleFirstStartWithOptionOff("Show Widget");

    startResident({ QStringLiteral("-nosplash") });
    // The tray icon is the one window it shows.
    waitForMainWindow();
    EXPECT_TRUE(programtest::visibleDocks(m_resident->processId()).isEmpty());
    EXPECT_EQ(runToEnd({}), 0);
    EXPECT_TRUE(waitFor([&] { return !programtest::visibleDocks(m_resident->processId()).isEmpty(); }));
}

// What a command line's values become in the running program: the watermark text, the
// capture folder and the file-name template, as "Config.xml" keeps them.
struct StoredValue
{
    const char* name;
    QString switchName;
    QString option;
    QString attribute;
    QString value;
};

QList<StoredValue> valuesThatMustArriveWhole(const QString& home)
{
    const QString watermark = QStringLiteral("Watermark Format");
    const QString format = QStringLiteral("format");
    const QString folder = QStringLiteral("Capture Folder");
    const QString value = QStringLiteral("value");
    return {
        { "equals sign in a folder", QStringLiteral("-dir"), folder, value, home + QStringLiteral("/a=b") },
        { "both quote kinds and a switch", QStringLiteral("-stampfmt"), watermark, format,
            QStringLiteral("it's \"x\" -screen \"y") },
        { "a folder with both quotes and -exit", QStringLiteral("-dir"), folder, value,
            home + QStringLiteral("/q'\"x -exit") },
        { "leading blanks before switch-like words", QStringLiteral("-stampfmt"), watermark, format,
            QStringLiteral("  -screen -nosplash") },
        { "non-ASCII", QStringLiteral("-stampfmt"), watermark, format, QStringLiteral("\u00e9t\u00e9 \U0001F4F7 %d") },
        { "equals sign after the switch", QStringLiteral("-stampfmt=a=b"), watermark, format, QStringLiteral("a=b") },
        { "an empty value", QStringLiteral("-stampfmt"), watermark, format, QString() },
    };
}

TEST_F(ProgramE2ETest, EveryValueArrivesByteForByteOnEveryRoad)
{
    const QList<StoredValue> cases = valuesThatMustArriveWhole(m_home.path());
    // The running program saves what a command line changed when it ends.
    const auto andExit = [](const StoredValue& c) {
        return (c.switchName.contains(u'=') ? QStringList { c.switchName } : QStringList { c.switchName, c.value })
            + QStringList { QStringLiteral("-exit") };
    };
    const auto stored = [&](const StoredValue& c) {
        return m_home.configValue(c.option, c.attribute).value_or(QStringLiteral("(none)"));
    };
    // The first start's own command line.
    m_resident = m_home.start(QStringList { QStringLiteral("-nosplash") } + andExit(cases[1]));
    ASSERT_TRUE(waitForEnd(*m_resident));
    EXPECT_EQ(stored(cases[1]), cases[1].value);
    for (const bool bySocket : { true, false }) {
        for (const StoredValue& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (bySocket ? " (socket)" : " (files)"));
            startResident({ QStringLiteral("-nosplash") });
            waitForMainWindow();
            if (!bySocket) {
                ASSERT_TRUE(QFile::remove(m_home.socketPath()));
            }
            ASSERT_EQ(runToEnd(andExit(c)), 0);
            ASSERT_TRUE(waitForEnd(*m_resident));
            EXPECT_EQ(stored(c), c.value);
        }
    }
    EXPECT_EQ(m_home.configValue(QStringLiteral("Add Watermark"), QStringLiteral("value")), QStringLiteral("No"));
    // Nothing in a value was taken for a switch.
    EXPECT_TRUE(m_home.captures().isEmpty());
}

TEST_F(ProgramE2ETest, ABlankValueLeavesTheNextSwitchASwitch)
{
    startResident({ QStringLiteral("-nosplash") });
    waitForMainWindow();
    EXPECT_EQ(runToEnd({ QStringLiteral("-stampfmt"), QStringLiteral(" "), QStringLiteral("-screen") }), 0);
    ASSERT_TRUE(waitFor([&] { return m_home.captures().size() == 1; }));
    EXPECT_EQ(runToEnd({ QStringLiteral("-exit") }), 0);
    ASSERT_TRUE(waitForEnd(*m_resident));
    EXPECT_EQ(m_home.configValue(QStringLiteral("Watermark Format"), QStringLiteral("format")), QStringLiteral(" "));
}

TEST_F(ProgramE2ETest, AnUnknownSwitchEndsWithStatus2OnEveryRoad)
{
    // Under "-quiet yes" the report goes to standard error alone: no box waits for an answer.
    const QStringList arguments
        = { QStringLiteral("-quiet"), QStringLiteral("yes"), QStringLiteral(" "), QStringLiteral("-zqqwwq") };
    EXPECT_EQ(runToEnd(arguments), 2);
    EXPECT_TRUE(m_last->readAllStandardError().contains("ZQQWWQ is not a valid switch"));
    startResident({ QStringLiteral("-nosplash") });
    EXPECT_EQ(runToEnd(arguments), 2);
    EXPECT_TRUE(m_last->readAllStandardError().contains("ZQQWWQ is not a valid switch"));
    EXPECT_EQ(m_resident->state(), QProcess::Running);
}

TEST_F(ProgramE2ETest, WithoutADisplayOrUnderQuietTheSwitchListGoesToStandardErrorAlone)
{
    const struct
    {
        const char* name;
        QStringList arguments;
        QStringList unset;
    } cases[] = {
        { "quiet", { QStringLiteral("-quiet"), QStringLiteral("yes"), QStringLiteral("-bogus") }, {} },
        { "no display", { QStringLiteral("-bogus") },
            { QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM") } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_last = m_home.start(c.arguments, c.unset);
        ASSERT_TRUE(waitForEnd(*m_last));
        EXPECT_EQ(m_last->exitCode(), 2);
        const QString text = QString::fromLocal8Bit(m_last->readAllStandardError());
        EXPECT_TRUE(text.startsWith(QStringLiteral("BOGUS is not a valid switch"))) << text.toStdString();
        // Every switch the program has, once and whole; none of another system's.
        for (const char* name : { "exit", "nosplash", "screen", "clipboard", "stampfmt", "open", "dir" })
            EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("-%1\\b").arg(QString::fromLatin1(name)))), 1)
                << name;
        EXPECT_FALSE(text.contains(QStringLiteral("REGSERVER"), Qt::CaseInsensitive));
    }
}

TEST_F(ProgramE2ETest, ASecondStartAskingOnlyForHelpPrintsTheSwitches)
{
    startResident({ QStringLiteral("-nosplash") });
    EXPECT_EQ(runToEnd({ QStringLiteral("--help") }), 0);
    const QString usage = QString::fromLocal8Bit(m_last->readAllStandardOutput());
    EXPECT_TRUE(usage.contains(QStringLiteral("-justnow"))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(QStringLiteral("-stampfmt"))) << usage.toStdString();
}

TEST_F(ProgramE2ETest, ALongerHandOverThanTheProgramTakesIsRefusedAloud)
{
    startResident({ QStringLiteral("-nosplash") });
    waitForMainWindow();
    // One word may hold at most 128 KiB; ten of them go beyond the 1,048,576 characters
    // a command line may have in the running program.
    QStringList arguments;
    for (int i = 0; i < 10; ++i)
        arguments << QStringLiteral("-stampfmt") << QString(110000, QChar(u'a' + i));
    m_last = m_home.start(arguments);
    answerTheBox(QStringLiteral("The command line is too long"));
    EXPECT_EQ(m_last->exitCode(), 1);
    EXPECT_EQ(m_resident->state(), QProcess::Running);
}

TEST_F(ProgramE2ETest, ANamedPipeInPlaceOfTheParameterFileBlocksNothing)
{
    startResident({ QStringLiteral("-nosplash") });
    waitForMainWindow();
    ASSERT_TRUE(QFile::remove(m_home.socketPath()));
    const QString params = m_home.settingsFolder() + QStringLiteral("/cmdlineparams.txt");
    const QString flag = m_home.settingsFolder() + QStringLiteral("/cmdlineflag.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(params).constData(), 0600), 0);
    QFile flagFile(flag);
    ASSERT_TRUE(flagFile.open(QIODevice::WriteOnly));
    flagFile.close();
    ASSERT_TRUE(QFile::remove(flag));
    // The receiver takes the pipe away unread, and still hears the next hand-over.
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(params); }));
    EXPECT_EQ(runToEnd({ QStringLiteral("-exit") }), 0);
    EXPECT_TRUE(waitForEnd(*m_resident));
}

TEST_F(ProgramE2ETest, TheWindowManagersCloseHidesTheWidgetWithATrayAndKeepsTheProgram)
{
    startResidentWithWidget();
    const QString widget = programtest::visibleDocks(m_resident->processId()).first();

    // Without a tray host nothing could bring a hidden widget back: it stays.
    sendDeleteWindow(widget);
    handOver({ QStringLiteral("-nosplash") });
    EXPECT_EQ(m_resident->state(), QProcess::Running);
    EXPECT_EQ(programtest::visibleDocks(m_resident->processId()), QStringList { widget });

    testsupport::TrayHost tray;
    ASSERT_TRUE(tray.start());
    sendDeleteWindow(widget);
    EXPECT_TRUE(waitFor([&] { return programtest::visibleDocks(m_resident->processId()).isEmpty(); }));
    EXPECT_EQ(m_resident->state(), QProcess::Running);
    // The tray's way back: a start without switches shows the widget.
    handOver({});
    EXPECT_TRUE(waitFor([&] { return !programtest::visibleDocks(m_resident->processId()).isEmpty(); }));
}

TEST_F(ProgramE2ETest, ExitEndsTheProgramWhateverWindowsAreOpen)
{
    startResidentWithWidget();
    handOver({ QStringLiteral("-options") });
    handOver({ QStringLiteral("-history") });
    handOver({ QStringLiteral("-info") });
    ASSERT_TRUE(waitFor([&] { return programtest::visibleOtherWindows(m_resident->processId()).size() >= 3; }));

    handOver({ QStringLiteral("-exit") });
    ASSERT_TRUE(waitForEnd(*m_resident)) << "the program lives on after its exit";
    EXPECT_EQ(m_resident->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_resident->exitCode(), 0);
    // The next start is the resident instance itself, not a hand-over to a ghost.
    startResidentWithWidget();
}

TEST_F(ProgramE2ETest, HelpOpensTheShippedPage)
{
    const QString record = m_home.path() + QStringLiteral("/opened.txt");
    ASSERT_TRUE(m_home.installRecordingXdgOpen(record));
    startResidentWithWidget();
    // "-help", alone too, has the running program open its page; the start prints nothing.
    handOver({ QStringLiteral("-help") });
    EXPECT_TRUE(m_last->readAllStandardOutput().isEmpty());
    // The shell makes the file before the line is written into it.
    ASSERT_TRUE(waitFor([&] { return QFileInfo(record).size() > 0; }));
    QFile opened(record);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    const QString page = QString::fromLocal8Bit(opened.readAll()).trimmed();
    QFile html(page);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly)) << page.toStdString();
    EXPECT_TRUE(html.readAll().contains("<title>Veltor Snapwright Help</title>"));
}

TEST_F(ProgramE2ETest, TheTilesCaptureAgainOnceTheBoxOfAHandedOverCommandIsAnswered)
{
    // The widget stays where it is (no auto-hide), so the tiles can be watched and clicked.
    settleFirstStartWithOptionOff("Auto-Hide Capture Widget");

    startResidentWithWidget();
    // The widget's client area: a square of tiles below the caption.
    const QString widget = programtest::visibleDocks(m_resident->processId()).first();
    const QString geometry = xdotest::xdotool({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), widget });
    QMap<QString, int> values;
    for (const QString& line : geometry.split(u'\n', Qt::SkipEmptyParts))
        values.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    const int side = values.value(QStringLiteral("WIDTH"));
    const QRect tiles(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")) + values.value(QStringLiteral("HEIGHT")) - side, side, side);
    const auto grabTiles = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(0, tiles.x(), tiles.y(), tiles.width(), tiles.height()).toImage();
    };
    const QImage enabled = grabTiles();

    handOver({ QStringLiteral("-profile"), QStringLiteral("Nope") });
    QStringList boxes;
    ASSERT_TRUE(waitFor([&] { return !(boxes = programtest::visibleOtherWindows(m_resident->processId())).isEmpty(); }));
    // The box stays up until the tiles are greyed.
    ASSERT_TRUE(waitFor([&] { return grabTiles() != enabled; }));
    programtest::typeKeyInto(boxes.first(), QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return programtest::visibleOtherWindows(m_resident->processId()).isEmpty(); }));

    // The full-screen tile in the centre; a new home previews the capture.
    (void)xdotest::xdotool({ QStringLiteral("mousemove"), QString::number(tiles.center().x()),
        QString::number(tiles.center().y()), QStringLiteral("click"), QStringLiteral("1") });
    const QString preview = programtest::waitForNewOtherWindow(m_resident->processId(), {});
    EXPECT_TRUE(xdotest::xdotool({ QStringLiteral("getwindowname"), preview })
                    .trimmed()
                    .endsWith(QStringLiteral(" - Veltor Snapwright")))
        << "the tile captured nothing";
}

TEST_F(ProgramE2ETest, TheInstallStepPutsTheProgramOnPathWithItsHelpLicenceAndDesktopEntry)
{
    const QString prefix = m_home.path() + QStringLiteral("/prefix");
    QProcess install;
    install.start(QStringLiteral("cmake"),
        { QStringLiteral("--install"), QString::fromUtf8(testsupport::kSnapwrightBuildDir), QStringLiteral("--prefix"),
            prefix });
    ASSERT_TRUE(install.waitForFinished(programtest::kDeadlineMs));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QString program = QStandardPaths::findExecutable(QStringLiteral("snapwright"), { prefix + QStringLiteral("/bin") });
    ASSERT_FALSE(program.isEmpty());
    EXPECT_TRUE(QFile::exists(prefix + QStringLiteral("/share/snapwright/License.txt")));
    EXPECT_TRUE(QFile::exists(prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/snapwright.svg")));
    const QString entry = prefix + QStringLiteral("/share/applications/Snapwright.desktop");
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), { entry });
    ASSERT_TRUE(validate.waitForFinished(programtest::kDeadlineMs));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    EXPECT_TRUE(validate.readAllStandardOutput().isEmpty()) << "no hint either";

    // The installed program finds its help page in the installed layout.
    const QString record = m_home.path() + QStringLiteral("/opened.txt");
    ASSERT_TRUE(m_home.installRecordingXdgOpen(record));
    m_resident = m_home.startProgram(
        program, { QStringLiteral("-nosplash"), QStringLiteral("-showmsg"), QStringLiteral("no"), QStringLiteral("-help") });
    // The shell makes the file before the line is written into it.
    ASSERT_TRUE(waitFor([&] { return QFileInfo(record).size() > 0; }));
    QFile opened(record);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(opened.readAll()).trimmed(), prefix + QStringLiteral("/share/snapwright/help/index.html"));
}

// What another user's process does: connects to the socket and writes the bytes of a
// hand-over. The child's exit status: 0 once connected (the server may close the
// connection before or after the bytes are written).
int handOverAs(uid_t uid, const QString& socketPath, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(socketPath);
    const pid_t child = fork();
    if (child == 0) {
        if (setresgid(uid, uid, uid) != 0 || setresuid(uid, uid, uid) != 0)
            _exit(10);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof address.sun_path - 1));
        if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            _exit(11);
        (void)send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        _exit(0);
    }
    int status = 0;
    (void)waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ProgramE2ETest, AHandOverFromAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    startResident({ QStringLiteral("-nosplash") });
    waitForMainWindow();
    // Let the other user reach the socket at all, so that only the peer check stands.
    const QStringList folders = { m_home.path(), m_home.runtimeFolder() };
    for (const QString& folder : folders)
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(
        m_home.socketPath(), QFile::permissions(m_home.socketPath()) | QFile::ReadOther | QFile::WriteOther));
    constexpr uid_t kNobody = 65534;
    const int handedOver
        = handOverAs(kNobody, m_home.socketPath(), SingleInstance::EncodeWords({ QStringLiteral("-exit") }));
    // A later start trusts only a private runtime folder.
    for (const QString& folder : folders)
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::permissions(folder) & ~QFile::ExeOther));
    ASSERT_EQ(handedOver, 0);

    // Had "-exit" been taken, this capture would never come.
    EXPECT_EQ(runToEnd({ QStringLiteral("-screen") }), 0);
    ASSERT_TRUE(waitFor([&] { return m_home.captures().size() == 1; }));
    EXPECT_EQ(m_resident->state(), QProcess::Running);
}

} // namespace
