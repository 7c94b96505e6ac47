#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// One application's desktop entry, as far as opening files needs it.
struct DesktopApp
{
    QString id; // "org.example.Viewer.desktop"
    QString name;
    QString exec;
    QStringList mimeTypes;
};

// The applications registered for MIME types: desktop entries under "applications" in
// the data folders, with the defaults, additions and removals of the "mimeapps.list"
// files. Folders are searched in order, the first holding an entry or a list line wins.
// Any thread; it reads files only when made.
class DesktopApps
{
public:
    // The XDG folders of this session.
    DesktopApps();
    // `configDirs`: folders holding "mimeapps.list"; `dataDirs`: folders holding an
    // "applications" folder (with its own "mimeapps.list"). Most important first.
    DesktopApps(const QStringList& configDirs, const QStringList& dataDirs);

    [[nodiscard]] std::optional<DesktopApp> Find(const QString& id) const;
    // The applications for the type or any type it inherits from: the default first,
    // then the others by name.
    [[nodiscard]] std::vector<DesktopApp> AppsFor(const QString& mimeType) const;
    [[nodiscard]] std::optional<DesktopApp> DefaultFor(const QString& mimeType) const;

    // The MIME type of a file, from its name and contents.
    [[nodiscard]] static QString MimeTypeOf(const QString& path);

private:
    void ReadEntries(const QString& folder);
    void ReadList(const QString& file);
    [[nodiscard]] QStringList TypeAndParents(const QString& mimeType) const;

    std::map<QString, DesktopApp> m_apps; // by id
    std::map<QString, QStringList> m_defaults; // type → ids, first list wins per type
    std::map<QString, QStringList> m_added;
    std::map<QString, QStringList> m_removed;
};

// The Exec line of a desktop entry split into program and arguments, the files put in
// for its field codes (%f %F %u %U), without a shell: one command, or one per file when
// the entry takes a single file. Empty when the line cannot be parsed.
[[nodiscard]] std::vector<QStringList> ExpandExec(const DesktopApp& app, const QStringList& files);
