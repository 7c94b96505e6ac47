#include "mainwnd/ShellCommands.h"

#include "app/InstalledFiles.h"
#include "details/info/SystemInfoProgram.h"
#include "platform/StringTable.h"
#include "uikit/MessageBoxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <functional>

namespace {

constexpr int IDS_FAILED_TO_LAUNCH_HELP = 61703;
// How long the end of the program waits for an opener it ends.
constexpr int kOpenerEndMs = 1000;

// What the desktop's programs print is theirs, not for the terminal this program was
// started from.
void discardOutput(QProcess& process)
{
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    discardOutput(process);
    return process.startDetached();
}

ProgramStarter s_starter = startProgram;

// xdg-open hands a file or address to the program the desktop chose for it.
bool openWithDesktop(const QString& target)
{
    return s_starter(QStringLiteral("xdg-open"), { target });
}

// Runs xdg-open on `target` without waiting and tells `ended`, from the event loop,
// whether it opened it: only its exit status says that no program took the target.
void runDesktopOpener(const QString& target, std::function<void(bool opened)> ended)
{
    const auto report = [ended](bool opened) {
        QMetaObject::invokeMethod(qApp, [ended, opened] { ended(opened); }, Qt::QueuedConnection);
    };
    const QString path = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (path.isEmpty()) {
        report(false);
        return;
    }
    auto* process = new QProcess(qApp);
    discardOutput(*process);
    const auto finish = [process, report](bool opened) {
        process->disconnect();
        process->deleteLater();
        report(opened);
    };
    QObject::connect(process, &QProcess::finished, process,
        [finish](int code, QProcess::ExitStatus status) { finish(status == QProcess::NormalExit && code == 0); });
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    // Without a desktop xdg-open waits for the browser it started; the program's end
    // ends the opener alone, and says nothing about it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, process, [process] {
        process->disconnect();
        process->kill();
        (void)process->waitForFinished(kOpenerEndMs);
    });
    process->start(path, { target });
}

void sayHelpFailed(QWidget* owner)
{
    if (!g_quietMode)
        (void)ShowAppMessageBox(MB_ICONERROR, nullptr, platform::loadString(IDS_FAILED_TO_LAUNCH_HELP), owner);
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

void OpenHelpContents(QWidget* owner)
{
    const QString path = HelpFilePath();
    if (!QFileInfo(path).isFile()) {
        sayHelpFailed(owner);
        return;
    }
    runDesktopOpener(path, [owner = QPointer<QWidget>(owner)](bool opened) {
        if (!opened)
            sayHelpFailed(owner);
    });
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
