#pragma once

#include <QByteArray>
#include <QString>

#include <span>

// Replaces the file at `path` with `data` so that a crash, a full disk or a refused
// write never leaves it truncated: the bytes go to a temporary file in the same
// folder, are flushed to the disk, and only then renamed over the old file. A
// symbolic link is followed, so the link stays. On failure the old file is untouched,
// the temporary file is removed, `errorText` says why and `errorNumber` holds the
// system's error code. A new file gets the permissions the process's umask allows, an
// existing one keeps its own. The temporary file has no name until it is complete where
// the file system allows, and every save first removes the temporaries of the same
// file that a killed writer left, so none outlives the next save. Any thread.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& data, QString* errorText = nullptr,
                                       int* errorNumber = nullptr);
// The same for a file given in parts, written one after another.
[[nodiscard]] bool writeFileAtomically(const QString& path, std::span<const QByteArray> parts,
                                       QString* errorText = nullptr, int* errorNumber = nullptr);

// The same, but a file that already holds exactly `data` is left alone: rewriting it would
// cost a flush to the disk and tell the file's watchers of a change that is none.
[[nodiscard]] bool writeFileUnlessSame(const QString& path, const QByteArray& data, QString* errorText = nullptr,
                                       int* errorNumber = nullptr);

// Whether a new file could be made as `path` now: one is made in its folder and dropped
// at once, unnamed where the file system allows, else as the hidden temporary a write
// would use, so the folder shows nothing. Any thread.
[[nodiscard]] bool canCreateFileAs(const QString& path);
