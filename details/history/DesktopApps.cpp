#include "details/history/DesktopApps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include <algorithm>

namespace {

QStringList SplitList(const QString& value)
{
    QStringList items = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    items.removeAll(QString());
    return items;
}

// Reads the keys of one group of a desktop-entry style file; comments and other groups
// are skipped, localised keys ("Name[de]") are left out.
std::map<QString, std::map<QString, QString>> ReadGroups(const QString& path)
{
    std::map<QString, std::map<QString, QString>> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QString group;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || group.isEmpty())
            continue;
        const QString key = line.left(equals).trimmed();
        if (key.contains(QLatin1Char('[')))
            continue;
        groups[group].emplace(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

// The escapes of a desktop entry's string values.
QString Unescape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i].unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        default:
            out += QLatin1Char('\\');
            out += value[i];
            break;
        }
    }
    return out;
}

QStringList EnvironmentDirs(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    QStringList dirs = (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return dirs;
}

// Splits the Exec line into words; quoted words keep blanks, and inside quotes a
// backslash takes the next of " ` $ \ literally. Words remember whether they were quoted,
// since field codes count only outside quotes.
struct Word
{
    QString text;
    bool quoted = false;
};

bool SplitExec(const QString& line, std::vector<Word>& words)
{
    Word word;
    bool inWord = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else if (c == QLatin1Char('\\') && i + 1 < line.size()
                && QStringLiteral("\"`$\\").contains(line[i + 1])) {
                word.text += line[++i];
            } else {
                word.text += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                words.push_back(std::exchange(word, Word()));
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
            inWord = true;
            word.quoted = true;
        } else {
            word.text += c;
            inWord = true;
        }
    }
    if (inQuotes)
        return false;
    if (inWord)
        words.push_back(word);
    return !words.empty();
}

// Replaces the field codes of an unquoted word; `files` is what %f or %u stands for.
QString ExpandCodes(const QString& word, const DesktopApp& app, const QString& file, const QString& url)
{
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] != QLatin1Char('%') || i + 1 == word.size()) {
            out += word[i];
            continue;
        }
        switch (word[++i].unicode()) {
        case '%':
            out += QLatin1Char('%');
            break;
        case 'f':
            out += file;
            break;
        case 'u':
            out += url;
            break;
        case 'c':
            out += app.name;
            break;
        default:
            break; // %i without an icon, %k, and the deprecated codes stand for nothing
        }
    }
    return out;
}

QString UrlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace

DesktopApps::DesktopApps()
    : DesktopApps(QStringList { QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) }
            + EnvironmentDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")),
        QStringList { QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) }
            + EnvironmentDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
{ }

DesktopApps::DesktopApps(const QStringList& configDirs, const QStringList& dataDirs)
{
    for (const QString& dir : configDirs)
        ReadList(dir + QStringLiteral("/mimeapps.list"));
    for (const QString& dir : dataDirs)
        ReadList(dir + QStringLiteral("/applications/mimeapps.list"));
    for (const QString& dir : dataDirs)
        ReadEntries(dir + QStringLiteral("/applications"));
}

void DesktopApps::ReadEntries(const QString& folder)
{
    QDirIterator files(folder, { QStringLiteral("*.desktop") }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QString id = QDir(folder).relativeFilePath(path);
        id.replace(QLatin1Char('/'), QLatin1Char('-'));
        if (m_apps.count(id))
            continue; // a more important folder has it
        const auto groups = ReadGroups(path);
        const auto entry = groups.find(QStringLiteral("Desktop Entry"));
        if (entry == groups.end())
            continue;
        const auto& keys = entry->second;
        const auto value = [&keys](const char* key) {
            const auto found = keys.find(QString::fromLatin1(key));
            return found == keys.end() ? QString() : found->second;
        };
        DesktopApp app;
        app.id = id;
        // An entry that is hidden or no application still masks the same id further down.
        if (value("Type") == QStringLiteral("Application") && value("Hidden") != QStringLiteral("true")) {
            app.name = Unescape(value("Name"));
            app.exec = Unescape(value("Exec"));
            app.mimeTypes = SplitList(value("MimeType"));
        }
        m_apps.emplace(id, app);
    }
}

void DesktopApps::ReadList(const QString& file)
{
    const auto groups = ReadGroups(file);
    const auto merge = [&groups](const char* group, std::map<QString, QStringList>& into, bool firstWins) {
        const auto found = groups.find(QString::fromLatin1(group));
        if (found == groups.end())
            return;
        for (const auto& [type, value] : found->second) {
            QStringList& ids = into[type];
            if (!firstWins || ids.isEmpty())
                ids += SplitList(value);
        }
    };
    merge("Default Applications", m_defaults, false);
    merge("Added Associations", m_added, false);
    merge("Removed Associations", m_removed, false);
}

std::optional<DesktopApp> DesktopApps::Find(const QString& id) const
{
    const auto found = m_apps.find(id);
    if (found == m_apps.end() || found->second.exec.isEmpty())
        return std::nullopt;
    return found->second;
}

QStringList DesktopApps::TypeAndParents(const QString& mimeType) const
{
    QStringList types { mimeType };
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (type.isValid()) {
        if (type.name() != mimeType)
            types.append(type.name());
        types += type.allAncestors();
    }
    types.removeDuplicates();
    return types;
}

std::optional<DesktopApp> DesktopApps::DefaultFor(const QString& mimeType) const
{
    const std::vector<DesktopApp> apps = AppsFor(mimeType);
    if (apps.empty())
        return std::nullopt;
    return apps.front();
}

std::vector<DesktopApp> DesktopApps::AppsFor(const QString& mimeType) const
{
    std::vector<DesktopApp> defaults;
    std::vector<DesktopApp> others;
    QStringList seen;
    for (const QString& type : TypeAndParents(mimeType)) {
        const QStringList removed = m_removed.count(type) ? m_removed.at(type) : QStringList();
        const auto take = [&](const QString& id, std::vector<DesktopApp>& into) {
            if (seen.contains(id) || removed.contains(id))
                return;
            if (const std::optional<DesktopApp> app = Find(id)) {
                seen.append(id);
                into.push_back(*app);
            }
        };
        if (defaults.empty() && m_defaults.count(type)) {
            for (const QString& id : m_defaults.at(type)) {
                take(id, defaults);
                if (!defaults.empty())
                    break;
            }
        }
        if (m_added.count(type)) {
            for (const QString& id : m_added.at(type))
                take(id, others);
        }
        for (const auto& [id, app] : m_apps) {
            if (app.mimeTypes.contains(type))
                take(id, others);
        }
    }
    std::stable_sort(others.begin(), others.end(),
        [](const DesktopApp& a, const DesktopApp& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    if (defaults.empty() && !others.empty()) {
        // Without a default the first associated application opens the files.
        defaults.push_back(others.front());
        others.erase(others.begin());
    }
    defaults.insert(defaults.end(), others.begin(), others.end());
    return defaults;
}

QString DesktopApps::MimeTypeOf(const QString& path)
{
    return QMimeDatabase().mimeTypeForFile(path).name();
}

std::vector<QStringList> ExpandExec(const DesktopApp& app, const QStringList& files)
{
    std::vector<Word> words;
    if (!SplitExec(app.exec, words))
        return {};
    bool single = false;
    for (const Word& word : words) {
        if (!word.quoted && (word.text.contains(QStringLiteral("%f")) || word.text.contains(QStringLiteral("%u"))))
            single = true;
    }
    const auto build = [&](const QStringList& group) {
        QStringList command;
        for (const Word& word : words) {
            if (word.quoted) {
                command.append(word.text);
            } else if (word.text == QStringLiteral("%F")) {
                command += group;
            } else if (word.text == QStringLiteral("%U")) {
                for (const QString& file : group)
                    command.append(UrlOf(file));
            } else {
                const QString file = group.value(0);
                const QString expanded = ExpandCodes(word.text, app, file, file.isEmpty() ? QString() : UrlOf(file));
                if (!expanded.isEmpty())
                    command.append(expanded);
            }
        }
        return command;
    };
    std::vector<QStringList> commands;
    if (single && files.size() > 1) {
        for (const QString& file : files)
            commands.push_back(build({ file }));
    } else {
        commands.push_back(build(files));
    }
    std::erase_if(commands, [](const QStringList& command) { return command.isEmpty(); });
    return commands;
}
