#include "details/HistoryGroupCaption.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

struct CaptionCase
{
    const char* name;
    const char* created;
    const char* now;
    const char* caption;
    int key;
};

// 2026-12-16 is a Wednesday (weekday 4 with Sunday 1).
constexpr CaptionCase kCaptionCases[] = {
    { "a second in the future", "2026-12-16T10:00:01.000", "2026-12-16T10:00:00.000", "Back to the Future", 0 },
    { "last year", "2025-06-01T12:00:00.000", "2026-12-16T10:00:00.000", "2025 Year", 27375 },
    { "late on new year's eve seen the next morning", "2025-12-31T23:00:00.000", "2026-01-01T08:00:00.000", "2025 Year",
        27375 },
    { "March seen in May", "2026-03-10T12:00:00.000", "2026-05-20T10:00:00.000", "March", 275 },
    { "November seen in December stands below every week", "2026-11-30T12:00:00.000", "2026-12-16T10:00:00.000",
        "November", 37 },
    { "earlier today", "2026-12-16T00:00:00.000", "2026-12-16T10:00:00.000", "Today", 0 },
    { "23:00 seen at 08:00 the next morning", "2026-12-15T23:00:00.000", "2026-12-16T08:00:00.000", "Tuesday", 5 },
    { "Monday of this week", "2026-12-14T10:00:00.000", "2026-12-16T10:00:00.000", "Monday", 6 },
    { "Sunday of this week", "2026-12-13T10:00:00.000", "2026-12-16T10:00:00.000", "Sunday", 7 },
    { "Saturday before this week", "2026-12-12T10:00:00.000", "2026-12-16T10:00:00.000", "Last Week", 8 },
    { "Saturday seen on Sunday morning", "2026-12-12T20:00:00.000", "2026-12-13T08:00:00.000", "Last Week", 8 },
    { "nine days ago", "2026-12-07T10:00:00.000", "2026-12-16T10:00:00.000", "Last Week", 15 },
    { "fourteen days ago", "2026-12-02T10:00:00.000", "2026-12-16T10:00:00.000", "2 Weeks Ago", 22 },
    { "twenty-eight days ago", "2026-12-01T10:00:00.000", "2026-12-29T10:00:00.000", "4 Weeks Ago", 36 },
    { "half a second rounds the span up to a fourth day", "2026-12-13T00:00:00.200", "2026-12-16T23:59:59.900",
        "Last Week", 8 },
    { "three days less a second stays in the week", "2026-12-13T00:00:01.000", "2026-12-16T00:00:00.000", "Sunday", 7 },
};

TEST(HistoryGroupCaptionTest, GroupsByTheDateRules)
{
    QLocale::setDefault(QLocale::c());
    for (const CaptionCase& row : kCaptionCases) {
        SCOPED_TRACE(row.name);
        const HistoryGroupCaption group = GetGroupCaption(at(row.created), at(row.now));
        EXPECT_EQ(group.caption.toStdString(), row.caption);
        EXPECT_EQ(group.key, row.key);
    }
}

TEST(HistoryGroupCaptionTest, WeekGroupsOfDecemberSortAboveEveryMonth)
{
    QLocale::setDefault(QLocale::c());
    const QDateTime now = at("2026-12-29T10:00:00.000");
    const int fourWeeks = GetGroupCaption(at("2026-12-01T10:00:00.000"), now).key;
    for (int month = 1; month <= 11; ++month) {
        SCOPED_TRACE(month);
        EXPECT_LT(fourWeeks, GetGroupCaption(QDateTime(QDate(2026, month, 1), QTime(12, 0)), now).key);
    }
}

} // namespace
