// Until the resident application object exists, the program does its main job once:
// it captures the whole virtual screen into the capture folder under the default
// naming template and prints the file's path.
#include "app/CVersionInfo.h"
#include "app/CZelApp.h"
#include "app/FileNameTemplate.h"
#include "app/StaticGlobals.h"
#include "app/cmdline/AppSwitches.h"
#include "capture/CMonitors.h"
#include "capture/image/CGDib.h"
#include "capture/image/CGImageWriter.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    CVersionInfo version;
    if (!version.Read()) {
        err << "The program's version information cannot be read.\n";
        return 1;
    }
    QApplication::setApplicationName(version.m_internalName);
    QApplication::setApplicationVersion(version.m_productVersion);

    // A command line the program would refuse is refused here too, before anything is captured.
    AppSwitches switches;
    if (const AppSwitches::ParseResult parsed = switches.Parse(AppSwitches::JoinArguments(app.arguments().mid(1)));
        !parsed.ok) {
        err << parsed.error.section(u'\n', 0, 0).trimmed() << '\n';
        return CZelApp::kExitBadCommandLine;
    }

    Common::CGDib image;
    if (!image.GrabScreen(GetVirtualScreenRect())) {
        err << version.m_productName << " needs an X11 display to capture the screen.\n";
        return 1;
    }

    const QString folder = platform::folders::pictures() + QStringLiteral("/My Screen Shots");
    QString name = AppStrings::DefaultFileNameTemplate;
    if (!QDir().mkpath(folder) || !ExpandFileNameTemplate(name) || name.isEmpty()) {
        err << "The capture folder " << folder << " cannot be used.\n";
        return 1;
    }
    const QString path = folder + u'/' + name;
    CGImageWriter writer(path, capture::ImageFormat::PNG);
    if (!writer.Write(image.GetBitmap())) {
        err << "Failed to save an image file: " << capture::statusName(int(writer.Status())) << "!\n";
        return 1;
    }
    out << path << '\n';
    return 0;
}
