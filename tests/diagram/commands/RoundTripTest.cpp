#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CDDeleteVertexCommand.h"
#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDGroupCommand.h"
#include "diagram/commands/CDInsertBkgndCommand.h"
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CDMovePortCommand.h"
#include "diagram/commands/CDOrderCommand.h"
#include "diagram/commands/CDPropertyCommand.h"
#include "diagram/commands/CDRotateCommand.h"
#include "diagram/commands/CDScaleCommand.h"
#include "diagram/commands/CDSizeCommand.h"
#include "diagram/commands/CDThemeColorsCmd.h"

#include "diagram/shapes/CDPolyLineComponent.h"
#include "diagram/shapes/CDTextBoxComponent.h"

#include "diagram/components/CDRectComponent.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using commandtest::Drawing;
using Common::PROP_TEXT;

// Builds the drawing of one case and answers the command to do on it.
using Scenario = std::function<std::unique_ptr<CDCommand>(Drawing&)>;

struct RoundTrip
{
    const char* name;
    Scenario build;
    // False for a command that leaves the drawing as it was and is still kept for undo.
    bool changes = true;
};

std::vector<CDComponent*> SevenRects(Drawing& drawing)
{
    std::vector<CDComponent*> rects;
    for (int i = 0; i < 7; ++i)
        rects.push_back(drawing.AddRect(10 + 20 * i, 10, 15, 15));
    return rects;
}

std::unique_ptr<CDCommand> DeleteAt(Drawing& drawing, int first, int second)
{
    const std::vector<CDComponent*> rects = SevenRects(drawing);
    auto command = std::make_unique<CDDeleteCommand>(drawing.model.Get());
    command->AddComponents(commandtest::Listing({ rects[first], rects[second] }));
    return command;
}

// A symbol around a rectangle with a port on its right edge, joined by a connector to a
// second symbol's port.
CDSymbolComponent* LinkedSymbol(Drawing& drawing)
{
    CDSymbolComponent* symbol = componenttest::SymbolWithPorts({ { 80, 60 } });
    drawing.Add(symbol);
    symbol->AppendChild(modeltest::MakeRect(40, 40, 40, 40).Get());
    symbol->UpdateRegion();
    CDSymbolComponent* other = componenttest::SymbolWithPorts({ { 150, 60 } });
    drawing.Add(other);
    other->AppendChild(modeltest::MakeRect(150, 40, 30, 40).Get());
    other->UpdateRegion();
    auto* connector = new componenttest::TestConnector();
    drawing.Add(connector);
    connector->End(0)->SetLocation({ 80, 60 });
    connector->End(1)->SetLocation({ 150, 60 });
    EXPECT_NE(connector->Connect(connector->End(0), componenttest::PortOf(*symbol, 0)), nullptr);
    EXPECT_NE(connector->Connect(connector->End(1), componenttest::PortOf(*other, 0)), nullptr);
    return symbol;
}

// A rectangle that a second one turns with, as a label turns with what it labels.
class TurnsWithFollower : public CDRectComponent
{
public:
    explicit TurnsWithFollower(CDComponent* follower)
        : m_follower(follower)
    {
    }
    int GetRotateDependents(Common::CCArray_T<CDComponent*>* out) const override
    {
        out->Add(m_follower);
        return 1;
    }

private:
    CDComponent* m_follower;
};

template <class Command> std::unique_ptr<Command> On(Drawing& drawing, std::initializer_list<CDComponent*> components)
{
    auto command = std::make_unique<Command>(drawing.model.Get());
    command->AddComponents(commandtest::Listing(components));
    return command;
}

std::unique_ptr<CDCommand> ScaleBy(Drawing& drawing, float sx, float sy, int handle)
{
    auto command = On<CDScaleCommand>(drawing, { drawing.AddRect(50, 60, 20, 30) });
    command->SetScale(sx, sy, handle);
    return command;
}

CDComponent* Polyline(Drawing& drawing, std::vector<QPoint> points)
{
    auto* line = new CDPolyLineComponent();
    line->SetVertices(points);
    line->UpdateRegion();
    return drawing.Add(line);
}

const RoundTrip kRoundTrips[] = {
    { "delete at 2 and 5", [](Drawing& d) { return DeleteAt(d, 2, 5); } },
    { "delete at 5 and 2", [](Drawing& d) { return DeleteAt(d, 5, 2); } },
    { "rotation of a linked symbol",
        [](Drawing& d) {
            auto command = On<CDRotateCommand>(d, { LinkedSymbol(d) });
            command->SetAngle(900);
            return command;
        } },
    { "rotation that turns a follower",
        [](Drawing& d) {
            auto* leader = new TurnsWithFollower(d.AddRect(100, 120, 60, 20));
            leader->Create({ 20, 20, 50, 30 });
            auto command = On<CDRotateCommand>(d, { d.Add(leader) });
            command->SetAngle(900);
            return command;
        } },
    { "move of a linked symbol's port",
        [](Drawing& d) {
            const CDSymbolComponent* symbol = LinkedSymbol(d);
            auto command = On<CDMovePortCommand>(d, { componenttest::PortOf(*symbol, 0) });
            command->SetOffset(10, 15);
            return command;
        } },
    { "move clamped by the canvas",
        [](Drawing& d) {
            auto command = On<CDMoveCommand>(d, { d.AddRect(150, 150, 40, 40) });
            command->SetOffset(30, -10);
            return command;
        } },
    { "scale (-2, -2) at handle 1", [](Drawing& d) { return ScaleBy(d, -2.0f, -2.0f, 1); } },
    { "horizontal flip", [](Drawing& d) { return ScaleBy(d, -1.0f, 1.0f, 8); } },
    { "scale (3, 0.5) at handle 4", [](Drawing& d) { return ScaleBy(d, 3.0f, 0.5f, 4); } },
    { "group",
        [](Drawing& d) {
            const std::vector<CDComponent*> rects = SevenRects(d);
            rects[3]->Rotate(450, 75, 17, 1, 1);
            return On<CDGroupCommand>(d, { rects[5], rects[1], rects[3] });
        } },
    { "set background",
        [](Drawing& d) {
            const std::vector<CDComponent*> rects = SevenRects(d);
            return On<CDInsertBkgndCommand>(d, { rects[2], rects[4] });
        } },
    { "vertex delete",
        [](Drawing& d) {
            auto command = On<CDDeleteVertexCommand>(d,
                { Polyline(d, { { 10, 10 }, { 40, 60 }, { 80, 20 } }), Polyline(d, { { 100, 100 }, { 120, 110 } }) });
            command->SetIndex(1);
            return command;
        } },
    { "bring to front",
        [](Drawing& d) {
            const std::vector<CDComponent*> rects = SevenRects(d);
            auto command = On<CDOrderCommand>(d, { rects[1], rects[4] });
            command->SetAction(CDOrderCommand::BringToFront);
            return command;
        } },
    { "bring to front, listed high to low",
        [](Drawing& d) {
            const std::vector<CDComponent*> rects = SevenRects(d);
            auto command = On<CDOrderCommand>(d, { rects[4], rects[1] });
            command->SetAction(CDOrderCommand::BringToFront);
            return command;
        } },
    { "send to back",
        [](Drawing& d) {
            const std::vector<CDComponent*> rects = SevenRects(d);
            auto command = On<CDOrderCommand>(d, { rects[2], rects[4] });
            command->SetAction(CDOrderCommand::SendToBack);
            return command;
        } },
    { "send backward",
        [](Drawing& d) {
            const std::vector<CDComponent*> rects = SevenRects(d);
            auto command = On<CDOrderCommand>(d, { rects[3], rects[6] });
            command->SetAction(CDOrderCommand::SendBackward);
            return command;
        } },
    { "same size",
        [](Drawing& d) {
            CDComponent* turned = d.AddRect(20, 20, 30, 10);
            turned->Rotate(300, 35, 25, 1, 1);
            auto command = On<CDSizeCommand>(d, { turned, d.AddRect(100, 100, 15, 45), d.AddRect(60, 120, 40, 25) });
            command->SetSize(40, 25);
            return command;
        } },
    { "theme index 22",
        [](Drawing& d) {
            d.model->SetThemeIndex(5);
            auto command = std::make_unique<CDThemeColorsCmd>(d.model.Get());
            command->SetNewIndex(22);
            return command;
        },
        false },
    { "theme index 3",
        [](Drawing& d) {
            auto command = std::make_unique<CDThemeColorsCmd>(d.model.Get());
            command->SetNewIndex(3);
            return command;
        } },
    { "line width on a wrapped symbol and a rectangle",
        [](Drawing& d) {
            CDSymbolComponent* symbol = componenttest::SymbolWithPorts({});
            d.Add(symbol);
            symbol->AppendChild(modeltest::MakeRect(40, 40, 40, 40).Get());
            symbol->UpdateRegion();
            auto command = On<CDPropertyCommand>(d, { symbol, d.AddRect(100, 100, 20, 20) });
            auto* line = new CDLineProperties();
            line->SetLineWidth(7);
            command->SetProperty(line);
            command->SetMask(0xFFFF);
            return command;
        } },
    { "font refit with AutoSize",
        [](Drawing& d) {
            auto* box = new CDTextBoxComponent();
            box->Create({ 20, 20, 40, 30 });
            box->SetStringValue(PROP_TEXT, QStringLiteral("TenLetters"));
            d.Add(box);
            auto command = On<CDFontCommand>(d, { box });
            auto* font = new CDFontProperties();
            font->SetFontSize(30);
            command->SetProperty(font);
            command->SetMask(0x02);
            return command;
        } },
};

TEST(RoundTripTest, UndoGivesBackTheDrawingAndRedoDoesItAgain)
{
    for (const RoundTrip& trip : kRoundTrips) {
        SCOPED_TRACE(trip.name);
        Drawing drawing;
        commandtest::ExpectRoundTrips(drawing, trip.build(drawing), { .changes = trip.changes });
    }
}

} // namespace
