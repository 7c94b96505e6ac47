#include "diagram/editor/QuickStyles.h"

#include "diagram/model/CDModel.h"

#include "diagram/components/SelectionHandleSize.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"

#include <memory>

namespace {

// Every colour is a theme reference, so a preset follows the drawing's colour theme.
// Widths and offsets are in 1/16 of the small-icon width.
struct PresetRow
{
    qint32 fillStyle;
    qint32 fillColor;
    qint32 gradientColor;
    qint32 lineStyle;
    qint32 lineColor;
    qint32 lineWidth;
    qint32 fontColor;
    qint32 shadowStyle;
    qint32 shadowColor;
    qint32 shadowOffset;
};

constexpr PresetRow kPresets[QuickStyles::kPresetCount] = {
    { 1, 1, 21, 1, 2, 3, 2, 0, 31, 4 },
    { 0, 1, 21, 1, 5, 3, 2, 0, 31, 4 },
    { 0, 1, 21, 1, 6, 3, 2, 0, 31, 4 },
    { 0, 1, 21, 1, 7, 3, 2, 0, 31, 4 },
    { 0, 1, 21, 1, 8, 3, 2, 0, 31, 4 },
    { 0, 1, 21, 1, 9, 3, 2, 0, 31, 4 },
    { 0, 1, 21, 1, 10, 3, 2, 0, 31, 4 },
    { 1, 2, 12, 1, 2, 2, 1, 0, 31, 4 },
    { 1, 5, 15, 1, 45, 2, 1, 0, 31, 4 },
    { 1, 6, 16, 1, 46, 2, 1, 0, 31, 4 },
    { 1, 7, 17, 1, 47, 2, 1, 0, 31, 4 },
    { 1, 8, 18, 1, 48, 2, 1, 0, 31, 4 },
    { 1, 9, 19, 1, 49, 2, 1, 0, 31, 4 },
    { 1, 10, 20, 1, 50, 2, 1, 0, 31, 4 },
    { 1, 2, 12, 1, 1, 4, 1, 1, 31, 4 },
    { 1, 5, 15, 1, 1, 4, 1, 1, 31, 4 },
    { 1, 6, 16, 1, 1, 4, 1, 1, 31, 4 },
    { 1, 7, 17, 1, 1, 4, 1, 1, 31, 4 },
    { 1, 8, 18, 1, 1, 4, 1, 1, 31, 4 },
    { 1, 9, 19, 1, 1, 4, 1, 1, 31, 4 },
    { 1, 10, 20, 1, 1, 4, 1, 1, 31, 4 },
    { 13, 31, 11, 1, 2, 2, 4, 1, 31, 4 },
    { 13, 35, 15, 1, 5, 2, 4, 1, 31, 4 },
    { 13, 36, 16, 1, 6, 2, 4, 1, 31, 4 },
    { 13, 37, 17, 1, 7, 2, 4, 1, 31, 4 },
    { 13, 38, 18, 1, 8, 2, 4, 1, 31, 4 },
    { 13, 39, 19, 1, 9, 2, 4, 1, 31, 4 },
    { 13, 40, 20, 1, 10, 2, 4, 1, 31, 4 },
    { 13, 2, 22, 1, 2, 2, 1, 1, 31, 4 },
    { 13, 45, 35, 1, 5, 2, 1, 1, 31, 4 },
    { 13, 46, 36, 1, 6, 2, 1, 1, 31, 4 },
    { 13, 47, 37, 1, 7, 2, 1, 1, 31, 4 },
    { 13, 48, 38, 1, 8, 2, 1, 1, 31, 4 },
    { 13, 49, 39, 1, 9, 2, 1, 1, 31, 4 },
    { 13, 50, 40, 1, 10, 2, 1, 1, 31, 4 },
};

// Every member of each value, whatever its class counts as a member.
constexpr quint32 kAllMembers = 0x0FFFFFFF;

} // namespace

int BuildQuickStyle(CDPropertySetContainer* set, int index)
{
    if (set == nullptr || index < 0 || index >= QuickStyles::kPresetCount)
        return 0;
    const PresetRow& row = kPresets[index];
    const int iconWidth = GetSmallIconWidth();
    const auto scaled = [iconWidth](qint32 value) { return value * iconWidth / 16; };

    set->RemoveAll();
    // The setters keep a value's default for a style outside its range.
    auto fill = std::make_unique<CDFillProperties>();
    fill->SetFillStyle(row.fillStyle);
    fill->SetFillColor(quint32(row.fillColor));
    fill->SetGradientColor(quint32(row.gradientColor));

    auto line = std::make_unique<CDLineProperties>();
    line->SetLineStyle(row.lineStyle);
    line->SetLineColor(quint32(row.lineColor));
    line->SetLineWidth(scaled(row.lineWidth));

    auto fontColor = std::make_unique<CDDWordProperty>(Common::PROP_FONT_COLOR, quint32(row.fontColor));

    auto shadow = std::make_unique<CDShadowProperties>();
    shadow->SetShadowStyle(row.shadowStyle);
    shadow->SetShadowColor(quint32(row.shadowColor));
    shadow->SetHorzOffset(scaled(row.shadowOffset));
    shadow->SetVertOffset(scaled(row.shadowOffset));

    set->AddValue(std::move(fill), false);
    set->AddValue(std::move(line), false);
    set->AddValue(std::move(fontColor), false);
    set->AddValue(std::move(shadow), false);
    return 1;
}

void QuickStyles::Build()
{
    if (!m_presets.IsEmpty())
        ClearQuickStyles();
    for (int index = 0; index < kPresetCount; ++index) {
        SmartPtr<CDStyle> style(new CDStyle);
        if (BuildQuickStyle(&style->GetPropertySet(), index) == 1)
            m_presets.Add(style);
    }
}

void QuickStyles::ClearQuickStyles()
{
    m_presets.RemoveAll();
}

int QuickStyles::ApplyQuickStyle(CDModel* model, const Collection* list, int index) const
{
    if (list == nullptr || unsigned(index) >= unsigned(kPresetCount))
        return 0;
    const CDStyle* preset = m_presets[index].Get();
    if (preset == nullptr || model == nullptr)
        return 0;
    Collection targets;
    model->CollectEditable(&targets, list);
    const CDPropertySetContainer& values = preset->GetPropertySet();
    for (int i = 0; i < values.GetCount(); ++i)
        model->ApplyProperty(&targets, *values.GetAt(i), kAllMembers);
    return 1;
}
