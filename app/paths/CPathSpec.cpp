#include "app/paths/CPathSpec.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

const platform::RuntimeClass CPathSpec::s_runtimeClass(
    "CPathSpec", 1, false, &CDirSpec::s_runtimeClass, &platform::RuntimeClass::createInstance<CPathSpec>);

CPathSpec::CPathSpec(const QString& path)
{
    if (!SetPath(path))
        SetPath(QString());
}

void CPathSpec::Serialize(platform::Archive& archive)
{
    CDirSpec::Serialize(archive);
    CFileSpec::Serialize(archive);
}

bool CPathSpec::SetPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
    // The file part is taken whole: splitting off the extension and setting it against
    // the previous name could mix the old and new extensions, and a trailing dot is
    // part of a Linux file name.
    // A path names a file that is, or will be, on this file system: its names keep
    // every character Linux allows, whatever the rule for names the program makes.
    const QString file = path.mid(slash + 1);
    if (!SetFileSystemFolder(folder))
        return false;
    return SetFileSystemName(file);
}

bool CPathSpec::SetDirAndFile(const CDirSpec& folder, const CFileSpec& file)
{
    Assign(folder);
    return SetFileSystemName(file.GetFileName());
}

QString CPathSpec::GetFullPath() const
{
    const QString folder = GetPath();
    const QString file = GetFileName();
    if (file.isEmpty())
        return folder;
    if (folder.isEmpty())
        return file;
    return folder.endsWith(u'/') ? folder + file : folder + u'/' + file;
}

bool CPathSpec::SetToModulePath()
{
    const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return !path.isEmpty() && SetPath(path);
}

bool CPathSpec::Exists() const
{
    struct stat status = {};
    return ::stat(QFile::encodeName(GetFullPath()).constData(), &status) == 0;
}

bool CPathSpec::GetStatus()
{
    struct statx status = {};
    if (::statx(AT_FDCWD, QFile::encodeName(GetFullPath()).constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &status)
        != 0)
        return false;
    const qint64 created = (status.stx_mask & STATX_BTIME) ? qint64(status.stx_btime.tv_sec) : 0;
    SetStatus(qint64(status.stx_mtime.tv_sec), created, quint64(status.stx_size), quint32(status.stx_mode));
    return true;
}

bool CPathSpec::CreateFolders() const
{
    const QString folder = GetPath();
    if (folder.isEmpty() || folder == QStringLiteral("/"))
        return true;
    for (qsizetype slash = folder.indexOf(u'/', 1); slash > 0; slash = folder.indexOf(u'/', slash + 1))
        ::mkdir(QFile::encodeName(folder.left(slash)).constData(), 0777); // existing levels are fine
    return ::mkdir(QFile::encodeName(folder).constData(), 0777) == 0;
}
