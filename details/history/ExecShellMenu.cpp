#include "details/history/CShellContextMenu.h"

#include "uikit/CAppPopupMenu.h"

#include <QAction>

#include <memory>

namespace {

void Fill(QMenu& menu, const ShellMenu& items)
{
    for (const ShellMenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.submenu.empty()) {
            QMenu* submenu = menu.addMenu(item.text);
            Fill(*submenu, item.submenu);
        } else {
            QAction* action = menu.addAction(item.text);
            action->setData(item.id);
            if (item.isDefault) {
                QFont bold = action->font();
                bold.setBold(true);
                action->setFont(bold);
            }
        }
    }
}

} // namespace

int ExecShellMenu(const ShellMenu& items, QWidget* owner, QPoint point)
{
    const std::unique_ptr<CAppPopupMenu> menu = std::make_unique<CAppPopupMenu>(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    Fill(*menu, items);
    const QAction* chosen = menu->exec(point);
    return chosen ? chosen->data().toInt() : 0;
}
