#include "mainwnd/JumpListDesktopEntry.h"

#include "app/CommandLineSplit.h"
#include "platform/VersionNumbers.h"

#include <QStandardPaths>

namespace {

// Characters that make the launcher's parser read an argument otherwise unless it is quoted.
bool needsQuotes(const QString& argument)
{
    static const QString s_reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument) {
        if (s_reserved.contains(c))
            return true;
    }
    return false;
}

QString quotedArgument(const QString& argument)
{
    if (!needsQuotes(argument))
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

// The escapes every string value of an entry takes; a leading blank would be dropped.
QString escapedString(const QString& value)
{
    // Backslashes first, so the escapes added after them stay single.
    QString escaped = value;
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\r', QStringLiteral("\\r"));
    if (escaped.startsWith(u' '))
        escaped.replace(0, 1, QStringLiteral("\\s"));
    return escaped;
}

} // namespace

QString JumpListDesktopEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + u'/'
        + QString::fromUtf8(platform::kInternalName) + QStringLiteral(".desktop");
}

QString DesktopExecValue(const QStringList& argv)
{
    QStringList quoted;
    for (const QString& argument : argv)
        quoted.append(quotedArgument(argument));
    // Per cent signs would otherwise be read as field codes.
    return escapedString(quoted.join(u' ').replace(u'%', QStringLiteral("%%")));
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
                      .arg(id, escapedString(task.m_title),
                          DesktopExecValue(QStringList { programPath } + SplitArgumentList(task.m_arguments)));
    }
    QString entry
        = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
              .arg(escapedString(QString::fromUtf8(platform::kProductName)), DesktopExecValue({ programPath }));
    if (!actions.isEmpty())
        entry += QStringLiteral("Actions=%1\n").arg(actions);
    return entry + groups;
}
