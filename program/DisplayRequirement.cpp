#include "program/DisplayRequirement.h"

#include "app/CZelApp.h"
#include "platform/x11/DisplayCheck.h"

#include <QStringList>
#include <QTextStream>

std::optional<int> RefuseWithoutDisplay(int argc, char* argv[])
{
    const std::optional<QString> problem = platform::x11::displayOpenProblem();
    if (!problem)
        return std::nullopt;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const AppSwitches::ParseResult parsed = AppSwitches().Parse(arguments); !parsed.ok) {
        AppSwitches::WriteError(parsed.error);
        return CZelApp::kExitBadCommandLine;
    }
    QTextStream(stderr) << "Snapwright " << *problem << ".\n";
    return CZelApp::kExitFailure;
}
