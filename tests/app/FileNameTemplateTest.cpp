#include "app/FileNameTemplate.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

const QDateTime kShotTime(QDate(2021, 4, 5), QTime(15, 7, 9)); // a Monday

FileNameTemplateSources fixedSources(
    std::optional<QString> user, std::optional<QString> computer, QDateTime now = kShotTime)
{
    return { [now] { return now; }, [user] { return user; }, [computer] { return computer; } };
}

QString expand(const QString& text, const FileNameTemplateSources& sources)
{
    QString result = text;
    EXPECT_TRUE(ExpandFileNameTemplate(result, sources));
    return result;
}

struct Case
{
    const char* name;
    QString text;
    QString expected;
};

} // namespace

TEST(FileNameTemplateTest, ExpandsTimeCodesAsTheRuntimeDoes)
{
    const Case cases[] = {
        { "default template", "ScreenShot %m-%d-%y at %I.%M.%S %p.png", "ScreenShot 04-05-21 at 03.07.09 PM.png" },
        { "option default", "Screen Shot %m-%d-%y at %I.%M %p", "Screen Shot 04-05-21 at 03.07 PM" },
        { "names", "%a %A %b %B %h", "Mon Monday Apr April Apr" },
        { "numbers", "%Y %y %C %j %w %u %H %e", "2021 21 20 095 1 1 15  5" },
        { "weeks", "%U %W %V %G %g", "14 14 14 2021 21" },
        { "date and time", "%c", "04-05-21 15-07-09" },
        { "date", "%x %D %F", "04-05-21 04-05-21 2021-04-05" },
        { "time", "%X %T %R %r", "15-07-09 15-07-09 15-07 03-07-09 PM" },
        { "alternate numbers", "%#d.%#m.%#y %#H.%#M.%#S %#j %#I %#U %#Y", "5.4.21 15.7.9 95 3 14 2021" },
        { "alternate names ignore the flag", "%#a %#B %#p", "Mon April PM" },
        { "alternate date and time", "%#c", "Monday, April 5, 2021 15-07-09" },
        { "alternate date", "%#x", "Monday, April 5, 2021" },
        { "percent", "100%% sure", "100- sure" },
        { "unknown codes stay as text", "%Q%k %#Q", "-Q-k -#Q" },
        { "lone percent at the end", "50%", "50-" },
        { "alternate flag at the end", "x%#", "x-#" },
        { "separators become hyphens", "a/b\\c:d", "a-b-c-d" },
        { "tab and newline codes", "%t%n", "\t\n" },
    };
    const FileNameTemplateSources sources = fixedSources(QStringLiteral("alice"), QStringLiteral("box"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expand(c.text, sources), c.expected);
    }
}

TEST(FileNameTemplateTest, AlternateFlagLeavesOneZero)
{
    const FileNameTemplateSources sources
        = fixedSources(QStringLiteral("alice"), QStringLiteral("box"), QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)));
    // 2000-01-01 was a Saturday: no Sunday or Monday yet, so both weeks are 0.
    EXPECT_EQ(expand(QStringLiteral("%#y %#M %#S %#H %#U %#W %I %#I"), sources), QStringLiteral("0 0 0 0 0 0 12 12"));
}

TEST(FileNameTemplateTest, WeekNumbersStartOnTheirOwnDay)
{
    // 2021-01-03 is the first Sunday of the year, and before its first Monday.
    const FileNameTemplateSources sources
        = fixedSources(QString(), QString(), QDateTime(QDate(2021, 1, 3), QTime(9, 0, 0)));
    EXPECT_EQ(expand(QStringLiteral("%U %W %w %V %G %a %p"), sources), QStringLiteral("01 00 0 53 2020 Sun AM"));
}

TEST(FileNameTemplateTest, TimeZoneOffset)
{
    const QDateTime time(QDate(2021, 4, 5), QTime(15, 7, 9), QTimeZone(-(5 * 3600 + 30 * 60)));
    const FileNameTemplateSources sources = fixedSources(QString(), QString(), time);
    EXPECT_EQ(expand(QStringLiteral("%z"), sources), QStringLiteral("-0530"));
}

TEST(FileNameTemplateTest, ReplacesTheFirstUserAndComputerCodes)
{
    const Case cases[] = {
        { "upper case", "%USER on %COMP", "alice on box" },
        { "any case", "%user on %Comp", "alice on box" },
        { "second user code is a week number", "%USER-%USER", "alice-14SER" },
        { "second computer code is a century", "%COMP %COMP", "box 20OMP" },
        { "lower case second code is another code", "%user %user", "alice 1ser" },
        { "codes between time codes", "%d %USER %H", "05 alice 15" },
    };
    const FileNameTemplateSources sources = fixedSources(QStringLiteral("alice"), QStringLiteral("box"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expand(c.text, sources), c.expected);
    }
}

TEST(FileNameTemplateTest, NamesThatCannotBeHadBecomeTimeCodes)
{
    EXPECT_EQ(
        expand(QStringLiteral("%USER %COMP"), fixedSources(std::nullopt, std::nullopt)), QStringLiteral("14SER 20OMP"));
    EXPECT_EQ(expand(QStringLiteral("%USER"), fixedSources(QString(1025, u'u'), QStringLiteral("box"))),
        QStringLiteral("14SER"));
}

TEST(FileNameTemplateTest, NamesAreFormattedAndCleanedToo)
{
    // A "%" in a name is read as a code; separators in names become hyphens.
    EXPECT_EQ(expand(QStringLiteral("%USER"), fixedSources(QStringLiteral("a%mb"), QString())), QStringLiteral("a04b"));
    EXPECT_EQ(expand(QStringLiteral("%COMP"), fixedSources(QString(), QStringLiteral("x/y:z\\w"))),
        QStringLiteral("x-y-z-w"));
    EXPECT_EQ(
        expand(QStringLiteral("%USER"), fixedSources(QStringLiteral("50% off"), QString())), QStringLiteral("50- off"));
}

TEST(FileNameTemplateTest, ResultOver127CharactersIsEmpty)
{
    const FileNameTemplateSources sources = fixedSources(QStringLiteral("alice"), QStringLiteral("box"));
    EXPECT_EQ(expand(QString(127, u'a'), sources), QString(127, u'a'));
    EXPECT_EQ(expand(QString(128, u'a'), sources), QString());
    // The limit applies to the formatted text: 21 times "Monday" is 126, then 2 more.
    EXPECT_EQ(expand(QStringLiteral("%A").repeated(21), sources).size(), 126);
    EXPECT_EQ(expand(QStringLiteral("%A").repeated(21) + QStringLiteral("%y"), sources), QString());
    // The user name counts after it has been put in.
    EXPECT_EQ(expand(QStringLiteral("%USER"), fixedSources(QString(128, u'u'), QString())), QString());
}

TEST(FileNameTemplateTest, SystemSourcesGiveText)
{
    const FileNameTemplateSources sources = FileNameTemplateSources::system();
    const std::optional<QString> user = sources.userName();
    ASSERT_TRUE(user.has_value());
    EXPECT_FALSE(user->isEmpty());
    QString text = QStringLiteral("%USER %Y");
    ASSERT_TRUE(ExpandFileNameTemplate(text));
    EXPECT_TRUE(text.startsWith(*user)) << text.toStdString();
    EXPECT_FALSE(text.contains(u'%'));
}
