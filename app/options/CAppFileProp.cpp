#include "app/options/CAppFileProp.h"

#include <QFileInfo>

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
