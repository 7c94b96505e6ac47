#include "program/DisplayRequirement.h"

#include "app/HandOverStart.h"
#include "app/cmdline/AppSwitches.h"
#include "platform/x11/DisplayCheck.h"

#include <QTextStream>

std::optional<int> RefuseWithoutDisplay(const QStringList& arguments)
{
    const std::optional<QString> problem = platform::x11::displayOpenProblem();
    if (!problem)
        return std::nullopt;
    if (const AppSwitches::ParseResult parsed = AppSwitches().Parse(arguments); !parsed.ok) {
        AppSwitches::WriteError(parsed.error);
        return HandOverStart::kExitBadCommandLine;
    }
    QTextStream(stderr) << "Snapwright " << *problem << ".\n";
    return HandOverStart::kExitFailure;
}
