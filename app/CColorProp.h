#pragma once

#include "app/CAppProp.h"

// A colour option with four components from 0 to 1. Not offered in the options
// window unless a schema shows it. Value any thread, the rest UI thread.
class CColorProp : public CAppProp
{
public:
    CColorProp(CPropsProvider* provider, const QString& name, quint32 id, const platform::kit::Color& color,
        const QString& description = {});

    void ResetOriginalValue() override;
    void CommitModifiedValue() override;
    [[nodiscard]] bool IsModified() const override;
    bool ClampValue(const QString& editorText) override;
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
    void SetColor(const platform::kit::Color& color) override;
    [[nodiscard]] platform::kit::Color GetColor() const override;
    // 0x00BBGGRR, each component times 255 truncated; alpha is dropped.
    [[nodiscard]] quint32 GetColorRef() const override;

private:
    platform::kit::Color m_color; // guarded by ValueLock()
    platform::kit::Color m_committedColor; // guarded by ValueLock()
};
