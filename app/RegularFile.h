#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Reading files the program keeps or lists without ever opening anything but a regular
// file: a pipe would block the reader, a device (a link to /dev/zero) would never end.
// Links are followed. Any thread.

// The largest settings or history file that is read; anything longer is set aside.
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024 * 1024;

enum class RegularFileState {
    Missing, // nothing at the path
    Read, // the bytes of a regular file
    NotRegular, // a folder, pipe, socket or device: never opened for reading
    Failed, // a regular file that could not be read, or one beyond the bound
};

struct RegularFileRead
{
    RegularFileState state = RegularFileState::Missing;
    QByteArray bytes;
    QString problem; // why it was not read, for the user
};

// Reads the whole file when it is regular and holds at most `maxBytes`.
[[nodiscard]] RegularFileRead readRegularFile(const QString& path, qint64 maxBytes);

// Opens `file` on `path` for reading only when it is a regular file.
[[nodiscard]] bool openRegularFile(QFile& file, const QString& path);

// Moves what stands at `path` out of the way as "<path>.corrupt" (replacing an older one)
// so that a new file can be written there: a regular file, or a link to one, is copied
// and stays; anything else (the link itself, when it leads elsewhere) is renamed.
[[nodiscard]] bool setFileAside(const QString& path, QString* errorText);
