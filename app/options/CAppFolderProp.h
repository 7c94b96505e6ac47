#pragma once

#include "app/options/PathValueProp.h"

// A folder option ("Folder"); always the capture folder.
class CAppFolderProp : public PathValueProp
{
public:
    CAppFolderProp(CPropsProvider* provider, const QString& name);

    [[nodiscard]] QString GetXmlTag() const override;
};
