#include "app/options/CAppFolderProp.h"

#include "app/options/OptionClassIds.h"

CAppFolderProp::CAppFolderProp(CPropsProvider* provider, const QString& name)
    : PathValueProp(provider, name, OPT_CAPTURE_FOLDER,
          QStringLiteral("This option allows you to select a folder to store files created during the capturing."))
{ }

QString CAppFolderProp::GetXmlTag() const
{
    return QStringLiteral("Folder");
}
