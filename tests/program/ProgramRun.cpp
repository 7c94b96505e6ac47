#include "tests/program/ProgramRun.h"

#include "tests/mainwnd/XdoTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QXmlStreamReader>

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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    for (const QString& variable : unset)
        environment.remove(variable);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(SNAPWRIGHT_PROGRAM), arguments);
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

QStringList visibleWindows(qint64 pid)
{
    return xdotest::xdotool(
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid) })
        .split(u'\n', Qt::SkipEmptyParts);
}

QStringList visibleWindowsOfType(qint64 pid, const QByteArray& type)
{
    QStringList found;
    for (const QString& window : visibleWindows(pid)) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE") });
        EXPECT_TRUE(xprop.waitForFinished(kDeadlineMs));
        if (xprop.readAllStandardOutput().contains(type))
            found << window;
    }
    return found;
}

QStringList visibleDocks(qint64 pid)
{
    return visibleWindowsOfType(pid, "_NET_WM_WINDOW_TYPE_DOCK");
}

void typeKeyInto(const QString& window, const QString& key)
{
    (void)xdotest::xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    (void)xdotest::xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key });
}

} // namespace programtest
