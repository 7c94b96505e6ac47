#include "app/CVersionInfo.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CVersionInfo version;
    if (!version.Read()) {
        QTextStream(stderr) << "The program's version information cannot be read.\n";
        return 1;
    }
    QApplication::setApplicationName(version.m_internalName);
    QApplication::setApplicationVersion(version.m_productVersion);
    QTextStream(stdout) << version.m_productName << ' ' << version.m_productVersion << '\n';
    return 0;
}
