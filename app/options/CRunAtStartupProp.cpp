#include "app/options/CRunAtStartupProp.h"

#include "app/DesktopEntryText.h"
#include "app/InstalledFiles.h"
#include "app/SafeFileWrite.h"
#include "platform/VersionNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool s_appliesRunValue = true;

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

} // namespace

QString DesktopExecLine(const QString& programPath)
{
    return DesktopExecValue({ programPath, QStringLiteral("-nosplash") }, ExecProgramQuoting::Always);
}

CRunAtStartupProp::CRunAtStartupProp(
    CPropsProvider* provider, const QString& name, quint32 id, bool value, const QString& description)
    : CBoolProp(provider, name, id, value, description)
{ }

QString CRunAtStartupProp::RunValuePath()
{
    return autostartFolder() + u'/' + QString::fromUtf8(platform::kInternalName) + QStringLiteral(".desktop");
}

bool CRunAtStartupProp::CanWriteRunValue()
{
    const QString folder = autostartFolder();
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

bool CRunAtStartupProp::QueryRunValue(bool& present)
{
    const QFileInfo folder(autostartFolder());
    if (folder.exists() && !(folder.isDir() && folder.isReadable()))
        return false;
    const QFileInfo entry(RunValuePath());
    present = entry.isFile() && entry.size() > 0;
    return true;
}

void CRunAtStartupProp::SetAppliesRunValue(bool applies)
{
    s_appliesRunValue = applies;
}

bool CRunAtStartupProp::ApplyRunValue(bool on)
{
    if (!s_appliesRunValue)
        return true;
    bool present = false;
    if (!QueryRunValue(present))
        return false;
    if (present == on)
        return true;
    const QString path = RunValuePath();
    if (!on)
        return QFile::remove(path);
    if (!QDir().mkpath(autostartFolder()))
        return false;
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
                              .arg(QString::fromUtf8(platform::kProductName),
                                  DesktopExecLine(LaunchProgramPath()));
    return writeFileAtomically(path, entry.toUtf8());
}

void CRunAtStartupProp::OnClickButton()
{
    const bool before = GetBool();
    CBoolProp::OnClickButton();
    const bool after = GetBool();
    if (after != before && !ApplyRunValue(after)) {
        ParseValue(before ? QStringLiteral("Yes") : QStringLiteral("No"));
        Redraw();
    }
}

bool CRunAtStartupProp::ReadValueAttrs(const pugi::xml_node& element)
{
    if (!CBoolProp::ReadValueAttrs(element))
        return false;
    if (ApplyRunValue(GetBool()))
        return true;
    bool present = false;
    const bool registered = QueryRunValue(present) && present;
    return ParseValue(registered ? QStringLiteral("Yes") : QStringLiteral("No"));
}
