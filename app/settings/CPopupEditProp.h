#pragma once

#include "app/settings/CAppProp.h"

// Base of the options edited in a popup editor under their value button (hot key,
// file, folder, print setup, shadow, watermark). Never edited as text in place; the
// kinds open their editor from OnClickButton. UI thread only.
class CPopupEditProp : public CAppProp
{
public:
    CPopupEditProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    bool ClampValue(const QString& editorText) override;
};
