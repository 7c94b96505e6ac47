#include "app/TextHelpers.h"

#include <QClipboard>
#include <QGuiApplication>

bool ReplaceFirstNoCase(QString& text, const QString& token, const QString& replacement)
{
    // Case folding keeps the length, so the index found is valid in the original text
    // (an upper-case copy can grow, as "ß" does).
    const qsizetype at = token.isEmpty() ? -1 : text.indexOf(token, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    text.replace(at, token.size(), replacement);
    return true;
}

QString ReplaceSpacesWithUnderscores(const QString& text)
{
    QString result = text;
    result.replace(u' ', u'_');
    return result;
}

bool ExpandEnvironmentVars(const QString& text, QString& expanded)
{
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'%', i);
        if (open < 0)
            break;
        result += QStringView(text).mid(i, open - i);
        const qsizetype close = text.indexOf(u'%', open + 1);
        if (close < 0) {
            i = open;
            break;
        }
        const QString name = text.mid(open + 1, close - open - 1);
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            result += qEnvironmentVariable(name.toLocal8Bit().constData());
            i = close + 1;
        } else {
            // Not a variable: keep the first "%" and look again from the second one.
            result += u'%';
            result += name;
            i = close;
        }
    }
    result += QStringView(text).mid(i);
    expanded = result;
    return true;
}

QByteArray WideToAnsi(const QString& text)
{
    return text.toUtf8();
}

bool CopyTextToClipboard(const QString& text)
{
    if (text.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}
