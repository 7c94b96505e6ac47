#include "mainwnd/CBaseMainWnd.h"

#include "app/CZelApp.h"
#include "app/RegisteredMessages.h"
#include "app/cmdline/CommandLineText.h"
#include "app/watch/CFileWatchNotifier.h"
#include "platform/AtomTable.h"

#include <algorithm>

// What reaches the main window from outside: command lines handed over by another
// instance, and the records of the application-data folder's watcher.

bool CBaseMainWnd::QueueCommandLine(const QStringList& words, quint64 outcomeTo)
{
    const platform::Atom atom = words.isEmpty() ? 0 : platform::atoms::add(JoinCommandLineWords(words));
    if (!words.isEmpty() && atom == 0)
        return false;
    if (!platform::postMessage(handle(), WM_PROCESS_COMMAND_LINE, atom, platform::LParam(outcomeTo))) {
        if (atom != 0)
            (void)platform::atoms::remove(atom);
        return false;
    }
    // Until it has run, it may bring a capture that a "justnow" exit must wait for.
    ++m_commandLinesQueued;
    return true;
}

void CBaseMainWnd::OnProcessCommandLine(platform::WParam atom, quint64 outcomeTo)
{
    m_commandLinesQueued = std::max(0, m_commandLinesQueued - 1);
    if (CZelApp* app = CZelApp::Instance()) {
        (void)ReceivedCommandLine(*app, *this).OnProcessCommandLine(atom, outcomeTo);
    } else if (atom != 0) {
        // The atom belongs to the receiver.
        (void)platform::atoms::remove(platform::Atom(atom));
    }
    ExitWhenNoCaptureLeft();
}

void CBaseMainWnd::OnFileWatchNotify(int notificationId)
{
    const CFileWatchNotifier record = m_watcher.TakeNotification(notificationId);
    if (CZelApp* app = CZelApp::Instance())
        ReceivedCommandLine(*app, *this).OnFileWatchNotify(record);
}
