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

    // The drop-down button; a double click or the space bar presses it. Never typed.
    [[nodiscard]] ValueButton GetValueButton() const override { return ValueButton::DropDown; }
    [[nodiscard]] bool HasInPlaceEditor() const override { return false; }
    ItemAction OnDblClkValue() override { return ItemAction::ClickButton; }
    ItemAction OnKeyPress(int key) override;
    [[nodiscard]] Qt::CursorShape GetValueCursor() const override { return Qt::ArrowCursor; }
};
