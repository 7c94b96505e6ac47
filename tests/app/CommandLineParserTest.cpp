#include "app/cmdline/AppSwitches.h"
#include "app/cmdline/CCmdLineOptions.h"
#include "app/cmdline/CCommandLine.h"
#include "app/cmdline/CZelAppCmdLineOptions.h"

#include <gtest/gtest.h>

namespace {

QStringList tokensOf(const QString& commandLine)
{
    CCommandLine tokens;
    tokens.TokenizeCommandLine(commandLine);
    EXPECT_EQ(tokens.tokens().size(), tokens.count() + 1);
    EXPECT_EQ(tokens.tokens().last(), QStringLiteral("|"));
    return tokens.tokens().mid(0, tokens.count());
}

struct TokenCase
{
    const char* name;
    const char* commandLine;
    QStringList tokens;
};

TEST(CCommandLineTest, SplitsAtBlanksEqualsAndLineBreaksWithQuotesGrouping)
{
    const TokenCase cases[] = {
        { "equals and blank give the same words", "-file=/shots/a.png -file /shots/a.png",
            { "-file", "/shots/a.png", "-file", "/shots/a.png" } },
        { "runs of delimiters make no empty words", "  a ==\r\n b  ", { "a", "b" } },
        { "double-quoted path keeps its blank", "-file \"/home/u/my shots/a.png\"",
            { "-file", "/home/u/my shots/a.png" } },
        { "two blanks inside quotes stay", "\"a  b\"", { "a  b" } },
        { "equals after the first quoted word becomes a blank", "\"a=b\"", { "a b" } },
        { "later equals inside quotes stays", "\"a b=c\"", { "a b=c" } },
        { "single quotes group too", "'x y' z", { "x y", "z" } },
        { "text after the closing quote is dropped", "\"abc\"def next", { "abc", "next" } },
        { "an empty pair of quotes is an empty word", "-stampfmt \"\"", { "-stampfmt", "" } },
        { "an unclosed quote runs to the end", "-file \"/a b c", { "-file", "/a b c" } },
        { "a lone quoted word at the end", "'abc", { "abc" } },
        { "nothing", "", {} },
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tokensOf(QString::fromUtf8(c.commandLine)), c.tokens);
    }
}

// A small table of our own, to show the prefix rule, the kinds and the message cut.
class TestOptions : public CCmdLineOptions
{
public:
    TestOptions()
    {
        AddOption(QStringLiteral("alpha"), kArgument, QStringLiteral("a"), QString());
        AddOption(QStringLiteral("alps"), 0, QStringLiteral("b"), QString());
        AddOption(QStringLiteral("gamma"), 0, QStringLiteral("c"), QStringLiteral("g"));
        AddOption(QStringLiteral("define"), kArgument | kPair | kRepeatable, QStringLiteral("d"), QString());
        AddOption(QStringLiteral("exec"), kArgument | kRepeatable | kFreeArgument, QStringLiteral("e"), QString());
        AddOption(QStringLiteral("keep"), kArgument | kRepeatable | kSkipRepeat, QStringLiteral("k"), QString());
    }
    using Kind = CCmdLineOptionDesc;
    static constexpr int kArgument = Kind::kArgument;
    static constexpr int kPair = Kind::kPair;
    static constexpr int kRepeatable = Kind::kRepeatable;
    static constexpr int kFreeArgument = Kind::kFreeArgument;
    static constexpr int kSkipRepeat = Kind::kSkipRepeat;
};

// The error line of a parse, or "" when it parsed.
QString parseError(CCmdLineOptions& options, const QString& commandLine, QString* leftover = nullptr)
{
    CCommandLine tokens;
    tokens.TokenizeCommandLine(commandLine);
    QString rest;
    try {
        options.Parse(rest, tokens);
    } catch (const CCmdLineException& error) {
        return error.text().section(u'\n', 0, 0);
    }
    if (leftover)
        *leftover = rest;
    return {};
}

TEST(CCmdLineOptionsTest, AcceptsShorteningsThatNoLaterEntryShares)
{
    // Entries GAMMA, G, ALPHA, ALPS: "ALP" is shared by ALPHA and ALPS.
    struct Case
    {
        const char* typed;
        const char* given; // "" when refused
    } const cases[] = {
        { "-gam", "GAMMA" },
        { "-ga", "GAMMA" },
        { "-g", "GAMMA" },
        { "-alph x", "ALPHA" },
        { "-alps", "ALPS" },
        { "-alp", "" },
        { "--gamma", "GAMMA" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestOptions options;
        const QString error = parseError(options, QString::fromLatin1(c.typed));
        if (*c.given) {
            EXPECT_EQ(error, QString());
            EXPECT_TRUE(options.IsGiven(QString::fromLatin1(c.given)));
        } else {
            EXPECT_EQ(error, QStringLiteral("ALP is not a valid switch\r"));
        }
    }
}

TEST(CCmdLineOptionsTest, ReportsEachKindOfSyntaxError)
{
    struct Case
    {
        const char* name;
        const char* commandLine;
        const char* error;
    } const cases[] = {
        { "unknown", "-zeta", "ZETA is not a valid switch\r" },
        { "repeat of a single switch, as typed", "-alps -ALPS", "ALPS can only be specified once\r" },
        { "argument missing at the end", "-alpha", "ALPHA requires an argument\r" },
        { "argument that is a switch", "-alpha -alps", "ALPHA requires an argument\r" },
        { "argument that is the sentinel text", "-alpha |", "ALPHA requires an argument\r" },
        { "pair short of its value", "-define a", "DEFINE requires 2 arguments\r" },
        { "free argument missing", "-exec", "EXEC requires an argument\r" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestOptions options;
        EXPECT_EQ(parseError(options, QString::fromLatin1(c.commandLine)), QString::fromLatin1(c.error));
    }
}

TEST(CCmdLineOptionsTest, KeepsValuesByKind)
{
    TestOptions options;
    QString leftover;
    ASSERT_EQ(
        parseError(options, QStringLiteral("-define a b -define c d -exec -x -exec y -keep 1 -keep 2 word"), &leftover),
        QString());
    const CCmdLineOptions::Value* define = options.FindValue(QStringLiteral("define"));
    ASSERT_NE(define, nullptr);
    EXPECT_EQ(define->pairs, (std::map<QString, QString> { { "a", "b" }, { "c", "d" } }));
    EXPECT_EQ(options.FindValue(QStringLiteral("exec"))->list, (QStringList { "-x", "y" }));
    // The repeat of "keep" is skipped, so its argument is a plain word.
    EXPECT_EQ(options.GetValue(QStringLiteral("keep")), QStringLiteral("1"));
    EXPECT_EQ(leftover, QStringLiteral("2 word "));
}

TEST(CCmdLineOptionsTest, CutsALongTypedNameToFitTheMessage)
{
    TestOptions options;
    const QString name(200, u'X');
    const QString error = parseError(options, u'-' + name);
    EXPECT_LE(error.size() + 1, CCmdLineOptions::kMessageCapacity - 1); // the line ends in CR LF
    EXPECT_TRUE(error.startsWith(QStringLiteral("XXXX")));
    EXPECT_TRUE(error.endsWith(QStringLiteral("... is not a valid switch\r")));
}

TEST(CZelAppCmdLineOptionsTest, ListsTheSwitchesLongestFirstInTheUsage)
{
    const CZelAppCmdLineOptions options;
    const QString usage = options.FormatUsage(QStringLiteral("message"));
    const QStringList lines = usage.split(u'\n');
    const QStringList order = QStringLiteral(
        "UNREGSERVER CLIPBOARD INITDELAY NOTASKBAR MINIMIZED REGSERVER STAMPFMT ASKFNAME NOSPLASH PREVIEW SHOWMSG "
        "PROFILE HISTORY OPTIONS JUSTNOW SHADOW GSCALE HEIGHT RESIZE CURSOR CONFIG WINDOW SCREEN RATIO WIDTH IMAGE "
        "PRINT EMAIL QUIET PANEL OPEN FILE HELP INFO RECT EXIT DIR")
                                  .split(u' ');
    ASSERT_EQ(lines.size(), order.size() + 2); // the message, the lines, and the empty rest after the last
    EXPECT_EQ(lines.first(), QStringLiteral("message"));
    for (int i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i].toStdString());
        EXPECT_TRUE(
            lines[i + 1].startsWith(u'-' + order[i] + QStringLiteral("\t(-") + order[i] + QStringLiteral(")\t")));
    }
    EXPECT_EQ(lines[1], QStringLiteral("-UNREGSERVER\t(-UNREGSERVER)\tUnregserver"));
    EXPECT_EQ(lines[5], QStringLiteral("-MINIMIZED\t(-MINIMIZED)\tRun Minimized"));
    EXPECT_EQ(lines[23], QStringLiteral("-SCREEN\t(-SCREEN)\tfullscreen"));
    EXPECT_EQ(lines[31], QStringLiteral("-OPEN\t(-OPEN)\tOpen"));
}

TEST(AppSwitchesTest, ReadsTheProgramsSwitches)
{
    struct Case
    {
        const char* name;
        const char* commandLine;
        const char* switchName;
        const char* value;
    } const cases[] = {
        { "full name with one dash", "-screen", "screen", "" },
        { "two dashes and any case", "--SCREEN", "screen", "" },
        { "value after equals", "-file=/shots/a.png", "file", "/shots/a.png" },
        { "value after a blank", "-file /shots/a.png", "file", "/shots/a.png" },
        { "a value may be an absolute path", "-dir /home/u/shots", "dir", "/home/u/shots" },
        { "the last value wins", "-quiet yes -quiet no", "quiet", "no" },
        { "quoted value with blanks", "-dir \"/home/u/my shots\"", "dir", "/home/u/my shots" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSwitches switches;
        ASSERT_TRUE(switches.Parse(QString::fromLatin1(c.commandLine)).ok);
        EXPECT_TRUE(switches.HasOption(QString::fromLatin1(c.switchName)));
        EXPECT_EQ(switches.GetOption(QString::fromLatin1(c.switchName)), QString::fromLatin1(c.value));
    }
}

TEST(AppSwitchesTest, RefusesShortenedAndUnknownSwitchesWithTheSwitchList)
{
    AppSwitches switches;
    const AppSwitches::ParseResult result = switches.Parse(QStringLiteral("-screen -scr"));
    ASSERT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith(
        QStringLiteral("SCR is not a valid switch\r\n\n-UNREGSERVER\t(-UNREGSERVER)\tUnregserver\n-CLIPBOARD\t")));
    EXPECT_EQ(result.error.size(), AppSwitches::kErrorCapacity - 1);
    // What was read before the error stays given; the caller decides.
    EXPECT_TRUE(switches.HasOption(QStringLiteral("screen")));

    EXPECT_EQ(switches.Parse(QStringLiteral("-file")).error.section(u'\n', 0, 0),
        QStringLiteral("FILE requires an argument\r"));
    // "/" starts no switch here: the word is a plain word and is ignored.
    const AppSwitches::ParseResult slash = switches.Parse(QStringLiteral("/screen"));
    EXPECT_TRUE(slash.ok);
    EXPECT_FALSE(switches.HasOption(QStringLiteral("screen")));
}

TEST(AppSwitchesTest, ASecondParseForgetsTheFirstAndRemovedSwitchesAreGone)
{
    AppSwitches switches;
    EXPECT_FALSE(switches.HasOption(QStringLiteral("screen")));
    EXPECT_FALSE(switches.RemoveOption(QStringLiteral("screen"))); // nothing parsed yet
    ASSERT_TRUE(switches.Parse(QStringLiteral("-screen -gscale YES")).ok);
    EXPECT_TRUE(switches.GetBool(QStringLiteral("gscale")));
    EXPECT_TRUE(switches.RemoveOption(QStringLiteral("SCREEN")));
    EXPECT_FALSE(switches.HasOption(QStringLiteral("screen")));
    ASSERT_TRUE(switches.Parse(QStringLiteral("-rect")).ok);
    EXPECT_FALSE(switches.HasOption(QStringLiteral("gscale")));
    EXPECT_TRUE(switches.HasOption(QStringLiteral("rect")));
}

TEST(AppSwitchesTest, ReadsBooleansAsThePartSays)
{
    const struct
    {
        const char* text;
        bool value;
    } cases[] = { { "YES", true }, { "yes", true }, { "True", true }, { "1", true }, { "no", false }, { "2", false },
        { "", false }, { "on", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AppSwitches::IsTrueText(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(AppSwitchesTest, JoinsArgumentsSoTheySplitBackTheSame)
{
    const QStringList arguments = { QStringLiteral("-dir"), QStringLiteral("/home/u/my shots"),
        QStringLiteral("-file=a b.png"), QStringLiteral("-stampfmt"), QString(), QStringLiteral("-open"),
        QStringLiteral("say \"hi\""), QStringLiteral("-screen") };
    EXPECT_EQ(tokensOf(AppSwitches::JoinArguments(arguments)),
        (QStringList {
            "-dir", "/home/u/my shots", "-file", "a b.png", "-stampfmt", "", "-open", "say \"hi\"", "-screen" }));
}

} // namespace
