#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDLinkLabelComponent.h"

#include "diagram/components/CDTextComponent.h"

#include "diagram/core/CEnumeration.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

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

} // namespace
