#include "app/CommandLineSplit.h"

#include "app/TextHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct SplitCase
{
    const char* name;
    QString command;
    QString program;
    QString arguments;
    bool hasOperator;
};

} // namespace

TEST(CommandLineSplitTest, SplitsProgramFromArguments)
{
    qputenv("SW_SPLIT_TOOL", "/opt/tools/run");
    const SplitCase cases[] = {
        { "quoted program with blanks", "\"/opt/My Tools/run\" --in x", "/opt/My Tools/run", "--in x", false },
        { "plain", "gzip -k file.png", "gzip", "-k file.png", false },
        { "slash option", "notepad.exe /p x.txt", "notepad.exe", "/p x.txt", false },
        { "absolute program path", "/usr/bin/gzip -k x", "/usr/bin/gzip", "-k x", false },
        { "program only", "xdg-open", "xdg-open", "", false },
        { "blanks trimmed", "  prog   a  ", "prog", "  a", false },
        { "quotes removed from program", "\"prog\"", "prog", "", false },
        { "operator splits and stays", "a&b", "a", "&b", true },
        { "pipe", "a|b c", "a", "|b c", true },
        { "redirection after blank", "a > out.txt", "a", "> out.txt", true },
        { "operator inside quotes", "a \"x&y\"", "a", "\"x&y\"", false },
        { "operator escaped with caret", "a ^& b", "a", "^& b", false },
        { "caret inside program", "a^&b c", "a^&b", "c", false },
        { "operator as first character", "&a b", "&a", "b", false },
        { "tab splits", "prog\targ", "prog", "arg", false },
        { "environment expanded", "%SW_SPLIT_TOOL% -x", "/opt/tools/run", "-x", false },
        { "unset variable stays", "%SW_NOT_SET_ANYWHERE% -x", "%SW_NOT_SET_ANYWHERE%", "-x", false },
        { "empty", "", "", "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString program = QStringLiteral("stale");
        QString arguments = QStringLiteral("stale");
        EXPECT_EQ(SplitCommandLine(c.command, program, arguments), c.hasOperator);
        EXPECT_EQ(program, c.program);
        EXPECT_EQ(arguments, c.arguments);
    }
    qunsetenv("SW_SPLIT_TOOL");
}

TEST(CommandLineSplitTest, SplitsArgumentsAtBlanksOutsideQuotes)
{
    struct Case
    {
        const char* name;
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        { "plain", "-k %OutPath", { "-k", "%OutPath" } },
        { "runs of blanks", "  a \t b  ", { "a", "b" } },
        { "quoted blank", "\"a b\" c", { "a b", "c" } },
        { "quotes inside a word", "--in=\"a b\"c", { "--in=a bc" } },
        { "empty quotes are an argument", "a \"\" b", { "a", "", "b" } },
        { "unclosed quote runs to the end", "a \"b c", { "a", "b c" } },
        { "shell characters are plain", "$(x) `y` ; & |", { "$(x)", "`y`", ";", "&", "|" } },
        { "nothing", "", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitArgumentList(c.text), c.expected);
    }
}

// Macros are substituted per argument after splitting, as the custom action does, so
// whatever the output file is called, the program and the argument count stay.
TEST(CommandLineSplitTest, FileNamesCannotChangeTheCommand)
{
    struct Command
    {
        QString text;
        QString program;
        QStringList arguments; // with the macro still in
    };
    const Command commands[] = {
        { "gzip -k %OutPath", "gzip", { "-k", "%OutPath" } },
        { "xdg-open %OutPath", "xdg-open", { "%OutPath" } },
        { "\"/opt/my tool\" --in=%OutPath \"%OutPath\" -v", "/opt/my tool", { "--in=%OutPath", "%OutPath", "-v" } },
    };
    const QString hostile[] = {
        "/tmp/a\" b.png",
        "/tmp/$(touch pwned).png",
        "/tmp/a;b.png",
        "/tmp/`id`.png",
        "/tmp/a b & c | d > e.png",
        "/tmp/\"\" \"\".png",
        "/tmp/$HOME.png",
        "/tmp/%OutPath.png",
        "/tmp/a\tb\nc.png",
        "/tmp/^&x.png",
    };
    for (const Command& command : commands) {
        QString program;
        QString arguments;
        EXPECT_FALSE(SplitCommandLine(command.text, program, arguments));
        EXPECT_EQ(program, command.program);
        const QStringList split = SplitArgumentList(arguments);
        ASSERT_EQ(split, command.arguments);
        for (const QString& path : hostile) {
            SCOPED_TRACE(command.text.toStdString() + " with " + path.toStdString());
            QStringList substituted = split;
            for (QString& argument : substituted)
                ReplaceFirstNoCase(argument, QStringLiteral("%OutPath"), path);
            ASSERT_EQ(substituted.size(), command.arguments.size());
            for (qsizetype i = 0; i < substituted.size(); ++i) {
                QString expected = command.arguments.at(i);
                expected.replace(QStringLiteral("%OutPath"), path);
                EXPECT_EQ(substituted.at(i), expected);
            }
        }
    }
}
