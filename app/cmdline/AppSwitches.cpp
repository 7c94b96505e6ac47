#include "app/cmdline/AppSwitches.h"

#include "app/cmdline/CCommandLine.h"

#include <QTextStream>

AppSwitches::ParseResult AppSwitches::Parse(const QStringList& words)
{
    CCommandLine tokens;
    tokens.TokenizeCommandLine(words);
    if (!m_options)
        m_options = std::make_unique<CZelAppCmdLineOptions>();
    ParseResult result;
    try {
        QString leftover;
        m_options->Parse(leftover, tokens);
    } catch (const CCmdLineException& error) {
        result.ok = false;
        result.error = error.text();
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

bool AppSwitches::AsksForSwitchList(const QStringList& words)
{
    return words.contains(QStringLiteral("--help"), Qt::CaseInsensitive);
}

bool AppSwitches::AsksQuiet(const QStringList& words)
{
    CCommandLine tokens;
    tokens.TokenizeCommandLine(words);
    bool quiet = false;
    for (int i = 0; i + 1 < tokens.count(); ++i) {
        if (CCmdLineOptions::TypedSwitch(tokens.tokens().at(i)) == QLatin1String("QUIET"))
            quiet = IsTrueText(tokens.tokens().at(i + 1));
    }
    return quiet;
}

QString AppSwitches::Usage()
{
    return CZelAppCmdLineOptions().FormatUsage(QStringLiteral("Usage: snapwright [-switch [value]]..."));
}

void AppSwitches::WriteError(const QString& error)
{
    // The carriage returns are the message box's line ends.
    QTextStream(stderr) << QString(error).remove(u'\r');
}
