#include "app/InstalledFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProgramDataFile(const QString& name)
{
    const QDir data(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(SNAPWRIGHT_DATA_FROM_PROGRAM));
    return QDir::cleanPath(data.filePath(name));
}

QString LaunchProgramPath()
{
    const QFileInfo installed(QStringLiteral(SNAPWRIGHT_INSTALLED_PROGRAM));
    if (installed.isFile() && installed.isExecutable())
        return installed.filePath();
    return QCoreApplication::applicationFilePath();
}
