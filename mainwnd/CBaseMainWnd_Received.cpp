#include "mainwnd/CBaseMainWnd.h"

#include "app/CZelApp.h"
#include "app/watch/CFileWatchNotifier.h"
#include "platform/AtomTable.h"

// What reaches the main window from outside: command lines handed over by another
// instance, and the records of the application-data folder's watcher.

void CBaseMainWnd::OnProcessCommandLine(platform::WParam atom)
{
    if (CZelApp* app = CZelApp::Instance()) {
        (void)ReceivedCommandLine(*app, *this).OnProcessCommandLine(atom);
        return;
    }
    // The atom belongs to the receiver.
    if (atom != 0)
        (void)platform::atoms::remove(platform::Atom(atom));
}

void CBaseMainWnd::OnFileWatchNotify(int notificationId)
{
    const CFileWatchNotifier record = m_watcher.TakeNotification(notificationId);
    if (CZelApp* app = CZelApp::Instance())
        ReceivedCommandLine(*app, *this).OnFileWatchNotify(record);
}
