#pragma once

#include "app/PathValueProp.h"

// A folder option ("Folder"); always the capture folder.
class CAppFolderProp : public PathValueProp
{
public:
    CAppFolderProp(CPropsProvider* provider, const QString& name);

    [[nodiscard]] QString GetXmlTag() const override;
};
