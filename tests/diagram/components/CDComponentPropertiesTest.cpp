#include "diagram/components/CDComponent.h"

#include "tests/diagram/components/TestModel.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/Enumerations.h"
#include "diagram/core/PropertyIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace Common;
using componenttest::TestModel;
using componenttest::TrackedComponent;

class CDComponentPropertiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        component = new TrackedComponent(1, deaths);
        CDLineProperties line(PROP_LINE);
        line.SetLineColor(0x00112233);
        line.SetLogicalWidth(2);
        component->AddProperty(line);
        component->changes.clear();
    }

    const CDLineProperties& Line() const
    {
        return *dynamic_cast<const CDLineProperties*>(component->FindProperty(PROP_LINE, false));
    }

    std::set<int> deaths;
    SmartPtr<TrackedComponent> component;
};

TEST_F(CDComponentPropertiesTest, NewComponentHoldsTheDefaults)
{
    const SmartPtr<CDComponent> fresh = new CDComponent;
    std::vector<int> ids;
    for (const SmartPtr<CDProperty>& value : fresh->GetProperties())
        ids.push_back(value->GetId());
    EXPECT_EQ(ids,
        (std::vector<int> { PROP_EDIT, PROP_TYPE, PROP_NAME, PROP_HYPERLINK, PROP_STYLE, PROP_VISIBLE,
            PROP_HORZ_CONSTRAINT, PROP_VERT_CONSTRAINT, PROP_LAYER, PROP_LAYER_FLAGS, PROP_FLAGS }));
    QString style;
    EXPECT_TRUE(fresh->GetStringValue(PROP_STYLE, &style));
    EXPECT_EQ(style, QStringLiteral("Basic Style"));
    int value = -1;
    EXPECT_TRUE(fresh->GetIntValue(PROP_LAYER_FLAGS, &value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(fresh->GetIntValue(PROP_VISIBLE, &value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(fresh->CanContain());
    EXPECT_TRUE(fresh->SetCanContain(true));
    EXPECT_TRUE(fresh->CanContain());
    // Equal defaults are one shared value.
    const SmartPtr<CDComponent> other = new CDComponent;
    EXPECT_EQ(other->GetProperties(), SmartPtr<CDComponent>(new CDComponent)->GetProperties());
}

TEST_F(CDComponentPropertiesTest, MemberChangeReplacesTheSharedValue)
{
    const SmartPtr<CDProperty> before = component->FindProperty(PROP_LINE, false);
    EXPECT_TRUE(component->SetIntValue(PROP_LINE_WIDTH, 7));

    EXPECT_NE(component->FindProperty(PROP_LINE, false), before.Get());
    EXPECT_EQ(Line().GetLogicalWidth(), 7);
    EXPECT_EQ(Line().GetLineColor(), 0x00112233u);
    EXPECT_EQ(static_cast<const CDLineProperties&>(*before).GetLogicalWidth(), 2);
    EXPECT_EQ(component->changes, (std::vector<int> { PROP_LINE }));
    int width = 0;
    EXPECT_TRUE(component->GetIntValue(PROP_LINE_WIDTH, &width));
    EXPECT_EQ(width, 7);

    // A member the value does not answer, and an id no value answers.
    EXPECT_FALSE(component->SetIntValue(PROP_LINE + 2, 1));
    EXPECT_FALSE(component->SetIntValue(PROP_FILL_STYLE, 1));
    EXPECT_FALSE(component->GetIntValue(PROP_FILL_STYLE, &width));
}

TEST_F(CDComponentPropertiesTest, MaskPicksTheMembersTaken)
{
    CDLineProperties proposal(PROP_LINE);
    proposal.SetLineColor(0x000000FF);
    proposal.SetLogicalWidth(9);
    proposal.SetLineStyle(3);
    EXPECT_TRUE(component->SetPropertyValues(proposal, 0x1));
    EXPECT_EQ(Line().GetLineColor(), 0x000000FFu);
    EXPECT_EQ(Line().GetLogicalWidth(), 2);
    EXPECT_EQ(Line().GetLineStyle(), 1);

    EXPECT_TRUE(component->ReplaceProperty(proposal));
    EXPECT_EQ(Line().GetLogicalWidth(), 9);
    EXPECT_FALSE(component->SetPropertyValues(CDFontProperties(PROP_FONT), 0xFFFF));
}

TEST_F(CDComponentPropertiesTest, SubIdsFindButNeverRemoveOrNest)
{
    EXPECT_EQ(component->FindProperty(PROP_LINE_WIDTH, false), component->FindProperty(PROP_LINE, false));
    EXPECT_FALSE(component->RemoveProperty(PROP_LINE_WIDTH));
    EXPECT_NE(component->FindProperty(PROP_LINE, false), nullptr);

    EXPECT_EQ(component->GetNestedContainer(PROP_LINE_WIDTH), nullptr);
    IPropertyContainer* nested = component->GetNestedContainer(PROP_LINE);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested, QueryFacet<IPropertyContainer>(component->FindProperty(PROP_LINE, false)));
    EXPECT_EQ(component->GetNestedContainer(PROP_NAME), nullptr);

    EXPECT_TRUE(component->RemoveProperty(PROP_LINE));
    EXPECT_EQ(component->FindProperty(PROP_LINE_WIDTH, false), nullptr);
    EXPECT_TRUE(component->changes.empty());
}

TEST_F(CDComponentPropertiesTest, InheritedLookupsEndAtTheModel)
{
    const SmartPtr<TestModel> model = new TestModel;
    model->AddProperty(CDIntProperty(PROP_PAGE_COLOR, 0x00FFFFFF));
    CDFontProperties modelFont(PROP_FONT);
    modelFont.SetStringValue(PROP_FONT_FACE - PROP_FONT, QStringLiteral("Liberation Serif"));
    model->AddProperty(modelFont);
    CDComponent* group = new CDComponent;
    model->AppendChild(group);
    group->AppendChild(component.Get());

    EXPECT_EQ(component->FindProperty(PROP_FONT, false), nullptr);
    EXPECT_EQ(component->FindProperty(PROP_FONT, true), model->FindProperty(PROP_FONT, false));
    EXPECT_EQ(component->FindProperty(PROP_PAGE_COLOR, true), model->FindProperty(PROP_PAGE_COLOR, false));
    EXPECT_EQ(component->FindProperty(PROP_FONT_COLOR, true), nullptr);

    CDFontProperties font(PROP_FONT);
    EXPECT_FALSE(component->GetProperty(&font, PROP_FONT));
    EXPECT_TRUE(component->GetPropertyInherited(&font, PROP_FONT, true));
    EXPECT_TRUE(font.IsEqual(*model->FindProperty(PROP_FONT, false)));

    // The group's own value is nearer than the model's.
    CDFontProperties groupFont(PROP_FONT);
    group->AddProperty(groupFont);
    EXPECT_EQ(component->FindProperty(PROP_FONT, true), group->FindProperty(PROP_FONT, false));
    EXPECT_EQ(component->GetParentPropertyContainer(), QueryFacet<IPropertyContainer>(group));
    EXPECT_EQ(model->GetParentPropertyContainer(), nullptr);
}

TEST_F(CDComponentPropertiesTest, SetPropertyAppendsNewIdsWithoutReporting)
{
    component->SetProperty(CDIntProperty(PROP_TABINDEX, 4));
    EXPECT_TRUE(component->changes.empty());
    EXPECT_EQ(component->GetProperties().back()->GetId(), PROP_TABINDEX);
    EXPECT_FALSE(component->AddProperty(CDIntProperty(PROP_TABINDEX, 5)));

    component->SetProperty(CDIntProperty(PROP_TABINDEX, 6));
    EXPECT_EQ(component->changes, (std::vector<int> { PROP_TABINDEX }));
    int value = 0;
    component->GetIntValue(PROP_TABINDEX, &value);
    EXPECT_EQ(value, 6);
}

TEST_F(CDComponentPropertiesTest, ValueOfAnotherKindThanItsIdIsNeverAdded)
{
    // Its readers (layer inheritance, painting, teardown) would raise at every use.
    component->RemoveProperty(PROP_LAYER);
    EXPECT_FALSE(component->AddProperty(CDStringProperty(PROP_LAYER, QStringLiteral("2"))));
    component->SetProperty(CDStringProperty(PROP_LAYER, QStringLiteral("2")));
    component->SetProperty(CDStringProperty(PROP_FOLLOW_CONNECTION, QStringLiteral("1")));
    component->SetProperty(CDIntProperty(PROP_LINE_WIDTH, 9));
    EXPECT_EQ(component->FindProperty(PROP_LAYER, false), nullptr);
    EXPECT_EQ(component->FindProperty(PROP_FOLLOW_CONNECTION, false), nullptr);
    EXPECT_EQ(Line().GetLogicalWidth(), 2);

    // A value of that id already held keeps its own class and takes what it can.
    component->SetProperty(CDStringProperty(PROP_VISIBLE, QStringLiteral("x")));
    ASSERT_NE(component->FindProperty(PROP_VISIBLE, false), nullptr);
    EXPECT_EQ(component->FindProperty(PROP_VISIBLE, false)->runtimeClass(), &CDIntProperty::s_runtimeClass);
    EXPECT_TRUE(component->AddProperty(CDIntProperty(PROP_LAYER, 2)));
}

TEST_F(CDComponentPropertiesTest, StyleGivesOnlyTheValuesTheComponentHas)
{
    const SmartPtr<CDPropertySetContainer> style = new CDPropertySetContainer;
    ASSERT_TRUE(style->SetIntValue(PROP_LINE_WIDTH, 4));
    ASSERT_TRUE(style->SetStringValue(PROP_STYLE, QStringLiteral("Thick")));
    const size_t count = component->GetProperties().size();
    component->SetDefaultProperties(*style);

    EXPECT_EQ(component->GetProperties().size(), count);
    EXPECT_EQ(Line().GetLogicalWidth(), 4);
    EXPECT_EQ(Line().GetLineColor(), 0u);
    QString name;
    component->GetStringValue(PROP_STYLE, &name);
    EXPECT_EQ(name, QStringLiteral("Thick"));
    EXPECT_EQ(component->FindProperty(PROP_PAD_LEFT, false), nullptr);
    // Every value taken is reported, in the style's order (its name comes last there).
    EXPECT_EQ(component->changes,
        (std::vector<int> { PROP_EDIT, PROP_LINE, PROP_HORZ_CONSTRAINT, PROP_VERT_CONSTRAINT, PROP_STYLE }));
}

TEST_F(CDComponentPropertiesTest, TypeNameComesFromTheKindNamesOrChangesNothing)
{
    ASSERT_TRUE(component->SetTypeName(12503));
    EXPECT_EQ(component->GetTypeName(), QStringLiteral("2DShape"));
    EXPECT_EQ(component->GetName(), QStringLiteral("2DShape"));
    ASSERT_TRUE(component->SetTypeName(12522));
    EXPECT_EQ(component->GetTypeName(), QStringLiteral("Group"));
    // Beside the kind names, and inside their range where no name stands.
    for (const int missing : { 12499, 12567, 12519 }) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(component->SetTypeName(missing));
        EXPECT_EQ(component->GetTypeName(), QStringLiteral("Group"));
        EXPECT_EQ(component->GetName(), QStringLiteral("Group"));
    }
}

TEST_F(CDComponentPropertiesTest, HyperlinkOfBlanksIsNone)
{
    struct Case
    {
        const char* name;
        QString link;
        bool has;
    };
    const Case cases[] = {
        { "empty", QString(), false },
        { "blanks", QStringLiteral("   "), false },
        { "tab and newline", QStringLiteral("\t\n"), false },
        { "padded", QStringLiteral("  https://example.org "), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(component->SetStringValue(PROP_HYPERLINK, c.link));
        EXPECT_EQ(component->HasHyperlink(), c.has);
    }
}

TEST_F(CDComponentPropertiesTest, DescriptorsOfTheBaseTable)
{
    std::vector<int> ids;
    for (const auto& [id, descriptor] : component->GetDescriptorMap())
        ids.push_back(id);
    EXPECT_EQ(ids,
        (std::vector<int> { PROP_EDIT, PROP_TYPE, PROP_NAME, PROP_STYLE, PROP_LAYER, PROP_LAYER_FLAGS, PROP_VISIBLE,
            PROP_HORZ_CONSTRAINT, PROP_VERT_CONSTRAINT, PROP_FLAGS, PROP_HYPERLINK }));
    EXPECT_EQ(component->GetDescriptor(PROP_HORZ_CONSTRAINT)->GetEnumeration(),
        component->GetDescriptor(PROP_VERT_CONSTRAINT)->GetEnumeration());
    EXPECT_NE(dynamic_cast<CBoolEnumeration*>(component->GetDescriptor(PROP_VISIBLE)->GetEnumeration().Get()), nullptr);

    // Names match exactly, letter case included.
    EXPECT_EQ(component->FindDescriptorByName(QStringLiteral("HorzConstraint")),
        component->GetDescriptor(PROP_HORZ_CONSTRAINT));
    EXPECT_EQ(component->FindDescriptorByName(QStringLiteral("horzconstraint")), nullptr);
    IPropertyContainer* line = component->GetNestedContainer(PROP_LINE);
    ASSERT_NE(line->FindDescriptorByName(QStringLiteral("LineColor")), nullptr);
    EXPECT_EQ(line->FindDescriptorByName(QStringLiteral("lineColor")), nullptr);
}

TEST_F(CDComponentPropertiesTest, ValuesByVariantAndText)
{
    Variant visible;
    EXPECT_TRUE(component->GetValue(PROP_VISIBLE, &visible));
    EXPECT_EQ(visible.Integer(), 1);
    EXPECT_TRUE(component->SetValue(PROP_VISIBLE, Variant::FromI4(0)));
    int value = -1;
    component->GetIntValue(PROP_VISIBLE, &value);
    EXPECT_EQ(value, 0);

    QString text;
    EXPECT_TRUE(component->GetValueText(PROP_VISIBLE, &text));
    EXPECT_EQ(text, QStringLiteral("No"));
    EXPECT_TRUE(component->GetValueText(PROP_LINE_WIDTH, &text)); // through the Line value's table
    EXPECT_EQ(text, QStringLiteral("2"));

    // Only plain-format descriptors take text; Name's carries a class number as well.
    EXPECT_TRUE(component->SetValueText(PROP_HYPERLINK, QStringLiteral("https://example.org")));
    EXPECT_TRUE(component->HasHyperlink());
    EXPECT_FALSE(component->SetValueText(PROP_NAME, QStringLiteral("renamed")));
    EXPECT_FALSE(component->SetValueText(PROP_FILL_COLOR, QStringLiteral("5")));

    // A member set by text replaces the shared value like any other change.
    const SmartPtr<CDProperty> before = component->FindProperty(PROP_LINE, false);
    EXPECT_TRUE(component->SetValueText(PROP_LINE_WIDTH, QStringLiteral("6")));
    EXPECT_EQ(Line().GetLogicalWidth(), 6);
    EXPECT_EQ(static_cast<const CDLineProperties&>(*before).GetLogicalWidth(), 2);
}

TEST_F(CDComponentPropertiesTest, WrongKindRaisesAndChangesNothing)
{
    const CDProperty* name = component->FindProperty(PROP_NAME, false);
    EXPECT_THROW(component->SetIntValue(PROP_NAME, 3), CDSPropCvtException);
    EXPECT_THROW(component->SetStringValue(PROP_LINE_WIDTH, QStringLiteral("3")), CDSPropCvtException);
    EXPECT_EQ(component->FindProperty(PROP_NAME, false), name);
    EXPECT_EQ(Line().GetLogicalWidth(), 2);
    EXPECT_TRUE(component->changes.empty());
}

TEST_F(CDComponentPropertiesTest, InterningSharesEqualValuesOfTheSubtree)
{
    CDComponent* child = new CDComponent;
    component->AppendChild(child);
    CDLineProperties line(PROP_LINE);
    line.SetLineColor(0x00112233);
    line.SetLogicalWidth(2);
    child->AddProperty(line);
    component->InternProperties();
    EXPECT_EQ(child->FindProperty(PROP_LINE, false), component->FindProperty(PROP_LINE, false));
}

} // namespace

namespace {

// A kind with text and a closed outline, whose table is built as every such kind builds
// its own: the base table merged, then the text and shape descriptors.
class TextShapeKind : public CDComponent
{
public:
    TextShapeKind()
    {
        Table();
        InitTextDefaults();
        AddShapeProperties();
    }

    static CPropertyClassMap<CDComponent>& Table()
    {
        static CPropertyClassMap<CDComponent> map;
        RegisterOnce(
            map.registered,
            [] {
                if (!MergePropertyDescriptors(CDComponent::PropertyMap().descriptors, map.descriptors))
                    return false;
                CPropertyRegistration run(map.descriptors);
                return RegisterTextProperties(run) && RegisterShapeProperties(run);
            },
            [] { map.Clear(); });
        return map;
    }

protected:
    [[nodiscard]] const CPropertyDescriptorMap& GetClassDescriptors() const override { return Table().descriptors; }
};

TEST(CDComponentKindTableTest, KindsAnswerTheirOwnMergedTable)
{
    const SmartPtr<CDComponent> kind = new TextShapeKind;
    const SmartPtr<CDComponent> base = new CDComponent;
    std::vector<int> ids;
    for (int i = 0; i < kind->GetDescriptorCount(); ++i)
        ids.push_back(kind->GetDescriptorAt(i)->GetId());
    EXPECT_EQ(ids,
        (std::vector<int> { PROP_SHADOW, PROP_LINE, PROP_FILL, PROP_FONT, PROP_EDIT, PROP_TEXT, PROP_HORZ_ALIGN,
            PROP_VERT_ALIGN, PROP_WORDBREAK, PROP_MULTILINE, PROP_AUTOSIZE, PROP_TYPE, PROP_NAME, PROP_STYLE,
            PROP_LAYER, PROP_LAYER_FLAGS, PROP_VISIBLE, PROP_FONT_COLOR, PROP_CAN_EDIT_CAPTION, PROP_HORZ_CONSTRAINT,
            PROP_VERT_CONSTRAINT, PROP_FLAGS, PROP_ATTACH_AT_PERIMETER, PROP_HYPERLINK }));
    EXPECT_EQ(kind->GetDescriptorAt(int(ids.size())), nullptr);
    EXPECT_EQ(base->GetDescriptorCount(), 11);
    EXPECT_EQ(base->GetDescriptor(PROP_TEXT), nullptr);
    EXPECT_EQ(kind->GetDescriptor(PROP_NAME), base->GetDescriptor(PROP_NAME));
    EXPECT_EQ(kind->FindDescriptorByName(QStringLiteral("Text")), kind->GetDescriptor(PROP_TEXT));
    // The text descriptors of one registration share their boolean enumeration.
    EXPECT_EQ(kind->GetDescriptor(PROP_WORDBREAK)->GetEnumeration(),
        kind->GetDescriptor(PROP_CAN_EDIT_CAPTION)->GetEnumeration());

    // The defaults of text and shape kinds, each present once.
    static_cast<TextShapeKind&>(*kind).InitTextDefaults();
    std::vector<int> valueIds;
    for (const SmartPtr<CDProperty>& value : kind->GetProperties())
        valueIds.push_back(value->GetId());
    EXPECT_EQ(valueIds.size(), 11u + 9u + 4u);
    int align = 0;
    EXPECT_TRUE(kind->GetIntValue(PROP_VERT_ALIGN, &align));
    EXPECT_EQ(align, 4);
    QString text;
    EXPECT_TRUE(kind->GetValueText(PROP_VERT_ALIGN, &text));
    EXPECT_FALSE(text.isEmpty());
}

TEST(CDComponentKindTableTest, MergeStopsAtANullDescriptor)
{
    CPropertyDescriptorMap base = CDComponent::PropertyMap().descriptors;
    base[PROP_TEXT] = nullptr;
    CPropertyDescriptorMap table;
    table[PROP_FILL] = CDComponent::PropertyMap().descriptors.begin()->second;
    EXPECT_FALSE(CDComponent::MergePropertyDescriptors(base, table));
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(CDComponent::MergePropertyDescriptors(CDComponent::PropertyMap().descriptors, table));
    EXPECT_EQ(table.size(), 11u);
}

} // namespace
