#pragma once

#include "details/history/DesktopApps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Desktop entries and "mimeapps.list" files in a temporary folder: a user folder and a
// system folder for each kind, most important first.
class DesktopAppsFixture
{
public:
    DesktopAppsFixture()
    {
        for (const QString& dir : { Config(0), Config(1), Data(0) + "/applications", Data(1) + "/applications" })
            QDir().mkpath(dir);
    }

    [[nodiscard]] QString Config(int level) const { return m_dir.filePath(QStringLiteral("config%1").arg(level)); }
    [[nodiscard]] QString Data(int level) const { return m_dir.filePath(QStringLiteral("data%1").arg(level)); }

    // Writes "<id>" under the data folder of that level; `extra` lines go into the group.
    void AddEntry(int level, const QString& id, const QString& name, const QString& exec, const QString& mimeTypes,
        const QString& extra = {}) const
    {
        Write(Data(level) + "/applications/" + id,
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nName[de]=Anders\nExec=%2\nMimeType=%3\n%4")
                .arg(name, exec, mimeTypes, extra));
    }
    void SetList(int level, const QString& text) const { Write(Config(level) + "/mimeapps.list", text); }

    [[nodiscard]] DesktopApps Apps() const { return DesktopApps({ Config(0), Config(1) }, { Data(0), Data(1) }); }

private:
    static void Write(const QString& path, const QString& text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
};
