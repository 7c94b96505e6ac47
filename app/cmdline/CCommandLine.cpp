#include "app/cmdline/CCommandLine.h"

namespace {

bool isDelimiter(QChar c)
{
    return c == u' ' || c == u'=' || c == u'\r' || c == u'\n';
}

} // namespace

void CCommandLine::TokenizeCommandLine(const QString& commandLine)
{
    m_tokens.clear();
    m_count = 0;
    const qsizetype length = commandLine.size();
    qsizetype position = 0;
    while (true) {
        while (position < length && isDelimiter(commandLine.at(position)))
            ++position;
        if (position >= length)
            break;
        qsizetype end = position;
        while (end < length && !isDelimiter(commandLine.at(end)))
            ++end;
        const QString token = commandLine.mid(position, end - position);
        // The delimiter that ended the word is used up, as the C library's tokenizer does.
        position = end < length ? end + 1 : end;

        QString value = token;
        const QChar quote = token.at(0);
        if (quote == u'"' || quote == u'\'') {
            const qsizetype closing = token.lastIndexOf(quote);
            if (closing > 0) {
                value = token.mid(1, closing - 1);
            } else if (end >= length) {
                value = token.mid(1);
            } else {
                // The quoted text goes on past the delimiter, which becomes one blank.
                qsizetype restStart = position;
                while (restStart < length && commandLine.at(restStart) == quote)
                    ++restStart;
                qsizetype restEnd = commandLine.indexOf(quote, restStart);
                if (restEnd < 0)
                    restEnd = length;
                value = token.mid(1) + u' ' + commandLine.mid(restStart, restEnd - restStart);
                position = restEnd < length ? restEnd + 1 : restEnd;
            }
        }
        m_tokens.append(value);
        ++m_count;
    }
    m_tokens.append(QString(kSentinel));
}
