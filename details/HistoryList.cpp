#include "details/HistoryList.h"

#include "app/RegularFile.h"
#include "app/watch/CFileWatchNotifier.h"
#include "details/HistoryFile.h"
#include "details/HistoryGroupCaption.h"
#include "details/HistoryServices.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <iterator>

#include <sys/stat.h>

namespace {

// Paths compare exactly, in their cleaned form: on Linux "Shot.png" and "shot.png" are
// two files.
QString cleaned(const QString& path)
{
    return QDir::cleanPath(path);
}

int weekdayNumber(const QDateTime& time)
{
    return time.date().dayOfWeek() % 7 + 1;
}

QString childPath(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

qint64 CreationTimeOf(const CPathSpec& path)
{
    return path.GetCreatedTime() != 0 ? path.GetCreatedTime() : path.GetModifiedTime();
}

HistoryList::HistoryList(
    HistoryServices& services, QString filePath, QString productName, QString productVersion, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_filePath(std::move(filePath))
    , m_productName(std::move(productName))
    , m_productVersion(std::move(productVersion))
{ }

HistoryList::~HistoryList() = default;

void HistoryList::Start()
{
    m_weekday = weekdayNumber(m_services.CurrentTime());
    m_services.SetTimer(TIMER_HISTORY_DAY_CHECK, kDayCheckInterval);
    m_services.SetTimer(TIMER_HISTORY_AUTOSAVE, kAutosaveInterval);
}

void HistoryList::Stop()
{
    m_services.KillTimer(TIMER_HISTORY_DAY_CHECK);
    m_services.KillTimer(TIMER_HISTORY_AUTOSAVE);
}

void HistoryList::QueueAdd(const QString& path)
{
    m_pending.append(path);
    if (m_pendingArmed)
        m_services.KillTimer(TIMER_HISTORY_PENDING_ADD);
    ArmPendingTimer();
}

void HistoryList::ArmPendingTimer()
{
    m_services.SetTimer(TIMER_HISTORY_PENDING_ADD, kPendingAddInterval);
    m_pendingArmed = true;
}

HistoryList::GroupIterator HistoryList::InsertGroup(const QString& caption, int key)
{
    // Before the group with the smallest key above the new one, the first of equals.
    auto before = m_groups.end();
    for (auto group = m_groups.begin(); group != m_groups.end(); ++group) {
        if (group->key > key && (before == m_groups.end() || group->key < before->key))
            before = group;
    }
    return m_groups.insert(before, CHistoryGroupRow { caption, key, {} });
}

const CHistoryItemRow* HistoryList::AddItem(const QString& path, bool redraw)
{
    const std::optional<CPathSpec> status = m_services.ReadFileStatus(cleaned(path));
    // Only regular files: anything else (a pipe, a device) could block whoever opens it.
    if (!status || !S_ISREG(status->GetAttributes()))
        return nullptr;
    const QDateTime created = QDateTime::fromSecsSinceEpoch(CreationTimeOf(*status));
    const HistoryGroupCaption group = GetGroupCaption(created, m_services.CurrentTime());
    if (group.caption.isEmpty())
        return nullptr;

    auto found = std::find_if(m_groups.begin(), m_groups.end(),
        [&](const CHistoryGroupRow& row) { return row.caption.compare(group.caption, Qt::CaseInsensitive) == 0; });
    if (found == m_groups.end())
        found = InsertGroup(group.caption, group.key);
    if (m_listed.contains(status->GetFullPath())) {
        if (found->children.empty())
            m_groups.erase(found);
        return nullptr;
    }
    found->children.push_back(CHistoryItemRow { *status, status->GetBaseName(), status->GetFullPath() });
    m_listed.insert(status->GetFullPath(), RowPlace { found, std::prev(found->children.end()) });
    m_services.WatchFolder(status->GetPath());
    m_dirty = true;
    if (redraw)
        emit LayoutChanged();
    return &found->children.back();
}

bool HistoryList::RemoveItem(const QString& path, bool postLayout)
{
    const QString wanted = cleaned(path);
    const auto found = m_listed.constFind(wanted);
    if (found == m_listed.constEnd())
        return false;
    const RowPlace place = found.value();
    m_listed.erase(found);
    m_dirty = true;
    if (m_current == wanted)
        SetCurrentPath(QString());
    place.group->children.erase(place.item);
    if (place.group->children.empty())
        m_groups.erase(place.group);
    if (postLayout)
        PostLayout();
    return true;
}

const CHistoryItemRow* HistoryList::FindItem(const QString& path) const
{
    const auto found = m_listed.constFind(cleaned(path));
    return found == m_listed.constEnd() ? nullptr : &*found->item;
}

const CHistoryGroupRow* HistoryList::FindGroup(const QString& caption) const
{
    for (const CHistoryGroupRow& group : m_groups) {
        if (group.caption.compare(caption, Qt::CaseInsensitive) == 0)
            return &group;
    }
    return nullptr;
}

QStringList HistoryList::Paths() const
{
    QStringList paths;
    for (const CHistoryGroupRow& group : m_groups) {
        for (const CHistoryItemRow& item : group.children)
            paths.append(item.fullPath);
    }
    return paths;
}

void HistoryList::SetCurrentPath(const QString& path)
{
    if (m_current == path)
        return;
    m_current = path;
    emit CurrentChanged(path);
}

void HistoryList::SelectFirstItem()
{
    const QStringList paths = Paths();
    SetCurrentPath(paths.isEmpty() ? QString() : paths.first());
}

bool HistoryList::LoadHistory()
{
    const HistoryFileContents contents = ReadHistoryFile(m_filePath, HistoryRootName(m_productName));
    m_keepFileAside = contents.state == HistoryFileState::Unreadable;
    if (m_keepFileAside && m_reporter && !m_reportedFiles.contains(m_filePath)) {
        m_reportedFiles.insert(m_filePath);
        m_reporter(QStringLiteral("The capture history \"%1\" could not be read (%2). The list starts empty, and the "
                                  "file is kept as \"%1.corrupt\" before it is replaced.")
                       .arg(m_filePath, contents.problem));
    }
    const bool unsaved = m_dirty; // rows listed before the file was read
    for (const QString& path : contents.paths)
        AddItem(path, false); // files that are gone are skipped in silence
    // Skipped entries stay in the file until the next change is written.
    m_dirty = unsaved;
    m_loaded = true;
    return true;
}

bool HistoryList::SaveHistory()
{
    if (!m_dirty)
        return true;
    if (!m_loaded) // captures listed before the file was read join its rows
        LoadHistory();
    if (m_keepFileAside && QFile::exists(m_filePath)) {
        if (!setFileAside(m_filePath, &m_lastError))
            return false;
    }
    m_keepFileAside = false;
    if (!WriteHistoryFile(m_filePath, m_productName, m_productVersion, Paths(), &m_lastError))
        return false;
    m_lastError.clear();
    m_dirty = false;
    return true;
}

void HistoryList::ClearRows()
{
    m_groups.clear();
    m_listed.clear();
    SetCurrentPath(QString());
}

void HistoryList::RegroupInMemory()
{
    const QStringList paths = Paths();
    ClearRows();
    for (const QString& path : paths)
        AddItem(path, false);
    m_dirty = true; // what the file lacks is still to be written
}

bool HistoryList::Rebuild()
{
    bool result = true;
    if (SaveHistory()) {
        ClearRows();
        result = LoadHistory();
    } else {
        // The file lacks rows that only the list holds; reading it would lose them.
        RegroupInMemory();
    }
    AdjustLayout();
    SelectFirstItem();
    return result;
}

void HistoryList::OnTimer(int id)
{
    switch (id) {
    case TIMER_HISTORY_DAY_CHECK:
        OnDayCheck();
        break;
    case TIMER_HISTORY_AUTOSAVE:
        if (m_dirty)
            SaveHistory();
        break;
    case TIMER_HISTORY_PENDING_ADD:
        OnPendingAdd();
        break;
    default:
        break;
    }
}

void HistoryList::OnDayCheck()
{
    const int weekday = weekdayNumber(m_services.CurrentTime());
    if (weekday == m_weekday)
        return;
    m_services.SetWaitCursor(true);
    m_weekday = weekday;
    Rebuild();
    m_services.SetWaitCursor(false);
}

void HistoryList::OnPendingAdd()
{
    if (!m_pending.isEmpty()) {
        const QString before = m_current;
        SetCurrentPath(QString());
        QString newest;
        while (!m_pending.isEmpty()) {
            if (const CHistoryItemRow* row = AddItem(m_pending.takeFirst(), false))
                newest = row->fullPath;
        }
        AdjustLayout();
        SetCurrentPath(!newest.isEmpty() ? newest : (FindItem(before) ? before : QString()));
    } else if (m_layoutDeferred) {
        AdjustLayout();
    }
    m_services.KillTimer(TIMER_HISTORY_PENDING_ADD);
    m_pendingArmed = false;
}

void HistoryList::OnFileWatchNotify(const CFileWatchNotifier& record)
{
    const QString path = childPath(record.m_folder, record.m_name);
    switch (record.m_action) {
    case CFileWatchNotifier::Removed:
        if (RemoveItem(path, false))
            DeferLayout();
        break;
    case CFileWatchNotifier::Modified: {
        const CHistoryItemRow* row = FindItem(path);
        if (!row)
            break;
        const std::optional<CPathSpec> status = m_services.ReadFileStatus(cleaned(path));
        if (!status || CreationTimeOf(*status) == CreationTimeOf(row->path))
            break; // a change of content alone leaves the row as it is
        RemoveItem(path, false);
        AddItem(path, false);
        DeferLayout();
        break;
    }
    case CFileWatchNotifier::Renamed:
        if (!FindItem(path))
            break;
        RemoveItem(path, false);
        AddItem(childPath(record.m_folder, record.m_newName), false);
        DeferLayout();
        break;
    default:
        break;
    }
}

void HistoryList::AdjustLayout()
{
    m_layoutPosted = false;
    m_layoutDeferred = false;
    emit LayoutChanged();
}

void HistoryList::DeferLayout()
{
    m_layoutDeferred = true;
    if (!m_pendingArmed) // an armed pass comes within its 100 ms and lays out anyway
        ArmPendingTimer();
}

void HistoryList::PostLayout()
{
    if (m_layoutPosted)
        return;
    m_layoutPosted = true;
    QTimer::singleShot(0, this, [this] {
        if (m_layoutPosted)
            AdjustLayout();
    });
}
