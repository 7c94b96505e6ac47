#pragma once

#include <QDateTime>
#include <QString>

// The date group of a capture history entry: its caption and its sort key (groups stand
// in ascending key order). Any thread.
struct HistoryGroupCaption
{
    QString caption;
    int key = 0;
    bool operator==(const HistoryGroupCaption&) const = default;
};

// The group of a file created at `creation` as seen at `now`, both local date and time.
// Month names follow the default QLocale.
[[nodiscard]] HistoryGroupCaption GetGroupCaption(const QDateTime& creation, const QDateTime& now);
