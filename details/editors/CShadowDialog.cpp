#include "details/editors/CShadowDialog.h"

#include "app/options/CShadowProp.h"
#include "app/settings/ColorRef.h"
#include "details/editors/CShadowPreviewCtrl.h"
#include "details/editors/DialogLayout.h"
#include "details/editors/EditorControls.h"
#include "platform/kit/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int kGridId = 1134;
constexpr int kPresetsLabelId = 1135;
constexpr int kPresetsId = 1136;
constexpr int kColorLabelId = 1137;
constexpr int kColorId = 1138;
constexpr int kFirstSliderId = 1139; // label, slider and value label per slider
constexpr int kPreviewId = 1158;
constexpr QSize kPreviewSize(260, 210);

struct SliderSpec
{
    const char* label;
    int minimum;
    int maximum;
    const char* format;
};
constexpr SliderSpec kSliderSpecs[] = {
    { "&Opacity:", 0, 100, "%d %%" },
    { "&Size:", 0, 200, "%d %%" },
    { "&Enlarge:", -100, 100, "%d px" },
    { "&Blur:", 0, 100, "%d px" },
    { "&Angle:", 0, 360, "%d °" },
    { "&Distance:", 0, 100, "%d px" },
};

int paramOf(const ShadowParams& params, int slider)
{
    const int values[] = { params.opacity, params.size, params.enlarge, params.blur, params.angle, params.distance };
    return values[slider];
}

} // namespace

const std::array<CShadowDialog::Preset, 9> CShadowDialog::kPresets = { {
    { "Diagonal Bottom Right", { 0, 50, 100, 0, 10, 45, 8 } },
    { "Bottom", { 0, 50, 100, 0, 10, 90, 8 } },
    { "Diagonal Bottom Left", { 0, 50, 100, 0, 10, 135, 8 } },
    { "Right", { 0, 50, 100, 0, 10, 0, 8 } },
    { "Center", { 0, 50, 100, 16, 16, 0, 0 } },
    { "Left", { 0, 50, 100, 0, 10, 180, 8 } },
    { "Diagonal Top Right", { 0, 50, 100, 0, 10, 315, 8 } },
    { "Top", { 0, 50, 100, 0, 10, 270, 8 } },
    { "Diagonal Top Left", { 0, 50, 100, 0, 10, 225, 8 } },
} };

CShadowDialog::CShadowDialog(ShadowParams& params, CShadowProp& option)
    : CPropEditDialog(option)
    , m_params(params)
    , m_presets(new QComboBox(this))
    , m_color(new platform::kit::ColorButton(this))
    , m_grid(new QCheckBox(QStringLiteral("Show Transparency &Grid"), this))
    , m_preview(new CShadowPreviewCtrl(this))
{
    setWindowTitle(QStringLiteral("Shadow Format"));
    m_preview->SetBackground(Qt::white);
    m_preview->SetGrid(false);
    m_preview->LoadSample();

    auto* controls = new QGridLayout;
    const auto addLabel = [this, controls](const char* text, int id, int row, QWidget* buddy) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setObjectName(dialoglayout::controlName(id));
        label->setBuddy(buddy);
        controls->addWidget(label, row, 0);
        return label;
    };
    m_presets->setObjectName(dialoglayout::controlName(kPresetsId));
    addLabel("&Presets:", kPresetsLabelId, 0, m_presets);
    controls->addWidget(m_presets, 0, 1, 1, 2);
    m_color->setObjectName(dialoglayout::controlName(kColorId));
    addLabel("&Color:", kColorLabelId, 1, m_color);
    controls->addWidget(m_color, 1, 1, 1, 2);
    for (int i = 0; i < SliderCount; ++i) {
        SliderRow& row = m_sliders[i];
        const int id = kFirstSliderId + 3 * i;
        row.slider = new QSlider(Qt::Horizontal, this);
        row.slider->setObjectName(dialoglayout::controlName(id + 1));
        row.label = addLabel(kSliderSpecs[i].label, id, 2 + i, row.slider);
        row.value = new QLabel(this);
        row.value->setObjectName(dialoglayout::controlName(id + 2));
        row.value->setMinimumWidth(row.value->fontMetrics().horizontalAdvance(QStringLiteral("-100 px")));
        row.format = kSliderSpecs[i].format;
        controls->addWidget(row.slider, 2 + i, 1);
        controls->addWidget(row.value, 2 + i, 2);
        connect(row.slider, &QSlider::valueChanged, this, [this] {
            if (!m_loading)
                RefreshAndRepaint();
        });
    }
    m_grid->setObjectName(dialoglayout::controlName(kGridId));
    controls->addWidget(m_grid, 2 + SliderCount, 0, 1, 3);
    controls->setRowStretch(3 + SliderCount, 1);

    m_preview->setObjectName(dialoglayout::controlName(kPreviewId));
    m_preview->setMinimumSize(kPreviewSize);

    auto* top = new QHBoxLayout;
    top->addLayout(controls, 1);
    top->addWidget(m_preview);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    QPushButton* ok = AddOkCancelRow(*this, *layout);

    connect(m_presets, &QComboBox::activated, this, &CShadowDialog::OnPresetChosen);
    connect(m_grid, &QCheckBox::clicked, this, &CShadowDialog::RefreshAndRepaint);
    connect(m_color, &platform::kit::ColorButton::colorPicked, this, &CShadowDialog::RefreshAndRepaint);
    connect(ok, &QPushButton::clicked, this, &CShadowDialog::OnOK);
}

bool CShadowDialog::OnInitDialog()
{
    CPropEditDialog::OnInitDialog();
    m_color->SetPalette(platform::kit::ColorButton::StandardPalette());
    m_color->SetColumnsNumber(14);
    m_color->EnableOtherButton(QStringLiteral("More colors..."));
    for (int i = 0; i < SliderCount; ++i)
        m_sliders[i].slider->setRange(kSliderSpecs[i].minimum, kSliderSpecs[i].maximum);
    // The size is kept as it came in, but not offered.
    for (QWidget* widget : { static_cast<QWidget*>(m_sliders[Size].label),
             static_cast<QWidget*>(m_sliders[Size].slider), static_cast<QWidget*>(m_sliders[Size].value) })
        widget->hide();
    for (const Preset& preset : kPresets)
        m_presets->addItem(QString::fromUtf8(preset.name));
    LoadControls(m_params);
    Refresh(true);
    return true;
}

void CShadowDialog::LoadControls(const ShadowParams& params)
{
    m_loading = true;
    m_color->SetColor(QColor(colorRefToRgb(params.color)));
    for (int i = 0; i < SliderCount; ++i)
        m_sliders[i].slider->setValue(paramOf(params, i));
    m_loading = false;
}

ShadowParams CShadowDialog::ReadControls() const
{
    ShadowParams params;
    params.color = rgbToColorRef(m_color->GetColor().value_or(Qt::black).rgb());
    params.opacity = m_sliders[Opacity].slider->value();
    params.size = m_sliders[Size].slider->value();
    params.enlarge = m_sliders[Enlarge].slider->value();
    params.blur = m_sliders[Blur].slider->value();
    params.angle = m_sliders[Angle].slider->value();
    params.distance = m_sliders[Distance].slider->value();
    return params;
}

void CShadowDialog::Refresh(bool forced)
{
    m_preview->SetGrid(m_grid->isChecked());
    const ShadowParams shown = m_preview->GetParams();
    for (int i = 0; i < SliderCount; ++i) {
        const int position = m_sliders[i].slider->value();
        if (forced || position != paramOf(shown, i))
            m_sliders[i].value->setText(QString::asprintf(m_sliders[i].format, position));
    }
    const ShadowParams params = ReadControls();
    m_preview->SetParams(params);
    int match = -1;
    for (size_t i = 0; i < kPresets.size(); ++i) {
        if (kPresets[i].params == params) {
            match = int(i);
            break;
        }
    }
    if (m_presets->currentIndex() != match)
        m_presets->setCurrentIndex(match);
    m_preview->Render();
}

void CShadowDialog::RefreshAndRepaint()
{
    Refresh(false);
    m_preview->repaint();
}

void CShadowDialog::OnPresetChosen(int index)
{
    if (index < 0 || index >= int(kPresets.size()))
        return;
    LoadControls(kPresets[size_t(index)].params);
    RefreshAndRepaint();
}

void CShadowDialog::OnOK()
{
    m_params = ReadControls();
    accept();
}
