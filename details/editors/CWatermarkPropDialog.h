#pragma once

#include "app/options/CWatermarkProp.h"
#include "platform/kit/KitValues.h"
#include "details/editors/CPropEditDialog.h"

#include <QString>

class CThemedFontComboBox;
class CWatermarkPreviewCtrl;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

namespace platform::kit {
class ColorButton;
}

// "%.2f", cut at the first ".00" that stands after the first character: 12 gives
// "12", 10.5 gives "10.50".
[[nodiscard]] QString FormatTrimmedNumber(double number);
// The number that a text starts with, as "%lf" reads it; 0 for a text that starts
// with none. Independent of the locale.
[[nodiscard]] double ParseLeadingNumber(const QString& text);

// "Watermark Format": text, font, size, style, weight, underline, strikethrough, word
// wrapping, alignment, drawing angle, colour and opacity of the watermark, with a live
// preview of a sample text. Changes text, brush and text format of the given format on
// OK only; its type and the option's margins are never touched. UI thread only.
class CWatermarkPropDialog : public CPropEditDialog
{
    Q_OBJECT
public:
    CWatermarkPropDialog(WatermarkFormat& format, CWatermarkProp& option);

    // Reads the controls and builds `target` from them; the working and preview brushes
    // follow the colour and opacity.
    void ApplyControls(platform::kit::TextFormat& target);

    [[nodiscard]] const platform::kit::TextFormat& PreviewFormat() const { return m_previewFormat; }
    [[nodiscard]] CWatermarkPreviewCtrl* Preview() const { return m_preview; }
    [[nodiscard]] QLineEdit* TextEdit() const { return m_textEdit; }
    [[nodiscard]] CThemedFontComboBox* FontCombo() const { return m_font; }
    [[nodiscard]] QComboBox* SizeCombo() const { return m_size; }
    [[nodiscard]] QComboBox* StyleCombo() const { return m_style; }
    [[nodiscard]] QComboBox* WeightCombo() const { return m_weight; }
    [[nodiscard]] QComboBox* HorizontalCombo() const { return m_horizontal; }
    [[nodiscard]] QComboBox* VerticalCombo() const { return m_vertical; }
    [[nodiscard]] QComboBox* AngleCombo() const { return m_angle; }
    [[nodiscard]] QCheckBox* UnderlineBox() const { return m_underline; }
    [[nodiscard]] QCheckBox* StrikethroughBox() const { return m_strikethrough; }
    [[nodiscard]] QCheckBox* WordWrapBox() const { return m_wordWrap; }
    [[nodiscard]] QCheckBox* GridBox() const { return m_grid; }
    [[nodiscard]] QSlider* OpacitySlider() const { return m_opacity; }
    [[nodiscard]] platform::kit::ColorButton* ColorButton() const { return m_color; }

protected:
    bool OnInitDialog() override;

private:
    void ReadMembers();
    void PutMembers();
    void ApplyAndRepaint();
    // A number of at least 1: the text a size must be for OK.
    [[nodiscard]] bool SizeIsValid() const;
    void OnOK();

    WatermarkFormat& m_result;
    int m_screenDpiY;

    // The members the controls exchange.
    QString m_text;
    QString m_sizeText;
    QString m_angleText;
    int m_styleIndex = 0;
    int m_weightIndex = 0;
    int m_horizontalIndex = 0;
    int m_verticalIndex = 0;
    bool m_underlineFlag = false;
    bool m_strikethroughFlag = false;
    bool m_wordWrapFlag = false;
    bool m_clip = false;
    // The option's size was in device pixels and is shown in points.
    bool m_sizeInPixels = false;

    platform::kit::Brush m_brush;
    platform::kit::TextFormat m_format; // the result, taken by OK
    platform::kit::TextFormat m_previewFormat;

    QLineEdit* m_textEdit;
    CThemedFontComboBox* m_font;
    QComboBox* m_size;
    QComboBox* m_style;
    QComboBox* m_weight;
    QCheckBox* m_underline;
    QCheckBox* m_strikethrough;
    QCheckBox* m_wordWrap;
    QComboBox* m_horizontal;
    QComboBox* m_vertical;
    QComboBox* m_angle;
    platform::kit::ColorButton* m_color;
    QSlider* m_opacity;
    CWatermarkPreviewCtrl* m_preview;
    QCheckBox* m_grid;
};
