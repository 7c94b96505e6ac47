#pragma once

#include <QPoint>
#include <QStringList>

#include <functional>
#include <vector>

class CShellContextMenu;
class DesktopApps;
class FileOpener;
class QWidget;

// One entry of the file menu: a command, a separator, or a submenu of commands.
struct ShellMenuItem
{
    int id = 0;
    QString text;
    bool separator = false;
    bool isDefault = false; // drawn bold, run by a double click or Enter
    std::vector<ShellMenuItem> submenu;
};
using ShellMenu = std::vector<ShellMenuItem>;

// The owner's side of the file menu: it adds its own items (ids 1 to 11) and runs them.
class IShellContextMenuHandler
{
public:
    virtual ~IShellContextMenuHandler() = default;
    virtual void AddMenuItems(CShellContextMenu& menu, ShellMenu& items) = 0;
    // `id` 0: the menu was dismissed.
    virtual void OnMenuCommand(const QStringList& paths, int id) = 0;
};

// The file menu of a list of paths, which may lie in different folders: "Open" with the
// default application, "Open With" the applications registered for the first file's
// type, and "Properties", with the owner's items merged in. Every command of its own gets
// all files, sorted without regard to case, as whole arguments. Made for one request;
// UI thread only.
class CShellContextMenu
{
public:
    // Ids of the menu's own commands; below them the owner's.
    static constexpr int kFirstShellId = 12;
    static constexpr int kLastShellId = 0x7FFF;

    // Shows the menu at a screen point and returns the chosen id, 0 when dismissed.
    using MenuChooser = std::function<int(const ShellMenu& menu, QWidget* owner, QPoint point)>;

    CShellContextMenu(FileOpener& opener, const DesktopApps& apps);

    // False for an empty list; relative paths are left out.
    bool SetPaths(const QStringList& paths);
    [[nodiscard]] const QStringList& Paths() const { return m_paths; }
    // The paths as the menu's commands get them.
    [[nodiscard]] QStringList SortedPaths() const;

    // The menu's own items, with ids from kFirstShellId.
    [[nodiscard]] ShellMenu BuildMenu() const;
    // Shows the menu with the handler's items; runs the choice. Returns the chosen id
    // when it was the handler's (0 when dismissed, or when a menu is up already),
    // else 0. The handler gets the paths and the id of its own items and of a dismissal.
    int TrackMenu(QWidget* owner, IShellContextMenuHandler* handler, QPoint point);
    // Runs the default command for all files at once; whether a command ran.
    bool InvokeDefault(QWidget* owner, IShellContextMenuHandler* handler);
    // Runs one of the menu's own commands by its offset from kFirstShellId.
    bool InvokeCommand(int offset);

    void SetChooser(MenuChooser chooser) { m_chooser = std::move(chooser); }
    // While a file menu is up the main window neither auto-hides nor opens its menus.
    [[nodiscard]] static bool IsMenuUp();

private:
    struct Command
    {
        enum class Kind { Open, OpenWith, Properties } kind;
        QString appId;
    };
    bool OpenWithDefaults(const QStringList& files);
    bool Launch(const QString& appId, const QStringList& files);

    FileOpener& m_opener;
    const DesktopApps& m_apps;
    QStringList m_paths;
    MenuChooser m_chooser;
    mutable std::vector<Command> m_commands; // by id − kFirstShellId, made with the menu
};

// Shows the menu as a popup menu at a screen point and waits for the choice.
int ExecShellMenu(const ShellMenu& menu, QWidget* owner, QPoint point);
