#include "diagram/editor/CDDropTarget.h"
#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/DrawingStream.h"
#include "diagram/editor/OutsideDataLimits.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPointComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextComponent.h"
#include "diagram/components/CDTransform.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

#include <QMimeData>

#include <functional>
#include <limits>

namespace {

constexpr Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;
constexpr int kIntMax = std::numeric_limits<int>::max();

SmartPtr<CDComponent> Transformed(const SmartPtr<CDComponent>& component, const CDTransform& transform)
{
    component->CopyTransform(transform);
    return component;
}

SmartPtr<CDComponent> Valued(const SmartPtr<CDComponent>& component, const CDProperty& value)
{
    component->SetProperty(value);
    return component;
}

// A symbol around a rectangle with one label, which `change` alters after it was placed.
SmartPtr<CDComponent> Labelled(const std::function<void(CDLabelComponent&)>& change)
{
    const SmartPtr<CDComponent> owner(componenttest::SymbolWithPorts({ { 120, 120 } }));
    owner->AppendChild(editortest::MakeRect(100, 100, 40, 30).Get());
    auto* label = new CDLabelComponent(8);
    static_cast<CDSymbolComponent*>(owner.Get())->AddLabel(label);
    label->Create({ 100, 140, 150, 160 });
    change(*label);
    return owner;
}

// Drops of drawing streams onto the editor's view, followed the whole way: entry, a move
// over the view, the drop, and a paint at each zoom step. The sanitizers watch the
// arithmetic on the way.
class EditorDropRangeTest : public editortest::EditorTest
{
protected:
    EditorDropRangeTest()
    {
        view->SetSnapToGrid(0);
        Add(10, 10, 40, 30);
    }

    struct Outcome
    {
        bool entered = false;
        bool dropped = false;
    };

    Outcome DropAndPaint(CDComponent* component)
    {
        CDController::Collection listing;
        listing.Add(component);
        const auto data = MakeDrawingMimeData(WriteDrawingStream({ 110, 110 }, listing, StreamDependents::Move), {});
        CDDropTarget& target = *editor->GetDropTarget();
        Outcome outcome;
        outcome.entered = target.OnDragEnter(*data, kCopyOrMove, Common::MK_CONTROL, { 130, 140 }) != Qt::IgnoreAction;
        if (outcome.entered) {
            (void)target.OnDragOver(*data, kCopyOrMove, Common::MK_CONTROL, { 200, 180 });
            outcome.dropped = target.OnDrop(*data, Qt::CopyAction);
        }
        for (const int zoom : { 25, 100, 400, 1200 }) {
            view->SetZoom(zoom, zoom);
            (void)Paint();
        }
        view->SetZoom(100, 100);
        return outcome;
    }

    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }
};

// Numbers at the integer and float limits, where a record from outside may put them; each
// once took a sum or a mapping past 32 bits, or placed what it came with out of reach.
TEST_F(EditorDropRangeTest, ComponentsReachingPastTheCoordinateRangeAreRefusedOnEntry)
{
    struct Row
    {
        const char* name;
        std::function<SmartPtr<CDComponent>()> make;
    };
    const Row rows[] = {
        { "moved to the float limit",
            [] { return Transformed(editortest::MakeRect(100, 100, 40, 30), CDTransform(1, 0, 0, 1, 3e38F, 3e38F)); } },
        { "a child scaled by 1e30 inside a symbol",
            [] {
                const SmartPtr<CDComponent> group(new CDSymbolComponent);
                group->AppendChild(
                    Transformed(editortest::MakeRect(100, 100, 40, 30), CDTransform(1e30F, 0, 0, 1e30F, 0, 0)).Get());
                return group;
            } },
        { "a label vertex 8e8 above its owner",
            [] {
                return Labelled([](CDLabelComponent& label) {
                    label.SetVertices({ { 100, 140 }, { 150, 140 }, { 150, -800000000 }, { 100, 160 } });
                });
            } },
        { "a label moved 8e8 away by its own transform",
            [] {
                return Labelled(
                    [](CDLabelComponent& label) { label.CopyTransform(CDTransform(1, 0, 0, 1, 0, -8e8F)); });
            } },
        { "a label spaced to the integer limit",
            [] {
                return Labelled([](CDLabelComponent& label) {
                    label.SetIntValue(Common::PROP_HORZ_SPACING, kIntMax);
                    label.SetIntValue(Common::PROP_VERT_SPACING, kIntMax);
                });
            } },
        { "a line as wide as an int",
            [] {
                CDLineProperties line;
                line.SetLogicalWidth(kIntMax);
                return Valued(editortest::MakeRect(100, 100, 40, 30), line);
            } },
        { "a shadow at the integer limit",
            [] {
                CDShadowProperties shadow;
                shadow.SetShadowStyle(1);
                shadow.SetHorzOffset(kIntMax);
                shadow.SetVertOffset(kIntMax);
                return Valued(editortest::MakeRect(100, 100, 40, 30), shadow);
            } },
        { "a text in a font of the largest size",
            [] {
                const SmartPtr<CDComponent> text(new CDTextComponent);
                text->Create({ 100, 100, 300, 200 });
                text->SetStringValue(Common::PROP_TEXT, QStringLiteral("huge words"));
                CDFontProperties font;
                font.SetFontSize(kIntMax);
                return Valued(text, font);
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SmartPtr<CDComponent> component = row.make();

        const Outcome outcome = DropAndPaint(component.Get());

        EXPECT_FALSE(outcome.entered);
        EXPECT_FALSE(outcome.dropped);
        EXPECT_EQ(model->GetChildCount(), 1);
        EXPECT_EQ(UndoCount(), 0);
    }
}

// At their bounds the lengths a component carries are taken: the text lands inside the
// canvas and draws at every zoom step.
TEST_F(EditorDropRangeTest, ATextWithLengthsAtTheirBoundsIsTakenAndDrawn)
{
    const SmartPtr<CDComponent> text(new CDTextComponent);
    text->Create({ 100, 100, 300, 200 });
    text->SetStringValue(Common::PROP_TEXT, QString(200, QLatin1Char('w')) + QStringLiteral("\nwords"));
    CDFontProperties font;
    font.SetFontSize(kMaxOutsideFontSize);
    text->SetProperty(font);
    CDShadowProperties shadow;
    shadow.SetShadowStyle(1);
    shadow.SetHorzOffset(-kMaxOutsideLength);
    shadow.SetVertOffset(kMaxOutsideLength);
    text->SetProperty(shadow);

    const Outcome outcome = DropAndPaint(text.Get());

    EXPECT_TRUE(outcome.entered);
    EXPECT_TRUE(outcome.dropped);
    ASSERT_EQ(model->GetChildCount(), 2);
    const Common::Rect bounds = model->GetChild(1)->GetBounds();
    const Common::Rect canvas = model->GetBounds();
    EXPECT_GE(bounds.left, canvas.left);
    EXPECT_GE(bounds.top, canvas.top);
    EXPECT_LE(bounds.right, canvas.right);
    EXPECT_LE(bounds.bottom, canvas.bottom);
    EXPECT_EQ(UndoCount(), 1);
}

// A label that its owner places stands, once inserted, where the owner puts it: the
// canvas rule holds for that place, not for the one its record gave.
TEST_F(EditorDropRangeTest, ALabelPlacedByItsOwnerLandsInsideTheCanvasOrTheDropIsRefused)
{
    for (const int spacing : { 40, 5000 }) {
        SCOPED_TRACE(spacing);
        const SmartPtr<CDComponent> owner
            = Labelled([spacing](CDLabelComponent& label) { label.SetIntValue(Common::PROP_VERT_SPACING, spacing); });

        const Outcome outcome = DropAndPaint(owner.Get());

        const Common::Rect canvas = model->GetBounds();
        for (int i = 1; i < model->GetChildCount(); ++i) {
            const Common::Rect bounds = model->GetChild(i)->GetBounds();
            EXPECT_TRUE(bounds.left >= canvas.left && bounds.top >= canvas.top && bounds.right <= canvas.right
                && bounds.bottom <= canvas.bottom)
                << model->GetChild(i)->runtimeClass()->name << " at " << bounds.left << ", " << bounds.top;
        }
        EXPECT_EQ(outcome.dropped, spacing == 40);
        if (outcome.dropped) {
            ASSERT_TRUE(editor->UndoCommand());
        }
    }
}

} // namespace
