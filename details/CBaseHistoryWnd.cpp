#include "details/CBaseHistoryWnd.h"

#include "app/RegisteredMessages.h"
#include "details/history/DesktopApps.h"
#include "details/history/FileOpener.h"
#include "uikit/CHstContextMenuButton.h"
#include "uikit/CSwHstToolTipCtrl.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

namespace {

// Every change of the history folders' files, the folder names and attributes included.
constexpr quint32 kWatchFilter = 0x17F;
// Group keys cannot meet file paths, which are absolute.
const QChar kGroupKeyMark(0x1);

} // namespace

CBaseHistoryWnd::CBaseHistoryWnd(
    const QString& filePath, const QString& productName, const QString& productVersion, QWidget* parent)
    : GroupedGrid(parent)
    , m_list(*this, filePath, productName, productVersion)
    , m_chooser(ExecShellMenu)
{
    SetColumns({ { QStringLiteral("Name"), 120, 1 } });
    Layout().SetHiddenTest([this](int row) { return IsRowHidden(row); });

    m_toolTip = new CSwHstToolTipCtrl(this);
    m_toolTip->setMaximumWidth(kMaxTipWidth);

    m_menuButton = new CHstContextMenuButton(viewport());
    m_menuButton->setObjectName(QString::number(IDC_HISTORY_MENU_BUTTON));
    m_menuButton->setToolTip(QStringLiteral("Context Menu"));
    m_menuButton->setFlat(true);
    connect(m_menuButton, &QPushButton::clicked, this, [this] {
        const QRect button(m_menuButton->mapToGlobal(QPoint(0, 0)), m_menuButton->size());
        OnContextMenu(button.center());
    });
    EnableFilterBar(QStringLiteral("Search"), QStringLiteral("Clear search filter"));

    connect(&m_list, &HistoryList::LayoutChanged, this, &CBaseHistoryWnd::OnLayoutChanged);
    connect(&m_list, &HistoryList::CurrentChanged, this, &CBaseHistoryWnd::OnCurrentChanged);
    connect(this, &GroupedGrid::SelectionChanged, this, &CBaseHistoryWnd::OnSelectionChanged);
    m_list.Start();
    UpdateMenuButton();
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
    else if (id == WM_TAKE_FOCUS)
        setFocus(Qt::OtherFocusReason);
    return 0;
}

void CBaseHistoryWnd::OnFileWatchNotify(int id)
{
    const CFileWatchNotifier record = m_watcher.TakeNotification(id);
    if (!record.m_folder.isEmpty())
        m_list.OnFileWatchNotify(record);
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
    std::vector<platform::kit::GridRow> rows;
    for (const CHistoryGroupRow& group : m_list.Groups()) {
        rows.push_back({ true, kGroupKeyMark + group.caption, { group.caption } });
        for (const CHistoryItemRow& item : group.children)
            rows.push_back({ false, item.path.GetFullPath(), { item.name } });
    }
    SetRows(std::move(rows));
    UpdateMenuButton();
}

void CBaseHistoryWnd::OnCurrentChanged(const QString& path)
{
    // A current file that left the list takes only its own row out of the selection.
    if (m_syncing || path.isEmpty())
        return;
    const int row = Layout().FindRow(path);
    Layout().SelectOnly(row);
    EnsureRowVisible(row);
    viewport()->update();
    UpdateMenuButton();
}

void CBaseHistoryWnd::OnSelectionChanged()
{
    m_syncing = true;
    m_list.SetCurrentPath(PathOf(Layout().CurrentRow()));
    m_syncing = false;
    UpdateMenuButton();
}

QString CBaseHistoryWnd::PathOf(int row) const
{
    if (row < 0 || row >= Layout().RowCount() || Layout().Row(row).group)
        return {};
    return Layout().Row(row).key;
}

int CBaseHistoryWnd::GetFirstItem() const
{
    for (int row = 0; row < Layout().RowCount(); ++row) {
        if (!Layout().Row(row).group)
            return row;
    }
    return -1;
}

void CBaseHistoryWnd::SelectFirstItem()
{
    const int first = GetFirstItem();
    if (first >= 0) {
        ClickRow(first, Qt::NoModifier);
        // The first file stands right under its group's caption, so the top of the list
        // shows both; scrolling to fit the window's present height would hide the caption
        // once a hidden window gets its real height.
        verticalScrollBar()->setValue(0);
    } else if (Layout().RowCount() > 0) {
        Layout().SetExpanded(0, true);
        AdjustLayout();
    }
}

void CBaseHistoryWnd::UpdateMenuButton()
{
    m_menuButton->setEnabled(Layout().HasSelection());
}

bool CBaseHistoryWnd::IsRowHidden(int row) const
{
    if (m_searchMode && Layout().Row(row).group)
        return true;
    return Layout().IsFilteredOut(row);
}

int CBaseHistoryWnd::OnChangeRowHeight(int fontRowHeight) const
{
    return GroupedGrid::OnChangeRowHeight(fontRowHeight) * 4 / 3;
}

bool CBaseHistoryWnd::HitTestAllowed(QPoint point) const
{
    return FilterBarRect().contains(point) || HeaderRect().contains(point) || RowAt(point) >= 0;
}

void CBaseHistoryWnd::focusInEvent(QFocusEvent* event)
{
    GroupedGrid::focusInEvent(event);
    viewport()->update();
}

FileOpener& CBaseHistoryWnd::Opener()
{
    if (m_opener)
        return *m_opener;
    if (!m_systemOpener)
        m_systemOpener = std::make_unique<SystemFileOpener>();
    return *m_systemOpener;
}

const DesktopApps& CBaseHistoryWnd::Apps()
{
    if (m_apps)
        return *m_apps;
    // Read again for every menu, so that newly installed applications show.
    m_systemApps = std::make_unique<DesktopApps>();
    return *m_systemApps;
}
