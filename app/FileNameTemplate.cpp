#include "app/FileNameTemplate.h"

#include "app/TextHelpers.h"

#include <QSysInfo>

#include <array>
#include <limits>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr std::array<const char*, 7> kDayNames
    = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
constexpr std::array<const char*, 12> kMonthNames = { "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };
constexpr qsizetype kMaxNameLength = 1024;

std::optional<QString> systemUserName()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd entry = {};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return std::nullopt;
    return QString::fromLocal8Bit(found->pw_name);
}

std::optional<QString> systemComputerName()
{
    const QString name = QSysInfo::machineHostName();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

// A number with leading zeros to `width` digits, or none with the "#" flag.
QString number(int value, int width, bool alternate)
{
    return alternate ? QString::number(value) : QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Week of the year with weeks starting on `firstDay` (0 Sunday, 1 Monday); days
// before the first such day are in week 0.
int weekOfYear(const QDate& date, int firstDay)
{
    const int yearDay = date.dayOfYear() - 1;
    const int weekDay = date.dayOfWeek() % 7; // 0 Sunday
    return (yearDay + 7 - (weekDay - firstDay + 7) % 7) / 7;
}

QString timeZoneOffset(const QDateTime& time)
{
    const int offset = time.offsetFromUtc() / 60;
    const int magnitude = offset < 0 ? -offset : offset;
    return (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) + number(magnitude / 60, 2, false)
        + number(magnitude % 60, 2, false);
}

// One code of the runtime's strftime; nullopt for a code it does not know.
std::optional<QString> formatCode(QChar code, bool alternate, const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const int weekDay = date.dayOfWeek() % 7;
    const int hour12 = clock.hour() % 12 == 0 ? 12 : clock.hour() % 12;
    const QString dayName = QLatin1String(kDayNames[std::size_t(weekDay)]);
    const QString monthName = QLatin1String(kMonthNames[std::size_t(date.month() - 1)]);
    const auto recurse = [&](const char* format) {
        return FormatTemplateTime(QLatin1String(format), time, std::numeric_limits<qsizetype>::max());
    };
    switch (code.unicode()) {
    case u'a':
        return dayName.left(3);
    case u'A':
        return dayName;
    case u'b':
    case u'h':
        return monthName.left(3);
    case u'B':
        return monthName;
    case u'c':
        return recurse(alternate ? "%A, %B %#d, %Y %H:%M:%S" : "%m/%d/%y %H:%M:%S");
    case u'C':
        return number(date.year() / 100, 2, alternate);
    case u'd':
        return number(date.day(), 2, alternate);
    case u'D':
        return recurse("%m/%d/%y");
    case u'e':
        return alternate ? QString::number(date.day()) : QStringLiteral("%1").arg(date.day(), 2);
    case u'F':
        return recurse("%Y-%m-%d");
    case u'g':
    case u'G': {
        int isoYear = 0;
        date.weekNumber(&isoYear);
        return code == u'G' ? QString::number(isoYear) : number(isoYear % 100, 2, alternate);
    }
    case u'H':
        return number(clock.hour(), 2, alternate);
    case u'I':
        return number(hour12, 2, alternate);
    case u'j':
        return number(date.dayOfYear(), 3, alternate);
    case u'm':
        return number(date.month(), 2, alternate);
    case u'M':
        return number(clock.minute(), 2, alternate);
    case u'n':
        return QStringLiteral("\n");
    case u'p':
        return clock.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    case u'r':
        return recurse("%I:%M:%S %p");
    case u'R':
        return recurse("%H:%M");
    case u'S':
        return number(clock.second(), 2, alternate);
    case u't':
        return QStringLiteral("\t");
    case u'T':
    case u'X':
        return recurse("%H:%M:%S");
    case u'u':
        return QString::number(date.dayOfWeek());
    case u'U':
        return number(weekOfYear(date, 0), 2, alternate);
    case u'V':
        return number(date.weekNumber(), 2, alternate);
    case u'w':
        return QString::number(weekDay);
    case u'W':
        return number(weekOfYear(date, 1), 2, alternate);
    case u'x':
        return recurse(alternate ? "%A, %B %#d, %Y" : "%m/%d/%y");
    case u'y':
        return number(date.year() % 100, 2, alternate);
    case u'Y':
        return number(date.year(), 4, alternate);
    case u'z':
        return timeZoneOffset(time);
    case u'Z':
        return time.timeZoneAbbreviation();
    case u'%':
        return QStringLiteral("%");
    default:
        return std::nullopt;
    }
}

bool replaceFirstCode(QString& text, const QString& code, const std::function<std::optional<QString>()>& source)
{
    if (!text.contains(code, Qt::CaseInsensitive) || !source)
        return false;
    const std::optional<QString> name = source();
    if (!name || name->size() > kMaxNameLength)
        return false;
    return ReplaceFirstNoCase(text, code, *name);
}

} // namespace

FileNameTemplateSources FileNameTemplateSources::system()
{
    return { &QDateTime::currentDateTime, &systemUserName, &systemComputerName };
}

QString FormatTemplateTime(const QString& format, const QDateTime& time, qsizetype maxLength)
{
    QString result;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) != u'%' || i + 1 == format.size()) {
            result += format.at(i);
            continue;
        }
        const bool alternate = format.at(i + 1) == u'#' && i + 2 < format.size();
        const qsizetype codeAt = i + (alternate ? 2 : 1);
        if (const std::optional<QString> value = formatCode(format.at(codeAt), alternate, time)) {
            result += *value;
            i = codeAt;
        } else {
            result += format.at(i); // the unknown code follows as plain text
        }
    }
    return result.size() > maxLength ? QString() : result;
}

bool ExpandFileNameTemplate(QString& text)
{
    return ExpandFileNameTemplate(text, FileNameTemplateSources::system());
}

bool ExpandFileNameTemplate(QString& text, const FileNameTemplateSources& sources)
{
    replaceFirstCode(text, QStringLiteral("%USER"), sources.userName);
    replaceFirstCode(text, QStringLiteral("%COMP"), sources.computerName);
    text = FormatTemplateTime(
        text, sources.now ? sources.now() : QDateTime::currentDateTime(), kMaxExpandedTemplateLength);
    for (QChar& c : text) {
        if (c == u'/' || c == u'\\' || c == u':' || c == u'%')
            c = u'-';
    }
    return true;
}
