#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDLinkLabelComponent.h"

#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextComponent.h"

#include "diagram/core/CEnumeration.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/FixedDisplayMetrics.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace Common;
using componenttest::BareComponentRecord;
using componenttest::LoadComponent;
using componenttest::RemoveAllValues;
using diagramtest::ClassTag;
using diagramtest::DescriptorIds;
using diagramtest::Ints;
using diagramtest::Store;

int IntOf(const CDComponent& component, int id)
{
    int value = -1;
    EXPECT_TRUE(component.GetIntValue(id, &value)) << "no value " << id;
    return value;
}

CDComponent* MadeByName(const char* name)
{
    const platform::RuntimeClass* kind = platform::findRuntimeClass(name);
    return kind != nullptr ? dynamic_cast<CDComponent*>(kind->create()) : nullptr;
}

struct DefaultsCase
{
    const char* name;
    std::function<CDLabelComponent*()> make;
    int enableOrientation;
    int controlPoint;
    int wordbreak; // and Multiline
    bool link;
};

const DefaultsCase kDefaults[] = {
    { "free label", [] { return new CDLabelComponent(); }, 0, 8, 0, false },
    { "label at an anchor", [] { return new CDLabelComponent(3); }, 1, 3, 1, false },
    { "free link label", [] { return new CDLinkLabelComponent(); }, 0, 8, 0, true },
    { "link label made by name", [] { return dynamic_cast<CDLabelComponent*>(MadeByName("CDLinkLabelComponent")); }, 0,
        8, 0, true },
    { "link label at an anchor", [] { return new CDLinkLabelComponent(6); }, 1, 6, 1, true },
};

TEST(CDLabelComponentTest, AFreeLabelIsUnplacedAndOneLineWhileOneAtAnAnchorKeepsTheTextDefaults)
{
    for (const DefaultsCase& row : kDefaults) {
        SCOPED_TRACE(row.name);
        const SmartPtr<CDLabelComponent> label(row.make());
        ASSERT_TRUE(label);
        EXPECT_EQ(IntOf(*label, PROP_ENABLE_ORIENTATION), row.enableOrientation);
        EXPECT_EQ(IntOf(*label, PROP_CONTROL_POINT), row.controlPoint);
        EXPECT_EQ(IntOf(*label, PROP_WORDBREAK), row.wordbreak);
        EXPECT_EQ(IntOf(*label, PROP_MULTILINE), row.wordbreak);
        EXPECT_EQ(IntOf(*label, PROP_HORZ_SPACING), 0);
        EXPECT_EQ(IntOf(*label, PROP_VERT_SPACING), 0);
        EXPECT_EQ(label->HasValue(PROP_LINE_ORIENTATION), row.link);
        if (row.link) {
            EXPECT_EQ(IntOf(*label, PROP_PERCENT_ALONG), 50);
            EXPECT_EQ(IntOf(*label, PROP_DISTANCE), 0);
        }
        QString text;
        EXPECT_TRUE(label->GetStringValue(PROP_TEXT, &text));
        EXPECT_EQ(text, "Text");
        EXPECT_EQ(label->GetVertexCount(), 4);
        EXPECT_EQ(label->GetTypeId(), 15);
        EXPECT_FALSE(label->CanGroup());
        EXPECT_EQ(label->GetOwner(), nullptr);
    }
}

TEST(CDLabelComponentTest, DescriptorsAreTheTextComponentsAndThePlacementValues)
{
    const SmartPtr<CDTextComponent> text(new CDTextComponent());
    const SmartPtr<CDLabelComponent> label(new CDLabelComponent());
    const SmartPtr<CDLinkLabelComponent> linkLabel(new CDLinkLabelComponent());

    std::vector<int> expected = DescriptorIds(*text);
    for (const int id : { PROP_ORIENTATION, PROP_ENABLE_ORIENTATION, PROP_CONTROL_POINT })
        expected.push_back(id);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DescriptorIds(*label), expected);
    expected.push_back(PROP_LINE_ORIENTATION);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DescriptorIds(*linkLabel), expected);

    // ControlPoint offers the nine anchors by name, in handle order.
    const IProperty* controlPoint = label->GetDescriptor(PROP_CONTROL_POINT);
    ASSERT_NE(controlPoint, nullptr);
    const SmartPtr<IEnumeration> anchors = controlPoint->GetEnumeration();
    ASSERT_TRUE(anchors);
    ASSERT_EQ(anchors->GetCount(), 9);
    const char* const names[] = { "TopLeft", "TopCenter", "TopRight", "CenterRight", "BottomRight", "BottomCenter",
        "BottomLeft", "CenterLeft", "Center" };
    for (int i = 0; i < 9; ++i) {
        QString name;
        anchors->GetItemName(i, &name);
        EXPECT_EQ(name, names[i]);
    }
}

TEST(CDLabelComponentTest, ALinkLabelRecordIsBothSchemasThenTheTextRecord)
{
    const SmartPtr<CDLinkLabelComponent> label(new CDLinkLabelComponent());
    RemoveAllValues(*label);
    // The link label's schema, the label's, the text component's, the closed shape's with
    // its empty rectangle, then the point component's: four vertices at (0, 0).
    const QByteArray expected = ClassTag("CDLinkLabelComponent", 1) + Ints({ 1, 1, 2, 2, 0, 0, 0, 0, 1, 4 })
        + Ints({ 0, 0, 0, 0, 0, 0, 0, 0 }) + Ints({ 0 }) + BareComponentRecord();
    EXPECT_EQ(Store(*label).toHex(), expected.toHex());

    const SmartPtr<CDLinkLabelComponent> placed(new CDLinkLabelComponent(2));
    placed->SetIntValue(PROP_PERCENT_ALONG, 30);
    placed->SetIntValue(PROP_DISTANCE, -20);
    const SmartPtr<CDComponent> read = LoadComponent(Store(*placed));
    auto* readBack = dynamic_cast<CDLinkLabelComponent*>(read.Get());
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(IntOf(*readBack, PROP_PERCENT_ALONG), 30);
    EXPECT_EQ(IntOf(*readBack, PROP_DISTANCE), -20);
    EXPECT_EQ(IntOf(*readBack, PROP_CONTROL_POINT), 2);
    EXPECT_EQ(readBack->GetOwner(), nullptr);
}

TEST(CDLabelComponentTest, CopiesKeepTheirClass)
{
    const SmartPtr<CDLabelComponent> label(new CDLabelComponent(4));
    const SmartPtr<CDLinkLabelComponent> linkLabel(new CDLinkLabelComponent(4));
    const SmartPtr<CDComponent> labelCopy(label->Clone());
    const SmartPtr<CDComponent> linkCopy(linkLabel->Clone());
    EXPECT_EQ(labelCopy->runtimeClass(), &CDLabelComponent::s_runtimeClass);
    EXPECT_EQ(linkCopy->runtimeClass(), &CDLinkLabelComponent::s_runtimeClass);
    EXPECT_EQ(IntOf(*linkCopy, PROP_PERCENT_ALONG), 50);
}

// An owner that sends its labels to a fixed place shifted by their spacings, and counts
// how often it was told that one moved.
class PlacingSymbol : public CDSymbolComponent
{
public:
    QPoint GetLabelPosition(const CDLabelComponent* label) const override
    {
        return place + QPoint(IntOf(*label, PROP_HORZ_SPACING), IntOf(*label, PROP_VERT_SPACING));
    }
    void PlaceLabel(CDLabelComponent* label) override
    {
        ++placed;
        CDSymbolComponent::PlaceLabel(label);
    }

    QPoint place { 100, 50 };
    int placed = 0;
};

QPoint TopLeftOf(const CDComponent& component)
{
    const Rect bounds = component.GetBounds();
    return { bounds.left, bounds.top };
}

// A drawing with an owner on it and its label, whose frame of 200 by 100 holds its text.
struct Drawing
{
    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<componenttest::TestModel> model { new componenttest::TestModel() };
    PlacingSymbol* owner = new PlacingSymbol();
    CDLabelComponent* label;

    explicit Drawing(CDLabelComponent* made)
        : label(made)
    {
        model->AppendChild(owner);
        owner->AddLabel(label);
        label->Create({ 0, 0, 200, 100 });
    }
};

TEST(CDLabelComponentTest, OnlyALabelOnTheDrawingItselfWithAnOwnerMovesToItsPlace)
{
    struct Row
    {
        const char* name;
        std::function<void(Drawing&)> arrange;
        QPoint expected;
    };
    const Row rows[] = {
        { "on the drawing", [](Drawing&) {}, { 100, 50 } },
        { "in a group",
            [](Drawing& d) {
                const SmartPtr<PlacingSymbol> held(d.owner);
                d.model->RemoveChildComponent(d.owner);
                auto* group = new CDComponent();
                d.model->AppendChild(group);
                group->AppendChild(d.owner);
                ASSERT_EQ(d.label->GetParent(), group);
            },
            { 0, 0 } },
        { "without an owner",
            [](Drawing& d) {
                const SmartPtr<CDLabelComponent> held(d.label);
                d.owner->RemoveLabel(0);
                d.model->AppendChild(d.label);
            },
            { 0, 0 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Drawing drawing(new CDLabelComponent());
        ASSERT_EQ(TopLeftOf(*drawing.label), QPoint(0, 0));
        row.arrange(drawing);
        drawing.label->SetIntValue(PROP_ENABLE_ORIENTATION, 1);
        drawing.label->UpdatePosition();
        drawing.label->UpdateRegion();
        EXPECT_EQ(TopLeftOf(*drawing.label), row.expected);
        EXPECT_EQ(drawing.label->GetBounds().Width(), 200);
    }
}

TEST(CDLabelComponentTest, PlacementValuesPlaceTheLabelAgainButItsTextDoesNot)
{
    struct Row
    {
        const char* name;
        bool link;
        std::function<void(CDLabelComponent&)> change;
        bool placesAgain;
    };
    const Row rows[] = {
        { "Text", false, [](CDLabelComponent& l) { l.SetStringValue(PROP_TEXT, QStringLiteral("Other")); }, false },
        { "Wordbreak", false, [](CDLabelComponent& l) { l.SetIntValue(PROP_WORDBREAK, 1); }, false },
        { "ControlPoint", false, [](CDLabelComponent& l) { l.SetIntValue(PROP_CONTROL_POINT, 2); }, true },
        { "ControlPoint set whole", false,
            [](CDLabelComponent& l) { l.SetProperty(CDIntProperty(PROP_CONTROL_POINT, 3)); }, true },
        { "EnableOrientation", false, [](CDLabelComponent& l) { l.SetIntValue(PROP_ENABLE_ORIENTATION, 1); }, true },
        { "Orientation", false, [](CDLabelComponent& l) { l.SetIntValue(PROP_HORZ_SPACING, 0); }, true },
        { "Line Orientation", true, [](CDLabelComponent& l) { l.SetIntValue(PROP_PERCENT_ALONG, 10); }, true },
        { "ControlPoint without orientation", false,
            [](CDLabelComponent& l) {
                l.SetIntValue(PROP_ENABLE_ORIENTATION, 0);
                l.SetIntValue(PROP_CONTROL_POINT, 2);
            },
            false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Drawing drawing(row.link ? new CDLinkLabelComponent(8) : new CDLabelComponent(8));
        ASSERT_EQ(TopLeftOf(*drawing.label), QPoint(100, 50));
        drawing.owner->place = { 200, 80 };
        row.change(*drawing.label);
        EXPECT_EQ(TopLeftOf(*drawing.label), row.placesAgain ? QPoint(200, 80) : QPoint(100, 50));
        if (row.placesAgain) {
            // Views repaint where the label was.
            const Rect before = drawing.label->GetPreviousBounds();
            EXPECT_EQ(QPoint(before.left, before.top), QPoint(100, 50));
        }
    }
}

TEST(CDLabelComponentTest, OffsetOrientationShiftsTheSpacingsAndPlacesTheLabelAgain)
{
    Drawing drawing(new CDLabelComponent(8));
    drawing.label->OffsetOrientation(5, -3);
    EXPECT_EQ(IntOf(*drawing.label, PROP_HORZ_SPACING), 5);
    EXPECT_EQ(IntOf(*drawing.label, PROP_VERT_SPACING), -3);
    EXPECT_EQ(TopLeftOf(*drawing.label), QPoint(105, 47));
}

TEST(CDLabelComponentTest, ALabelTakenOffTheDrawingLeavesTheListAndReturnsToItsOwner)
{
    Drawing drawing(new CDLabelComponent(8));
    const SmartPtr<CDLabelComponent> held(drawing.label);
    const int placed = drawing.owner->placed;
    drawing.model->RemoveChildComponent(drawing.label);
    EXPECT_TRUE(drawing.owner->GetLabels().IsEmpty());
    EXPECT_EQ(drawing.label->GetOwner(), drawing.owner);
    EXPECT_GT(drawing.owner->placed, placed);

    drawing.model->InsertChild(drawing.label, 1);
    ASSERT_EQ(drawing.owner->GetLabels().GetSize(), 1);
    EXPECT_EQ(drawing.owner->GetLabels()[0].Get(), drawing.label);
    EXPECT_EQ(drawing.model->GetChildCount(), 2);
}

TEST(CDLabelComponentTest, ACloneWhoseOwnerDiedStaysWhereItIs)
{
    Drawing drawing(new CDLabelComponent(8));
    const SmartPtr<CDComponent> copy(drawing.label->Clone());
    auto* clone = static_cast<CDLabelComponent*>(copy.Get());
    EXPECT_EQ(clone->GetOwner(), drawing.owner);
    drawing.model->RemoveChildComponent(drawing.owner); // the last reference: the owner dies
    ASSERT_EQ(clone->GetOwner(), nullptr);

    // Each of these reaches the owner while it lives (run under AddressSanitizer).
    drawing.model->AppendChild(clone);
    clone->SetIntValue(PROP_CONTROL_POINT, 2);
    clone->OffsetOrientation(1, 1);
    clone->UpdateRegion();
    drawing.model->RemoveChildComponent(clone);
    EXPECT_EQ(TopLeftOf(*clone), QPoint(100, 50));
}

} // namespace
