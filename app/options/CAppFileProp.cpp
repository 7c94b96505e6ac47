#include "app/options/CAppFileProp.h"

#include <QFileInfo>

CAppFileProp::FilePicker& CAppFileProp::Editor()
{
    static FilePicker picker;
    return picker;
}

CAppFileProp::CAppFileProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : PathValueProp(provider, name, id, description)
{ }

QString CAppFileProp::GetXmlTag() const
{
    return QStringLiteral("File");
}

bool CAppFileProp::FileExists() const
{
    const QString path = FormatValue();
    return !path.isEmpty() && QFileInfo::exists(path);
}

void CAppFileProp::OnClickButton()
{
    // Without a picker (a run with no windows) the button acts as a cancelled one.
    const std::optional<QString> chosen = Editor().IsInstalled() ? Editor().Open(*this, FormatValue()) : std::nullopt;
    if (chosen) {
        SetPath(*chosen);
        OnFileChosen();
    }
    OnValueChanged();
}
