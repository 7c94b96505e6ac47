#pragma once

#include <QString>
#include <QStringList>

// A command line as words: each argument the process received is one word, whatever
// blanks, quotes or "=" it holds; only "-name=value" is split at its first "=" into the
// switch and its value. The words are followed by the sentinel "|", which is not
// counted. Any thread.
class CCommandLine
{
public:
    static constexpr QChar kSentinel = u'|';

    void TokenizeCommandLine(const QStringList& arguments);

    [[nodiscard]] const QStringList& tokens() const { return m_tokens; }
    [[nodiscard]] int count() const { return m_count; }

private:
    QStringList m_tokens;
    int m_count = 0;
};
