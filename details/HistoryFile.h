#pragma once

#include <QString>
#include <QStringList>

// "History.xml": the capture history between runs. Any thread, one file at a time.

// The history file in the application-data folder.
[[nodiscard]] QString GetHistoryFilePath(const QString& applicationDataFolder);

enum class HistoryFileState {
    Missing, // no file: an empty history
    Read, // the paths it lists
    Unreadable, // exists but cannot be read, does not parse or has another root
};

struct HistoryFileContents
{
    HistoryFileState state = HistoryFileState::Missing;
    QStringList paths; // in file order, as written
    QString problem; // why an existing file could not be read
};

// Reads the `file_path` of every `File` in every `History` under the root named
// `rootName` (both child names in any case); other elements are skipped.
[[nodiscard]] HistoryFileContents ReadHistoryFile(const QString& path, const QString& rootName);

// Writes the paths with the declaration, the comment "<product> history" and the root
// named after the product with blanks turned into underscores; atomic, the old file
// stays on failure.
[[nodiscard]] bool WriteHistoryFile(const QString& path, const QString& productName, const QString& productVersion,
    const QStringList& paths, QString* errorText);

// The root element's name for a product name.
[[nodiscard]] QString HistoryRootName(const QString& productName);
