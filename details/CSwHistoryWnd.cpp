#include "details/CSwHistoryWnd.h"

#include "app/TextHelpers.h"

namespace {

ShellMenuItem Command(int id, const QString& text)
{
    ShellMenuItem item;
    item.id = id;
    item.text = text;
    return item;
}

ShellMenuItem Separator()
{
    ShellMenuItem item;
    item.separator = true;
    return item;
}

void InsertAt(ShellMenu& items, size_t position, ShellMenuItem item)
{
    items.insert(items.begin() + std::ptrdiff_t(std::min(position, items.size())), std::move(item));
}

} // namespace

void CSwHistoryWnd::AddMenuItems(CShellContextMenu& menu, ShellMenu& items)
{
    InsertAt(items, 1, Separator());
    if (menu.Paths().size() == 1) {
        InsertAt(items, 1, Command(ID_HISTORY_OPEN_LOCATION, QStringLiteral("Open File Location")));
        InsertAt(items, 1, Command(ID_HISTORY_COPY_PATH, QStringLiteral("Copy Path to Clipboard")));
    } else {
        InsertAt(items, 1, Command(ID_HISTORY_COPY_PATH, QStringLiteral("Copy Paths to Clipboard")));
    }
    InsertAt(items, 1, Separator());
    if (items.size() > 2)
        InsertAt(items, items.size() - 2, Command(ID_HISTORY_REMOVE, QStringLiteral("Remove from History list")));
}

void CSwHistoryWnd::OnMenuCommand(const QStringList& paths, int id)
{
    switch (id) {
    case ID_HISTORY_OPEN_LOCATION:
        (void)OpenFileLocation(paths.value(0));
        break;
    case ID_HISTORY_REMOVE:
        for (const QString& path : paths)
            (void)RemoveItem(path, false);
        OnLayoutChanged();
        break;
    case ID_HISTORY_COPY_PATH:
        if (const QString text = paths.join(QStringLiteral("\r\n")); !text.isEmpty())
            (void)CopyTextToClipboard(text);
        break;
    default:
        break;
    }
}
