#include "app/cmdline/CommandLineText.h"

namespace {

constexpr QChar kEndOfWord = QChar(0);

} // namespace

QString JoinCommandLineWords(const QStringList& words)
{
    QString text;
    for (const QString& word : words)
        text += word + kEndOfWord;
    return text;
}

QStringList SplitCommandLineWords(const QString& text)
{
    QStringList words = text.split(kEndOfWord);
    // The last word's end leaves an empty piece behind it.
    if (words.last().isEmpty())
        words.removeLast();
    return words;
}

bool FitsCommandLineText(const QStringList& words)
{
    qsizetype length = 0;
    for (const QString& word : words)
        length += word.size() + 1;
    return length <= kMaxCommandLineText;
}
