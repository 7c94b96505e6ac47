#include "app/DesktopEntryText.h"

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

// An argument in double quotes, with the characters the quotes leave special escaped.
QString quotedArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

} // namespace

QString DesktopEntryString(const QString& value)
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

QString DesktopExecValue(const QStringList& argv, ExecProgramQuoting programQuoting)
{
    QStringList quoted;
    for (const QString& argument : argv) {
        const bool always = quoted.isEmpty() && programQuoting == ExecProgramQuoting::Always;
        quoted.append(always || needsQuotes(argument) ? quotedArgument(argument) : argument);
    }
    // Per cent signs would otherwise be read as field codes.
    return DesktopEntryString(quoted.join(u' ').replace(u'%', QStringLiteral("%%")));
}
