#include "diagram/editor/CSelPropsAccessor.h"

#include "diagram/editor/CDController.h"
#include "diagram/editor/ISelPropsController.h"

#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDPropertyCommand.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/editor/EditorFixtures.h"
#include "tests/diagram/view/ViewFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace Common;

namespace {

// A controller over a drawing whose selection the test sets; it executes what it is
// handed through the drawing's undo history and notes the defaults it is told of.
class FakeController : public ISelPropsController
{
public:
    std::unique_ptr<Collection> GetSelectedComponents() const override
    {
        auto editable = std::make_unique<Collection>();
        model->CollectEditable(editable.get(), &selection);
        return editable;
    }
    CDModel* GetDrawing() const override { return model; }
    CDViewport* GetViewport() const override { return view; }
    CDCommand* ExecuteCommand(CDCommand* command) override
    {
        ++executed;
        if (model->Do(command))
            return command;
        delete command;
        return nullptr;
    }
    void OnDefaultPropertyChanged(CDProperty* property) override { defaults.push_back(property); }

    CDModel* model = nullptr;
    CDViewport* view = nullptr;
    Collection selection;
    int executed = 0;
    std::vector<CDProperty*> defaults;
};

// A line value whose width is `width` logical units.
SmartPtr<CDProperty> LineWidth(int width)
{
    auto* line = new CDLineProperties;
    line->SetLogicalWidth(width);
    return SmartPtr<CDProperty>(line);
}

// Gives a component of the drawing an outline colour of its own.
CDComponent* Outlined(CDModel& model, CDComponent* component, quint32 color)
{
    CDModel::Collection one;
    one.Add(component);
    model.SetLineColor(&one, color);
    return component;
}

class CSelPropsAccessorTest : public ::testing::Test
{
protected:
    CSelPropsAccessorTest()
    {
        controller.model = drawing.model.Get();
        accessor.SetController(&controller);
    }

    CDComponent* AddRect(quint32 lineColor)
    {
        return Outlined(*drawing.model, drawing.AddRect(10, 10, 40, 30), lineColor);
    }
    void Select(std::initializer_list<CDComponent*> components)
    {
        controller.selection.RemoveAll();
        for (CDComponent* component : components)
            controller.selection.Add(component);
    }

    commandtest::Drawing drawing;
    FakeController controller;
    CSelPropsAccessor accessor;
};

TEST_F(CSelPropsAccessorTest, SharedValuesKeepTheFirstInEditModeAndTheLastOutsideIt)
{
    struct Case
    {
        int editMode;
        quint32 color;
        int colorFlags;
        int styleFlags;
    };
    // Both rectangles draw solid outlines; only their colours differ.
    constexpr Case kCases[] = {
        { 1, 0x0000FF, 0x3, 0x1 },
        { 0, 0x00FF00, 0x0, 0x0 },
    };
    CDComponent* first = AddRect(0x0000FF);
    CDComponent* second = AddRect(0x00FF00);
    Select({ first, second });
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.editMode);
        drawing.model->SetEditMode(c.editMode);
        accessor.CollectSelection();
        const CSelPropsAccessor::CollectedValues& v = accessor.GetCollectedValues();
        EXPECT_EQ(v.lineColor.value, c.color);
        EXPECT_EQ(v.lineColor.flags, c.colorFlags);
        EXPECT_EQ(v.lineStyle.value, 1);
        EXPECT_EQ(v.lineStyle.flags, c.styleFlags);
        EXPECT_EQ(v.fillColor.flags, c.styleFlags);
        EXPECT_EQ(accessor.GetSelection().size(), 2u);
    }
}

TEST_F(CSelPropsAccessorTest, AGroupOnlyOneComponentOwnsIsPresentWithoutDiffers)
{
    CDComponent* bare = AddRect(0x000000);
    ASSERT_TRUE(bare->RemoveProperty(PROP_SHADOW));
    CDComponent* owner = AddRect(0x000000);
    CDModel::Collection one;
    one.Add(owner);
    CDShadowProperties shadow;
    shadow.SetHorzOffset(7);
    shadow.SetVertOffset(-3);
    drawing.model->ApplyProperty(&one, shadow, 0x0C);
    Select({ bare, owner });

    accessor.CollectSelection();

    const CSelPropsAccessor::CollectedValues& v = accessor.GetCollectedValues();
    EXPECT_EQ(v.shadowHorzOffset.value, 7);
    EXPECT_EQ(v.shadowHorzOffset.flags, CSelPropsAccessor::kPresent);
    EXPECT_EQ(v.shadowVertOffset.value, -3);
    EXPECT_EQ(v.shadowVertOffset.flags, CSelPropsAccessor::kPresent);
    // Rectangles have no line ends at all.
    EXPECT_EQ(v.sourceEndpoint.flags, 0);
    EXPECT_EQ(v.targetEndpoint.flags, 0);
}

TEST_F(CSelPropsAccessorTest, TheLayerIsTheLastOwnersWithThePresentBitOnly)
{
    CDComponent* first = AddRect(0);
    CDComponent* second = AddRect(0);
    first->SetIntValue(PROP_LAYER, 1);
    second->SetIntValue(PROP_LAYER, 2);
    Select({ first, second });
    for (const int editMode : { 1, 0 }) {
        SCOPED_TRACE(editMode);
        drawing.model->SetEditMode(editMode);
        accessor.CollectSelection();
        EXPECT_EQ(accessor.GetCollectedValues().layer.value, 2);
        EXPECT_EQ(accessor.GetCollectedValues().layer.flags, editMode ? CSelPropsAccessor::kPresent : 0);
    }
}

TEST_F(CSelPropsAccessorTest, RefreshCollectsOnlyWhileStale)
{
    CDComponent* rect = AddRect(0x0000FF);
    Select({ rect });
    accessor.Refresh();
    accessor.SetValid();
    EXPECT_EQ(accessor.GetCollectedValues().lineColor.value, 0x0000FFu);

    CDModel::Collection one;
    one.Add(rect);
    drawing.model->SetLineColor(&one, 0x00FF00);
    accessor.Refresh();
    EXPECT_EQ(accessor.GetCollectedValues().lineColor.value, 0x0000FFu);

    accessor.Invalidate();
    accessor.Refresh();
    EXPECT_EQ(accessor.GetCollectedValues().lineColor.value, 0x00FF00u);
}

TEST_F(CSelPropsAccessorTest, AnEmptySelectionRecordsNothingAndBuildsNoChange)
{
    AddRect(0x0000FF);
    accessor.CollectSelection();
    EXPECT_TRUE(accessor.GetSelection().empty());
    EXPECT_EQ(accessor.GetCollectedValues().lineColor.flags, 0);
    EXPECT_EQ(accessor.GetCollectedValues().lineColor.value, 0u);
    ASSERT_TRUE(accessor.SetPendingProperty(*LineWidth(5), 0x02));
    EXPECT_EQ(accessor.BuildCommand(), nullptr);
}

TEST_F(CSelPropsAccessorTest, TheChangeIsCaptionedByWhatIsPending)
{
    struct Pending
    {
        std::function<CDProperty*()> make;
        quint32 mask;
    };
    const auto font = [] { return new CDFontProperties; };
    const auto line = [] { return new CDLineProperties; };
    const auto fill = [] { return new CDFillProperties; };
    const auto shadow = [] { return new CDShadowProperties; };
    struct Case
    {
        const char* caption;
        std::vector<Pending> pending;
    };
    const std::vector<Case> cases = {
        { "Change font face name", { { font, 0x01 } } },
        { "Change font height", { { font, 0x02 } } },
        { "Change font weight", { { font, 0x08 } } },
        { "Change font italic", { { font, 0x10 } } },
        { "Change font underline", { { font, 0x20 } } },
        { "Change font strike out", { { font, 0x40 } } },
        { "Change font", { { font, 0x03 } } },
        { "Change Font Color", { { [] { return new CDDWordProperty(PROP_FONT_COLOR, 5); }, 0 } } },
        { "Change Horz. Text Alignment", { { [] { return new CDIntProperty(PROP_HORZ_ALIGN, 2); }, 0 } } },
        { "Change Vert. Text Alignment", { { [] { return new CDIntProperty(PROP_VERT_ALIGN, 2); }, 0 } } },
        { "Change Multiline", { { [] { return new CDBoolProperty(PROP_MULTILINE, false); }, 0 } } },
        { "Change outline color", { { line, 0x01 } } },
        { "Change outline width", { { line, 0x02 } } },
        { "Change outline style", { { line, 0x04 } } },
        { "Change outline", { { line, CSelPropsAccessor::kAllFields } } },
        { "Change fill color", { { fill, 0x01 } } },
        { "Change fill style", { { fill, 0x02 } } },
        { "Change gradient color", { { fill, 0x04 } } },
        { "Change fill", { { fill, 0x08 } } },
        { "Change shadow style", { { shadow, 0x01 } } },
        { "Change shadow color", { { shadow, 0x02 } } },
        { "Change shadow horz. offset", { { shadow, 0x04 } } },
        { "Change shadow vert. offset", { { shadow, 0x08 } } },
        { "Change shadow transparency", { { shadow, 0x10 } } },
        { "Change shadow", { { shadow, 0x0C } } },
        { "Change source endpoint", { { [] { return new CDEndpointProperty(PROP_SOURCE_ENDPOINT, 3); }, 0 } } },
        { "Change target endpoint", { { [] { return new CDEndpointProperty(PROP_TARGET_ENDPOINT, 3); }, 0 } } },
        { "Change layer", { { [] { return new CDIntProperty(PROP_LAYER, 1); }, 0 } } },
        { "Change properties", { { line, 0x02 }, { fill, 0x01 } } },
    };
    Select({ AddRect(0) });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        accessor.CollectSelection();
        for (const Pending& p : c.pending) {
            const SmartPtr<CDProperty> value(p.make());
            ASSERT_TRUE(accessor.SetPendingProperty(*value, p.mask));
        }
        const std::unique_ptr<CDMacroCommand> macro = accessor.BuildCommand();
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->GetDescription(), QString::fromLatin1(c.caption));
        EXPECT_EQ(macro->GetCount(), int(c.pending.size()));
    }
}

TEST_F(CSelPropsAccessorTest, EachPendingGroupBecomesOneCommandOverTheSelection)
{
    CDComponent* first = AddRect(0);
    CDComponent* second = AddRect(0);
    Select({ first, second });
    accessor.CollectSelection();
    CDFontProperties font;
    font.SetItalic(1);
    ASSERT_TRUE(accessor.SetPendingProperty(font, 0x10));
    ASSERT_TRUE(accessor.SetPendingProperty(*LineWidth(6), 0x02));
    EXPECT_FALSE(accessor.SetPendingProperty(CDIntProperty(PROP_VISIBLE, 0)));

    const std::unique_ptr<CDMacroCommand> macro = accessor.BuildCommand();

    ASSERT_NE(macro, nullptr);
    ASSERT_EQ(macro->GetCount(), 2);
    // The font goes first, and is refitted as the font command does.
    const auto* fontCommand = dynamic_cast<CDFontCommand*>(macro->GetAt(0));
    ASSERT_NE(fontCommand, nullptr);
    EXPECT_EQ(fontCommand->GetPropertyId(), PROP_FONT);
    EXPECT_EQ(fontCommand->GetMask(), 0x10u);
    const auto* lineCommand = dynamic_cast<CDPropertyCommand*>(macro->GetAt(1));
    ASSERT_NE(lineCommand, nullptr);
    EXPECT_EQ(dynamic_cast<CDFontCommand*>(macro->GetAt(1)), nullptr);
    EXPECT_EQ(lineCommand->GetPropertyId(), PROP_LINE);
    EXPECT_EQ(lineCommand->GetMask(), 0x02u);
    const auto& components = lineCommand->GetOwnComponents();
    ASSERT_EQ(components.GetSize(), 2);
    EXPECT_EQ(components[0], first);
    EXPECT_EQ(components[1], second);
}

TEST_F(CSelPropsAccessorTest, BuildingTakesTheMaskedFieldsIntoTheDefaultAndTellsTheController)
{
    Select({ AddRect(0) });
    accessor.CollectSelection();
    CDLineProperties line;
    line.SetLogicalWidth(7);
    line.SetLineColor(0x123456);
    ASSERT_TRUE(accessor.SetPendingProperty(line, 0x02));

    ASSERT_NE(accessor.BuildCommand(), nullptr);

    const auto* prototype = dynamic_cast<const CDLineProperties*>(accessor.GetPrototype(PROP_LINE));
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->GetLogicalWidth(), 7);
    EXPECT_EQ(prototype->GetLineColor(), CDLineProperties().GetLineColor());
    ASSERT_EQ(controller.defaults.size(), 1u);
    EXPECT_EQ(controller.defaults[0], prototype);
    EXPECT_EQ(accessor.UpdatePrototype(CDIntProperty(PROP_VISIBLE, 0), CSelPropsAccessor::kAllFields), 0);
}

TEST_F(CSelPropsAccessorTest, ApplyExecutesOneUndoableChangeThatKeepsOtherFields)
{
    CDComponent* blue = AddRect(0x0000FF);
    CDComponent* green = AddRect(0x00FF00);
    Select({ blue, green });
    accessor.CollectSelection();
    accessor.SetValid();
    const QString before = drawing.Snapshot();
    ASSERT_TRUE(accessor.SetPendingProperty(*LineWidth(9), 0x02));

    EXPECT_EQ(accessor.Apply(), 1);

    EXPECT_EQ(controller.executed, 1);
    for (CDComponent* rect : { blue, green }) {
        const auto* line = dynamic_cast<const CDLineProperties*>(rect->FindProperty(PROP_LINE, false));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetLogicalWidth(), 9);
    }
    EXPECT_EQ(static_cast<const CDLineProperties*>(blue->FindProperty(PROP_LINE, false))->GetLineColor(), 0x0000FFu);
    EXPECT_EQ(static_cast<const CDLineProperties*>(green->FindProperty(PROP_LINE, false))->GetLineColor(), 0x00FF00u);
    // The accessor let go of what it held; the next update pass collects again.
    EXPECT_EQ(accessor.IsValid(), 0);
    EXPECT_TRUE(accessor.GetSelection().empty());
    EXPECT_EQ(accessor.Apply(), 0);

    const auto* done = dynamic_cast<CDCommand*>(drawing.model->GetUndoCommand());
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->GetDescription(), QStringLiteral("Change outline width"));
    ASSERT_NE(drawing.model->Undo(), nullptr);
    EXPECT_EQ(drawing.Snapshot(), before);
}

TEST_F(CSelPropsAccessorTest, ApplyWithNothingPendingExecutesNothing)
{
    Select({ AddRect(0) });
    accessor.CollectSelection();
    EXPECT_EQ(accessor.Apply(), 0);
    EXPECT_EQ(controller.executed, 0);
    EXPECT_EQ(drawing.model->GetUndoCommand(), nullptr);
}

TEST_F(CSelPropsAccessorTest, WithoutAControllerNothingIsCollected)
{
    CSelPropsAccessor unbound;
    Select({ AddRect(0x0000FF) });
    unbound.CollectSelection();
    EXPECT_TRUE(unbound.GetSelection().empty());
    EXPECT_EQ(unbound.GetCollectedValues().lineColor.flags, 0);
    EXPECT_EQ(unbound.IsValid(), 0);
}

// The font command measures text at the scale of the view the controller shows.
class CSelPropsAccessorViewTest : public viewtest::ViewTest
{
};

TEST_F(CSelPropsAccessorViewTest, TheFontCommandKeepsTheViewsMapping)
{
    FakeController host;
    host.model = model.Get();
    host.view = view.get();
    host.selection.Add(Add(10, 10, 40, 30));
    CSelPropsAccessor accessor;
    accessor.SetController(&host);

    const auto scaleOfFontCommand = [&] {
        accessor.CollectSelection();
        EXPECT_TRUE(accessor.SetPendingProperty(CDFontProperties(), 0x02));
        const std::unique_ptr<CDMacroCommand> macro = accessor.BuildCommand();
        const auto* font = macro ? dynamic_cast<CDFontCommand*>(macro->GetAt(0)) : nullptr;
        EXPECT_NE(font, nullptr);
        if (font == nullptr)
            return 0.0;
        const commands::ViewMapping& mapping = font->GetViewMapping();
        EXPECT_EQ(mapping.mapMode, platform::gdi::MM_ANISOTROPIC);
        return double(std::abs(mapping.viewportExtent.width())) / std::abs(mapping.windowExtent.width());
    };

    const double at100 = scaleOfFontCommand();
    view->SetZoom(200, 200);
    const double at200 = scaleOfFontCommand();
    ASSERT_GT(at100, 0.0);
    EXPECT_NEAR(at200 / at100, 2.0, 0.01);
}

// The accessor the editor's controller embeds.
class CSelPropsAccessorControllerTest : public editortest::EditorTest
{
protected:
    CSelPropsAccessorControllerTest()
        : EditorTest(QSize(816, 1056), editortest::ProbeFactory())
    { }

    CDComponent* AddOutlined(quint32 color) { return Outlined(*model, Add(10, 10, 40, 30), color); }
};

TEST_F(CSelPropsAccessorControllerTest, CollectsTheControllersSelectionAndGoesStaleOnEveryChange)
{
    CDComponent* blue = AddOutlined(0x0000FF);
    CDComponent* green = AddOutlined(0x00FF00);
    probe->SetSelection({ blue, green });
    CSelPropsAccessor& accessor = editor->GetSelPropsAccessor();
    EXPECT_EQ(accessor.IsValid(), 0);
    accessor.CollectSelection();
    EXPECT_EQ(accessor.GetCollectedValues().lineColor.value, 0x0000FFu);
    EXPECT_EQ(accessor.GetCollectedValues().lineColor.flags, 0x3);

    struct Change
    {
        const char* name;
        std::function<void()> run;
    };
    const Change changes[] = {
        { "state", [&] { editor->SetState(STATE_ROTATE_TOOL); } },
        { "selection",
            [&] {
                CDController::Collection changed;
                changed.Add(green);
                probe->SetSelection({ blue });
                editor->NotifySelectionChanged(changed);
            } },
        { "command keeping the selection",
            [&] {
                auto* command = new CDPropertyCommand(model.Get());
                command->SetProperty(new CDIntProperty(PROP_LAYER, 3));
                command->AddComponent(blue);
                ASSERT_NE(editor->ExecuteCommand(command), nullptr);
            } },
        { "undo keeping the selection", [&] { ASSERT_TRUE(editor->UndoCommand()); } },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        accessor.SetValid();
        change.run();
        EXPECT_EQ(accessor.IsValid(), 0);
    }
}

TEST_F(CSelPropsAccessorControllerTest, ApplyGoesThroughTheControllersHistory)
{
    CDComponent* rect = AddOutlined(0x0000FF);
    probe->SetSelection({ rect });
    CSelPropsAccessor& accessor = editor->GetSelPropsAccessor();
    accessor.CollectSelection();
    ASSERT_TRUE(accessor.SetPendingProperty(CDIntProperty(PROP_LAYER, 2)));

    EXPECT_EQ(accessor.Apply(), 1);

    int layer = 0;
    ASSERT_TRUE(rect->GetIntValue(PROP_LAYER, &layer));
    EXPECT_EQ(layer, 2);
    EXPECT_EQ(editor->GetSelection().Items(), std::vector<CDComponent*> { rect });
    ASSERT_TRUE(editor->UndoCommand());
    ASSERT_TRUE(rect->GetIntValue(PROP_LAYER, &layer));
    EXPECT_EQ(layer, 0);
}

} // namespace
