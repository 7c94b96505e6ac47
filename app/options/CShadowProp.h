#pragma once

#include "app/options/ShadowParams.h"
#include "app/settings/InstalledEditor.h"
#include "app/settings/OwnValueProp.h"

// The drop shadow added to captures, edited in its own dialog ("Shadow" element).
// Value any thread, the rest UI thread.
class CShadowProp : public OwnValueProp<ShadowParams>
{
public:
    CShadowProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    [[nodiscard]] ShadowParams GetShadowParams() const { return Current(); }
    // Through the change protocol, as the dialog does.
    void SetShadowParams(const ShadowParams& params) { Change(params); }
    // Both the current and the saved values, as when declared.
    void InitShadowParams(const ShadowParams& params);

    // The shadow dialog, installed by the options window: edits `params` in place and
    // is true when it ended with OK.
    static InstalledEditor<bool(CShadowProp& option, ShadowParams& params)>& Editor();
    // Runs the dialog; a change taken with OK is told to the provider and the list.
    bool EditWithDialog();
    void OnClickButton() override { EditWithDialog(); }

    [[nodiscard]] QString FormatValue() const override;
    // Edited in a dialog: a "..." push button rather than a drop-down.
    [[nodiscard]] ValueButton GetValueButton() const override { return ValueButton::Ellipsis; }
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    // Each value is kept within its range; a missing attribute keeps the current value.
    bool ReadValueAttrs(const pugi::xml_node& element) override;
};
