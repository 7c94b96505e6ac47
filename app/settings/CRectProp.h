#pragma once

#include "app/settings/OwnValueProp.h"

// A rectangle option ("left,top,right,bottom"); edited only as a whole, never as text
// in place. Value any thread, the rest UI thread.
class CRectProp : public OwnValueProp<RectValue>
{
public:
    CRectProp(CPropsProvider* provider, const QString& name, quint32 id, const RectValue& rect,
        const QString& description = {});

    [[nodiscard]] QString FormatValue() const override;
    // Needs four integers; those scanned before a failure are kept.
    bool ParseValue(const QString& text) override;
    void SetValue(const PropValue&) override { }
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
    void SetRect(const RectValue& rect) override;
    [[nodiscard]] RectValue GetRect() const override;
};

// A size option ("width,height"), as the rectangle.
class CSizeProp : public OwnValueProp<SizeValue>
{
public:
    CSizeProp(CPropsProvider* provider, const QString& name, quint32 id, const SizeValue& size,
        const QString& description = {});

    [[nodiscard]] QString FormatValue() const override;
    bool ParseValue(const QString& text) override;
    void SetValue(const PropValue&) override { }
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
    void SetSize(const SizeValue& size) override;
    [[nodiscard]] SizeValue GetSize() const override;
};
