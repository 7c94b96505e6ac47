#include "mainwnd/ShellCommands.h"

#include "app/InstalledFiles.h"
#include "details/info/SystemInfoProgram.h"
#include "platform/StringTable.h"
#include "uikit/MessageBoxes.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int IDS_FAILED_TO_LAUNCH_HELP = 61703;

bool startProgram(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

ProgramStarter s_starter = startProgram;

// xdg-open hands a file or address to the program the desktop chose for it.
bool openWithDesktop(const QString& target)
{
    return s_starter(QStringLiteral("xdg-open"), { target });
}

} // namespace

void SetProgramStarter(ProgramStarter starter)
{
    s_starter = starter ? starter : startProgram;
}

QString HelpFilePath()
{
    return ProgramDataFile(QStringLiteral("help/index.html"));
}

QString LicenseFilePath()
{
    return ProgramDataFile(QStringLiteral("License.txt"));
}

bool OpenHelpContents(QWidget* owner)
{
    const QString path = HelpFilePath();
    if (QFileInfo(path).isFile() && openWithDesktop(path))
        return true;
    if (!g_quietMode)
        (void)ShowAppMessageBox(MB_ICONERROR, nullptr, platform::loadString(IDS_FAILED_TO_LAUNCH_HELP), owner);
    return false;
}

bool ContactUs(const QString& productName)
{
    const QString mail = QStringLiteral("mailto:%1?subject=%2")
                             .arg(kFeedbackAddress, QString::fromLatin1(QUrl::toPercentEncoding(productName)));
    return openWithDesktop(mail) || openWithDesktop(kSupportPage);
}

bool OpenLicenseText()
{
    return openWithDesktop(LicenseFilePath());
}

bool RunSystemInfo()
{
    const QString program = FindSystemInfoProgram();
    return !program.isEmpty() && s_starter(program, {});
}
