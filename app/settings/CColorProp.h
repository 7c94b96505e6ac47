#pragma once

#include "app/settings/OwnValueProp.h"

// A colour option with four components from 0 to 1. Not offered in the options
// window unless a schema shows it. Value any thread, the rest UI thread.
class CColorProp : public OwnValueProp<platform::kit::Color>
{
public:
    CColorProp(CPropsProvider* provider, const QString& name, quint32 id, const platform::kit::Color& color,
        const QString& description = {});

    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
    void SetColor(const platform::kit::Color& color) override;
    [[nodiscard]] platform::kit::Color GetColor() const override;
    // 0x00BBGGRR, each component times 255 truncated; alpha is dropped.
    [[nodiscard]] quint32 GetColorRef() const override;
};
