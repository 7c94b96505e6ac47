#pragma once

#include "app/options/PathValueProp.h"
#include "app/settings/InstalledEditor.h"

#include <optional>

// A file option ("File").
class CAppFileProp : public PathValueProp
{
public:
    // The file picker for an option, started on a path: the chosen file, nothing when
    // cancelled.
    using FilePicker = InstalledEditor<std::optional<QString>(const CAppProp& option, const QString& start)>;
    [[nodiscard]] static FilePicker& Editor();

    CAppFileProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    [[nodiscard]] QString GetXmlTag() const override;
    // Whether the value names an existing file or folder.
    [[nodiscard]] bool FileExists() const;
    // After a file was chosen with the button.
    virtual void OnFileChosen() { }
    // Chooses the file in the picker. The provider hears of a change even when the
    // picker was cancelled, so the file is written at the next save.
    void OnClickButton() override;
};
