#include "mainwnd/TrayMenu.h"

#include "app/CommandIds.h"
#include "mainwnd/CommandEnabling.h"
#include "mainwnd/CommandText.h"
#include "mainwnd/TrayOwner.h"
#include "platform/CommandUpdate.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr int kSeparator = 0;

constexpr int kCaptureItems[] = { ID_CAPTURE_FULLSCREEN, ID_CAPTURE_WINDOW, ID_CAPTURE_RECT };
constexpr int kOtherItems[] = { kSeparator, ID_SHOW_WIDGET, kSeparator, ID_SHOW_OPTIONS, ID_SHOW_HISTORY, ID_SHOW_INFO,
    kSeparator, ID_EXIT_APP };

void addItem(QMenu& menu, TrayOwner& owner, int command, const QString& text)
{
    QAction* action = menu.addAction(owner.commandIcon(command), text);
    action->setData(command);
    platform::CommandUpdate update(command);
    OnUpdateMainCommands(update);
    update.applyTo(action);
    QObject::connect(action, &QAction::triggered, &menu, [&owner, command] { owner.PostCommand(command); });
}

} // namespace

void BuildTrayMenu(QMenu& menu, TrayOwner& owner)
{
    const CPropsProvider& settings = owner.trayCaptureSettings();
    for (int command : kCaptureItems)
        addItem(menu, owner, command,
            GetCommandText(settings, command, true, QStringLiteral("Capture"), QStringLiteral("\t")));
    for (int command : kOtherItems) {
        if (command == kSeparator)
            menu.addSeparator();
        else
            addItem(menu, owner, command, GetCommandText(settings, command, false));
    }
}
