#include "app/options/CAppFolderProp.h"

#include "app/options/OptionClassIds.h"

CAppFolderProp::FolderPicker& CAppFolderProp::Editor()
{
    static FolderPicker picker;
    return picker;
}

CAppFolderProp::CAppFolderProp(CPropsProvider* provider, const QString& name)
    : PathValueProp(provider, name, OPT_CAPTURE_FOLDER,
          QStringLiteral("This option allows you to select a folder to store files created during the capturing."))
{ }

QString CAppFolderProp::GetXmlTag() const
{
    return QStringLiteral("Folder");
}

bool CAppFolderProp::BrowseFolder(QString& folder)
{
    if (!Editor().IsInstalled())
        return false;
    const std::optional<QString> chosen = Editor().Open(*this, folder);
    if (!chosen)
        return false;
    folder = *chosen;
    return true;
}

void CAppFolderProp::OnClickButton()
{
    QString folder = FormatValue();
    if (BrowseFolder(folder))
        SetPath(folder);
    OnValueChanged();
}
