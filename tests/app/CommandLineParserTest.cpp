#include "app/cmdline/AppSwitches.h"
#include "app/cmdline/CCmdLineOptions.h"
#include "app/cmdline/CCommandLine.h"
#include "app/cmdline/CZelAppCmdLineOptions.h"
#include "app/cmdline/CommandLineText.h"
#include "platform/AtomTable.h"
#include "tests/app/AppFakes.h"

#include <gtest/gtest.h>

namespace {

QStringList tokensOf(const QStringList& arguments)
{
    CCommandLine tokens;
    tokens.TokenizeCommandLine(arguments);
    EXPECT_EQ(tokens.tokens().size(), tokens.count() + 1);
    EXPECT_EQ(tokens.tokens().last(), QStringLiteral("|"));
    return tokens.tokens().mid(0, tokens.count());
}

using appfakes::words;

TEST(CCommandLineTest, TakesEachArgumentWholeAndSplitsOnlyASwitchAtItsFirstEquals)
{
    const struct
    {
        const char* name;
        QStringList arguments;
        QStringList tokens;
    } cases[] = {
        { "equals and a separate word give the same words", { "-file=/shots/a.png", "-file", "/shots/a.png" },
            { "-file", "/shots/a.png", "-file", "/shots/a.png" } },
        { "only the first equals splits", { "--dir=/home/u/a=b" }, { "--dir", "/home/u/a=b" } },
        { "an empty value after equals", { "-stampfmt=" }, { "-stampfmt", "" } },
        { "a plain word keeps its equals", { "a=b" }, { "a=b" } },
        { "blanks and quotes stay inside their word", { "-stampfmt", "it's \"x\" -screen \"y" },
            { "-stampfmt", "it's \"x\" -screen \"y" } },
        { "blank and empty words are words", { " ", "", "  lead" }, { " ", "", "  lead" } },
        { "line breaks stay", { "a\r\nb" }, { "a\r\nb" } },
        { "nothing", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tokensOf(c.arguments), c.tokens);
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
QString parseError(CCmdLineOptions& options, const QStringList& arguments, QString* leftover = nullptr)
{
    CCommandLine tokens;
    tokens.TokenizeCommandLine(arguments);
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
        const QString error = parseError(options, words(c.typed));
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
        EXPECT_EQ(parseError(options, words(c.commandLine)), QString::fromLatin1(c.error));
    }
}

TEST(CCmdLineOptionsTest, KeepsValuesByKind)
{
    TestOptions options;
    QString leftover;
    ASSERT_EQ(parseError(options, words("-define a b -define c d -exec -x -exec y -keep 1 -keep 2 word"), &leftover),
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
    const QString error = parseError(options, { u'-' + name });
    EXPECT_LE(error.size() + 1, CCmdLineOptions::kMessageCapacity - 1); // the line ends in CR LF
    EXPECT_TRUE(error.startsWith(QStringLiteral("XXXX")));
    EXPECT_TRUE(error.endsWith(QStringLiteral("... is not a valid switch\r")));
}

TEST(CCmdLineOptionsTest, TheUsageListHasOneLinePerSwitchWithKeyAndText)
{
    const TestOptions options;
    const QStringList lines = options.FormatUsage(QStringLiteral("message")).split(u'\n');
    EXPECT_EQ(lines.first(), QStringLiteral("message"));
    EXPECT_TRUE(lines.contains(QStringLiteral("-ALPHA\t\ta")));
    EXPECT_TRUE(lines.contains(QStringLiteral("-GAMMA\t(-G)\tc")));
}

TEST(CZelAppCmdLineOptionsTest, ListsEachSwitchOnceWholeInTheOrderOfTheTable)
{
    const QString usage = CZelAppCmdLineOptions().FormatUsage(QStringLiteral("message"));
    QStringList lines = usage.split(u'\n');
    ASSERT_EQ(lines.takeFirst(), QStringLiteral("message"));
    ASSERT_EQ(lines.takeLast(), QString()); // the last line ends too
    const QStringList order = QStringLiteral(
        "exit justnow nosplash minimized screen rect window options panel history info help config quiet profile "
        "notaskbar initdelay showmsg preview cursor clipboard email print askfname file dir image resize width height "
        "ratio gscale shadow stampfmt open")
                                  .split(u' ');
    ASSERT_EQ(lines.size(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i].toStdString());
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("  -") + order[i]));
        EXPECT_EQ(usage.count(QStringLiteral("-") + order[i] + u' ') + usage.count(u'-' + order[i] + u'\n'), 1);
    }
    EXPECT_FALSE(usage.contains(QStringLiteral("regserver"), Qt::CaseInsensitive));
    // What a value is, and a usage text only where it says more than the name.
    EXPECT_EQ(lines[3].simplified(), QStringLiteral("-minimized Run Minimized"));
    EXPECT_EQ(lines[4].simplified(), QStringLiteral("-screen fullscreen"));
    EXPECT_EQ(lines[13], QStringLiteral("  -quiet yes|no"));
    EXPECT_EQ(lines[25], QStringLiteral("  -dir FOLDER"));
    EXPECT_EQ(lines[34], QStringLiteral("  -open PROGRAM"));
    // The usage texts stand in one column.
    EXPECT_EQ(lines[3].indexOf(QStringLiteral("Run")), lines[4].indexOf(QStringLiteral("fullscreen")));
}

TEST(AppSwitchesTest, ReadsTheProgramsSwitches)
{
    struct Case
    {
        const char* name;
        QStringList arguments;
        const char* switchName;
        const char* value;
    } const cases[] = {
        { "full name with one dash", { "-screen" }, "screen", "" },
        { "two dashes and any case", { "--SCREEN" }, "screen", "" },
        { "value after equals", { "-file=/shots/a.png" }, "file", "/shots/a.png" },
        { "value as the next word", { "-file", "/shots/a.png" }, "file", "/shots/a.png" },
        { "a value may be an absolute path", { "-dir", "/home/u/shots" }, "dir", "/home/u/shots" },
        { "the last value wins", { "-quiet", "yes", "-quiet", "no" }, "quiet", "no" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSwitches switches;
        ASSERT_TRUE(switches.Parse(c.arguments).ok);
        EXPECT_TRUE(switches.HasOption(QString::fromLatin1(c.switchName)));
        EXPECT_EQ(switches.GetOption(QString::fromLatin1(c.switchName)), QString::fromLatin1(c.value));
    }
}

// Values that once changed or turned into switches on their way through a command line.
const QStringList kValuesKeptWhole = { QStringLiteral("/home/u/a=b"), QStringLiteral("it's \"x\" -screen \"y"),
    QStringLiteral("/home/u/q'\"x -exit"), QStringLiteral("  -screen -nosplash"), QStringLiteral(" "),
    QStringLiteral("\u00e9t\u00e9 \U0001F4F7 %d"), QString(), QStringLiteral("a\nb") };

TEST(AppSwitchesTest, KeepsEveryValueByteForByte)
{
    for (const QString& value : kValuesKeptWhole) {
        SCOPED_TRACE(value.toStdString());
        for (const QStringList& arguments :
            { QStringList { QStringLiteral("-stampfmt"), value, QStringLiteral("-screen") },
                QStringList { QStringLiteral("-stampfmt=") + value, QStringLiteral("-screen") } }) {
            AppSwitches switches;
            ASSERT_TRUE(switches.Parse(arguments).ok);
            EXPECT_EQ(switches.GetOption(QStringLiteral("stampfmt")), value);
            EXPECT_TRUE(switches.HasOption(QStringLiteral("screen")));
            EXPECT_FALSE(switches.HasOption(QStringLiteral("exit")));
            EXPECT_FALSE(switches.HasOption(QStringLiteral("nosplash")));
        }
    }
}

TEST(AppSwitchesTest, RefusesShortenedAndUnknownSwitchesWithTheWholeSwitchList)
{
    AppSwitches switches;
    const AppSwitches::ParseResult result = switches.Parse(words("-screen -scr"));
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error, CZelAppCmdLineOptions().FormatUsage(QStringLiteral("SCR is not a valid switch\r\n")));
    // What was read before the error stays given; the caller decides.
    EXPECT_TRUE(switches.HasOption(QStringLiteral("screen")));

    EXPECT_EQ(switches.Parse(words("-file")).error.section(u'\n', 0, 0), QStringLiteral("FILE requires an argument\r"));
    // A word of blanks beside an unknown switch hides nothing.
    EXPECT_EQ(switches.Parse({ QStringLiteral(" "), QStringLiteral("-zqqwwq") }).error.section(u'\n', 0, 0),
        QStringLiteral("ZQQWWQ is not a valid switch\r"));
    // The installer switches of another system are not known here.
    EXPECT_FALSE(switches.Parse(words("-RegServer")).ok);
    // "/" starts no switch here: the word is a plain word and is ignored.
    const AppSwitches::ParseResult slash = switches.Parse(words("/screen"));
    EXPECT_TRUE(slash.ok);
    EXPECT_FALSE(switches.HasOption(QStringLiteral("screen")));
}

TEST(AppSwitchesTest, TellsQuietAndAskingForTheSwitchListFromTheWords)
{
    const struct
    {
        const char* commandLine;
        bool quiet;
        bool switchList;
    } cases[] = {
        { "-quiet yes -bogus", true, false },
        { "-bogus --QUIET=True", true, false },
        { "-quiet 1 -quiet no", false, false },
        { "-quiet", false, false },
        { "-stampfmt -quiet yes", true, false },
        { "--help", false, true },
        { "--HELP", false, true },
        { "-screen --help", false, true },
        // One dash opens the help page.
        { "-help", false, false },
        { "-HELP -nosplash", false, false },
        { "-stampfmt=--help", false, false },
        { "-screen", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(AppSwitches::AsksQuiet(words(c.commandLine)), c.quiet);
        EXPECT_EQ(AppSwitches::AsksForSwitchList(words(c.commandLine)), c.switchList);
    }
    EXPECT_TRUE(AppSwitches::Usage().contains(QStringLiteral("\n  -stampfmt TEXT\n")));
}

TEST(AppSwitchesTest, ASecondParseForgetsTheFirstAndRemovedSwitchesAreGone)
{
    AppSwitches switches;
    EXPECT_FALSE(switches.HasOption(QStringLiteral("screen")));
    EXPECT_FALSE(switches.RemoveOption(QStringLiteral("screen"))); // nothing parsed yet
    ASSERT_TRUE(switches.Parse(words("-screen -gscale YES")).ok);
    EXPECT_TRUE(switches.GetBool(QStringLiteral("gscale")));
    EXPECT_TRUE(switches.RemoveOption(QStringLiteral("SCREEN")));
    EXPECT_FALSE(switches.HasOption(QStringLiteral("screen")));
    ASSERT_TRUE(switches.Parse(words("-rect")).ok);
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

TEST(CommandLineTextTest, JoinedWordsSplitBackTheSame)
{
    const QStringList arguments = QStringList { QStringLiteral("-stampfmt") } + kValuesKeptWhole;
    const QString text = JoinCommandLineWords(arguments);
    EXPECT_EQ(SplitCommandLineWords(text), arguments);
    EXPECT_EQ(SplitCommandLineWords(JoinCommandLineWords({ QString() })), QStringList { QString() });
    EXPECT_TRUE(SplitCommandLineWords(QString()).isEmpty());
    // A last word without its end still counts.
    EXPECT_EQ(SplitCommandLineWords(QStringLiteral("-screen")), QStringList { QStringLiteral("-screen") });
}

TEST(CommandLineTextTest, AllowsWhatOneAtomHolds)
{
    // Each word takes its end mark as well.
    const qsizetype longest = kMaxCommandLineText - 2;
    EXPECT_TRUE(FitsCommandLineText({ QStringLiteral("-"), QString(longest - 1, u'x') }));
    EXPECT_FALSE(FitsCommandLineText({ QStringLiteral("-"), QString(longest, u'x') }));
    EXPECT_EQ(kMaxCommandLineText, platform::atoms::kMaxNameLength);
    const platform::Atom atom
        = platform::atoms::add(JoinCommandLineWords({ QStringLiteral("-"), QString(longest - 1, u'y') }));
    EXPECT_NE(atom, 0);
    platform::atoms::remove(atom);
}

} // namespace
