#pragma once

#include "tests/support/TestEnvironment.h"

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <memory>

// The program binary in a home of its own on the test display: its folders, starts of
// it, and what can be seen of it from outside.
namespace programtest {

// Generous: the sanitised program starts slowly on a busy machine.
constexpr int kDeadlineMs = 60000;

class ProgramHome
{
public:
    ProgramHome();

    [[nodiscard]] bool valid() const { return m_root.isValid(); }
    [[nodiscard]] QString path() const { return m_root.path(); }
    [[nodiscard]] QString captureFolder() const;
    [[nodiscard]] QString settingsFolder() const;
    [[nodiscard]] QString runtimeFolder() const;
    // The resident instance's socket.
    [[nodiscard]] QString socketPath() const;
    // The capture files in the capture folder, by name.
    [[nodiscard]] QStringList captures() const;

    // Starts the program with `arguments`, without the environment variables `unset`;
    // the process ends with the object.
    [[nodiscard]] std::unique_ptr<QProcess> start(const QStringList& arguments, const QStringList& unset = {}) const;
    // The value of an attribute of the option named `option` in "Config.xml"; nothing
    // while the file or the option is not there.
    [[nodiscard]] std::optional<QString> configValue(const QString& option, const QString& attribute) const;
    // Starts another build of the program, in this home.
    [[nodiscard]] std::unique_ptr<QProcess> startProgram(
        const QString& program, const QStringList& arguments, const QStringList& unset = {}) const;

    // Programs the program starts by name are looked for in `folder` first.
    void prependToPath(const QString& folder) { m_pathFront = folder; }
    // In the home's own folder of programs: an "xdg-open" that writes its arguments, one
    // a line, to the file `recordPath` instead of opening anything.
    [[nodiscard]] bool installRecordingXdgOpen(const QString& recordPath);
    // There, the shell script `body` as the program `name`, found before any other.
    [[nodiscard]] bool installScript(const QString& name, const QByteArray& body);

private:
    QTemporaryDir m_root;
    QString m_pathFront;
};

// Waits for the process to end; false when it is still running at the deadline.
[[nodiscard]] bool waitForEnd(QProcess& process);

// Polls `done` until it holds or the deadline passes; returns `done()`.
[[nodiscard]] bool waitFor(const std::function<bool()>& done);

// The clipboard's PNG, read by another client (xclip); empty while the clipboard offers
// none. Events are handled meanwhile, so that this process serves a clipboard it holds.
[[nodiscard]] QByteArray clipboardPng();

// The process's mapped top-level windows, as the X server knows them.
[[nodiscard]] QStringList visibleWindows(qint64 pid);
// Those of them whose _NET_WM_WINDOW_TYPE is `type`.
[[nodiscard]] QStringList visibleWindowsOfType(qint64 pid, const QByteArray& type);
// Those of them that are docks: the capture widget.
[[nodiscard]] QStringList visibleDocks(qint64 pid);
// The process's windows, mapped or not, whose name matches the regular expression
// `pattern`.
[[nodiscard]] QStringList windowsNamed(qint64 pid, const QString& pattern);
// The program's other windows: those the window manager manages, but not the widget
// (a dock) or a notification (a utility window).
[[nodiscard]] QStringList visibleOtherWindows(qint64 pid);

// A window of the program's other windows that was not among `before`, once there is
// one; empty when none came.
[[nodiscard]] QString waitForNewOtherWindow(qint64 pid, const QStringList& before);

// The window's client area in root coordinates, as the X server has it.
[[nodiscard]] QRect clientRect(const QString& window);

// Activates the window and types a key into it.
void typeKeyInto(const QString& window, const QString& key);

// The program binary in a fresh home on the test display, and its last start.
class ProgramTest : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_home.valid());
    }

    // Runs a start that is to end by itself; its exit status (-1 for a crash).
    virtual int runToEnd(const QStringList& arguments)
    {
        m_last = m_home.start(arguments);
        EXPECT_TRUE(waitForEnd(*m_last)) << arguments.join(u' ').toStdString();
        return m_last->exitStatus() == QProcess::NormalExit ? m_last->exitCode() : -1;
    }

    // A home's first start shows the widget and brings it to the front: one that only
    // exits again, so that the starts a test makes after it are later starts.
    void MakeFirstStart() { ASSERT_EQ(runToEnd({ QStringLiteral("-exit"), QStringLiteral("-nosplash") }), 0); }

    ProgramHome m_home;
    std::unique_ptr<QProcess> m_last;
};

} // namespace programtest
