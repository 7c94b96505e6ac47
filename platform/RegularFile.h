#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The whole content of a regular file of at most `maxBytes` bytes; nothing for a
// missing or unreadable file, a larger one, or anything that is no regular file. A named
// pipe or a device in its place is never waited on: it is opened without blocking and
// refused. Any thread.
[[nodiscard]] std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

} // namespace platform
