#include "app/paths/CDirSpec.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Code 0 is refused too: the file system would cut the path there.
bool isFolderInvalidChar(QChar c)
{
    const char16_t u = c.unicode();
    return u < 32 || u == u'<' || u == u'>' || u == u'"' || u == u'|' || u == u':' || u == u'?' || u == u'*';
}

// A folder as the file system names it: anything but code 0, and no trailing "/".
bool isFileSystemFolderText(const QString& text)
{
    return !(text.size() > 1 && text.endsWith(u'/')) && !text.contains(QChar(0));
}

} // namespace

const platform::RuntimeClass CDirSpec::s_runtimeClass(
    "CDirSpec", 1, false, nullptr, &platform::RuntimeClass::createInstance<CDirSpec>);

CDirSpec::CDirSpec(const QString& path)
{
    if (!SetPath(path))
        Clear();
}

void CDirSpec::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << m_drive << m_folder;
        return;
    }
    archive >> m_drive >> m_folder;
    // A stored text that is no folder here falls back to the empty folder, as a
    // constructor from text does, so the value never breaks its own rules.
    if (!m_drive.isEmpty() || !isFileSystemFolderText(m_folder))
        Clear();
}

bool CDirSpec::SetDrive(const QString& drive)
{
    if (!drive.isEmpty())
        return false;
    m_drive.clear();
    return true;
}

bool CDirSpec::IsValidFolderText(const QString& text)
{
    if (text.size() > 1 && text.endsWith(u'/'))
        return false;
    return std::none_of(text.begin(), text.end(), isFolderInvalidChar);
}

bool CDirSpec::SetFolder(const QString& folder)
{
    if (!IsValidFolderText(folder))
        return false;
    m_folder = folder;
    return true;
}

bool CDirSpec::SetFileSystemFolder(const QString& folder)
{
    if (!isFileSystemFolderText(folder))
        return false;
    m_drive.clear();
    m_folder = folder;
    return true;
}

bool CDirSpec::SetPath(const QString& path)
{
    return SetFileSystemFolder(path);
}

void CDirSpec::Assign(const CDirSpec& other)
{
    m_drive = other.m_drive;
    m_folder = other.m_folder;
}

void CDirSpec::Clear()
{
    m_drive.clear();
    m_folder.clear();
}

bool CDirSpec::Normalize()
{
    if (!m_drive.isEmpty())
        SetDrive(m_drive);
    return SetFileSystemFolder(m_folder);
}

bool CDirSpec::Exists() const
{
    if (m_folder.isEmpty() || m_folder == QStringLiteral("/"))
        return true;
    return QFileInfo(GetPath()).isDir();
}

CDirSpec CDirSpec::GetLastFolder() const
{
    CDirSpec last;
    last.m_drive = m_drive;
    last.m_folder = m_folder.mid(m_folder.lastIndexOf(u'/') + 1);
    return last;
}

bool CDirSpec::BrowseForFolder(QWidget* parent, QFileDialog::Options options)
{
    const QString chosen
        = QFileDialog::getExistingDirectory(parent, QString(), GetPath(), options | QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return false;
    return SetPath(chosen);
}
