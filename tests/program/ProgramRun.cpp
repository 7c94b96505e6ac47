#include "tests/program/ProgramRun.h"

#include "tests/mainwnd/XdoTool.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

#include <gtest/gtest.h>

namespace programtest {

ProgramHome::ProgramHome()
    : m_root(QDir::tempPath() + QStringLiteral("/snapwright-program-XXXXXX"))
{
    QDir().mkpath(runtimeFolder());
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ProgramHome::captureFolder() const
{
    return path() + QStringLiteral("/Pictures/My Screen Shots");
}

QString ProgramHome::settingsFolder() const
{
    return path() + QStringLiteral("/.config/Veltor/Snapwright");
}

QString ProgramHome::runtimeFolder() const
{
    return path() + QStringLiteral("/runtime");
}

QString ProgramHome::socketPath() const
{
    return runtimeFolder() + QStringLiteral("/624E7838-66B2-4D53-8C2E-FD8E82ABE106");
}

QStringList ProgramHome::captures() const
{
    return QDir(captureFolder()).entryList(QDir::Files, QDir::Name);
}

std::unique_ptr<QProcess> ProgramHome::start(const QStringList& arguments, const QStringList& unset) const
{
    // A new home previews every capture, and nobody answers a preview here: a start that
    // captures says "-preview no" unless it asks for the preview itself.
    const auto mentions = [&arguments](const QString& name) {
        return std::any_of(arguments.begin(), arguments.end(),
            [&name](const QString& argument) { return argument.compare(name, Qt::CaseInsensitive) == 0; });
    };
    QStringList actual = arguments;
    if ((mentions(QStringLiteral("-screen")) || mentions(QStringLiteral("-rect")) || mentions(QStringLiteral("-window")))
        && !mentions(QStringLiteral("-preview")))
        actual << QStringLiteral("-preview") << QStringLiteral("no");
    return startProgram(QString::fromUtf8(testsupport::kSnapwrightProgram), actual, unset);
}

bool ProgramHome::installRecordingXdgOpen(const QString& recordPath)
{
    return installScript(
        QStringLiteral("xdg-open"), "printf '%s\\n' \"$@\" >> '" + QFile::encodeName(recordPath) + "'\n");
}

bool ProgramHome::installScript(const QString& name, const QByteArray& body)
{
    const QString bin = path() + QStringLiteral("/bin");
    QFile script(bin + u'/' + name);
    if (!QDir().mkpath(bin) || !script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\n" + body);
    script.close();
    prependToPath(bin);
    return script.setPermissions(script.permissions() | QFile::ExeOwner);
}

std::unique_ptr<QProcess> ProgramHome::startProgram(
    const QString& program, const QStringList& arguments, const QStringList& unset) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    for (const QString& variable : unset)
        environment.remove(variable);
    // Runs that check the windows at Qt's scale 2 scale the program alone.
    if (const QByteArray scale = qgetenv("SNAPWRIGHT_TEST_PROGRAM_SCALE"); !scale.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    if (!m_pathFront.isEmpty())
        environment.insert(QStringLiteral("PATH"), m_pathFront + u':' + environment.value(QStringLiteral("PATH")));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    EXPECT_TRUE(process->waitForStarted(kDeadlineMs)) << arguments.join(u' ').toStdString();
    return process;
}

std::optional<QString> ProgramHome::configValue(const QString& option, const QString& attribute) const
{
    QFile file(settingsFolder() + QStringLiteral("/Config.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.isStartElement() && attributes.value(QStringLiteral("name")) == option
            && attributes.hasAttribute(attribute))
            return attributes.value(attribute).toString();
    }
    return std::nullopt;
}

bool waitForEnd(QProcess& process)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(kDeadlineMs);
}

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < kDeadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

QByteArray clipboardPng()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"),
            QStringLiteral("-o") });
    if (!waitFor([&] { return xclip.state() == QProcess::NotRunning; })) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

QStringList visibleWindows(qint64 pid)
{
    return xdotest::xdotool(
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid) })
        .split(u'\n', Qt::SkipEmptyParts);
}

QStringList windowsNamed(qint64 pid, const QString& pattern)
{
    // Every condition must hold: by default xdotool takes any one of them.
    return xdotest::xdotool({ QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                                QString::number(pid), QStringLiteral("--name"), pattern })
        .split(u'\n', Qt::SkipEmptyParts);
}

namespace {

QByteArray windowTypes(const QString& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE") });
    EXPECT_TRUE(xprop.waitForFinished(kDeadlineMs));
    return xprop.readAllStandardOutput();
}

// The window manager's clients; native child windows carry the process id too.
QStringList managedWindows()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST") });
    EXPECT_TRUE(xprop.waitForFinished(kDeadlineMs));
    const QString clients = QString::fromLatin1(xprop.readAllStandardOutput()).section(u'#', 1);
    QStringList managed;
    for (const QString& id : clients.split(u',', Qt::SkipEmptyParts))
        managed << QString::number(id.trimmed().toULong(nullptr, 16));
    return managed;
}

} // namespace

QStringList visibleWindowsOfType(qint64 pid, const QByteArray& type)
{
    QStringList found;
    for (const QString& window : visibleWindows(pid))
        if (windowTypes(window).contains(type))
            found << window;
    return found;
}

QStringList visibleDocks(qint64 pid)
{
    return visibleWindowsOfType(pid, "_NET_WM_WINDOW_TYPE_DOCK");
}

QStringList visibleOtherWindows(qint64 pid)
{
    const QStringList managed = managedWindows();
    QStringList found;
    for (const QString& window : visibleWindows(pid)) {
        const QByteArray types = windowTypes(window);
        if (managed.contains(window) && !types.contains("_NET_WM_WINDOW_TYPE_DOCK")
            && !types.contains("_NET_WM_WINDOW_TYPE_UTILITY"))
            found << window;
    }
    return found;
}

QString waitForNewOtherWindow(qint64 pid, const QStringList& before)
{
    QString found;
    (void)waitFor([&] {
        for (const QString& window : visibleOtherWindows(pid))
            if (!before.contains(window))
                found = window;
        return !found.isEmpty();
    });
    return found;
}

QRect clientRect(const QString& window)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window });
    if (!process.waitForFinished(kDeadlineMs))
        return {};
    const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
    const auto value = [&](const char* name) {
        const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return { value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height") };
}

void typeKeyInto(const QString& window, const QString& key)
{
    (void)xdotest::xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key });
}

} // namespace programtest
