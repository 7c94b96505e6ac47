#include "platform/Folders.h"

#include "platform/VersionBlock.h"

#include <QStandardPaths>

namespace platform::folders {
namespace {

QString location(QStandardPaths::StandardLocation where)
{
    return QStandardPaths::writableLocation(where);
}

QString productFolder(QStandardPaths::StandardLocation base)
{
    return location(base) + u'/' + QString::fromUtf8(kCompanyName) + u'/' + QString::fromUtf8(kInternalName);
}

} // namespace

QString applicationData()
{
    return productFolder(QStandardPaths::GenericConfigLocation);
}

QString localApplicationData()
{
    return productFolder(QStandardPaths::GenericDataLocation);
}

QString applicationCache()
{
    return productFolder(QStandardPaths::GenericCacheLocation);
}

QString pictures()
{
    return location(QStandardPaths::PicturesLocation);
}

QString documents()
{
    return location(QStandardPaths::DocumentsLocation);
}

QString desktop()
{
    return location(QStandardPaths::DesktopLocation);
}

QString runtime()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

} // namespace platform::folders
