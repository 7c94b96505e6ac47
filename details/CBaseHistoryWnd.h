#pragma once

#include "app/settings/PropValue.h"
#include "app/watch/CFileWatcher.h"
#include "details/HistoryList.h"
#include "details/HistoryServices.h"
#include "details/history/CShellContextMenu.h"
#include "platform/MessageTarget.h"
#include "platform/kit/GroupedGrid.h"
#include "uikit/CHstSearchEdit.h"

#include <map>
#include <memory>

class CHstContextMenuButton;
class CPropsProvider;
class CSwHstToolTipCtrl;
class DesktopApps;
class FileOpener;
class QTimer;

// The capture history window: the history list as a grouped grid with one "Name"
// column, a search bar, the file menu, opening, copying and dragging files, and the
// file tooltips. Runs the list's timers and passes the directory watcher's changes to
// it. Lives in the history frame for the main window's whole life; UI thread only.
class CBaseHistoryWnd : public platform::kit::GroupedGrid,
                        public platform::MessageTarget,
                        public IShellContextMenuHandler,
                        public SearchGrid,
                        private HistoryServices
{
    Q_OBJECT

public:
    static constexpr int IDC_HISTORY_MENU_BUTTON = 199;
    static constexpr int kMaxTipWidth = 640;

    // `filePath` is "History.xml".
    CBaseHistoryWnd(
        const QString& filePath, const QString& productName, const QString& productVersion, QWidget* parent = nullptr);
    ~CBaseHistoryWnd() override;

    void QueueAdd(const QString& path) { m_list.QueueAdd(path); }
    bool LoadHistory();
    bool SaveHistory() { return m_list.SaveHistory(); }
    bool RemoveItem(const QString& path, bool postLayout) { return m_list.RemoveItem(path, postLayout); }
    [[nodiscard]] HistoryList& List() { return m_list; }

    // The files of the selection: a selected group stands for its visible files; only
    // without one do the selected files count. `firstOnly` stops at the first.
    [[nodiscard]] QStringList GetSelectedPaths(bool firstOnly = false) const;
    // Opens the path, or else the selected files, with their default application (a
    // selected group is expanded or collapsed instead); whether a command ran.
    bool OpenWithDefaultVerb(const QString& path = QString());
    bool OpenFileLocation(const QString& path);
    bool CopyPathToClipboard(const QString& path);
    void UpdateMenuButton();
    void SelectFirstItem();
    // The first item row, or -1.
    [[nodiscard]] int GetFirstItem() const;
    [[nodiscard]] QString PathOf(int row) const;
    // The file menu at a screen point; (-1, -1) puts it over the current row.
    void OnContextMenu(QPoint screenPoint);
    [[nodiscard]] bool IsSearchMode() const { return m_searchMode; }
    [[nodiscard]] CHstContextMenuButton* MenuButton() const { return m_menuButton; }
    [[nodiscard]] CSwHstToolTipCtrl* ToolTip() const { return m_toolTip; }
    // The full path under a viewport point; empty off the item rows.
    [[nodiscard]] QString GetToolTipText(QPoint point) const;

    // Column state in the workspace settings; loading also reads the history.
    void LoadColumnState(CPropsProvider* workspace);
    void SaveColumnState(CPropsProvider* workspace);

    // What the file menu uses; tests give their own. The window keeps none of them.
    void SetFileOpener(FileOpener* opener) { m_opener = opener; }
    void SetDesktopApps(const DesktopApps* apps) { m_apps = apps; }
    void SetMenuChooser(CShellContextMenu::MenuChooser chooser) { m_chooser = std::move(chooser); }

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

    // SearchGrid
    [[nodiscard]] bool IsSearchActive() const override { return m_searchMode; }
    void ClearAllFilters() override;
    void ClearFilterColumn() override { }
    void TakeFocus() override { setFocus(Qt::OtherFocusReason); }

protected:
    void OnFilterChanged(int column, const QString& text) override;
    QLineEdit* CreateFilterEdit(int column) override;
    void LayoutFilterBar() override;
    [[nodiscard]] bool HitTestAllowed(QPoint point) const override;
    [[nodiscard]] int OnChangeRowHeight(int fontRowHeight) const override;
    bool StartDrag(Qt::MouseButton button) override;
    void OnItemDoubleClick(int row) override;
    // Shows the list's rows again.
    void OnLayoutChanged();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void SetTimer(int id, int interval) override;
    void KillTimer(int id) override;
    void WatchFolder(const QString& folder) override;
    void SetWaitCursor(bool on) override;

    void OnCurrentChanged(const QString& path);
    void OnSelectionChanged();
    void OnFileWatchNotify(int id);
    void SetSearchMode(bool on);
    void ApplyFilter();
    [[nodiscard]] bool IsRowHidden(int row) const;
    [[nodiscard]] FileOpener& Opener();
    [[nodiscard]] const DesktopApps& Apps();
    void ShowToolTip(QPoint viewportPoint);

    HistoryList m_list;
    CFileWatcher m_watcher;
    std::map<int, QTimer*> m_timers;
    CHstContextMenuButton* m_menuButton = nullptr;
    CSwHstToolTipCtrl* m_toolTip = nullptr;
    QString m_lastTipText;
    bool m_searchMode = false;
    bool m_appliedSearchMode = false;
    QStringList m_collapsedGroups; // keys of the groups collapsed when the search began
    // The field chooser is not offered; its stored place and visibility are kept as read.
    RectValue m_fieldChooserRect;
    bool m_fieldChooserVisible = false;
    bool m_syncing = false; // the selection is being set from the list's current file
    FileOpener* m_opener = nullptr;
    const DesktopApps* m_apps = nullptr;
    std::unique_ptr<FileOpener> m_systemOpener;
    std::unique_ptr<DesktopApps> m_systemApps;
    CShellContextMenu::MenuChooser m_chooser;
};
