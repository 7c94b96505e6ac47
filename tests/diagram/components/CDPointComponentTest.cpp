#include "diagram/components/CDPointComponent.h"

#include "diagram/components/CDComponentPosition.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using Points = std::vector<QPoint>;

SmartPtr<CDPointComponent> Make(const Points& vertices)
{
    SmartPtr<CDPointComponent> component(new CDPointComponent());
    component->SetVertices(vertices);
    return component;
}

const Points kSquare = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };

TEST(CDPointComponentTest, InsertVertexTakesIndexesFromZeroToTheCount)
{
    struct Case
    {
        const char* name;
        int index;
        Points expected;
    };
    const Case cases[] = {
        { "at the count appends", 3, { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 7, 8 } } },
        { "at 0 goes first", 0, { { 7, 8 }, { 0, 0 }, { 10, 0 }, { 10, 10 } } },
        { "past the count does nothing", 4, { { 0, 0 }, { 10, 0 }, { 10, 10 } } },
        { "below 0 does nothing", -1, { { 0, 0 }, { 10, 0 }, { 10, 10 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDPointComponent> component = Make({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
        // The point arrives in drawing coordinates and is stored in the component's own.
        component->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 100, 200));
        component->InsertVertex(c.index, { 107, 208 });
        Points vertices;
        EXPECT_EQ(component->GetVertices(&vertices), int(c.expected.size()));
        EXPECT_EQ(vertices, c.expected);
    }
}

TEST(CDPointComponentTest, OutOfRangeIndexesChangeNothing)
{
    const SmartPtr<CDPointComponent> empty(new CDPointComponent());
    EXPECT_EQ(empty->DeleteVertex(0), QPoint(0, 0));
    EXPECT_EQ(empty->GetVertexCount(), 0);
    EXPECT_EQ(empty->GetVertex(0), QPoint(0, 0));
    EXPECT_EQ(empty->SetVertexAt(0, 1, 1), 3);
    EXPECT_EQ(empty->SetCtrlPointAt(0, 1, 1), 3);

    const SmartPtr<CDPointComponent> square = Make(kSquare);
    EXPECT_EQ(square->SetVertex(4, { 1, 1 }), QPoint(0, 0));
    EXPECT_EQ(square->DeleteVertex(-1), QPoint(0, 0));
    EXPECT_EQ(square->DeleteVertex(1), QPoint(10, 0));
    Points vertices;
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices, (Points { { 0, 0 }, { 10, 10 }, { 0, 10 } }));
}

TEST(CDPointComponentTest, VerticesMoveInDrawingCoordinatesThroughEveryTransform)
{
    // A quarter turn: local (x, y) shows at (-y, x), inside a parent moved by (100, 0).
    const SmartPtr<CDComponent> parent(new CDComponent());
    parent->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 100, 0));
    auto* square = new CDPointComponent();
    square->SetVertices(kSquare);
    square->SetTransform(std::make_unique<CDTransform>(0, 1, -1, 0, 0, 0));
    parent->AppendChild(square);

    EXPECT_EQ(square->GetVertex(1), QPoint(100, 10));
    // Down the screen is along the local x axis.
    EXPECT_EQ(square->SetVertexAt(1, 0, 5), 0);
    EXPECT_EQ(square->GetVertex(1), QPoint(100, 15));
    Points vertices;
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices[1], QPoint(15, 0));

    EXPECT_EQ(square->SetVertex(2, { 90, 20 }), QPoint(90, 10));
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices[2], QPoint(20, 10));

    Points handles;
    square->GetHandles(&handles, CDComponent::HANDLE_KIND_VERTEX);
    EXPECT_EQ(handles, (Points { { 100, 0 }, { 100, 15 }, { 90, 20 }, { 90, 0 } }));
    square->SetCtrlHandles({ { 1, 2 } });
    EXPECT_EQ(square->SetCtrlPointAt(0, 3, 0), 0);
    square->GetHandles(&handles, CDComponent::HANDLE_KIND_CONTROL_POINT);
    EXPECT_EQ(handles, (Points { { 101, 1 } }));

    // The parent-space offset of a move goes through the own transform only.
    square->OffsetBy(0, 5);
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices[0], QPoint(5, 0));
}

TEST(CDPointComponentTest, MovingAVertexUpdatesTheRegionAndSettingItDoesNot)
{
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    square->UpdateRegion();
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 0, 0, 10, 10 }));
    square->SetVertexAt(2, 10, 10);
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 0, 0, 10, 10 }));
    square->MoveVertex(2, 0, 0);
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 0, 0, 20, 20 }));
    square->SetOrigin(5, 5);
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 5, 5, 25, 25 }));
    while (square->GetVertexCount() > 0)
        square->DeleteVertex(0);
    EXPECT_TRUE(square->GetRegion().GetPolygons().empty());
}

TEST(CDPointComponentTest, LockedLayerHasNoVertexHandles)
{
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    EXPECT_TRUE(square->HasVertexHandles());
    square->SetIntValue(PROP_LAYER_FLAGS, 3 | 4);
    EXPECT_FALSE(square->HasVertexHandles());
    EXPECT_TRUE(square->IsLayerLocked());
}

TEST(CDPointComponentTest, AnswersItsFacetsOnOneCount)
{
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    IODVertices* vertices = QueryFacet<IODVertices>(square.Get());
    void* points = nullptr;
    ASSERT_TRUE(square->QueryGuid(IID_IODPoints, &points));
    EXPECT_EQ(points, vertices);
    IODCtrlHandles* handles = QueryFacet<IODCtrlHandles>(square.Get());
    ASSERT_NE(handles, nullptr);
    EXPECT_EQ(vertices->AddRef(), 2);
    EXPECT_EQ(handles->Release(), 1);
    EXPECT_EQ(vertices->GetVertexCount(), 4);
}

TEST(CDPointComponentTest, MementoGivesBackVerticesAndRemovesANewTransform)
{
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    square->SetCtrlHandles({ { 3, 3 } });
    const std::unique_ptr<CDComponentPosition> saved = square->SavePosition();
    square->MoveVertex(0, -5, -5);
    square->SetCtrlHandles({ { 9, 9 } });
    square->Rotate(900, 5, 5, 1, 1);
    ASSERT_NE(square->GetTransform(), nullptr);

    EXPECT_TRUE(square->RestorePosition(saved.get()));
    Points vertices;
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices, kSquare);
    Points handles;
    square->GetCtrlHandles(&handles);
    EXPECT_EQ(handles, (Points { { 3, 3 } }));
    EXPECT_EQ(square->GetTransform(), nullptr);
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 0, 0, 10, 10 }));
}

TEST(CDPointComponentTest, RecordHoldsVerticesAndControlPointsBeforeTheComponent)
{
    const SmartPtr<CDPointComponent> source = Make({ { 1, 2 }, { -3, 4 } });
    source->SetCtrlHandles({ { 5, 6 } });
    componenttest::RemoveAllValues(*source);
    const QByteArray expected = ClassTag("CDPointComponent", 1) + Ints({ 1, 2, 1, 2, -3, 4, 1, 5, 6 })
        + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
    EXPECT_EQ(Store(*source).toHex(), expected.toHex());

    const SmartPtr<CDComponent> read = LoadComponent(expected);
    auto* point = dynamic_cast<CDPointComponent*>(read.Get());
    ASSERT_NE(point, nullptr);
    Points vertices;
    point->GetVertices(&vertices);
    EXPECT_EQ(vertices, (Points { { 1, 2 }, { -3, 4 } }));
    Points handles;
    point->GetCtrlHandles(&handles);
    EXPECT_EQ(handles, (Points { { 5, 6 } }));

    const SmartPtr<CDComponent> none = LoadComponent(
        ClassTag("CDPointComponent", 1) + Ints({ 1, 0, 0, 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag);
    ASSERT_NE(dynamic_cast<CDPointComponent*>(none.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<CDPointComponent*>(none.Get())->GetVertexCount(), 0);

    EXPECT_THROW(
        LoadComponent(ClassTag("CDPointComponent", 1) + Ints({ 1, 0x7FFFFFFF, 0 })), platform::ArchiveException);
    const auto load = [](const QByteArray& input) { (void)LoadComponent(input); };
    EXPECT_GE(diagramtest::FuzzRecord(expected, load), expected.size());
}

TEST(CDPointComponentTest, CloneCopiesVerticesAndControlPoints)
{
    const SmartPtr<CDPointComponent> source = Make(kSquare);
    source->SetCtrlHandles({ { 2, 3 } });
    const SmartPtr<CDComponent> clone(source->Clone());
    auto* copy = dynamic_cast<CDPointComponent*>(clone.Get());
    ASSERT_NE(copy, nullptr);
    Points vertices;
    copy->GetVertices(&vertices);
    EXPECT_EQ(vertices, kSquare);
    EXPECT_EQ(copy->GetCtrlHandleCount(), 1);

    const SmartPtr<CDPointComponent> other(new CDPointComponent());
    other->CopyFrom(*source);
    other->GetVertices(&vertices);
    EXPECT_EQ(vertices, kSquare);
    EXPECT_EQ(other->GetWorldVertices(), kSquare);
}

} // namespace
