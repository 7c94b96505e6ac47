#include "app/cmdline/CCommandLine.h"

void CCommandLine::TokenizeCommandLine(const QStringList& arguments)
{
    m_tokens.clear();
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        if (argument.startsWith(u'-') && equals > 0) {
            m_tokens.append(argument.left(equals));
            m_tokens.append(argument.mid(equals + 1));
        } else {
            m_tokens.append(argument);
        }
    }
    m_count = int(m_tokens.size());
    m_tokens.append(QString(kSentinel));
}
