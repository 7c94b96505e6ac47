#include "diagram/components/CDGroupComponent.h"
#include "diagram/components/CDBkgndComponent.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDTextComponent.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Common;
using componenttest::BareComponentRecord;
using componenttest::BoxComponent;
using componenttest::LoadComponent;
using componenttest::RemoveAllValues;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using platform::ArchiveException;

// A box that takes the in-place edit itself wherever it is asked, or never.
class AnsweringBox : public BoxComponent
{
public:
    AnsweringBox(Rect box, bool answers)
        : BoxComponent(box.left, box.top, box.right, box.bottom)
        , m_answers(answers)
    { }
    CDComponent* HitTestChild(void*, QPoint) override { return m_answers ? this : nullptr; }

private:
    bool m_answers;
};

struct ChildSpec
{
    Rect box;
    bool answers;
};

struct HitCase
{
    const char* name;
    std::vector<ChildSpec> children; // bottom first
    QPoint point;
    int expected; // the answering child, -1 for none
};

// A group record whose symbol part has no labels, ports, centre port or connections.
QByteArray GroupRecordWithoutParts()
{
    return Ints({ 2, 2, 0, 0 }) + kNullTag + Ints({ 0 }) + BareComponentRecord();
}

const Rect kUnder { 0, 0, 20, 20 };
const Rect kElsewhere { 100, 100, 120, 120 };

const HitCase kHitCases[] = {
    { "upper of two overlapping children", { { kUnder, true }, { kUnder, true } }, { 10, 10 }, 1 },
    { "a silent upper child does not hide the lower one", { { kUnder, true }, { kUnder, false } }, { 10, 10 }, 0 },
    // The child above that answers anywhere is not asked while one under the point answers.
    { "children under the point before the others", { { kUnder, true }, { kElsewhere, true }, { kUnder, false } },
        { 10, 10 }, 0 },
    { "without a child under the point the upper one that answers",
        { { kElsewhere, true }, { kElsewhere, true }, { kElsewhere, false } }, { 10, 10 }, 1 },
    { "nobody answers", { { kUnder, false }, { kElsewhere, false } }, { 10, 10 }, -1 },
    { "no children", {}, { 10, 10 }, -1 },
};

TEST(CDGroupComponentTest, TextHitTestAsksTheChildrenUnderThePointFromTheTopThenTheRest)
{
    for (const HitCase& row : kHitCases) {
        SCOPED_TRACE(row.name);
        const SmartPtr<CDGroupComponent> group(new CDGroupComponent());
        std::vector<CDComponent*> children;
        for (const ChildSpec& spec : row.children) {
            children.push_back(new AnsweringBox(spec.box, spec.answers));
            group->AppendChild(children.back());
        }
        CDRgn region;
        group->RecalcRegion(&region, false);
        const CDComponent* expected = row.expected < 0 ? nullptr : children[size_t(row.expected)];
        EXPECT_EQ(group->HitTestChild(nullptr, row.point), expected);
    }
}

TEST(CDGroupComponentTest, AGroupWithALabelAnswersTheLabelWherever)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    auto* group = new CDGroupComponent();
    parent->AppendChild(group);
    group->AppendChild(new AnsweringBox(kUnder, true));
    auto* label = new CDLabelComponent(5);
    group->AddLabel(label);
    CDRgn region;
    group->RecalcRegion(&region, false);

    EXPECT_EQ(group->HitTestChild(nullptr, { 10, 10 }), label);
    EXPECT_EQ(group->HitTestChild(nullptr, { -500, 900 }), label);
}

TEST(CDGroupComponentTest, OnlyTheBackgroundCountsAsAGroupWithFewerThanTwoChildren)
{
    struct Row
    {
        const char* name;
        bool background;
        int children;
        bool expected;
    };
    const Row rows[] = {
        { "empty group", false, 0, false },
        { "group of one", false, 1, false },
        { "group of two", false, 2, true },
        { "empty background", true, 0, true },
        { "background of one", true, 1, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SmartPtr<CDGroupComponent> group(row.background ? new CDBkgndComponent() : new CDGroupComponent());
        group->SetCanContain(true);
        for (int i = 0; i < row.children; ++i)
            group->AppendChild(new BoxComponent(0, 0, 10, 10));
        EXPECT_EQ(group->IsGroup(), row.expected);
        EXPECT_EQ(group->GetTypeId(), 2);
    }
}

TEST(CDGroupComponentTest, AGroupIsOfKindTwoEvenWhenItWrapsOneChild)
{
    // A plain symbol that wraps a text answers the text's kind; a group never does.
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->AppendChild(new CDTextComponent());
    const SmartPtr<CDGroupComponent> group(new CDGroupComponent());
    group->AppendChild(new CDTextComponent());
    EXPECT_EQ(symbol->GetTypeId(), 12);
    EXPECT_EQ(group->GetTypeId(), 2);
}

// A group holding a symbol with a label, which lives beside the symbol in the group.
struct LabelledGroup
{
    SmartPtr<CDGroupComponent> group { new CDGroupComponent() };
    CDSymbolComponent* symbol = new CDSymbolComponent();
    CDLabelComponent* label = new CDLabelComponent(1);

    LabelledGroup()
    {
        group->SetCanContain(true);
        group->AppendChild(new BoxComponent(0, 0, 10, 10));
        group->AppendChild(symbol);
        symbol->AddLabel(label);
    }
};

TEST(CDGroupComponentTest, ACloneCopiesEachLabelOnceWithItsSymbol)
{
    const LabelledGroup original;
    ASSERT_EQ(original.group->GetChildCount(), 3);

    const SmartPtr<CDComponent> copy(original.group->Clone());
    auto* clone = dynamic_cast<CDGroupComponent*>(copy.Get());
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(clone->GetChildCount(), 3);
    auto* symbol = dynamic_cast<CDSymbolComponent*>(clone->GetChild(1));
    auto* label = dynamic_cast<CDLabelComponent*>(clone->GetChild(2));
    ASSERT_NE(symbol, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(symbol, original.symbol);
    EXPECT_NE(label, original.label);
    ASSERT_EQ(symbol->GetLabels().GetSize(), 1);
    EXPECT_EQ(symbol->GetLabels()[0].Get(), label);
    EXPECT_EQ(label->GetOwner(), symbol);
    // The original keeps its one label, in its own group.
    ASSERT_EQ(original.symbol->GetLabels().GetSize(), 1);
    EXPECT_EQ(original.symbol->GetLabels()[0].Get(), original.label);
    EXPECT_EQ(original.label->GetParent(), original.group.Get());
}

TEST(CDGroupComponentTest, ABackgroundCloneStartsWithoutOriginOrStoredTransform)
{
    const QByteArray record = ClassTag("CDBkgndComponent", 1) + Ints({ 1 }) + ClassTag("CDTransform", 0)
        + QByteArray::fromHex("0000803F00000000000000000000803F0000F04100002042") + Ints({ 5, 7 })
        + GroupRecordWithoutParts();
    const SmartPtr<CDComponent> read = LoadComponent(record);
    auto* background = dynamic_cast<CDBkgndComponent*>(read.Get());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetSavedOrigin(), QPoint(5, 7));
    ASSERT_NE(background->GetStoredTransform(), nullptr);
    EXPECT_EQ(*background->GetStoredTransform(), CDTransform(1, 0, 0, 1, 30, 40));
    background->AppendChild(new BoxComponent(0, 0, 10, 10));

    const SmartPtr<CDComponent> copy(background->Clone());
    auto* clone = dynamic_cast<CDBkgndComponent*>(copy.Get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetSavedOrigin(), QPoint(0, 0));
    EXPECT_EQ(clone->GetStoredTransform(), nullptr);
    EXPECT_EQ(clone->GetChildCount(), 1);
}

TEST(CDGroupComponentTest, RecordsAreTheSchemaThenTheSymbolsRecord)
{
    const SmartPtr<CDGroupComponent> group(new CDGroupComponent());
    RemoveAllValues(*group);
    const QByteArray groupHead = ClassTag("CDGroupComponent", 2) + Ints({ 2, 2, 0, 0 });
    EXPECT_EQ(Store(*group).left(groupHead.size()).toHex(), groupHead.toHex());

    const SmartPtr<CDBkgndComponent> background(new CDBkgndComponent());
    RemoveAllValues(*background);
    background->SetSavedOrigin({ -3, 9 });
    const QByteArray backgroundHead
        = ClassTag("CDBkgndComponent", 1) + Ints({ 1 }) + kNullTag + Ints({ -3, 9 }) + Ints({ 2, 2, 0, 0 });
    EXPECT_EQ(Store(*background).left(backgroundHead.size()).toHex(), backgroundHead.toHex());

    const SmartPtr<CDComponent> read = LoadComponent(Store(*background));
    auto* readBack = dynamic_cast<CDBkgndComponent*>(read.Get());
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->GetSavedOrigin(), QPoint(-3, 9));
    EXPECT_EQ(readBack->GetStoredTransform(), nullptr);
    EXPECT_NE(readBack->GetCenterPort(), nullptr);
}

TEST(CDGroupComponentTest, AnOlderGroupRecordIsAPlainComponentThatCanContain)
{
    for (const qint32 schema : { 0, 1 }) {
        SCOPED_TRACE(schema);
        const QByteArray record = ClassTag("CDGroupComponent", quint16(schema)) + Ints({ schema })
            + Ints({ 2, 7, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 1 }) + ClassTag("CDComponent", 2)
            + BareComponentRecord() + kNullTag;
        const SmartPtr<CDComponent> read = LoadComponent(record);
        auto* group = dynamic_cast<CDGroupComponent*>(read.Get());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetId(), 7);
        EXPECT_EQ(group->GetChildCount(), 1);
        EXPECT_TRUE(group->CanContain());
        EXPECT_TRUE(group->GetLabels().IsEmpty());
    }
}

TEST(CDGroupComponentTest, ABackgroundWhoseStoredTransformIsAnotherKindIsAnArchiveError)
{
    const QByteArray record = ClassTag("CDBkgndComponent", 1) + Ints({ 1 }) + ClassTag("CDComponent", 2)
        + BareComponentRecord() + Ints({ 0, 0 }) + GroupRecordWithoutParts();
    try {
        (void)LoadComponent(record);
        FAIL() << "read a component as the stored transform";
    } catch (const ArchiveException& error) {
        EXPECT_EQ(error.cause(), ArchiveException::Cause::BadClass);
    }
}

TEST(CDGroupComponentTest, ABackgroundsRegionCopyIsTheRegionAsLastBuilt)
{
    const SmartPtr<CDBkgndComponent> background(new CDBkgndComponent());
    auto* box = new BoxComponent(0, 0, 10, 10);
    background->AppendChild(box);
    CDRgn region;
    background->RecalcRegion(&region, false);
    // Moved without a rebuild: the copy still has the old place.
    box->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 50, 50));
    CDRgn copy;
    background->GetRegionCopy(&copy);
    EXPECT_EQ(copy.GetBounds(), (Rect { 0, 0, 10, 10 }));
}

} // namespace
