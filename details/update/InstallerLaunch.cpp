#include "details/update/InstallerLaunch.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

bool StartInstaller(const QString& path, QString& error)
{
    error.clear();
    if (::chmod(QFile::encodeName(path).constData(), 0700) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    QProcess process;
    process.setProgram(path);
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    if (!process.startDetached()) {
        error = process.errorString();
        return false;
    }
    return true;
}
