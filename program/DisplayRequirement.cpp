#include "program/DisplayRequirement.h"

#include "app/CZelApp.h"
#include "platform/x11/DisplayCheck.h"

#include <QTextStream>

std::optional<int> RefuseWithoutDisplay(const QStringList& arguments)
{
    const std::optional<QString> problem = platform::x11::displayOpenProblem();
    if (!problem)
        return std::nullopt;
    if (const AppSwitches::ParseResult parsed = AppSwitches().Parse(arguments); !parsed.ok) {
        AppSwitches::WriteError(parsed.error);
        return CZelApp::kExitBadCommandLine;
    }
    QTextStream(stderr) << "Snapwright " << *problem << ".\n";
    return CZelApp::kExitFailure;
}
