#include "tests/diagram/editor/EditorFixtures.h"

#include "tests/diagram/components/SymbolTestSupport.h"

#include "diagram/core/CommandTypes.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/model/CapturingController.h"
#include "diagram/shapes/CD1DShapeComponent.h"
#include "diagram/shapes/CDBezierLinkShape.h"
#include "diagram/shapes/CDCurveLinkShape.h"
#include "diagram/shapes/CDLineLinkShape.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDOrthogonalLinkShape.h"

#include <functional>

using namespace Common;
using namespace editortest;

namespace {

constexpr int kCursorConnector = 11034;
constexpr int kCursorOverTarget = 11001;
constexpr QPoint kPortA { 80, 50 };
constexpr QPoint kPortB { 220, 150 };
constexpr QPoint kEmpty { 150, 260 };

// A symbol that takes no connection.
class RefusingSymbol : public CDSymbolComponent
{
public:
    int CanConnect(CDPortComponent*, CDPortComponent*) override { return 0; }
};

// Two symbols, A with a port on its right edge and B with one on its left edge, on a
// canvas the size of the view; logical units are pixels and the grid does not snap.
class EditorConnectorTest : public EditorTest
{
public:
    EditorConnectorTest()
        : EditorTest(QSize(400, 300))
    {
        view->SetSnapToGrid(0);
        a = AddSymbol(componenttest::SymbolWithPorts({ kPortA }), { 20, 20, 80, 80 });
        b = AddSymbol(componenttest::SymbolWithPorts({ kPortB }), { 220, 120, 280, 180 });
    }

    CDSymbolComponent* AddSymbol(CDSymbolComponent* made, const Rect& body)
    {
        const SmartPtr<CDSymbolComponent> symbol(made);
        symbol->AppendChild(MakeRect(body.left, body.top, body.Width(), body.Height()).Get());
        CDRgn region;
        symbol->RecalcRegion(&region, false);
        EXPECT_TRUE(model->AppendChild(symbol.Get()));
        return symbol.Get();
    }

    // A press and release at the point after the pointer moved there, as a click is.
    void Click(QPoint at, WParam keys = 0)
    {
        Mouse(WM_MOUSEMOVE, at.x(), at.y(), keys);
        Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON | keys);
        Mouse(WM_LBUTTONUP, at.x(), at.y(), keys);
    }
    // The press that ends the route, and the release after it once `check` ran in between:
    // what the pointer does with the release is no business of the connector.
    void PressToFinish(QPoint at, const std::function<void()>& check)
    {
        Mouse(WM_MOUSEMOVE, at.x(), at.y());
        Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON);
        check();
        Mouse(WM_LBUTTONUP, at.x(), at.y());
    }
    void DoubleClickToFinish(QPoint at, const std::function<void()>& check)
    {
        Click(at);
        Mouse(WM_LBUTTONDBLCLK, at.x(), at.y(), MK_LBUTTON);
        check();
        Mouse(WM_LBUTTONUP, at.x(), at.y());
    }

    [[nodiscard]] CDLinkComponent* InsertedLink() const
    {
        return model->GetChildCount() == 3 ? dynamic_cast<CDLinkComponent*>(model->GetChild(2)) : nullptr;
    }
    [[nodiscard]] static std::vector<QPoint> RouteOf(const CDLinkComponent& link)
    {
        const CD1DShapeComponent* shape = link.GetShapeComponent();
        return shape != nullptr ? shape->GetWorldVertices() : std::vector<QPoint> {};
    }
    [[nodiscard]] static int ConnectionsOf(const CDSymbolComponent& symbol)
    {
        return symbol.GetOwnConnections().GetSize();
    }

    // The Link command on top of the history is the only command, and it undoes and
    // redoes the link.
    void ExpectOneLinkThatUndoesAndRedoes()
    {
        MvcTransactionModel* history = model->GetTransactionModel();
        ASSERT_EQ(history->GetUndoCount(), 1);
        auto* command = dynamic_cast<CDCommand*>(history->GetUndoCommand());
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->GetTypeId(), CMDTYPE_LINK);
        CDLinkComponent* link = InsertedLink();
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(editor->UndoCommand());
        EXPECT_EQ(model->GetChildCount(), 2);
        ASSERT_TRUE(editor->RedoCommand());
        EXPECT_EQ(InsertedLink(), link);
    }

    void ExpectBackAtThePointer()
    {
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
        EXPECT_EQ(editor->GetCursorId(), CDController::IDC_ARROW);
        EXPECT_EQ(GetCapturingController(), nullptr);
        EXPECT_TRUE(view->GetShapeFeedback().empty());
    }

    // For the gestures of the case tables.
    using EditorTest::Mouse;

    CDSymbolComponent* a = nullptr;
    CDSymbolComponent* b = nullptr;
};

TEST_F(EditorConnectorTest, EachCommandStartsItsKindAndChecksOnlyItsOwnButton)
{
    struct Case
    {
        int id;
        int kind;
        bool (*hasShape)(CDComponent*);
    };
    const Case cases[] = {
        { ID_DRAW_TOOL_LINE_CONNECTOR, 0,
            [](CDComponent* shape) { return dynamic_cast<CDLineLinkShape*>(shape) != nullptr; } },
        { ID_DRAW_TOOL_ORTHO_CONNECTOR, 1,
            [](CDComponent* shape) { return dynamic_cast<CDOrthogonalLinkShape*>(shape) != nullptr; } },
        { ID_DRAW_TOOL_CURVE_CONNECTOR, 2,
            [](CDComponent* shape) { return dynamic_cast<CDBezierLinkShape*>(shape) != nullptr; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(editor->OnCommand(c.id));
        EXPECT_EQ(editor->GetState(), STATE_CONNECTOR_READY);
        EXPECT_EQ(editor->GetCursorId(), kCursorConnector);
        EXPECT_EQ(editor->GetConnectorKind(), c.kind);
        for (const Case& other : cases) {
            CommandUiState ui;
            ASSERT_TRUE(editor->UpdateCommandUi(other.id, ui));
            EXPECT_TRUE(ui.enabled);
            EXPECT_EQ(ui.checked, other.id == c.id);
        }

        Click(kPortA);
        ASSERT_EQ(editor->GetState(), STATE_CONNECTOR_ROUTE);
        PressToFinish(kPortB, [this] { ExpectBackAtThePointer(); });
        CDLinkComponent* link = InsertedLink();
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(c.hasShape(link->GetShapeComponent()));
        EXPECT_EQ(link->GetSourceSymbol(), a);
        EXPECT_EQ(link->GetTargetSymbol(), b);
        ExpectOneLinkThatUndoesAndRedoes();
        ASSERT_TRUE(editor->UndoCommand());
    }
}

TEST_F(EditorConnectorTest, CommandsNeedAnEditableDrawingWithSomethingInIt)
{
    const auto enabled = [this] {
        CommandUiState ui;
        EXPECT_TRUE(editor->UpdateCommandUi(ID_DRAW_TOOL_LINE_CONNECTOR, ui));
        EXPECT_FALSE(ui.checked);
        return ui.enabled;
    };
    EXPECT_TRUE(enabled());
    model->SetEditMode(0);
    EXPECT_FALSE(enabled());
    model->SetEditMode(1);
    model->SetReadOnly(1);
    EXPECT_FALSE(enabled());
    model->SetReadOnly(0);
    model->RemoveAllChildren();
    EXPECT_FALSE(enabled());
}

TEST_F(EditorConnectorTest, SecondPortEndsTheRouteAtOnce)
{
    ASSERT_TRUE(editor->OnCommand(ID_DRAW_TOOL_LINE_CONNECTOR));
    Click(kPortA);
    EXPECT_EQ(editor->GetState(), STATE_CONNECTOR_ROUTE);
    EXPECT_EQ(GetCapturingController(), editor);
    EXPECT_EQ(model->GetChildCount(), 2);
    Mouse(WM_MOUSEMOVE, kPortB.x() + 3, kPortB.y() - 2);
    EXPECT_EQ(editor->GetCursorId(), kCursorOverTarget);
    Mouse(WM_MOUSEMOVE, kEmpty.x(), kEmpty.y());
    EXPECT_EQ(editor->GetCursorId(), kCursorConnector);
    PressToFinish(kPortB, [this] { ExpectBackAtThePointer(); });

    CDLinkComponent* link = InsertedLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(RouteOf(*link), (std::vector<QPoint> { kPortA, kPortB }));
    EXPECT_EQ(link->GetSourcePort(), componenttest::PortOf(*a, 0));
    EXPECT_EQ(link->GetTargetPort(), componenttest::PortOf(*b, 0));
    ExpectOneLinkThatUndoesAndRedoes();
}

TEST_F(EditorConnectorTest, PressesAddRoutePointsAndADoubleClickEndsAFreeRoute)
{
    ASSERT_TRUE(editor->OnCommand(ID_DRAW_TOOL_LINE_CONNECTOR));
    Click(kPortA);
    Click({ 150, 40 });
    // Shift puts the point on the horizontal through the last one.
    Click({ 153, 200 }, MK_SHIFT);
    DoubleClickToFinish({ 300, 200 }, [this] { ExpectBackAtThePointer(); });

    CDLinkComponent* link = InsertedLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(RouteOf(*link), (std::vector<QPoint> { kPortA, { 150, 40 }, { 150, 200 }, { 300, 200 } }));
    EXPECT_EQ(link->GetSourceSymbol(), a);
    EXPECT_EQ(link->GetTargetSymbol(), nullptr);
    ExpectOneLinkThatUndoesAndRedoes();
}

TEST_F(EditorConnectorTest, CurveLinkShapeRouteOfFiveBecomesAnL)
{
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent);
    link->SetLinkShape(SmartPtr<CDCurveLinkShape>(new CDCurveLinkShape).Get());
    link->CreateBetweenPorts(nullptr, nullptr);
    editor->BeginConnector(link.Get());
    ASSERT_EQ(editor->GetState(), STATE_CONNECTOR_READY);
    Click(kPortA);
    for (const QPoint& point : { QPoint(120, 90), QPoint(160, 20), QPoint(190, 240) })
        Click(point);
    PressToFinish(kPortB, [this] { ExpectBackAtThePointer(); });

    ASSERT_EQ(InsertedLink(), link.Get());
    EXPECT_EQ(RouteOf(*link), (std::vector<QPoint> { kPortA, { kPortA.x(), kPortB.y() }, kPortB }));
    ExpectOneLinkThatUndoesAndRedoes();
}

TEST_F(EditorConnectorTest, PressWithoutAnAcceptingPortStaysReady)
{
    const SmartPtr<CDSymbolComponent> picky(new RefusingSymbol);
    auto* port = new CDCirclePort();
    picky->AddPort(port);
    port->SetLocation({ 330, 250 });
    AddSymbol(picky.Get(), { 300, 220, 360, 280 });

    struct Case
    {
        const char* name;
        QPoint press;
    };
    const Case cases[] = {
        { "empty canvas", kEmpty },
        { "a port whose symbol refuses", { 330, 250 } },
    };
    ASSERT_TRUE(editor->OnCommand(ID_DRAW_TOOL_LINE_CONNECTOR));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.press);
        EXPECT_EQ(editor->GetState(), STATE_CONNECTOR_READY);
        EXPECT_EQ(editor->GetCursorId(), kCursorConnector);
        EXPECT_EQ(GetCapturingController(), nullptr);
        EXPECT_EQ(model->GetChildCount(), 3);
        EXPECT_EQ(model->GetTransactionModel()->GetUndoCount(), 0);
    }
}

TEST_F(EditorConnectorTest, RightReleaseOrTooShortARouteCancelsAndLeavesNoJoin)
{
    struct Case
    {
        const char* name;
        std::function<void(EditorConnectorTest&)> gesture;
    };
    const Case cases[] = {
        { "right release while ready", [](EditorConnectorTest& t) { t.Mouse(WM_RBUTTONUP, 150, 150); } },
        { "right release while routing",
            [](EditorConnectorTest& t) {
                t.Click(kPortA);
                t.Click({ 150, 40 });
                t.Mouse(WM_MOUSEMOVE, 170, 90);
                t.Mouse(WM_RBUTTONUP, 170, 90);
            } },
        { "double-click on the first point",
            [](EditorConnectorTest& t) {
                t.Click(kPortA);
                t.Mouse(WM_LBUTTONDBLCLK, kPortA.x(), kPortA.y(), MK_LBUTTON);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(editor->OnCommand(ID_DRAW_TOOL_LINE_CONNECTOR));
        c.gesture(*this);
        ExpectBackAtThePointer();
        EXPECT_EQ(model->GetChildCount(), 2);
        EXPECT_EQ(model->GetTransactionModel()->GetUndoCount(), 0);
        // The source symbol keeps no connection to the connector that never came.
        EXPECT_EQ(ConnectionsOf(*a), 0);
    }
}

} // namespace
