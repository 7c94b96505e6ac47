#include "app/CommandLineSplit.h"

#include "app/TextHelpers.h"

namespace {

bool isOperator(QChar c)
{
    return c == u'&' || c == u'<' || c == u'>' || c == u'|';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

bool SplitCommandLine(const QString& command, QString& program, QString& arguments)
{
    QString text;
    ExpandEnvironmentVars(command, text);
    text = text.trimmed();

    // "/" does not split here as it would on Windows: it is the path separator of
    // the program itself.
    qsizetype split = -1;
    bool sawOperator = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes)
            continue;
        if (c == u'^') {
            ++i;
            continue;
        }
        if (i == 0)
            continue;
        const bool blank = isBlank(c);
        const bool op = isOperator(c);
        if ((blank || op) && split < 0)
            split = i;
        sawOperator = sawOperator || op;
        if (split >= 0 && sawOperator)
            break;
    }

    if (split < 0) {
        program = text;
        arguments.clear();
    } else {
        program = text.left(split);
        arguments = text.mid(isBlank(text.at(split)) ? split + 1 : split);
    }
    program.remove(u'"');
    return sawOperator;
}

QStringList SplitArgumentList(const QString& arguments)
{
    QStringList list;
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    for (const QChar c : arguments) {
        if (c == u'"') {
            inQuotes = !inQuotes;
            inArgument = true;
        } else if (!inQuotes && isBlank(c)) {
            if (inArgument)
                list.append(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        list.append(current);
    return list;
}
