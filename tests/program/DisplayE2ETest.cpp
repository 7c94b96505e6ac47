// The program binary without a usable X display: none at all, one that does not answer,
// and one that goes away while a one-shot capture waits in its preview.
#include "tests/program/ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace {

using programtest::ProgramHome;

const QString kPreviewTitleEnd = QStringLiteral(" - Veltor Snapwright");

// Sets an environment variable of the test process, which the program's starts
// inherit, for its own life.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name)
        , m_saved(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    QByteArray m_saved;
    bool m_wasSet;
};

// Every file under `folder`, relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

std::optional<int> endStatus(QProcess& process)
{
    if (!programtest::waitForEnd(process))
        return std::nullopt;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(DisplayE2ETest, AStartWithoutAnOpenableDisplaySaysSoAndWritesNothing)
{
    const struct
    {
        const char* name;
        QByteArray display;
        QStringList unset;
        QString said;
    } cases[] = {
        // Qt's X11 plugin aborts on a display it cannot open.
        { "no server there", ":59999", { QStringLiteral("QT_QPA_PLATFORM") },
            QStringLiteral("cannot open the X display \":59999\"") },
        // The offscreen platform starts without one, but nothing could be captured.
        { "offscreen, DISPLAY unset", {}, { QStringLiteral("DISPLAY") },
            QStringLiteral("cannot open the X display (DISPLAY is not set)") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramHome home;
        ASSERT_TRUE(home.valid());
        const ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
        const ScopedVariable display("DISPLAY", c.display);
        const auto process = home.start(
            { QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-quiet"), QStringLiteral("yes") },
            c.unset);
        EXPECT_EQ(endStatus(*process), 1);
        const QString said = QString::fromLocal8Bit(process->readAllStandardError());
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Failed to capture"))) << said.toStdString();
        // No settings, history, autostart or desktop entry: a start that cannot capture
        // leaves the home as it found it.
        EXPECT_EQ(filesUnder(home.path() + QStringLiteral("/.config")), QStringList());
        EXPECT_EQ(filesUnder(home.path() + QStringLiteral("/.local")), QStringList());
    }
}

// A private X server of the test's own, which the test may stop.
class PrivateXServer
{
public:
    PrivateXServer()
    {
        // -displayfd 1: the server picks a free display and writes its number to us.
        m_server.start(QStringLiteral("Xvfb"), { QStringLiteral("-displayfd"), QStringLiteral("1"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
            QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!m_server.waitForStarted(programtest::kDeadlineMs))
            return;
        QElapsedTimer timer;
        timer.start();
        while (!m_server.canReadLine() && timer.elapsed() < programtest::kDeadlineMs)
            m_server.waitForReadyRead(1000);
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_name = ':' + number;
    }
    ~PrivateXServer() { stop(); }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    [[nodiscard]] QByteArray name() const { return m_name; }

    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(programtest::kDeadlineMs);
    }

private:
    QProcess m_server;
    QByteArray m_name;
};

// Whether the process `pid` shows a window whose title ends as the preview's does, on
// `display` (no window manager: top-level windows are the root's children).
bool showsPreview(Display* display, qint64 pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes = {};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                &left, &data) == Success && data) {
            const bool ours = items == 1 && format == 32 && qint64(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
            char* name = nullptr;
            if (ours && XFetchName(display, children[i], &name) && name) {
                found = QString::fromLocal8Bit(name).endsWith(kPreviewTitleEnd);
                XFree(name);
            }
        }
    }
    if (children)
        XFree(children);
    return found;
}

TEST(DisplayE2ETest, AOneShotWaitingInItsPreviewEndsWhenItsDisplayGoesAway)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "needs Xvfb";
    PrivateXServer server;
    ASSERT_FALSE(server.name().isEmpty());
    const ProgramHome home;
    ASSERT_TRUE(home.valid());
    const ScopedVariable display("DISPLAY", server.name());
    const auto process = home.start(
        { QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash"),
            QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-preview"), QStringLiteral("yes") },
        { QStringLiteral("QT_QPA_PLATFORM") });
    {
        Display* connection = XOpenDisplay(server.name().constData());
        ASSERT_NE(connection, nullptr);
        const bool previewShown = programtest::waitFor([&] {
            return process->state() != QProcess::Running || showsPreview(connection, process->processId());
        }) && process->state() == QProcess::Running;
        XCloseDisplay(connection);
        ASSERT_TRUE(previewShown) << process->readAllStandardError().toStdString();
    }

    server.stop();
    // Generous for a sanitised build on a busy machine; the program ends at once.
    EXPECT_EQ(endStatus(*process), 1) << process->readAllStandardError().toStdString();
    // The capture was never saved: no file of it stays, empty or not.
    EXPECT_EQ(home.captures(), QStringList());
}

} // namespace
