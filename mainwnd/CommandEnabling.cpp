#include "mainwnd/CommandEnabling.h"

#include "capture/selection/CCountdownWnd.h"
#include "mainwnd/AreaSelectionQuery.h"
#include "platform/CommandUpdate.h"
#include "uikit/ModalDialogs.h"

#include <QApplication>
#include <QWidget>

namespace {

bool countdownIsRunning()
{
    const CCountdownWnd* countdown = CCountdownWnd::Instance();
    return countdown && countdown->IsRunning();
}

CountdownQuery s_countdownQuery = countdownIsRunning;

class DefaultAlert : public ModalDialogAlert
{
public:
    void beep() override { QApplication::beep(); }
    // The window manager decides how attention shows; it lasts as long as the flashes would.
    void flash(QWidget* dialog, int count, int intervalMs) override { QApplication::alert(dialog, count * intervalMs); }
    void focus(QWidget* dialog) override
    {
        dialog->activateWindow();
        dialog->setFocus();
    }
};

DefaultAlert s_defaultAlert;
ModalDialogAlert* s_alert = &s_defaultAlert;

// The newest open program dialog while its window still exists, else null.
QWidget* newestOpenDialog()
{
    if (g_openDialogs.isEmpty())
        return nullptr;
    return g_openDialogs.last().data();
}

} // namespace

void SetCountdownQuery(CountdownQuery query)
{
    s_countdownQuery = query ? query : countdownIsRunning;
}

bool IsCountdownActive()
{
    return s_countdownQuery();
}

void OnUpdateMainCommands(platform::CommandUpdate& update)
{
    const bool busy = IsAreaSelectionActive() || IsCountdownActive() || !g_openDialogs.isEmpty();
    update.enable(!busy);
    update.setCheck(0);
}

bool IsCommandEnabled(int command)
{
    if (newestOpenDialog())
        return false;
    platform::CommandUpdate update(command);
    OnUpdateMainCommands(update);
    return update.isEnabled();
}

void SetModalDialogAlert(ModalDialogAlert* alert)
{
    s_alert = alert ? alert : &s_defaultAlert;
}

bool IsModalDialogActive(bool flash)
{
    QWidget* dialog = newestOpenDialog();
    if (!dialog)
        return false;
    if (flash) {
        s_alert->beep();
        s_alert->flash(dialog, kModalFlashCount, kModalFlashInterval);
        s_alert->focus(dialog);
    }
    return true;
}
