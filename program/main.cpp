// The resident program: one application object per user session. A start while the
// program runs hands its command line to the running instance and ends. This executable
// holds only what every start needs up to that hand-over, on Qt Core alone; a start that
// goes on loads the rest of the program from its module (program/ProgramEntry.h).
#include "app/CVersionInfo.h"
#include "app/HandOverStart.h"
#include "app/cmdline/AppSwitches.h"
#include "platform/ProcessEnd.h"
#include "platform/StartupTrace.h"
#include "program/DisplayRequirement.h"
#include "program/ProgramModule.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <optional>

int main(int argc, char* argv[])
{
    platform::startupTrace::mark("main entered");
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
        const std::optional<int> status = version.Read()
            ? HandOverStart(version.m_productName).HandOverEarly(QCoreApplication::arguments().mid(1))
            : std::nullopt;
        if (status)
            platform::endProcessNow(*status);
    }
    return RunProgramModule(argc, argv);
}
