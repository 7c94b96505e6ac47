#pragma once

#include <QString>
#include <QStringList>

// A command line split into words: blanks, "=" and line breaks separate words, and a
// word that starts with a single or double quote goes on to the matching quote, which
// is removed. The words are followed by the sentinel "|", which is not counted. Any thread.
class CCommandLine
{
public:
    static constexpr QChar kSentinel = u'|';

    void TokenizeCommandLine(const QString& commandLine);

    [[nodiscard]] const QStringList& tokens() const { return m_tokens; }
    [[nodiscard]] int count() const { return m_count; }

private:
    QStringList m_tokens;
    int m_count = 0;
};
