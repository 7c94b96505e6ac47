#pragma once

#include "app/options/PathValueProp.h"

// A file option ("File").
class CAppFileProp : public PathValueProp
{
public:
    CAppFileProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    [[nodiscard]] QString GetXmlTag() const override;
    // Whether the value names an existing file or folder.
    [[nodiscard]] bool FileExists() const;
    // After a file was chosen with the button.
    virtual void OnFileChosen() { }
};
