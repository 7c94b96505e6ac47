#pragma once

#include "app/settings/InstalledEditor.h"
#include "app/settings/OwnValueProp.h"
#include "platform/kit/KitValues.h"

// What the watermark stamps: a text with the file-name codes, a type no editor
// changes, the text's colour and its layout.
struct WatermarkFormat
{
    QString text;
    qint32 type = 0;
    platform::kit::Brush brush;
    platform::kit::TextFormat textFormat;

    bool operator==(const WatermarkFormat&) const = default;
};

// The watermark stamped on captures, edited in its own dialog ("Watermark" element);
// the margins (pixels from every edge) have no saved copy. Value any thread, the rest
// UI thread.
class CWatermarkProp : public OwnValueProp<WatermarkFormat>
{
public:
    CWatermarkProp(CPropsProvider* provider, const QString& name);

    [[nodiscard]] WatermarkFormat GetWatermarkFormat() const { return Current(); }
    void SetWatermarkFormat(const WatermarkFormat& format) { Change(format); }
    [[nodiscard]] qint32 GetMargins() const { return ReadOwnValue(m_margins); }
    void SetMargins(qint32 margins) { ChangeOwnValue(m_margins, margins); }

    // The watermark dialog, installed by the options window: edits text, brush and text
    // format of `format` in place and is true when it ended with OK.
    static InstalledEditor<bool(CWatermarkProp& option, WatermarkFormat& format)>& Editor();
    // Runs the dialog; a change taken with OK is told to the provider and the list.
    void OnClickButton() override;

    // The watermark text; parsing sets it.
    [[nodiscard]] QString FormatValue() const override;
    // Edited in a dialog: a "..." push button rather than a drop-down.
    [[nodiscard]] ValueButton GetValueButton() const override { return ValueButton::Ellipsis; }
    bool ParseValue(const QString& text) override;
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;

private:
    qint32 m_margins = 20; // guarded by ValueLock()
};
