#include "details/CBaseHistoryWnd.h"

#include "app/RegisteredMessages.h"

#include <QApplication>
#include <QHeaderView>
#include <QTimer>

namespace {

constexpr int kPathRole = Qt::UserRole;
// Every change of the history folders' files, the folder names and attributes included.
constexpr quint32 kWatchFilter = 0x17F;

} // namespace

CBaseHistoryWnd::CBaseHistoryWnd(
    const QString& filePath, const QString& productName, const QString& productVersion, QWidget* parent)
    : QTreeWidget(parent)
    , m_list(*this, filePath, productName, productVersion)
{
    setColumnCount(1);
    setHeaderLabels({ QStringLiteral("Name") });
    header()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(&m_list, &HistoryList::LayoutChanged, this, &CBaseHistoryWnd::OnLayoutChanged);
    connect(&m_list, &HistoryList::CurrentChanged, this, &CBaseHistoryWnd::OnCurrentChanged);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_filling)
            m_list.SetCurrentPath(item ? item->data(0, kPathRole).toString() : QString());
    });
    m_list.Start();
}

CBaseHistoryWnd::~CBaseHistoryWnd()
{
    m_list.Stop();
    m_watcher.RemoveAll();
}

bool CBaseHistoryWnd::LoadHistory()
{
    const bool loaded = m_list.LoadHistory();
    OnLayoutChanged();
    return loaded;
}

platform::LResult CBaseHistoryWnd::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam)
{
    if (id == WM_FILE_WATCH_NOTIFY)
        OnFileWatchNotify(int(wParam));
    return 0;
}

void CBaseHistoryWnd::OnFileWatchNotify(int id)
{
    const CFileWatchNotifier record = m_watcher.TakeNotification(id);
    if (!record.m_folder.isEmpty())
        m_list.OnFileWatchNotify(record);
}

QDateTime CBaseHistoryWnd::CurrentTime() const
{
    return QDateTime::currentDateTime();
}

std::optional<CPathSpec> CBaseHistoryWnd::ReadFileStatus(const QString& path) const
{
    CPathSpec spec(path);
    if (spec.GetFullPath().isEmpty() || !spec.GetStatus())
        return std::nullopt;
    return spec;
}

void CBaseHistoryWnd::SetTimer(int id, int interval)
{
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { m_list.OnTimer(id); });
    }
    timer->start(interval);
}

void CBaseHistoryWnd::KillTimer(int id)
{
    if (const auto found = m_timers.find(id); found != m_timers.end())
        found->second->stop();
}

void CBaseHistoryWnd::WatchFolder(const QString& folder)
{
    if (m_watcher.AddDirectory(folder, 0, kWatchFilter))
        m_watcher.SetNotifyWindow(folder, handle());
}

void CBaseHistoryWnd::SetWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CBaseHistoryWnd::OnLayoutChanged()
{
    m_filling = true;
    clear();
    for (const CHistoryGroupRow& group : m_list.Groups()) {
        auto* groupItem = new QTreeWidgetItem(this, { group.caption });
        groupItem->setFirstColumnSpanned(true);
        groupItem->setFlags(Qt::ItemIsEnabled);
        for (const CHistoryItemRow& row : group.children) {
            auto* item = new QTreeWidgetItem(groupItem, { row.name });
            item->setData(0, kPathRole, row.path.GetFullPath());
            item->setToolTip(0, row.path.GetFullPath());
        }
    }
    expandAll();
    m_filling = false;
    OnCurrentChanged(m_list.CurrentPath());
}

void CBaseHistoryWnd::OnCurrentChanged(const QString& path)
{
    m_filling = true;
    QTreeWidgetItem* found = nullptr;
    for (int group = 0; !found && group < topLevelItemCount(); ++group) {
        QTreeWidgetItem* groupItem = topLevelItem(group);
        for (int child = 0; !found && child < groupItem->childCount(); ++child) {
            if (groupItem->child(child)->data(0, kPathRole).toString() == path)
                found = groupItem->child(child);
        }
    }
    clearSelection();
    setCurrentItem(found);
    if (found)
        scrollToItem(found);
    m_filling = false;
}
