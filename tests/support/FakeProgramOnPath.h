#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// An executable named `name` (a shell script that does nothing) in a folder of its own
// that comes first on PATH, for as long as the object lives; without `name`, PATH holds
// only the empty folder. UI thread.
class FakeProgramOnPath
{
public:
    explicit FakeProgramOnPath(const QString& name = QString())
        : m_path(qgetenv("PATH"))
    {
        if (!name.isEmpty()) {
            QFile program(m_folder.filePath(name));
            if (program.open(QIODevice::WriteOnly)) {
                program.write("#!/bin/sh\n");
                program.close();
                m_program = program.setPermissions(program.permissions() | QFile::ExeOwner) ? program.fileName() : QString();
            }
            qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_path);
        } else {
            qputenv("PATH", QFile::encodeName(m_folder.path()));
        }
    }
    ~FakeProgramOnPath() { qputenv("PATH", m_path); }
    FakeProgramOnPath(const FakeProgramOnPath&) = delete;
    FakeProgramOnPath& operator=(const FakeProgramOnPath&) = delete;

    // The program's full path; empty when it could not be made.
    [[nodiscard]] const QString& program() const { return m_program; }

private:
    QByteArray m_path;
    QTemporaryDir m_folder;
    QString m_program;
};

} // namespace testsupport
