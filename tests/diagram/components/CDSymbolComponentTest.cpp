#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDBspTree.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPointComponent.h"
#include "diagram/components/CDPortComponent.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/components/TestModel.h"

#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "tests/support/FixedDisplayMetrics.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace Common;
using componenttest::BoxComponent;
using componenttest::PortOf;
using componenttest::RefCount;
using componenttest::SymbolWithPorts;
using Points = std::vector<QPoint>;

// A vertex shape of a kind of its own, so that a wrapper's answers show whose they are.
class KindNine : public CDPointComponent
{
public:
    KindNine() { SetVertices({ { 0, 0 }, { 10, 0 }, { 10, 20 } }); }
    [[nodiscard]] CDComponent* Clone() const override { return new KindNine(*this); }
    [[nodiscard]] int GetTypeId() const override { return 9; }

private:
    KindNine(const KindNine&) = default;
};

SmartPtr<CDSymbolComponent> Wrapper(bool canContain)
{
    SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->SetCanContain(canContain);
    symbol->AppendChild(new KindNine());
    return symbol;
}

TEST(CDSymbolComponentTest, WithOneChildAndCanContainZeroItAnswersForTheChild)
{
    const SmartPtr<CDSymbolComponent> wrapper = Wrapper(false);
    CDComponent* inner = wrapper->GetChild(0);
    EXPECT_EQ(wrapper->GetInnerComponent(), inner);
    EXPECT_EQ(wrapper->GetTypeId(), 9);
    // Values are the inner component's, read and written.
    EXPECT_TRUE(wrapper->SetStringValue(PROP_NAME, QStringLiteral("inner")));
    QString name;
    EXPECT_TRUE(inner->GetStringValue(PROP_NAME, &name));
    EXPECT_EQ(name, QStringLiteral("inner"));
    EXPECT_FALSE(wrapper->HasValue(PROP_ATTACH_AT_PERIMETER));
    EXPECT_EQ(wrapper->GetDescriptorCount(), inner->GetDescriptorCount());
    // Vertex handles are the inner component's; selection handles stay the symbol's.
    Points handles;
    wrapper->GetHandles(&handles, CDComponent::HANDLE_KIND_VERTEX);
    EXPECT_EQ(handles, (Points { { 0, 0 }, { 10, 0 }, { 10, 20 } }));
    EXPECT_TRUE(wrapper->HasVertexHandles());

    const SmartPtr<CDSymbolComponent> container = Wrapper(true);
    EXPECT_EQ(container->GetInnerComponent(), nullptr);
    EXPECT_EQ(container->GetTypeId(), 2);
    EXPECT_TRUE(container->SetStringValue(PROP_NAME, QStringLiteral("outer")));
    EXPECT_TRUE(container->GetChild(0)->GetStringValue(PROP_NAME, &name));
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(container->HasValue(PROP_ATTACH_AT_PERIMETER));
    container->GetHandles(&handles, CDComponent::HANDLE_KIND_VERTEX);
    EXPECT_EQ(handles.size(), 8u);
    EXPECT_FALSE(container->HasVertexHandles());
}

TEST(CDSymbolComponentTest, IsAGroupOnlyAsAContainerOfMoreThanOneChild)
{
    struct Case
    {
        const char* name;
        bool canContain;
        int children;
        bool group;
    };
    const Case cases[] = {
        { "container of one", true, 1, false },
        { "container of two", true, 2, true },
        { "wrapper of two", false, 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
        symbol->SetCanContain(c.canContain);
        for (int i = 0; i < c.children; ++i)
            symbol->AppendChild(new BoxComponent(0, 0, 5, 5));
        EXPECT_EQ(symbol->IsGroup(), c.group);
    }
}

TEST(CDSymbolComponentTest, APortOrLabelAddedTwiceIsListedOnceWithOneReference)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    const SmartPtr<CDPortComponent> port(new CDPortComponent());
    EXPECT_TRUE(symbol->AddPort(port.Get()));
    EXPECT_FALSE(symbol->AddPort(port.Get()));
    EXPECT_EQ(symbol->GetOwnPorts().GetSize(), 1);
    EXPECT_EQ(RefCount(port.Get()), 2);

    const SmartPtr<CDLabelComponent> label(new CDLabelComponent(3));
    EXPECT_TRUE(symbol->AddLabel(label.Get()));
    EXPECT_FALSE(symbol->AddLabel(label.Get()));
    EXPECT_FALSE(symbol->AddLabel(nullptr));
    EXPECT_EQ(symbol->GetLabels().GetSize(), 1);
    EXPECT_EQ(RefCount(label.Get()), 2);
    EXPECT_EQ(label->GetOwner(), symbol.Get());

    EXPECT_TRUE(symbol->RemovePort(0));
    EXPECT_EQ(port->GetOwner(), nullptr);
    EXPECT_EQ(RefCount(port.Get()), 1);
    EXPECT_THROW(symbol->RemovePort(0), std::invalid_argument);
    EXPECT_TRUE(symbol->RemoveLabel(0));
    EXPECT_EQ(label->GetOwner(), nullptr);
    EXPECT_THROW(symbol->RemoveLabel(0), std::invalid_argument);
}

TEST(CDSymbolComponentTest, PortsAreCountedAndIndexedOverChildSymbolsInChildOrder)
{
    const SmartPtr<CDSymbolComponent> group(new CDSymbolComponent());
    group->SetCanContain(true);
    CDSymbolComponent* first = SymbolWithPorts({ { 0, 0 }, { 1, 0 } });
    CDSymbolComponent* second = SymbolWithPorts({ { 2, 0 }, { 3, 0 }, { 4, 0 } });
    group->AppendChild(first);
    group->AppendChild(new BoxComponent(0, 0, 1, 1));
    group->AppendChild(second);
    EXPECT_EQ(group->GetPortCount(), 5);
    EXPECT_EQ(group->GetPort(3), PortOf(*second, 1));
    EXPECT_EQ(group->GetPort(0), PortOf(*first, 0));
    EXPECT_EQ(group->GetPort(5), nullptr);
    EXPECT_EQ(group->GetPort(-1), nullptr);
    CCArray_T<CDPortComponent*> ports;
    group->GetPorts(&ports);
    ASSERT_EQ(ports.GetSize(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ports[i], group->GetPort(i));
}

TEST(CDSymbolComponentTest, ThePortIndexTakesCenterPortsAndPortsDownTheTree)
{
    const SmartPtr<CDComponent> drawing(new CDComponent());
    auto* symbol = SymbolWithPorts({ { 100, 100 }, { 200, 200 } });
    symbol->GetCenterPort()->SetLocation({ 50, 50 });
    drawing->AppendChild(symbol);
    auto* plain = new CDComponent();
    drawing->AppendChild(plain);
    auto* nested = SymbolWithPorts({ { 300, 300 } });
    plain->AppendChild(nested);
    nested->GetCenterPort()->SetLocation({ 400, 400 });
    CDBspTree index;
    index.Init(10, { 0, 0, 1000, 1000 });
    index.AddPorts(drawing->GetChildren());
    const struct
    {
        QPoint at;
        CDComponent* port;
    } expected[] = { { { 50, 50 }, symbol->GetCenterPort() }, { { 100, 100 }, PortOf(*symbol, 0) },
        { { 200, 200 }, PortOf(*symbol, 1) }, { { 300, 300 }, PortOf(*nested, 0) },
        { { 400, 400 }, nested->GetCenterPort() } };
    for (const auto& e : expected) {
        CCArray_T<CDComponent*> found;
        index.Find(&found, 0, e.at.x(), e.at.y());
        EXPECT_EQ(found.Items(), std::vector<CDComponent*> { e.port });
    }
    CCArray_T<CDBspRect> entries;
    CDBspTree::CollectPortRects(drawing.Get(), &entries);
    std::vector<CDComponent*> order;
    for (const CDBspRect& entry : entries.Items())
        order.push_back(entry.component);
    EXPECT_EQ(order, (std::vector<CDComponent*> { symbol->GetCenterPort(), PortOf(*symbol, 0), PortOf(*symbol, 1),
                         nested->GetCenterPort(), PortOf(*nested, 0) }));
}

TEST(CDSymbolComponentTest, DefaultsAndStylesKeepWhetherASymbolIsAContainer)
{
    for (const bool canContain : { true, false }) {
        SCOPED_TRACE(canContain ? "container" : "plain");
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
        symbol->SetCanContain(canContain);
        symbol->SetIntValue(PROP_CAN_MOVE, 0);
        const SmartPtr<CDPropertySetContainer> style(new CDPropertySetContainer());
        style->SetIntValue(PROP_CAN_CONTAIN, canContain ? 0 : 1);
        symbol->SetDefaultProperties(*style);
        EXPECT_EQ(symbol->CanContain(), canContain);
        // The rest of the style arrived.
        int canMove = 0;
        EXPECT_TRUE(symbol->GetIntValue(PROP_CAN_MOVE, &canMove));
        EXPECT_EQ(canMove, 1);
    }
}

TEST(CDSymbolComponentTest, ACloneCopiesPortsLabelsAndTheCenterPortButNoConnections)
{
    const SmartPtr<CDSymbolComponent> symbol(SymbolWithPorts({ { 5, 5 }, { 9, 9 } }));
    PortOf(*symbol, 1)->SetAttachAtPerimeter(6);
    symbol->AddLabel(new CDLabelComponent(2));
    symbol->GetCenterPort()->SetColor(0x00102030);
    symbol->GetCenterPort()->SetLocation({ 7, 8 });
    const SmartPtr<CDSymbolComponent> other(SymbolWithPorts({ { 5, 5 } }));
    ASSERT_NE(symbol->Connect(PortOf(*symbol, 0), PortOf(*other, 0)), nullptr);

    const SmartPtr<CDComponent> copy(symbol->Clone());
    auto* clone = dynamic_cast<CDSymbolComponent*>(copy.Get());
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(clone->GetOwnPorts().GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(PortOf(*clone, i), PortOf(*symbol, i));
        EXPECT_EQ(PortOf(*clone, i)->GetOwner(), clone);
        EXPECT_EQ(PortOf(*clone, i)->GetLocation(), PortOf(*symbol, i)->GetLocation());
        EXPECT_EQ(PortOf(*clone, i)->GetAttachAtPerimeter(), PortOf(*symbol, i)->GetAttachAtPerimeter());
    }
    ASSERT_EQ(clone->GetLabels().GetSize(), 1);
    EXPECT_NE(clone->GetLabels()[0].Get(), symbol->GetLabels()[0].Get());
    EXPECT_EQ(clone->GetLabels()[0]->GetOwner(), clone);
    ASSERT_NE(clone->GetCenterPort(), symbol->GetCenterPort());
    EXPECT_EQ(clone->GetCenterPort()->GetOwner(), clone);
    EXPECT_EQ(clone->GetCenterPort()->GetColor(), 0x00102030u);
    EXPECT_EQ(clone->GetCenterPort()->GetAttachAtPerimeter(), 1);
    EXPECT_EQ(clone->GetCenterPort()->GetLocation(), QPoint(7, 8));
    EXPECT_TRUE(clone->GetOwnConnections().IsEmpty());
    EXPECT_EQ(symbol->GetOwnConnections().GetSize(), 1);
}

TEST(CDSymbolComponentTest, LabelsFollowTheSymbolAsItsSiblings)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    parent->AppendChild(new BoxComponent(0, 0, 1, 1));
    auto* symbol = new CDSymbolComponent();
    parent->AppendChild(symbol);
    parent->AppendChild(new BoxComponent(0, 0, 2, 2));
    auto* top = new CDLabelComponent(1);
    auto* right = new CDLabelComponent(3);
    symbol->AddLabel(top);
    symbol->AddLabel(right);
    // Right behind the symbol, in list order.
    EXPECT_EQ(parent->IndexOfChild(symbol), 1);
    EXPECT_EQ(parent->IndexOfChild(top), 2);
    EXPECT_EQ(parent->IndexOfChild(right), 3);
    EXPECT_EQ(parent->GetChildCount(), 5);

    // Taken out with the symbol, still listed by it, and back behind it when it returns.
    const SmartPtr<CDSymbolComponent> held(symbol);
    parent->RemoveChildComponent(symbol);
    EXPECT_EQ(parent->GetChildCount(), 2);
    EXPECT_EQ(symbol->GetLabels().GetSize(), 2);
    EXPECT_EQ(top->GetOwner(), symbol);
    parent->InsertChild(symbol, 0);
    EXPECT_EQ(parent->IndexOfChild(top), 1);
    EXPECT_EQ(parent->IndexOfChild(right), 2);

    symbol->RemoveLabel(0);
    EXPECT_EQ(parent->GetChildCount(), 4);
    EXPECT_EQ(parent->IndexOfChild(right), 1);
}

TEST(CDSymbolComponentTest, LabelsAndTheirClonesForgetAnOwnerThatDied)
{
    const SmartPtr<CDLabelComponent> label(new CDLabelComponent(0));
    SmartPtr<CDComponent> copy;
    {
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
        symbol->AddLabel(label.Get());
        copy = label->Clone();
        EXPECT_EQ(static_cast<CDLabelComponent*>(copy.Get())->GetOwner(), symbol.Get());
        // The symbol's last holder lets it go while the label is still listed.
    }
    EXPECT_EQ(label->GetOwner(), nullptr);
    EXPECT_EQ(static_cast<CDLabelComponent*>(copy.Get())->GetOwner(), nullptr);
}

// Makes labels that cannot size themselves, and notes when one dies.
class RefusingLabel : public CDLabelComponent
{
public:
    explicit RefusingLabel(std::set<int>& deaths)
        : CDLabelComponent(8)
        , m_deaths(deaths)
    { }
    ~RefusingLabel() override { m_deaths.insert(1); }
    bool AutoSize(CGraphicsContext*) override { return false; }

private:
    std::set<int>& m_deaths;
};

class SymbolWithRefusingLabels : public CDSymbolComponent
{
public:
    CDLabelComponent* CreateLabel(int) override { return new RefusingLabel(deaths); }
    std::set<int> deaths;
};

TEST(CDSymbolComponentTest, AddLabelAtSizesTheLabelOrGivesItUp)
{
    testsupport::FixedDisplayMetrics metrics;
    CMemoryGraphicsContext context;
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    CDLabelComponent* label = symbol->AddLabelAt(QStringLiteral("Hello"), 5, &context);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetOwner(), symbol.Get());
    EXPECT_EQ(label->GetTypeName(), QStringLiteral("Label"));
    EXPECT_EQ(label->GetTypeId(), 15);
    int enable = 0;
    int controlPoint = 0;
    EXPECT_TRUE(label->GetIntValue(PROP_ENABLE_ORIENTATION, &enable));
    EXPECT_TRUE(label->GetIntValue(PROP_CONTROL_POINT, &controlPoint));
    EXPECT_EQ(enable, 1);
    EXPECT_EQ(controlPoint, 5);
    // The frame starts at (0, 0) and is wider than the text's twice over.
    Points vertices;
    label->GetVertices(&vertices);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0], QPoint(0, 0));
    EXPECT_GT(vertices[2].x(), 0);
    EXPECT_GT(vertices[2].y(), 0);

    const SmartPtr<SymbolWithRefusingLabels> refusing(new SymbolWithRefusingLabels());
    EXPECT_EQ(refusing->AddLabelText(QStringLiteral("Hello"), &context), nullptr);
    EXPECT_TRUE(refusing->GetLabels().IsEmpty());
    EXPECT_EQ(refusing->deaths.size(), 1u);
}

TEST(CDSymbolComponentTest, FindPortAtTakesTheNearestFreePortThenTheCenterThenChildSymbols)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    auto* symbol = SymbolWithPorts({ { 10, 10 }, { 15, 10 }, { 12, 10 }, { 40, 40 }, { 47, 50 } });
    symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
    parent->AppendChild(symbol);
    symbol->UpdateRegion();
    symbol->GetCenterPort()->SetLocation({ 50, 50 });
    auto* child = SymbolWithPorts({ { 80, 80 } });
    symbol->AppendChild(child);
    PortOf(*symbol, 3)->SetProperty(CDIntProperty(PROP_PORT_FREE, 0));

    struct Case
    {
        const char* name;
        QPoint point;
        int tolerance;
        bool center;
        CDPortComponent* expected;
    };
    const Case cases[] = {
        { "nearest, not first", { 13, 10 }, 3, false, PortOf(*symbol, 2) },
        { "first of equally near", { 11, 10 }, 2, false, PortOf(*symbol, 0) },
        { "right edge excluded", { 12, 10 }, 0, false, nullptr },
        { "taken port skipped", { 40, 40 }, 3, false, nullptr },
        { "center inside the bounds", { 40, 40 }, 3, true, symbol->GetCenterPort() },
        { "center nearer than a port", { 49, 50 }, 3, true, symbol->GetCenterPort() },
        { "port nearer than the center", { 48, 50 }, 3, true, PortOf(*symbol, 4) },
        { "child symbol's port", { 80, 80 }, 2, false, PortOf(*child, 0) },
        { "nothing", { 300, 300 }, 2, true, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(symbol->FindPortAt(c.point, c.tolerance, c.center), c.expected);
    }
    // A symbol inside a symbol never offers its centre port.
    EXPECT_EQ(child->FindPortAt({ 0, 0 }, 0, true), nullptr);
}

} // namespace
