#pragma once

#include "app/options/ShadowParams.h"
#include "details/editors/CPropEditDialog.h"

#include <QString>

#include <array>

class CShadowPreviewCtrl;
class CShadowProp;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace platform::kit {
class ColorButton;
}

// "Shadow Format": colour, opacity, enlarge, blur, angle and distance of the drop
// shadow, nine presets and a live preview. Edits the given parameters on OK only.
// UI thread only.
class CShadowDialog : public CPropEditDialog
{
    Q_OBJECT
public:
    // The sliders in the order of the parameters after the colour.
    enum Slider { Opacity, Size, Enlarge, Blur, Angle, Distance, SliderCount };

    struct Preset
    {
        const char* name;
        ShadowParams params;
    };
    static const std::array<Preset, 9> kPresets;

    CShadowDialog(ShadowParams& params, CShadowProp& option);

    // Reads the controls into the preview, shows the changed slider values, selects
    // the matching preset and renders the preview; `forced` shows every value.
    void Refresh(bool forced);

    [[nodiscard]] QComboBox* Presets() const { return m_presets; }
    [[nodiscard]] QSlider* SliderOf(Slider slider) const { return m_sliders[slider].slider; }
    [[nodiscard]] QLabel* ValueLabel(Slider slider) const { return m_sliders[slider].value; }
    [[nodiscard]] platform::kit::ColorButton* ColorButton() const { return m_color; }
    [[nodiscard]] QCheckBox* GridBox() const { return m_grid; }
    [[nodiscard]] CShadowPreviewCtrl* Preview() const { return m_preview; }

protected:
    bool OnInitDialog() override;

private:
    struct SliderRow
    {
        QLabel* label = nullptr;
        QSlider* slider = nullptr;
        QLabel* value = nullptr;
        const char* format = "";
    };

    void LoadControls(const ShadowParams& params);
    [[nodiscard]] ShadowParams ReadControls() const;
    void RefreshAndRepaint();
    void OnPresetChosen(int index);
    void OnOK();

    ShadowParams& m_params;
    QComboBox* m_presets;
    platform::kit::ColorButton* m_color;
    std::array<SliderRow, SliderCount> m_sliders;
    QCheckBox* m_grid;
    CShadowPreviewCtrl* m_preview;
    bool m_loading = false;
};
