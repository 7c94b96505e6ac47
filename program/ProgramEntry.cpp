#include "program/ProgramEntry.h"

#include "app/CZelApp.h"
#include "capture/selection/CGettingAreaWnd.h"
#include "details/editors/FileOptionEditors.h"
#include "details/editors/ImageOptionEditors.h"
#include "platform/MidRunExit.h"
#include "platform/ProcessEnd.h"
#include "platform/StartupTrace.h"
#include "platform/x11/ClipboardManager.h"
#include "preview/PreviewWindows.h"
#include "program/ProgramFrontEnd.h"

#include <QApplication>
#include <QClipboard>
#include <QTextStream>
#include <QTimer>

int snapwright_run(int argc, char** argv)
{
    namespace trace = platform::startupTrace;
    QApplication qtApp(argc, argv);
    // The widget may be hidden and every other window closed: the program stays resident
    // until it is told to exit.
    QApplication::setQuitOnLastWindowClosed(false);
    // A lost X display makes Qt call exit(1) from inside the event loop, while capture
    // threads may wait for a preview that will never answer.
    const platform::MidRunExit midRunExit;
    trace::mark("Qt application made");

    // The options' dialogs live above the settings store, which reaches them only once
    // they are installed.
    InstallFileOptionEditors();
    InstallImageOptionEditors();
    // The preview frames live above the main window, which makes them through this.
    InstallPreviewWindows();

    ProgramFrontEnd frontEnd;
    CZelApp app(frontEnd);
    if (!app.valid()) {
        QTextStream(stderr) << "The program's version information cannot be read.\n";
        return CZelApp::kExitFailure;
    }
    QApplication::setApplicationName(app.GetVersionInfo().m_internalName);
    QApplication::setApplicationVersion(app.GetVersionInfo().m_productVersion);
    trace::mark("application object made");

    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        // The running instance has the command line: this start is done. Tearing Qt
        // down would first load the font configuration it never used.
        if (app.HandedOver())
            platform::endProcessNow(app.GetExitCode());
        return app.GetExitCode();
    }
    // The selection overlay is made at the first idle moment, so that its first opening is
    // as fast as the later ones. Queued after the start's own command line; a run that
    // ends after one capture would only be held up by it.
    if (!app.CapturesOnceAndEnds())
        QTimer::singleShot(0, [] { PrepareAreaSelection(); });
    (void)QApplication::exec();
    trace::mark("event loop ended");
    const int status = app.ExitInstance();
    trace::mark("exit done");
    // Settings and files are written and every capture's thread has ended: what is left
    // is the system's to undo. Qt's own teardown hands a clipboard we hold to the
    // clipboard manager, so it runs whenever it has that to do; without a manager the
    // clipboard ends with the process either way.
    if (!QGuiApplication::clipboard()->ownsClipboard() || !platform::x11::clipboardManagerRunning())
        platform::endProcessNow(status);
    return status;
}
