#include "mainwnd/JumpListDesktopEntry.h"

#include "app/CommandLineSplit.h"
#include "app/DesktopEntryText.h"
#include "platform/VersionNumbers.h"

#include <QFile>
#include <QStandardPaths>

namespace {

// The main group of the installed entry (program/share), whose desktop-file ID the
// user's entry shares and so shadows: every key of it stays, Exec naming the program.
QString installedMainGroup(const QString& exec)
{
    QFile file(QStringLiteral(":/desktop/Snapwright.desktop"));
    const QString installed = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    QString group;
    bool inMain = false;
    for (const QString& line : installed.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            inMain = line == QStringLiteral("[Desktop Entry]");
        if (!inMain || line.startsWith(QStringLiteral("Actions=")))
            continue;
        group += (line.startsWith(QStringLiteral("Exec=")) ? QStringLiteral("Exec=") + exec : line) + u'\n';
    }
    return group;
}

} // namespace

QString JumpListDesktopEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + u'/'
        + QString::fromUtf8(platform::kInternalName) + QStringLiteral(".desktop");
}

QString JumpListDesktopEntryText(const std::vector<CTaskItemDesc>& tasks, const QString& programPath)
{
    QString actions;
    QString groups;
    int number = 0;
    for (const CTaskItemDesc& task : tasks) {
        if (task.IsSeparator())
            continue;
        const QString id = QStringLiteral("Task%1").arg(++number);
        actions += id + u';';
        groups += QStringLiteral("\n[Desktop Action %1]\nName=%2\nExec=%3\n")
                      .arg(id, DesktopEntryString(task.m_title),
                          DesktopExecValue(QStringList { programPath } + SplitArgumentList(task.m_arguments)));
    }
    QString entry = installedMainGroup(DesktopExecValue({ programPath }));
    if (!actions.isEmpty())
        entry += QStringLiteral("Actions=%1\n").arg(actions);
    return entry + groups;
}
