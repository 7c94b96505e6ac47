#include "details/HistoryGroupCaption.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace {

constexpr qint64 kMsecsPerDay = 24LL * 60 * 60 * 1000;

// Whole days between two wall-clock times, half a second added in the direction of the
// span and then cut toward zero; daylight-saving shifts do not count.
qint64 wholeDaysBetween(const QDateTime& from, const QDateTime& to)
{
    const QDateTime wallFrom(from.date(), from.time(), Qt::UTC);
    const QDateTime wallTo(to.date(), to.time(), Qt::UTC);
    const qint64 span = wallFrom.msecsTo(wallTo);
    return (span + (span < 0 ? -500 : 500)) / kMsecsPerDay;
}

// 1 Sunday ... 7 Saturday.
int weekdayNumber(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

const std::array<QString, 7> kWeekdayNames
    = { QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
          QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday") };

// Below it stand only the groups of the current month, so "4 Weeks Ago" in December
// never sorts under November.
constexpr int kLowestMonthKey = 37;

} // namespace

HistoryGroupCaption GetGroupCaption(const QDateTime& creation, const QDateTime& now)
{
    const QDate created = creation.date();
    const QDate today = now.date();
    if (QDateTime(created, creation.time(), Qt::UTC) > QDateTime(today, now.time(), Qt::UTC))
        return { QStringLiteral("Back to the Future"), 0 };
    if (created.year() != today.year())
        return { QStringLiteral("%1 Year").arg(created.year(), 4, 10, QLatin1Char('0')),
            766500 - 365 * created.year() };
    if (created.month() != today.month())
        return { QLocale().monthName(created.month(), QLocale::LongFormat),
            std::max(365 - 30 * created.month(), kLowestMonthKey) };

    const qint64 days = wholeDaysBetween(creation, now);
    const int fileWeekday = weekdayNumber(created);
    const int todayWeekday = weekdayNumber(today);
    if (days == 0 && fileWeekday == todayWeekday)
        return { QStringLiteral("Today"), 0 };
    if (days < todayWeekday && fileWeekday <= todayWeekday)
        return { kWeekdayNames[size_t(fileWeekday - 1)], 8 - fileWeekday };
    const int weeks = int(days / 7);
    if (weeks > 1)
        return { QStringLiteral("%1 Weeks Ago").arg(weeks), 7 * weeks + 8 };
    return { QStringLiteral("Last Week"), 7 * weeks + 8 };
}
