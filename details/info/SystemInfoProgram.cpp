#include "details/info/SystemInfoProgram.h"

#include <QStandardPaths>
#include <QStringList>

namespace {

// KDE's, Xfce's and a desktop-independent one; each runs without arguments.
const QStringList kSystemInfoPrograms = { QStringLiteral("kinfocenter"), QStringLiteral("xfce4-about"),
    QStringLiteral("hardinfo") };

} // namespace

QString FindSystemInfoProgram()
{
    for (const QString& name : kSystemInfoPrograms) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

QString SystemInfoUnavailableReason()
{
    return QStringLiteral("No system information program is installed (%1).")
        .arg(kSystemInfoPrograms.join(QStringLiteral(", ")));
}
