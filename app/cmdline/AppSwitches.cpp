#include "app/cmdline/AppSwitches.h"

#include "app/cmdline/CCommandLine.h"

#include <algorithm>

AppSwitches::ParseResult AppSwitches::Parse(const QString& commandLine)
{
    CCommandLine tokens;
    tokens.TokenizeCommandLine(commandLine);
    if (!m_options)
        m_options = std::make_unique<CZelAppCmdLineOptions>();
    ParseResult result;
    try {
        QString leftover;
        m_options->Parse(leftover, tokens);
    } catch (const CCmdLineException& error) {
        result.ok = false;
        error.GetErrorMessage(result.error, kErrorCapacity);
    }
    return result;
}

void AppSwitches::Clear()
{
    if (m_options)
        m_options->Reset();
}

bool AppSwitches::HasOption(const QString& name) const
{
    return m_options && !name.isNull() && m_options->IsGiven(name);
}

bool AppSwitches::RemoveOption(const QString& name)
{
    if (!m_options || name.isNull())
        return false;
    m_options->RemoveValue(name);
    return true;
}

QString AppSwitches::GetOption(const QString& name) const
{
    return m_options ? m_options->GetValue(name) : QString();
}

bool AppSwitches::GetBool(const QString& name) const
{
    return IsTrueText(GetOption(name));
}

bool AppSwitches::IsTrueText(const QString& value)
{
    return value.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0
        || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || value == QLatin1String("1");
}

namespace {

bool isPlainWord(const QString& word)
{
    return !word.isEmpty() && !word.startsWith(u'"') && !word.startsWith(u'\'')
        && std::none_of(
            word.begin(), word.end(), [](QChar c) { return c == u' ' || c == u'=' || c == u'\r' || c == u'\n'; });
}

QString quoted(const QString& word)
{
    if (isPlainWord(word))
        return word;
    const QChar quote = word.contains(u'"') ? u'\'' : u'"';
    return quote + word + quote;
}

} // namespace

QString AppSwitches::JoinArguments(const QStringList& arguments)
{
    QStringList words;
    for (const QString& argument : arguments) {
        // "-name=value": the value alone is quoted, so the switch stays a switch.
        const qsizetype equals = argument.indexOf(u'=');
        if (argument.startsWith(u'-') && equals > 0)
            words.append(argument.left(equals + 1) + quoted(argument.mid(equals + 1)));
        else
            words.append(quoted(argument));
    }
    return words.join(u' ');
}
