#include "mainwnd/JumpListDesktopEntry.h"

#include "app/CommandLineSplit.h"
#include "app/DesktopEntryText.h"
#include "platform/VersionNumbers.h"

#include <QStandardPaths>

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
    QString entry
        = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
              .arg(DesktopEntryString(QString::fromUtf8(platform::kProductName)), DesktopExecValue({ programPath }));
    if (!actions.isEmpty())
        entry += QStringLiteral("Actions=%1\n").arg(actions);
    return entry + groups;
}
