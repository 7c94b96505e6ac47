#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

using namespace Common;
using componenttest::BoxComponent;
using componenttest::LoadComponent;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using platform::ArchiveException;

// Little-endian 32-bit integers, as the record holds them.

// A component record with no transform, values, children or attached object.
QByteArray EmptyRecord(qint32 schema, qint32 id = 0)
{
    return Ints({ schema, id, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
}

// A port as older records listed it among the children: port schema 1, attach 0, a point
// record without points, then a component record of that schema.
QByteArray PortRecord(qint32 schema, qint32 id = 0)
{
    return Ints({ 1, 0, 1, 0, 0 }) + EmptyRecord(schema, id);
}

// A kind that has the values older records kept inside others: both endpoints, the font
// colour and the control point.
class LineLikeKind : public CDComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    LineLikeKind()
    {
        AddProperty(CDEndpointProperty(PROP_SOURCE_ENDPOINT, 0));
        AddProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, 0));
        AddProperty(CDDWordProperty(PROP_FONT_COLOR, 0));
        AddProperty(CDIntProperty(PROP_CONTROL_POINT, 0));
    }
};
const platform::RuntimeClass LineLikeKind::s_runtimeClass(
    "LineLikeKind", 2, true, &CDComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<LineLikeKind>);

// A component holding only the values given.
CDComponent* Bare(int id)
{
    auto* component = new CDComponent();
    componenttest::RemoveAllValues(*component);
    component->SetId(id);
    return component;
}

TEST(CDComponentArchiveTest, RecordHoldsIdBoundsTransformValuesChildrenAndAttachedObject)
{
    const SmartPtr<CDComponent> parent(Bare(7));
    parent->SetOrigin(1, 2);
    parent->SetSize(29, 38);
    parent->SetTransform(std::make_unique<CDTransform>(0, 1, -1, 0, 10, -3));
    parent->AddProperty(CDIntProperty(PROP_VISIBLE, 1));
    parent->AddProperty(CDStringProperty(PROP_NAME, "A"));
    CDComponent* child = Bare(8);
    child->AddProperty(CDIntProperty(PROP_VISIBLE, 1)); // the cache's value the parent holds too
    parent->AppendChild(child);

    // Indexes: class CDComponent 1, the parent 2, CDTransform 3 and 4, CDIntProperty 5
    // and 6, CDStringProperty 7 and 8, the child 9.
    const QByteArray expected = ClassTag("CDComponent", 2) + Ints({ 2, 7, 1, 2, 30, 40 }) + ClassTag("CDTransform", 0)
        + QByteArray::fromHex("00000000 0000803F 000080BF 00000000 00002041 000040C0") + Ints({ 2 })
        + ClassTag("CDIntProperty", 1) + Ints({ 1, PROP_VISIBLE, 1 }) + ClassTag("CDStringProperty", 1)
        + Ints({ 1, PROP_NAME }) + QByteArray::fromHex("FFFEFF01 4100") + Ints({ 1 }) + QByteArray::fromHex("0180")
        + Ints({ 2, 8, 0, 0, 0, 0 }) + kNullTag + Ints({ 1 }) + QByteArray::fromHex("0600") + Ints({ 0 }) + kNullTag
        + kNullTag;
    EXPECT_EQ(Store(*parent).toHex(), expected.toHex());

    const SmartPtr<CDComponent> read = LoadComponent(expected);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetId(), 7);
    EXPECT_EQ(read->GetBounds(), (Rect { 1, 2, 30, 40 }));
    ASSERT_NE(read->GetTransform(), nullptr);
    EXPECT_EQ(*read->GetTransform(), CDTransform(0, 1, -1, 0, 10, -3));
    // The read values replace the constructor's defaults of their ids and come last.
    const std::vector<SmartPtr<CDProperty>>& values = read->GetProperties();
    ASSERT_GE(values.size(), 2U);
    EXPECT_TRUE(values[values.size() - 2]->IsEqual(CDIntProperty(PROP_VISIBLE, 1)));
    EXPECT_TRUE(values.back()->IsEqual(CDStringProperty(PROP_NAME, "A")));
    ASSERT_EQ(read->GetChildCount(), 1);
    CDComponent* readChild = read->GetChild(0);
    EXPECT_EQ(readChild->GetId(), 8);
    EXPECT_EQ(readChild->GetParent(), read.Get());
    EXPECT_EQ(readChild->GetTransform(), nullptr);
    // The value the stream shared is the child's own copy: sets change values in place.
    const CDProperty* childVisible = readChild->FindProperty(PROP_VISIBLE, false);
    ASSERT_NE(childVisible, nullptr);
    EXPECT_NE(childVisible, read->FindProperty(PROP_VISIBLE, false));
    EXPECT_TRUE(childVisible->IsEqual(CDIntProperty(PROP_VISIBLE, 1)));
}

TEST(CDComponentArchiveTest, ReadingKeepsTheTreeAndLeavesTheRegionEmpty)
{
    const SmartPtr<CDComponent> source(new CDComponent());
    source->SetId(3);
    source->SetIntValue(PROP_LAYER, 2);
    source->SetStringValue(PROP_NAME, "outer");
    source->SetTransform(std::make_unique<CDTransform>(2, 0, 0, 2, 5, 6));
    for (int id : { 11, 12, 13 }) {
        auto* child = new BoxComponent(0, 0, id, id);
        child->SetId(id);
        source->AppendChild(child);
        child->SetIntValue(PROP_LAYER, 4);
    }
    source->UpdateRegion();

    const SmartPtr<CDComponent> read = LoadComponent(Store(*source));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetId(), 3);
    EXPECT_EQ(read->GetBounds(), source->GetBounds());
    EXPECT_EQ(*read->GetTransform(), *source->GetTransform());
    ASSERT_EQ(read->GetProperties().size(), source->GetProperties().size());
    for (size_t i = 0; i < read->GetProperties().size(); ++i)
        EXPECT_TRUE(read->GetProperties()[i]->IsEqual(*source->GetProperties()[i])) << "value " << i;
    ASSERT_EQ(read->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read->GetChild(i)->GetId(), 11 + i);
        EXPECT_EQ(read->GetChild(i)->GetZIndex(), i);
        EXPECT_EQ(read->GetChild(i)->GetParent(), read.Get());
        // Read with their own layer kept, not the parent's.
        int layer = -1;
        EXPECT_TRUE(read->GetChild(i)->GetIntValue(PROP_LAYER, &layer));
        EXPECT_EQ(layer, 4);
    }
    EXPECT_TRUE(read->GetRegion().GetPolygons().empty());
}

TEST(CDComponentArchiveTest, AttachedObjectIsReadAndWrittenBack)
{
    // Nothing in the program attaches one; whatever a record carries goes back out as it
    // came, counted objects and plain ones alike.
    for (const QByteArray& attached : { ClassTag("CDTransform", 0) + QByteArray(24, '\0'),
             ClassTag("CDDWordProperty", 1) + Ints({ 1, PROP_FONT_COLOR, 5 }) }) {
        const QByteArray record
            = ClassTag("CDComponent", 2) + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + attached;
        const SmartPtr<CDComponent> read = LoadComponent(record);
        ASSERT_TRUE(read);
        // The constructor's values come first in the written record; the attached object last.
        EXPECT_TRUE(Store(*read).endsWith(Ints({ 0 }) + attached)) << attached.toHex().constData();
    }
}

TEST(CDComponentArchiveTest, ReadValueReplacesTheDefaultOfItsId)
{
    const size_t defaults = SmartPtr<CDComponent>(new CDComponent())->GetProperties().size();
    const QByteArray record = ClassTag("CDComponent", 2) + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 1 })
        + ClassTag("CDIntProperty", 1) + Ints({ 1, PROP_VISIBLE, 0 }) + Ints({ 0 }) + kNullTag;
    const SmartPtr<CDComponent> read = LoadComponent(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetProperties().size(), defaults);
    int visible = -1;
    EXPECT_TRUE(read->GetIntValue(PROP_VISIBLE, &visible));
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(read->GetProperties().back()->GetId(), PROP_VISIBLE);
}

// A line-like record of the given schema: a Line value whose reserved integers are 3 and
// 5, a schema-1 Font whose extra integer is 0x123456, an orientation value of schema 1,
// and two children: a port and a plain component.
QByteArray OldStyleRecord(qint32 schema, const QByteArray& orientation)
{
    const QByteArray line = ClassTag("CDLineProperties", 3) + Ints({ 1, PROP_LINE, 3, 0, 1, 1, 1, 3, 5 });
    const QByteArray font = ClassTag("CDFontProperties", 1) + Ints({ 1, PROP_FONT, 1 })
        + QByteArray::fromHex("FFFEFF02 41004200") + Ints({ 10, 0x123456, 13, 400, 0, 0, 0 });
    return ClassTag("LineLikeKind", 2) + Ints({ schema, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 3 }) + line + font
        + orientation + Ints({ 2 }) + ClassTag("CDPortComponent", 1) + PortRecord(schema) + ClassTag("CDComponent", 2)
        + EmptyRecord(2) + kNullTag;
}

TEST(CDComponentArchiveTest, OldRecordsCarrySettingsOverAndDropTheirPorts)
{
    const QByteArray orientation = ClassTag("CDOrientationProperties", 1) + Ints({ 1, PROP_ORIENTATION, 1, 7, 20, 30 });
    const QByteArray lineOrientation
        = ClassTag("CDLineOrientation", 1) + Ints({ 1, PROP_LINE_ORIENTATION, 1, 50, 9, 0 });
    struct Case
    {
        const char* name;
        qint32 schema;
        QByteArray orientation;
        int source, target;
        quint32 fontColor;
        int controlPoint, children;
    };
    const Case cases[] = {
        { "schema 0", 0, orientation, 3, 5, 0x123456, 7, 1 },
        { "schema 1", 1, orientation, 3, 5, 0x123456, 7, 1 },
        { "schema 1, line orientation", 1, lineOrientation, 3, 5, 0x123456, 9, 1 },
        { "schema 2", 2, orientation, 0, 0, 0, 0, 2 },
        { "schema 3 reads as 2", 3, lineOrientation, 0, 0, 0, 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> read = LoadComponent(OldStyleRecord(c.schema, c.orientation));
        ASSERT_TRUE(read);
        int source = -1;
        int target = -1;
        quint32 fontColor = 1;
        int controlPoint = -1;
        EXPECT_TRUE(read->GetIntValue(PROP_SOURCE_ENDPOINT, &source));
        EXPECT_TRUE(read->GetIntValue(PROP_TARGET_ENDPOINT, &target));
        EXPECT_TRUE(read->GetDWordValue(PROP_FONT_COLOR, &fontColor));
        EXPECT_TRUE(read->GetIntValue(PROP_CONTROL_POINT, &controlPoint));
        EXPECT_EQ(source, c.source);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(fontColor, c.fontColor);
        EXPECT_EQ(controlPoint, c.controlPoint);
        ASSERT_EQ(read->GetChildCount(), c.children);
        EXPECT_EQ(read->GetChild(c.children - 1)->runtimeClass(), &CDComponent::s_runtimeClass);
    }
}

TEST(CDComponentArchiveTest, OldSettingsNeedNoTargetValue)
{
    // A bare component has no endpoints, font colour or control point: nothing to carry over.
    const QByteArray record = ClassTag("CDComponent", 2) + Ints({ 1, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 1 })
        + ClassTag("CDLineProperties", 3) + Ints({ 1, PROP_LINE, 3, 0, 1, 1, 1, 3, 5 }) + Ints({ 0 }) + kNullTag;
    const SmartPtr<CDComponent> read = LoadComponent(record);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->HasValue(PROP_SOURCE_ENDPOINT));
    EXPECT_NE(read->FindProperty(PROP_LINE, false), nullptr);
}

TEST(CDComponentArchiveTest, PortDroppedFromAnOldRecordAndNamedAgainStaysAlive)
{
    // Indexes: CDComponent 1, the outer component 2, CDPortComponent 3, the port 4, the
    // second child 5. The second child names the dropped port as its own child.
    const QByteArray record = ClassTag("CDComponent", 2) + Ints({ 1, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 2 })
        + ClassTag("CDPortComponent", 1) + PortRecord(1, 44) + QByteArray::fromHex("0180")
        + Ints({ 2, 55, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 1 }) + QByteArray::fromHex("0400") + kNullTag + kNullTag;
    const SmartPtr<CDComponent> read = LoadComponent(record);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetChildCount(), 1);
    ASSERT_EQ(read->GetChild(0)->GetChildCount(), 1);
    EXPECT_EQ(read->GetChild(0)->GetChild(0)->GetId(), 44);
}

TEST(CDComponentArchiveTest, RecordsThatAreNotATreeOrDoNotFitRaiseTheArchiveError)
{
    const QByteArray head = ClassTag("CDComponent", 2) + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag;
    const QByteArray noValues = head + Ints({ 0 });
    const QByteArray lineLike = ClassTag("LineLikeKind", 2) + Ints({ 1, 0, 0, 0, 0, 0 }) + kNullTag;
    struct Case
    {
        const char* name;
        QByteArray record;
    };
    const Case cases[] = {
        { "bounds cut short", ClassTag("CDComponent", 2) + Ints({ 2, 0, 1, 2, 3 }) },
        { "value count beyond the bytes", head + Ints({ 0x7FFFFFFF }) },
        { "negative value count", head + Ints({ -1 }) },
        { "child count beyond the bytes", noValues + Ints({ 1000000 }) + kNullTag },
        { "negative child count", noValues + Ints({ -5 }) + kNullTag },
        // Index 2 is the component whose record holds the reference.
        { "its own child", noValues + Ints({ 1 }) + QByteArray::fromHex("0200") + kNullTag },
        { "a child of its child",
            noValues + Ints({ 1 }) + QByteArray::fromHex("0180") + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag
                + Ints({ 0, 1 }) + QByteArray::fromHex("0200") + kNullTag + kNullTag },
        { "a child twice",
            noValues + Ints({ 2 }) + QByteArray::fromHex("0180") + EmptyRecord(2) + QByteArray::fromHex("0300")
                + kNullTag },
        { "attached object held by a child",
            noValues + Ints({ 1 }) + QByteArray::fromHex("0180") + EmptyRecord(2) + QByteArray::fromHex("0300") },
        { "a value as a child",
            noValues + Ints({ 1 }) + ClassTag("CDIntProperty", 1) + Ints({ 1, PROP_VISIBLE, 1 }) + kNullTag },
        { "an unknown class", noValues + Ints({ 1 }) + ClassTag("CDNoSuchComponent", 1) + EmptyRecord(2) + kNullTag },
        { "an old endpoint meets a text value",
            lineLike + Ints({ 2 }) + ClassTag("CDStringProperty", 1) + Ints({ 1, PROP_SOURCE_ENDPOINT })
                + QByteArray::fromHex("FFFEFF01 7800") + ClassTag("CDLineProperties", 3)
                + Ints({ 1, PROP_LINE, 3, 0, 1, 1, 1, 3, 5 }) + Ints({ 0 }) + kNullTag },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(LoadComponent(c.record), ArchiveException);
    }
}

// A plain component record holding one value.
QByteArray RecordWithValue(const QByteArray& value)
{
    return ClassTag("CDComponent", 2) + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 1 }) + value + Ints({ 0 })
        + kNullTag;
}

QByteArray TextValue(int id)
{
    return ClassTag("CDStringProperty", 1) + Ints({ 1, id }) + QByteArray::fromHex("FFFEFF01 7800");
}

QByteArray IntValue(const char* className, int id, qint32 value)
{
    return ClassTag(className, 1) + Ints({ 1, id, value });
}

TEST(CDComponentArchiveTest, ValueOfAnotherKindThanItsIdRaisesTheArchiveError)
{
    // Each would raise the conversion error later, where nobody catches it: appending,
    // painting, or freeing the component inside a parent.
    struct Case
    {
        const char* name;
        QByteArray value;
    };
    const Case cases[] = {
        { "text Layer", TextValue(PROP_LAYER) },
        { "text Layer flags", TextValue(PROP_LAYER_FLAGS) },
        { "text Visible", TextValue(PROP_VISIBLE) },
        { "text FollowConnection", TextValue(PROP_FOLLOW_CONNECTION) },
        { "text Link spacing", TextValue(PROP_LINK_SPACING) },
        { "text TabIndex", TextValue(PROP_TABINDEX) },
        { "text port flag", TextValue(PROP_PORT_FREE) },
        { "number Text", IntValue("CDIntProperty", PROP_TEXT, 1) },
        { "number font colour", IntValue("CDIntProperty", PROP_FONT_COLOR, 1) },
        { "number under a composite's id", IntValue("CDIntProperty", PROP_LINE, 1) },
        { "number under a member's id", IntValue("CDIntProperty", PROP_LINE_WIDTH, 1) },
        { "Line under Layer's id", ClassTag("CDLineProperties", 3) + Ints({ 1, PROP_LAYER, 3, 0, 1, 1, 1, 3, 5 }) },
        { "Line whose members reach Layer",
            ClassTag("CDLineProperties", 3) + Ints({ 1, PROP_LAYER - 1, 3, 0, 1, 1, 1, 3, 5 }) },
        { "valueless Visible", ClassTag("CDProperty", 1) + Ints({ 1, PROP_VISIBLE }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(LoadComponent(RecordWithValue(c.value)), ArchiveException);
    }
}

TEST(CDComponentArchiveTest, ValueOfAFittingKindIsReadAndServesItsReaders)
{
    struct Case
    {
        const char* name;
        QByteArray value;
        int id;
    };
    const Case cases[] = {
        { "yes-or-no Visible", IntValue("CDBoolProperty", PROP_VISIBLE, 1), PROP_VISIBLE },
        { "word Layer", IntValue("CDDWordProperty", PROP_LAYER, 4), PROP_LAYER },
        { "number endpoint", IntValue("CDIntProperty", PROP_SOURCE_ENDPOINT, 3), PROP_SOURCE_ENDPOINT },
        { "text under an id of no kind", TextValue(5000), 5000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> parent(new CDComponent());
        SmartPtr<CDComponent> read = LoadComponent(RecordWithValue(c.value));
        ASSERT_TRUE(read);
        EXPECT_NE(read->FindProperty(c.id, false), nullptr);
        parent->AppendChild(read.Get());
        parent->RemoveAllChildren();
        parent->AppendChild(read.Get());
        read = nullptr;
    }
}

TEST(CDComponentArchiveTest, MutatedRecordsEndInAComponentOrTheArchiveError)
{
    const SmartPtr<CDComponent> source(new CDComponent());
    source->SetTransform(std::make_unique<CDTransform>(0, 1, -1, 0, 10, -3));
    source->AppendChild(new CDComponent());
    source->AppendChild(new CDComponent());
    const auto load = componenttest::ReadAndUse;
    for (const QByteArray& good :
        { Store(*source),
            OldStyleRecord(1, ClassTag("CDOrientationProperties", 1) + Ints({ 1, PROP_ORIENTATION, 1, 7, 20, 30 })) }) {
        ASSERT_NO_THROW(load(good));
        EXPECT_GE(diagramtest::FuzzRecord(good, load, componenttest::kUseRounds), good.size());
    }
}

TEST(CDComponentPositionTest, RestoringAMementoGivesBackTheTransformItHeld)
{
    const SmartPtr<BoxComponent> box(new BoxComponent(0, 0, 10, 10));
    box->UpdateRegion();
    const std::unique_ptr<CDComponentPosition> untransformed = box->SavePosition();
    EXPECT_EQ(untransformed->GetBounds(), (Rect { 0, 0, 10, 10 }));
    EXPECT_EQ(untransformed->GetTransform(), nullptr);

    box->Translate(5, 5);
    const std::unique_ptr<CDComponentPosition> moved = box->SavePosition();
    ASSERT_NE(moved->GetTransform(), nullptr);
    EXPECT_EQ(moved->GetBounds(), (Rect { 5, 5, 15, 15 }));

    EXPECT_TRUE(box->RestorePosition(untransformed.get()));
    EXPECT_EQ(box->GetTransform(), nullptr);
    EXPECT_EQ(box->GetRegionBounds(), (Rect { 0, 0, 10, 10 }));
    // The memento keeps its own copy and can be restored again and again.
    moved->RestoreTo(box.Get());
    moved->RestoreTo(box.Get());
    ASSERT_NE(box->GetTransform(), nullptr);
    EXPECT_NE(box->GetTransform(), moved->GetTransform());
    EXPECT_EQ(box->GetRegionBounds(), (Rect { 5, 5, 15, 15 }));

    EXPECT_FALSE(box->RestorePosition(nullptr));
    moved->RestoreTo(nullptr);
}

TEST(CDComponentPositionTest, ChildPositionsAreTheChildrensOwnMementos)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    auto* first = new BoxComponent(0, 0, 4, 4);
    auto* second = new BoxComponent(0, 0, 6, 6);
    parent->AppendChild(first);
    parent->AppendChild(second);
    parent->UpdateRegion();
    CDComponentPosition position;
    position.SaveChildPositions(*parent);
    ASSERT_EQ(position.GetChildPositions().size(), 2U);
    EXPECT_EQ(position.GetChildPositions().at(first)->GetBounds(), (Rect { 0, 0, 4, 4 }));
    EXPECT_EQ(position.GetChildPositions().at(second)->GetBounds(), (Rect { 0, 0, 6, 6 }));
    position.ClearChildPositions();
    EXPECT_TRUE(position.GetChildPositions().empty());
}

TEST(CDComponentPositionTest, RecordHoldsTransformBoundsVerticesAndControlPoints)
{
    CDComponentPosition position;
    position.SetBounds({ 1, 2, 3, 4 });
    position.SetVertices({ { 5, 6 }, { -7, 8 } });
    const QByteArray expected
        = ClassTag("CDComponentPosition", 2) + kNullTag + Ints({ 1, 2, 3, 4 }) + Ints({ 2, 5, 6, -7, 8 }) + Ints({ 0 });
    EXPECT_EQ(Store(position).toHex(), expected.toHex());

    const auto load = [](const QByteArray& bytes) {
        platform::Archive archive(bytes);
        return std::unique_ptr<CDComponentPosition>(
            static_cast<CDComponentPosition*>(archive.ReadObject(&CDComponentPosition::s_runtimeClass)));
    };
    const std::unique_ptr<CDComponentPosition> read = load(expected);
    EXPECT_EQ(read->GetBounds(), (Rect { 1, 2, 3, 4 }));
    EXPECT_EQ(read->GetVertices(), (std::vector<QPoint> { { 5, 6 }, { -7, 8 } }));
    EXPECT_TRUE(read->GetCtrlPoints().empty());
    EXPECT_EQ(read->GetTransform(), nullptr);

    // A count of 0 or less reads no points.
    const QByteArray negative
        = ClassTag("CDComponentPosition", 2) + kNullTag + Ints({ 0, 0, 0, 0, -3 }) + Ints({ 1, 9, 9 });
    EXPECT_TRUE(load(negative)->GetVertices().empty());
    EXPECT_EQ(load(negative)->GetCtrlPoints(), (std::vector<QPoint> { { 9, 9 } }));
    EXPECT_THROW(
        load(ClassTag("CDComponentPosition", 2) + kNullTag + Ints({ 0, 0, 0, 0, 0x10000000, 1, 2 })), ArchiveException);
}

} // namespace
