#include "diagram/editor/QuickStyles.h"

#include "diagram/components/SelectionHandleSize.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

#include "tests/diagram/commands/CommandTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <stdexcept>

using namespace Common;

namespace {

// The four values a quick style sets, as a component or a preset holds them.
struct Look
{
    int fillStyle = -1;
    quint32 fillColor = 0;
    quint32 gradientColor = 0;
    int lineStyle = -1;
    quint32 lineColor = 0;
    int lineWidth = -1; // points
    quint32 fontColor = 0;
    int shadowStyle = -1;
    quint32 shadowColor = 0;
    int horzOffset = 0;
    int vertOffset = 0;
    bool operator==(const Look&) const = default;
};

void PrintTo(const Look& l, std::ostream* out)
{
    *out << "fill " << l.fillStyle << "/" << l.fillColor << "/" << l.gradientColor << " line " << l.lineStyle << "/"
         << l.lineColor << "/" << l.lineWidth << " font " << l.fontColor << " shadow " << l.shadowStyle << "/"
         << l.shadowColor << "/" << l.horzOffset << "," << l.vertOffset;
}

template <class Find> Look LookFrom(Find find)
{
    Look look;
    if (const auto* fill = dynamic_cast<const CDFillProperties*>(find(PROP_FILL))) {
        look.fillStyle = fill->GetFillStyle();
        look.fillColor = fill->GetFillColor();
        look.gradientColor = fill->GetGradientColor();
    }
    if (const auto* line = dynamic_cast<const CDLineProperties*>(find(PROP_LINE))) {
        look.lineStyle = line->GetLineStyle();
        look.lineColor = line->GetLineColor();
        look.lineWidth = line->GetLineWidth();
    }
    if (const CDProperty* color = find(PROP_FONT_COLOR))
        look.fontColor = color->GetDWord();
    if (const auto* shadow = dynamic_cast<const CDShadowProperties*>(find(PROP_SHADOW))) {
        look.shadowStyle = shadow->GetShadowStyle();
        look.shadowColor = shadow->GetShadowColor();
        look.horzOffset = shadow->GetHorzOffset();
        look.vertOffset = shadow->GetVertOffset();
    }
    return look;
}

Look LookOf(const CDComponent& component)
{
    return LookFrom([&](int id) { return component.FindProperty(id, false); });
}

Look LookOf(const CDStyle& style)
{
    return LookFrom([&](int id) { return style.GetPropertySet().Find(id); });
}

// One row of the preset table as the editor documents it: fill style, fill colour,
// gradient colour, line style, line colour, line width, font colour, shadow style, shadow
// colour, shadow offset.
struct Row
{
    int v[10];
};

constexpr Row kTable[] = {
    { { 1, 1, 21, 1, 2, 3, 2, 0, 31, 4 } },
    { { 0, 1, 21, 1, 5, 3, 2, 0, 31, 4 } },
    { { 0, 1, 21, 1, 6, 3, 2, 0, 31, 4 } },
    { { 0, 1, 21, 1, 7, 3, 2, 0, 31, 4 } },
    { { 0, 1, 21, 1, 8, 3, 2, 0, 31, 4 } },
    { { 0, 1, 21, 1, 9, 3, 2, 0, 31, 4 } },
    { { 0, 1, 21, 1, 10, 3, 2, 0, 31, 4 } },
    { { 1, 2, 12, 1, 2, 2, 1, 0, 31, 4 } },
    { { 1, 5, 15, 1, 45, 2, 1, 0, 31, 4 } },
    { { 1, 6, 16, 1, 46, 2, 1, 0, 31, 4 } },
    { { 1, 7, 17, 1, 47, 2, 1, 0, 31, 4 } },
    { { 1, 8, 18, 1, 48, 2, 1, 0, 31, 4 } },
    { { 1, 9, 19, 1, 49, 2, 1, 0, 31, 4 } },
    { { 1, 10, 20, 1, 50, 2, 1, 0, 31, 4 } },
    { { 1, 2, 12, 1, 1, 4, 1, 1, 31, 4 } },
    { { 1, 5, 15, 1, 1, 4, 1, 1, 31, 4 } },
    { { 1, 6, 16, 1, 1, 4, 1, 1, 31, 4 } },
    { { 1, 7, 17, 1, 1, 4, 1, 1, 31, 4 } },
    { { 1, 8, 18, 1, 1, 4, 1, 1, 31, 4 } },
    { { 1, 9, 19, 1, 1, 4, 1, 1, 31, 4 } },
    { { 1, 10, 20, 1, 1, 4, 1, 1, 31, 4 } },
    { { 13, 31, 11, 1, 2, 2, 4, 1, 31, 4 } },
    { { 13, 35, 15, 1, 5, 2, 4, 1, 31, 4 } },
    { { 13, 36, 16, 1, 6, 2, 4, 1, 31, 4 } },
    { { 13, 37, 17, 1, 7, 2, 4, 1, 31, 4 } },
    { { 13, 38, 18, 1, 8, 2, 4, 1, 31, 4 } },
    { { 13, 39, 19, 1, 9, 2, 4, 1, 31, 4 } },
    { { 13, 40, 20, 1, 10, 2, 4, 1, 31, 4 } },
    { { 13, 2, 22, 1, 2, 2, 1, 1, 31, 4 } },
    { { 13, 45, 35, 1, 5, 2, 1, 1, 31, 4 } },
    { { 13, 46, 36, 1, 6, 2, 1, 1, 31, 4 } },
    { { 13, 47, 37, 1, 7, 2, 1, 1, 31, 4 } },
    { { 13, 48, 38, 1, 8, 2, 1, 1, 31, 4 } },
    { { 13, 49, 39, 1, 9, 2, 1, 1, 31, 4 } },
    { { 13, 50, 40, 1, 10, 2, 1, 1, 31, 4 } },
};

Look Expected(const Row& row)
{
    const int* v = row.v;
    return { v[0], quint32(v[1]), quint32(v[2]), v[3], quint32(v[4]), v[5], quint32(v[6]), v[7], quint32(v[8]), v[9],
        v[9] };
}

// A 200 x 200 drawing with the small icon fixed; the presets are built at the width a
// test asks for.
class QuickStylesTest : public ::testing::Test
{
protected:
    QuickStylesTest() { SetSmallIconWidth(16); }
    ~QuickStylesTest() override { SetSmallIconWidth(16); }

    void Build(int iconWidth)
    {
        SetSmallIconWidth(iconWidth);
        styles.Build();
    }

    commandtest::Drawing drawing;
    QuickStyles styles;
};

TEST_F(QuickStylesTest, PresetsFollowTheTableInIndexOrder)
{
    Build(16);
    ASSERT_EQ(styles.GetPresets().GetSize(), 35);
    for (int n = 0; n < 35; ++n) {
        SCOPED_TRACE(n);
        const CDStyle& preset = *styles.GetPresets()[n];
        EXPECT_EQ(LookOf(preset), Expected(kTable[n]));
        // Exactly the four values, in the order fill, line, font colour, shadow.
        const CDPropertySetContainer& set = preset.GetPropertySet();
        ASSERT_EQ(set.GetCount(), 4);
        EXPECT_EQ(set.GetAt(0)->GetId(), PROP_FILL);
        EXPECT_EQ(set.GetAt(1)->GetId(), PROP_LINE);
        EXPECT_EQ(set.GetAt(2)->GetId(), PROP_FONT_COLOR);
        EXPECT_NE(dynamic_cast<const CDDWordProperty*>(set.GetAt(2)), nullptr);
        EXPECT_EQ(set.GetAt(3)->GetId(), PROP_SHADOW);
        // The shadow's transparency is the value's own default.
        EXPECT_EQ(static_cast<const CDShadowProperties*>(set.GetAt(3))->GetShadowTransparency(),
            CDShadowProperties().GetShadowTransparency());
    }
}

TEST_F(QuickStylesTest, WidthsAndOffsetsScaleWithTheSmallIconTruncated)
{
    struct Case
    {
        int preset;
        int iconWidth;
        int lineWidth;
        int offset;
    };
    // Table widths 3 (preset 0), 2 (preset 7) and 4 (preset 14); offsets are 4 throughout.
    constexpr Case kCases[] = {
        { 0, 16, 3, 4 },
        { 7, 16, 2, 4 },
        { 14, 16, 4, 4 },
        { 0, 20, 3, 5 },
        { 7, 20, 2, 5 },
        { 14, 20, 5, 5 },
        { 14, 32, 8, 8 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "preset " << c.preset << " icon " << c.iconWidth);
        Build(c.iconWidth);
        const Look look = LookOf(*styles.GetPresets()[c.preset]);
        EXPECT_EQ(look.lineWidth, c.lineWidth);
        EXPECT_EQ(look.horzOffset, c.offset);
        EXPECT_EQ(look.vertOffset, c.offset);
    }
}

TEST_F(QuickStylesTest, BuildingAgainReplacesThePresets)
{
    Build(16);
    const CDStyle* first = styles.GetPresets()[0].Get();
    const SmartPtr<CDStyle> held(styles.GetPresets()[0]);
    Build(20);
    ASSERT_EQ(styles.GetPresets().GetSize(), 35);
    EXPECT_NE(styles.GetPresets()[0].Get(), first);
    EXPECT_EQ(LookOf(*styles.GetPresets()[14]).lineWidth, 5);
    styles.ClearQuickStyles();
    EXPECT_EQ(styles.GetPresets().GetSize(), 0);
}

TEST_F(QuickStylesTest, BuildQuickStyleRefusesAMissingSetAndUnknownIndexes)
{
    EXPECT_EQ(BuildQuickStyle(nullptr, 0), 0);
    CDPropertySetContainer set;
    const int basic = set.GetCount();
    ASSERT_GT(basic, 4);
    EXPECT_EQ(BuildQuickStyle(&set, 35), 0);
    EXPECT_EQ(BuildQuickStyle(&set, -1), 0);
    EXPECT_EQ(set.GetCount(), basic);
    // A set that held anything else holds the preset alone afterwards.
    EXPECT_EQ(BuildQuickStyle(&set, 34), 1);
    EXPECT_EQ(set.GetCount(), 4);
}

TEST_F(QuickStylesTest, Preset14OnARectangleAndPresetsFollowTheDrawingsTheme)
{
    Build(16);
    CDComponent* rect = drawing.AddRect(10, 10, 50, 40);
    CDModel::Collection list;
    list.Add(rect);
    drawing.model->SetModified(0);

    EXPECT_EQ(styles.ApplyQuickStyle(drawing.model.Get(), &list, 14), 1);

    const Look expected { 1, 2, 12, 1, 1, 4, 1, 1, 31, 4, 4 };
    EXPECT_EQ(LookOf(*rect), expected);
    EXPECT_EQ(drawing.model->IsModified(), 1);
    // Colours stay theme references, so other themes paint them in their own colours.
    // Preset 14 keeps to the theme's background and text columns, which most themes
    // share; its neighbour fills with the first accent.
    EXPECT_EQ(styles.ApplyQuickStyle(drawing.model.Get(), &list, 15), 1);
    const quint32 accent = LookOf(*rect).fillColor;
    ASSERT_EQ(accent, 5u);
    std::set<COLORREF> painted;
    for (int theme = 0; theme < kThemeCount; ++theme) {
        drawing.model->SetThemeIndex(theme);
        painted.insert(MapThemeColor(drawing.model.Get(), accent));
    }
    EXPECT_GT(painted.size(), 1u);
}

TEST_F(QuickStylesTest, RefusedCallsChangeNothing)
{
    Build(16);
    CDComponent* rect = drawing.AddRect(10, 10, 50, 40);
    CDModel::Collection list;
    list.Add(rect);
    const QString before = drawing.Snapshot();
    const int modified = drawing.model->IsModified();

    struct Case
    {
        const char* name;
        CDModel* model;
        const CDModel::Collection* list;
        int index;
    };
    const Case cases[] = {
        { "index 35", drawing.model.Get(), &list, 35 },
        { "index -1", drawing.model.Get(), &list, -1 },
        { "no list", drawing.model.Get(), nullptr, 0 },
        { "no model", nullptr, &list, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(styles.ApplyQuickStyle(c.model, c.list, c.index), 0);
        EXPECT_EQ(drawing.Snapshot(), before);
        EXPECT_EQ(drawing.model->IsModified(), modified);
    }
}

TEST_F(QuickStylesTest, AnEmptyListChangesNoComponentAndSucceeds)
{
    Build(16);
    drawing.AddRect(10, 10, 50, 40);
    const QString before = drawing.Snapshot();
    const CDModel::Collection empty;
    EXPECT_EQ(styles.ApplyQuickStyle(drawing.model.Get(), &empty, 3), 1);
    EXPECT_EQ(drawing.Snapshot(), before);
}

TEST_F(QuickStylesTest, BeforeBuildingThereIsNoPresetToTake)
{
    CDComponent* rect = drawing.AddRect(10, 10, 50, 40);
    CDModel::Collection list;
    list.Add(rect);
    const QString before = drawing.Snapshot();
    EXPECT_THROW(static_cast<void>(styles.ApplyQuickStyle(drawing.model.Get(), &list, 0)), std::invalid_argument);
    EXPECT_EQ(drawing.Snapshot(), before);
}

TEST_F(QuickStylesTest, ReadOnlyComponentsKeepTheirLookWhileEditableDescendantsTakeIt)
{
    Build(16);
    CDComponent* parent = drawing.AddRect(10, 10, 80, 80);
    const SmartPtr<CDComponent> child = modeltest::MakeRect(20, 20, 10, 10);
    parent->AppendChild(child.Get());
    parent->SetIntValue(PROP_READONLY, 1);
    const Look parentBefore = LookOf(*parent);
    CDModel::Collection list;
    list.Add(parent);

    EXPECT_EQ(styles.ApplyQuickStyle(drawing.model.Get(), &list, 21), 1);

    EXPECT_EQ(LookOf(*parent), parentBefore);
    EXPECT_EQ(LookOf(*child), Expected(kTable[21]));
}

TEST_F(QuickStylesTest, AComponentWithoutOneOfTheValuesTakesTheOtherThree)
{
    Build(16);
    CDComponent* rect = drawing.AddRect(10, 10, 50, 40);
    ASSERT_TRUE(rect->RemoveProperty(PROP_SHADOW));
    CDModel::Collection list;
    list.Add(rect);

    EXPECT_EQ(styles.ApplyQuickStyle(drawing.model.Get(), &list, 14), 1);

    EXPECT_EQ(rect->FindProperty(PROP_SHADOW, false), nullptr);
    Look expected = Expected(kTable[14]);
    expected.shadowStyle = -1;
    expected.shadowColor = 0;
    expected.horzOffset = expected.vertOffset = 0;
    EXPECT_EQ(LookOf(*rect), expected);
}

TEST_F(QuickStylesTest, ApplyingStaysOutsideTheUndoHistoryAndLeavesThePresetsAlone)
{
    Build(16);
    CDComponent* rect = drawing.AddRect(10, 10, 50, 40);
    CDModel::Collection list;
    list.Add(rect);

    EXPECT_EQ(styles.ApplyQuickStyle(drawing.model.Get(), &list, 29), 1);
    EXPECT_EQ(drawing.model->GetUndoCommand(), nullptr);
    EXPECT_EQ(drawing.model->Undo(), nullptr);
    EXPECT_EQ(LookOf(*rect), Expected(kTable[29]));

    // The component's values are its own: changing them leaves the preset as built.
    CDModel::Collection again;
    again.Add(rect);
    drawing.model->SetLineWidth(&again, 9);
    EXPECT_EQ(LookOf(*styles.GetPresets()[29]), Expected(kTable[29]));
}

} // namespace
