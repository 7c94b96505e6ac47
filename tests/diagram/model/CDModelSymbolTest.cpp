#include "diagram/model/CDModel.h"

#include "diagram/model/MvcVisualPart.h"
#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/model/ModelFixtures.h"

#include "diagram/components/CDConnection.h"
#include "diagram/components/CDControlComponent.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/PropertyIds.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace modeltest;
using namespace Common;
using componenttest::PortOf;
using componenttest::RefCount;
using componenttest::SymbolWithPorts;
using componenttest::TestConnector;

namespace {

// Whether the port index holds the port at that point.
bool Indexed(CDModel& model, const CDPortComponent* port, QPoint point)
{
    CDModel::Collection found;
    model.GetPortIndex()->Find(&found, 0, point.x(), point.y());
    return found.Find(const_cast<CDPortComponent*>(port)) >= 0;
}

int CanSelectOf(const CDComponent& component)
{
    const auto* edit = dynamic_cast<const CDEditProperties*>(component.FindProperty(PROP_EDIT, false));
    return edit != nullptr ? edit->GetFlag(PROP_CAN_SELECT - PROP_EDIT) : -1;
}

void ForbidSelecting(CDComponent* component)
{
    CDEditProperties edit(PROP_EDIT);
    edit.SetFlag(PROP_CAN_SELECT - PROP_EDIT, 0);
    component->SetProperty(edit);
}

// A visual part that notes what the model passes on, or hands it to its container.
class Part : public MvcVisualPart
{
public:
    Part(std::string name, std::vector<std::string>& log, bool records)
        : m_name(std::move(name))
        , m_log(log)
        , m_records(records)
    { }
    void InvalidateLogicalRect(const Rect&, bool, bool) override { }
    void InvalidateVisual(CMvcVisualComponent*, bool, bool) override { }
    void NotifyVisualParts(int a, int b, int c) override
    {
        if (!m_records) {
            MvcVisualPart::NotifyVisualParts(a, b, c);
            return;
        }
        m_log.push_back(m_name + " " + std::to_string(a) + std::to_string(b) + std::to_string(c));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    bool m_records;
};

} // namespace

TEST_F(ModelTest, PortsOfSymbolsAndTheirChildSymbolsFollowThemInAndOutOfTheDrawing)
{
    const SmartPtr<CDSymbolComponent> symbol(SymbolWithPorts({ { 20, 20 }, { 60, 20 } }));
    CDSymbolComponent* inner = SymbolWithPorts({ { 40, 70 } });
    symbol->AppendChild(inner);

    ASSERT_TRUE(model->AppendChild(symbol.Get()));
    struct Row { const char* name; const CDPortComponent* port; QPoint at; };
    const Row rows[] = {
        { "own port", PortOf(*symbol, 0), { 20, 20 } },
        { "second own port", PortOf(*symbol, 1), { 60, 20 } },
        { "port of a child symbol", PortOf(*inner, 0), { 40, 70 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(Indexed(*model, row.port, row.at));
    }
    EXPECT_FALSE(Indexed(*model, PortOf(*symbol, 0), { 60, 20 }));

    // A port added while the symbol is in the drawing joins at once, and a rebuilt index
    // over a resized canvas takes every port again.
    auto* late = new CDCirclePort();
    late->SetLocation({ 80, 80 });
    symbol->AddPort(late);
    EXPECT_TRUE(Indexed(*model, late, { 80, 80 }));
    model->ResizeCanvas({ 200, 200 });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(Indexed(*model, row.port, row.at));
    }

    EXPECT_EQ(model->RemoveComponent(symbol.Get()), 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(Indexed(*model, row.port, row.at));
    }
    CDModel::Collection left;
    model->GetPortIndex()->Find(&left, 200, 100, 100);
    EXPECT_TRUE(left.IsEmpty());
}

TEST_F(ModelTest, SymbolsShowTheirPortsWhileTheConnectionPointsOptionIsOn)
{
    const SmartPtr<CDSymbolComponent> symbol(SymbolWithPorts({ { 20, 20 } }));
    model->AppendChild(symbol.Get());
    const CDComponent* drawing = symbol->GetModel();
    ASSERT_EQ(drawing, model.Get());
    EXPECT_EQ(drawing->GetPortDisplay(), 1);
    model->SetConnectionPoints(0);
    EXPECT_EQ(drawing->GetPortDisplay(), 0);
}

TEST_F(ModelTest, ATopLevelSymbolAndItsPortsCanBeSelected)
{
    const SmartPtr<CDSymbolComponent> symbol(SymbolWithPorts({ { 20, 20 }, { 60, 20 } }));
    ForbidSelecting(symbol.Get());
    ForbidSelecting(PortOf(*symbol, 0));
    ForbidSelecting(PortOf(*symbol, 1));

    model->AppendChild(symbol.Get());

    EXPECT_EQ(CanSelectOf(*symbol), 1);
    EXPECT_EQ(CanSelectOf(*PortOf(*symbol, 0)), 1);
    EXPECT_EQ(CanSelectOf(*PortOf(*symbol, 1)), 1);
}

TEST_F(ModelTest, WindowComponentsHearTheEditModeOnlyWhileInTheDrawing)
{
    QWidget host;
    const SmartPtr<CDComponent> edit(new CDEditComponent);
    const int alone = RefCount(edit.Get());
    model->AppendChild(edit.Get());
    // The drawing keeps it once as a child and once as a listener.
    EXPECT_EQ(RefCount(edit.Get()), alone + 2);
    auto* component = static_cast<CDWndComponent*>(edit.Get());
    ASSERT_TRUE(component->CreateComponentWindow(&host));
    QWidget* window = component->GetWindow();
    ASSERT_FALSE(window->isEnabled());

    model->SetEditMode(0);
    EXPECT_TRUE(window->isEnabled());
    model->SetEditMode(1);
    EXPECT_FALSE(window->isEnabled());

    model->RemoveComponent(edit.Get());
    EXPECT_EQ(RefCount(edit.Get()), alone);
    model->SetEditMode(0);
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(ModelTest, FindWndComponentKnowsTheWindowsOfTopLevelComponents)
{
    QWidget host;
    auto* edit = new CDEditComponent;
    model->AppendChild(edit);
    const SmartPtr<CDComponent> windowless(new CDButtonComponent);
    model->AppendChild(windowless.Get());
    ASSERT_TRUE(edit->CreateComponentWindow(&host));
    auto* inside = new QWidget(edit->GetWindow());
    QWidget stranger;

    EXPECT_EQ(model->FindWndComponent(edit->GetWindow()), edit);
    EXPECT_EQ(model->FindWndComponent(inside), edit);
    EXPECT_EQ(model->FindWndComponent(&stranger), nullptr);
    EXPECT_EQ(model->FindWndComponent(&host), nullptr);
    EXPECT_EQ(model->FindWndComponent(nullptr), nullptr);
}

TEST_F(ModelTest, TheGraphFaceFindsNodesAndEdgesByIdWithAReference)
{
    const SmartPtr<CDSymbolComponent> node(SymbolWithPorts({ { 10, 10 } }));
    const SmartPtr<CDSymbolComponent> connector(new TestConnector);
    model->AppendChild(node.Get());
    model->AppendChild(connector.Get());
    CDComponent* rect = Add(50, 50, 10, 10);
    IODGraph* graph = QueryFacet<IODGraph>(static_cast<CDComponent*>(model.Get()));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetId(), model->CDComponent::GetId());

    const int before = RefCount(node.Get());
    IODNode* found = graph->FindNode(node->GetId());
    EXPECT_EQ(found, QueryFacet<IODNode>(node.Get()));
    EXPECT_EQ(RefCount(node.Get()), before + 1);
    found->Release();
    IODEdge* edge = graph->FindEdge(connector->GetId());
    EXPECT_EQ(edge, QueryFacet<IODEdge>(connector.Get()));
    edge->Release();

    EXPECT_EQ(graph->FindNode(rect->GetId()), nullptr);
    EXPECT_EQ(graph->FindEdge(node->GetId()), nullptr);
    EXPECT_EQ(graph->FindNode(0), nullptr);
}

TEST_F(ModelTest, VisualPartsAreToldInOrderAndPassItToTheirContainer)
{
    std::vector<std::string> log;
    Part first("first", log, true);
    Part container("container", log, true);
    Part nested("nested", log, false);
    nested.SetParent(&container);
    model->AddVisualPart(&first);
    model->AddVisualPart(&nested);
    model->AddVisualPart(&first);

    model->NotifyVisualParts(1, 2, 3);
    EXPECT_EQ(log, (std::vector<std::string> { "first 123", "container 123", "first 123" }));

    log.clear();
    model->RemoveVisualPart(&first);
    model->NotifyVisualParts(4, 5, 6);
    EXPECT_EQ(log, std::vector<std::string> { "container 456" });
    model->RemoveVisualPart(&nested);
}

namespace {

// A symbol wrapping a rectangle, with one port on the drawing.
CDSymbolComponent* SymbolAt(const Rect& rect, QPoint port)
{
    CDSymbolComponent* symbol = SymbolWithPorts({ port });
    symbol->AppendChild(MakeRect(rect.left, rect.top, rect.Width(), rect.Height()).Get());
    CDRgn region;
    symbol->RecalcRegion(&region, false);
    return symbol;
}

// A symbol whose joining a parent queues news of its port having moved, as a symbol
// that changed its place does.
class QueuingSymbol : public CDSymbolComponent
{
public:
    void OnAttach(CDComponent* parent) override
    {
        CDSymbolComponent::OnAttach(parent);
        SendConnectionEvent(PortOf(*this, 0), IODConnectionEvent::Moved, 1);
    }
};

QPoint Spacings(const CDComponent& label)
{
    int horizontal = 0;
    int vertical = 0;
    label.GetIntValue(PROP_HORZ_SPACING, &horizontal);
    label.GetIntValue(PROP_VERT_SPACING, &vertical);
    return { horizontal, vertical };
}

QPoint TopLeft(const CDComponent& component)
{
    const Rect bounds = component.GetRegionBounds();
    return { bounds.left, bounds.top };
}

// Two symbols in the drawing joined port to port; the second follows the connection.
class JoinedTest : public ModelTest
{
protected:
    JoinedTest()
    {
        model->NewDrawing(false, 0, 0, 400, 400);
        model->AppendChild(leader.Get());
        model->AppendChild(follower.Get());
        follower->SetProperty(CDIntProperty(PROP_FOLLOW_CONNECTION, 1));
        connection = leader->Connect(PortOf(*leader, 0), PortOf(*follower, 0));
    }

    // What the leader's move would have queued for the follower.
    void QueueLeaderMoved() { leader->SendConnectionEvent(PortOf(*leader, 0), IODConnectionEvent::Moved, 1); }

    SmartPtr<CDSymbolComponent> leader { SymbolAt({ 10, 10, 30, 30 }, { 20, 20 }) };
    SmartPtr<CDSymbolComponent> follower { SymbolAt({ 50, 10, 70, 30 }, { 60, 20 }) };
    CDConnection* connection = nullptr;
};

} // namespace

TEST_F(JoinedTest, AMovedSymbolReplacesWhatFollowsIt)
{
    ASSERT_NE(connection, nullptr);
    QueueLeaderMoved();
    const CDModel::Collection moved = Of({ leader.Get() });

    model->MoveComponents(&moved, 10, 5);

    EXPECT_EQ(PortOf(*leader, 0)->GetLocation(), QPoint(30, 25));
    EXPECT_EQ(PortOf(*follower, 0)->GetLocation(), QPoint(30, 25));
}

TEST_F(JoinedTest, SymbolsMovedTogetherKeepTheirConnectionAsItIs)
{
    QueueLeaderMoved();
    const CDModel::Collection both = Of({ leader.Get(), follower.Get() });

    model->MoveComponents(&both, 10, 5);

    EXPECT_EQ(PortOf(*leader, 0)->GetLocation(), QPoint(30, 25));
    EXPECT_EQ(PortOf(*follower, 0)->GetLocation(), QPoint(70, 25));
    // The news of a move made together is dropped, not kept for a later pass.
    EXPECT_FALSE(connection->DispatchNext(connection));
}

TEST_F(JoinedTest, AComponentMovedTwiceInOneOperationKeepsItsFirstPlaceAsThePreviousOne)
{
    QueueLeaderMoved();
    const Rect before = follower->GetTextBounds();
    const CDModel::Collection moved = Of({ follower.Get() });

    // The follower moves, then its connection pulls it onto the leader's port.
    model->MoveComponents(&moved, 30, 0);

    EXPECT_EQ(PortOf(*follower, 0)->GetLocation(), QPoint(20, 20));
    EXPECT_EQ(follower->GetPreviousBounds(), before);
}

TEST_F(JoinedTest, UngroupingDropsTheNewsQueuedForTheComponentsItFrees)
{
    const SmartPtr<CDSymbolComponent> queuing(new QueuingSymbol);
    queuing->AddPort(new CDCirclePort());
    queuing->AppendChild(MakeRect(100, 100, 20, 20).Get());
    model->AppendChild(queuing.Get());
    CDConnection* joined = queuing->Connect(PortOf(*queuing, 0), PortOf(*follower, 0));
    ASSERT_NE(joined, nullptr);
    const SmartPtr<CDSymbolComponent> group(new CDSymbolComponent);
    group->SetCanContain(true);
    const CDModel::Collection members = Of({ queuing.Get(), Add(200, 200, 10, 10) });
    model->GroupComponents(&members, group.Get(), -1);
    ASSERT_TRUE(group->IsGroup());

    EXPECT_EQ(model->UngroupComponent(group.Get(), nullptr), group.Get());

    EXPECT_EQ(queuing->GetParent(), model.Get());
    EXPECT_FALSE(joined->DispatchNext(joined));
}

TEST_F(ModelTest, APlacedLabelMovedWithoutItsOwnerChangesItsSpacingsInstead)
{
    model->NewDrawing(false, 0, 0, 400, 400);
    const SmartPtr<CDSymbolComponent> owner(SymbolAt({ 10, 10, 30, 30 }, { 20, 20 }));
    model->AppendChild(owner.Get());
    auto* placed = new CDLabelComponent(8);
    placed->Create({ 40, 40, 60, 50 });
    owner->AddLabel(placed);
    ASSERT_EQ(placed->GetParent(), model.Get());
    const SmartPtr<CDLabelComponent> free(new CDLabelComponent);
    free->Create({ 100, 100, 120, 110 });
    model->AppendChild(free.Get());

    struct Row
    {
        const char* name;
        std::vector<CDComponent*> moved;
        CDComponent* label;
        QPoint spacings;
        bool ownerMoves;
        bool labelMoves;
    };
    const Row rows[] = {
        { "placed label alone", { placed }, placed, { 7, -4 }, false, false },
        { "placed label with its owner", { owner.Get(), placed }, placed, { 7, -4 }, true, true },
        { "label that is not placed", { free.Get() }, free.Get(), { 0, 0 }, false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QPoint ownerBefore = TopLeft(*owner);
        const QPoint labelBefore = TopLeft(*row.label);
        CDModel::Collection moved;
        for (CDComponent* component : row.moved)
            moved.Add(component);

        model->MoveComponents(&moved, 7, -4);

        EXPECT_EQ(Spacings(*row.label), row.spacings);
        EXPECT_EQ(TopLeft(*owner) - ownerBefore, row.ownerMoves ? QPoint(7, -4) : QPoint(0, 0));
        if (row.labelMoves) {
            EXPECT_EQ(TopLeft(*row.label) - labelBefore, QPoint(7, -4));
        }
    }
}

TEST_F(ModelTest, MovePortsMovesEachPortOnTheDrawingAndSkipsTheRest)
{
    const SmartPtr<CDSymbolComponent> symbol(SymbolAt({ 10, 10, 30, 30 }, { 20, 20 }));
    model->AppendChild(symbol.Get());
    CDComponent* box = Add(50, 50, 10, 10);
    model->SetModified(0);
    const CDModel::Collection listed = Of({ PortOf(*symbol, 0), box });

    model->MovePorts(&listed, 5, -3);

    EXPECT_EQ(PortOf(*symbol, 0)->GetLocation(), QPoint(25, 17));
    EXPECT_EQ(box->GetRegionBounds(), (Rect { 50, 50, 60, 60 }));
    EXPECT_EQ(model->IsModified(), 1);
}

TEST_F(ModelTest, CopyComponentsIntoMakesPortsOfThePortsFoundAndCopiesTheRest)
{
    const SmartPtr<CDComponent> carrier = MakeRect(10, 10, 10, 10);
    carrier->Translate(30, 0);
    auto* inside = new CDPortComponent;
    inside->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 5, 5));
    carrier->AppendChild(inside);
    const SmartPtr<CDComponent> plain = MakeRect(60, 60, 10, 10);
    const SmartPtr<CDPortComponent> loose(new CDPortComponent);
    loose->SetLocation({ 70, 70 });
    const SmartPtr<CDSymbolComponent> target(new CDSymbolComponent);
    model->SetModified(0);
    const CDModel::Collection listed = Of({ carrier.Get(), plain.Get(), loose.Get() });

    EXPECT_EQ(model->CopyComponentsInto(&listed, target.Get()), target.Get());

    ASSERT_EQ(target->GetOwnPorts().GetSize(), 2);
    EXPECT_EQ(PortOf(*target, 0)->GetLocation(), QPoint(35, 5));
    EXPECT_EQ(PortOf(*target, 1)->GetLocation(), QPoint(70, 70));
    ASSERT_EQ(target->GetChildCount(), 2);
    // The copy of the carrier was made while its port was away; the port is back.
    EXPECT_EQ(target->GetChild(0)->GetChildCount(), 0);
    EXPECT_EQ(target->GetChild(1)->GetRegionBounds(), (Rect { 60, 60, 70, 70 }));
    ASSERT_EQ(carrier->GetChildCount(), 1);
    EXPECT_EQ(carrier->GetChild(0), inside);
    EXPECT_EQ(model->IsModified(), 1);
}
