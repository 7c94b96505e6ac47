// Draws the program's splash picture, picture 236 of its resources, into the PNG file
// named on its command line. The build runs it, so the picture always carries the
// product name and version of the program it is built into:
//   snapwright_splash_picture <file>
#include "app/CVersionInfo.h"
#include "uikit/CSplashWnd.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    CVersionInfo info;
    if (arguments.size() != 2 || !info.Read()) {
        QTextStream(stderr) << "usage: snapwright_splash_picture <file>\n";
        return 2;
    }
    if (!DrawSplashPicture(info.m_productName, info.m_productVersion).save(arguments.at(1), "PNG")) {
        QTextStream(stderr) << "cannot write " << arguments.at(1) << '\n';
        return 1;
    }
    return 0;
}
