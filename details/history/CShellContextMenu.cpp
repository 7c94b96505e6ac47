#include "details/history/CShellContextMenu.h"

#include "details/history/DesktopApps.h"
#include "details/history/FileOpener.h"

#include <QDir>

#include <algorithm>

namespace {

// One menu at a time: the main window reads this before it acts on its own.
bool g_menuUp = false;

const ShellMenuItem* FindDefault(const ShellMenu& menu)
{
    for (const ShellMenuItem& item : menu) {
        if (item.isDefault && !item.separator)
            return &item;
    }
    return nullptr;
}

} // namespace

CShellContextMenu::CShellContextMenu(FileOpener& opener, const DesktopApps& apps)
    : m_opener(opener)
    , m_apps(apps)
    , m_chooser(ExecShellMenu)
{ }

bool CShellContextMenu::IsMenuUp()
{
    return g_menuUp;
}

bool CShellContextMenu::SetPaths(const QStringList& paths)
{
    m_paths.clear();
    if (paths.isEmpty())
        return false;
    for (const QString& path : paths) {
        if (QDir::isAbsolutePath(path))
            m_paths.append(path);
    }
    return true;
}

QStringList CShellContextMenu::SortedPaths() const
{
    QStringList sorted = m_paths;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return sorted;
}

ShellMenu CShellContextMenu::BuildMenu() const
{
    m_commands.clear();
    ShellMenu menu;
    if (m_paths.isEmpty())
        return menu;
    const auto add = [this](Command command, const QString& text) {
        ShellMenuItem item;
        item.id = kFirstShellId + int(m_commands.size());
        item.text = text;
        m_commands.push_back(std::move(command));
        return item;
    };
    ShellMenuItem open = add({ Command::Kind::Open, {} }, QStringLiteral("Open"));
    open.isDefault = true;
    menu.push_back(open);

    const std::vector<DesktopApp> apps = m_apps.AppsFor(DesktopApps::MimeTypeOf(m_paths.first()));
    if (!apps.empty()) {
        ShellMenuItem openWith;
        openWith.text = QStringLiteral("Open With");
        for (const DesktopApp& app : apps)
            openWith.submenu.push_back(add({ Command::Kind::OpenWith, app.id }, app.name));
        menu.push_back(openWith);
    }
    ShellMenuItem separator;
    separator.separator = true;
    menu.push_back(separator);
    menu.push_back(add({ Command::Kind::Properties, {} }, QStringLiteral("Properties")));
    return menu;
}

bool CShellContextMenu::InvokeCommand(int offset)
{
    if (offset < 0 || offset >= int(m_commands.size()))
        return false;
    const Command& command = m_commands[size_t(offset)];
    const QStringList files = SortedPaths();
    switch (command.kind) {
    case Command::Kind::Open:
        return OpenWithDefaults(files);
    case Command::Kind::OpenWith:
        return Launch(command.appId, files);
    case Command::Kind::Properties:
        return m_opener.ShowItemProperties(files);
    }
    return false;
}

bool CShellContextMenu::Launch(const QString& appId, const QStringList& files)
{
    const std::optional<DesktopApp> app = m_apps.Find(appId);
    if (!app)
        return false;
    const std::vector<QStringList> commands = ExpandExec(*app, files);
    bool started = !commands.empty();
    for (const QStringList& command : commands)
        started = m_opener.Start(command) && started;
    return started;
}

bool CShellContextMenu::OpenWithDefaults(const QStringList& files)
{
    // Files whose types share a default application go to it at once, in their order.
    std::vector<std::pair<QString, QStringList>> groups;
    QStringList unclaimed;
    for (const QString& file : files) {
        const std::optional<DesktopApp> app = m_apps.DefaultFor(DesktopApps::MimeTypeOf(file));
        if (!app) {
            unclaimed.append(file);
            continue;
        }
        const auto found
            = std::find_if(groups.begin(), groups.end(), [&app](const auto& group) { return group.first == app->id; });
        if (found == groups.end())
            groups.emplace_back(app->id, QStringList { file });
        else
            found->second.append(file);
    }
    bool started = true;
    for (const auto& [appId, group] : groups)
        started = Launch(appId, group) && started;
    for (const QString& file : unclaimed)
        started = m_opener.Start({ QStringLiteral("xdg-open"), file }) && started;
    return started;
}

int CShellContextMenu::TrackMenu(QWidget* owner, IShellContextMenuHandler* handler, QPoint point)
{
    if (!owner || g_menuUp || m_paths.isEmpty())
        return 0;
    ShellMenu menu = BuildMenu();
    if (handler)
        handler->AddMenuItems(*this, menu);

    g_menuUp = true;
    const int id = m_chooser(menu, owner, point);
    g_menuUp = false;

    int result = 0;
    QStringList paths;
    if (id >= kFirstShellId && id <= kLastShellId) {
        (void)InvokeCommand(id - kFirstShellId);
    } else {
        result = id;
        paths = m_paths;
    }
    if (handler && !paths.isEmpty())
        handler->OnMenuCommand(paths, result);
    return result;
}

bool CShellContextMenu::InvokeDefault(QWidget* owner, IShellContextMenuHandler* handler)
{
    if (!owner || m_paths.isEmpty())
        return false;
    ShellMenu menu = BuildMenu();
    if (handler)
        handler->AddMenuItems(*this, menu);
    const ShellMenuItem* item = FindDefault(menu);
    if (!item)
        return false;
    if (item->id >= kFirstShellId && item->id <= kLastShellId)
        return InvokeCommand(item->id - kFirstShellId);
    if (handler)
        handler->OnMenuCommand(m_paths, item->id);
    return true;
}
