// The resident program: one application object per user session. A start while the
// program runs hands its command line to the running instance and ends.
#include "app/CVersionInfo.h"
#include "app/CZelApp.h"
#include "app/HandOverStart.h"
#include "app/cmdline/AppSwitches.h"
#include "capture/selection/CGettingAreaWnd.h"
#include "details/editors/FileOptionEditors.h"
#include "details/editors/ImageOptionEditors.h"
#include "platform/MidRunExit.h"
#include "platform/ProcessEnd.h"
#include "platform/StartupTrace.h"
#include "platform/x11/ClipboardManager.h"
#include "preview/PreviewWindows.h"
#include "program/DisplayRequirement.h"
#include "program/ProgramFrontEnd.h"

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <optional>

int main(int argc, char* argv[])
{
    namespace trace = platform::startupTrace;
    trace::mark("main entered");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Answered before anything else, with or without a display or a running program.
    if (AppSwitches::AsksForSwitchList(arguments)) {
        QTextStream(stdout) << AppSwitches::Usage();
        return 0;
    }
    if (const std::optional<int> refused = RefuseWithoutDisplay(arguments))
        return *refused;
    {
        // A later start hands its command line over before it loads what only a first
        // start needs (the display, fonts, settings): the socket needs no more than this.
        int coreArgc = argc;
        const QCoreApplication core(coreArgc, argv);
        CVersionInfo version;
        if (version.Read()) {
            if (const std::optional<int> status
                = HandOverStart(version.m_productName).HandOverEarly(QCoreApplication::arguments().mid(1)))
                platform::endProcessNow(*status);
        }
    }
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
