#pragma once

#include "app/settings/CPropsProvider.h"

// "VodurirEditor.xml": the preview window's view aids, the drawing properties it used
// last and the folder it last inserted pictures from. Nothing of it is shown in the
// options window; the preview reads and writes only the four view options, the rest
// is kept as read. UI thread only.
class CPreviewProps : public CPropsProvider
{
public:
    // The font- and folder-based defaults are taken once, here.
    bool DeclareProps() override;
    [[nodiscard]] QString GetComment() const override;
};
