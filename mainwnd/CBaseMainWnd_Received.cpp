#include "mainwnd/CBaseMainWnd.h"

#include "platform/AtomTable.h"

// What reaches the main window from outside: command lines handed over by another
// instance, and the records of the application-data folder's watcher.

void CBaseMainWnd::OnProcessCommandLine(platform::WParam atom)
{
    // The atom belongs to the receiver.
    if (atom != 0)
        (void)platform::atoms::remove(platform::Atom(atom));
}

void CBaseMainWnd::OnFileWatchNotify(int notificationId)
{
    (void)m_watcher.TakeNotification(notificationId);
}
