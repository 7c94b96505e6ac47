#include "tests/diagram/editor/EditorFixtures.h"

#include "diagram/editor/EditorCommandIds.h"
#include "diagram/editor/EditorCommands.h"

#include "diagram/commands/CDAlignCommand.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CDRuler.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/shapes/CDTextBoxComponent.h"
#include "diagram/view/CDRulerScrollViewport.h"

#include "platform/CommandUpdate.h"
#include "platform/VirtualKeys.h"

#include "tests/support/TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cmath>
#include <functional>
#include <string>

namespace editortest {
namespace {

using namespace Common;

// What the table says of one id: its texts and, per fixture state (empty drawing, one
// selected, two selected, view mode, text edited in place), whether it is enabled and
// checked ('1', '0', '-' where another family's rule decides, 'x' for an id without a
// handler, which hosts disable).
struct Expected
{
    int id;
    const char* prompt;
    const char* tooltip;
    const char* enabled;
    const char* checked;
};

// Texts verbatim from the string table, mistakes included. Rules with the clipboard
// empty, the zoom at 100 %, grid lines, page breaks, snapping and connection points on,
// no undo history, and components whose Edit blocks allow everything. The in-place
// editor opens with its whole text selected, which is what copy and cut look at then.
const Expected kExpected[] = {
    { 12000, "Toggle edit/view mode", "Edit mode on/off", "11111", "11101" },
    { 12001, "Turn on/of gridlines to which you can align objects in the document.", "Gridlines on/off", "11101",
        "11111" },
    { 12002, "Toggle the display of page breaks on/of", "Page Breaks On/Off", "11111", "11111" },
    { 12003, "Snap object to grid", "Snap to Grid", "11101", "11111" },
    { 12004, "Snap object to 15 degree angle increments", "Angle Snap", "11101", "11111" },
    { 12005, "Group selected objects", "Group selection", "00100", "00000" },
    { 12006, "Ungroup selected group(s)", "Ungroup", "00000", "00000" },
    { 12007, "Pointer tool", "Pointer Tool", "11101", "11111" },
    { 12008, "Rotation tool", "Rotation Tool", "01100", "00000" },
    { 12009, "Rotate the selected object(s) 90 degrees counterclockwise.", "Rotate Left", "01100", "00000" },
    { 12010, "Rotate the selected object(s) 90 degrees clockwise.", "Rotate Right", "01100", "00000" },
    { 12011, "Draw a rectangle", "Rectangle Tool", "11101", "00000" },
    { 12012, "Draw a curve", "Curve Tool", "11101", "00000" },
    { 12013, "Draw a closed curve", "Closed Curve Tool", "11101", "00000" },
    { 12014, "Draw an ellipse", "Ellipse Tool", "11101", "00000" },
    { 12015, "Draw a single line", "Line Tool", "11101", "00000" },
    { 12016, "Draw a polyline", "Polyline Tool", "11101", "00000" },
    { 12017, "Draw a polygon", "Polygon Tool", "11101", "00000" },
    { 12018, "Insert a text box into the drawing.", "Text Box", "11101", "00000" },
    { 12019, "Insert an embedded object into the drawing.", "Insert OLE Object", "xxxxx", "00000" },
    { 12020, "Insert a snap point", "Snap Point Tool", "11101", "00000" },
    { 12021, "Draw a line connector", "Line connector Tool", "-----", "-----" },
    { 12022, "Draw a orthogonal connector", "Orthogonal connector Tool", "-----", "-----" },
    { 12023, "Draw a curve connector", "Curve connector Tool", "-----", "-----" },
    { 12024, "Insert a text label", "Insert label", "-----", "-----" },
    { 12025, "Control Points Tool", "Control Points Tool", "-----", "-----" },
    { 12026, "Copy formatting from one object and apply it to another.", "Format Painter", "01000", "00000" },
    { 12027, "Pan tool", "Pan Tool", "11111", "00000" },
    { 12028, "Zoom tool", "Zoom Tool", "11111", "00000" },
    { 12029, "Zoom the drawing to 100% of the normal size.", "Zoom 100%", "00000", "00000" },
    { 12030, "Zoom so that all objects are visible.", "Zoom to Fit", "01101", "00000" },
    { 12031, "Zoom so that all objects in the current selection are visible.", "Zoom to Selection", "01100",
        "00000" },
    { 12032, "Zoom so that the drawing fills the window.", "Fit to Window", "11111", "00000" },
    { 12033, "Zoom so that the width of the drawing matches the width of the window.", "Page Width", "11111",
        "00000" },
    { 12034, "Flip the selected object(s) about their horizontal axis.", "Flip Horizontal", "01100", "00000" },
    { 12035, "Flip the selected object(s) about their vertical axis.", "Flip Vertical", "01100", "00000" },
    { 12036, "Nudge the selected object(s) to top.", "Nudge top", "01100", "00000" },
    { 12037, "Nudge the selected object(s) to bottom.", "Nudge bottom", "01100", "00000" },
    { 12038, "Nudge the selected object(s) to left.", "Nudge left", "01100", "00000" },
    { 12039, "Nudge the selected object(s) to right.", "Nudge right", "01100", "00000" },
    { 12040, "Next focus", "Next Focus", "11111", "00000" },
    { 12041, "Prev focus", "Prev focus", "11111", "00000" },
    { 12042, "Align top edges of the selected objects with the dominant object", "Align Top", "00100", "00000" },
    { 12043, "Align horizontal centers of the selected objects with the dominant object", "Align Horz. Center",
        "00100", "00000" },
    { 12044, "Align bottom edges of the selected objects with the dominant object", "Align Bottom", "00100",
        "00000" },
    { 12045, "Align left edges of the selected objects with the dominant object", "Align Left", "00100", "00000" },
    { 12046, "Align vertical centers of the selected objects with the dominant object", "Align Vert. Center",
        "00100", "00000" },
    { 12047, "Align right edges of the selected objects with the dominant object", "Align Right", "00100",
        "00000" },
    { 12048, "Evenly space selected objects horizontally", "Space Across", "00100", "00000" },
    { 12049, "Evenly space selected objects vertically", "Space Down", "00100", "00000" },
    { 12050, "Resize selected objects to have the same width as the dominant object", "Make Same Width", "00100",
        "00000" },
    { 12051, "Resize selected objects to have the same height as the dominant object", "Make Same Height",
        "00100", "00000" },
    { 12052, "Resize selected objects to have the same size as the dominant object", "Make Same Size", "00100",
        "00000" },
    { 12053, "Bring selected object(s) to front of drawing order", "Bring to Front", "01100", "00000" },
    { 12054, "Send selected object(s) to back of drawing order", "Send to Back", "01100", "00000" },
    { 12055, "Bring selected object(s) forward in drawing order", "Bring Forward", "01100", "00000" },
    { 12056, "Send selected object(s) backward in drawing order", "Send Backward", "01100", "00000" },
    { 12057, "Edit text", "Edit text", "-----", "00001" },
    { 12058, "Duplicate the selected object(s).", "Duplicate", "01101", "00000" },
    { 12059, "Select objects by type or layer", "Select Special", "11111", "00000" },
    { 12060, "", "", "xxxxx", "00000" },
    { 12061, "", "", "xxxxx", "00000" },
    { 12062, " Zoom to the level that's right for you.", "Zoom Percentage", "xxxxx", "00000" },
    { 12063, "Zoom out", "Zoom Out", "11111", "00000" },
    { 12064, "Zoom in", "Zoom In", "11111", "00000" },
    { 12065, "Toggle the display of rulers, used to measure and line up objects in the document.", "Rulers on/off",
        "11111", "00000" },
    { 12066, "Toggle the display of guides lines on/of", "Guides Lines On/Off", "xxxxx", "00000" },
    { 12067, "Toggle the display of connection points on/of", "Connection Points On/Off", "11111", "11111" },
    { 12068, "Refreshes the selection", "Refresh", "11111", "00000" },
    { 12069, "", "", "11111", "00000" },
    { 12070, "", "", "01101", "00000" },
    { 12071, "", "", "11111", "00000" },
    { 57632, "", "", "01100", "00000" },
    { 57634, "", "", "01101", "00000" },
    { 57635, "", "", "01101", "00000" },
    { 57637, "", "", "00000", "00000" },
    { 57642, "", "", "11111", "00000" },
    { 57643, "", "", "00000", "00000" },
    { 57644, "", "", "00000", "00000" },
};

enum class Fixture { Empty, OneSelected, TwoSelected, ViewMode, TextEdit };

const char* NameOf(Fixture fixture)
{
    switch (fixture) {
    case Fixture::Empty:
        return "empty drawing";
    case Fixture::OneSelected:
        return "one selected";
    case Fixture::TwoSelected:
        return "two selected";
    case Fixture::ViewMode:
        return "view mode";
    case Fixture::TextEdit:
        return "text edited in place";
    }
    return "";
}

class EditorCommandTest : public EditorTest
{
protected:
    EditorCommandTest()
        : EditorTest(QSize(816, 1056), ProbeFactory())
    {
        QGuiApplication::clipboard()->clear();
    }

    bool Run(int id) { return editor->OnCmdMsg(id, 0); }
    CommandUiState Update(int id)
    {
        CommandUiState state;
        EXPECT_TRUE(editor->UpdateCommandUi(id, state)) << id;
        return state;
    }
    void Select(std::initializer_list<CDComponent*> components)
    {
        editor->ClearSelection();
        probe->SetSelection(components);
    }
    CDTextBoxComponent* AddTextBox(const Rect& bounds, const QString& text)
    {
        SmartPtr<CDTextBoxComponent> box(new CDTextBoxComponent);
        box->Create(bounds);
        box->SetStringValue(PROP_TEXT, text);
        EXPECT_TRUE(model->AppendChild(box.Get()));
        return box.Get();
    }
    // Opens the in-place editor of a component at its centre.
    CDTextCompEdit* EditInPlace(CDComponent* component)
    {
        const Rect r = component->GetBounds();
        QPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        view->LPtoDPPoints(&at, 1);
        EXPECT_TRUE(editor->BeginTextEdit(0, at.x(), at.y()));
        return component->GetEditWindow();
    }
    void Enter(Fixture fixture)
    {
        switch (fixture) {
        case Fixture::Empty:
            break;
        case Fixture::OneSelected:
            Select({ Add(100, 100, 40, 30) });
            break;
        case Fixture::TwoSelected:
            Select({ Add(100, 100, 40, 30), Add(200, 150, 20, 20) });
            break;
        case Fixture::ViewMode:
            Add(100, 100, 40, 30);
            Add(200, 150, 20, 20);
            model->SetEditMode(0);
            break;
        case Fixture::TextEdit:
            ASSERT_NE(EditInPlace(AddTextBox({ 100, 100, 200, 140 }, QStringLiteral("old"))), nullptr);
            break;
        }
    }
    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }
    QPoint TopLeft(const CDComponent* component) const
    {
        const Rect bounds = component->GetBounds();
        return { bounds.left, bounds.top };
    }
};

TEST_F(EditorCommandTest, TheTableHoldsEveryIdWithItsTexts)
{
    ASSERT_EQ(EditorCommands().size(), std::size(kExpected));
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(expected.id);
        const EditorCommand* command = FindEditorCommand(expected.id);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(std::string(command->prompt), expected.prompt);
        EXPECT_EQ(std::string(command->tooltip), expected.tooltip);
    }
    EXPECT_EQ(FindEditorCommand(12072), nullptr);
    EXPECT_EQ(FindEditorCommand(57633), nullptr);
}

class EditorCommandStateTest : public EditorCommandTest, public testing::WithParamInterface<Fixture>
{
};

TEST_P(EditorCommandStateTest, EnabledAndCheckedFollowTheRules)
{
    const Fixture fixture = GetParam();
    const auto column = size_t(fixture);
    Enter(fixture);
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(testing::Message() << expected.id << " with " << NameOf(fixture));
        platform::CommandUpdate update(expected.id);
        const bool known = editor->UpdateCommand(update);
        if (expected.enabled[column] == 'x') {
            EXPECT_FALSE(known);
            continue;
        }
        if (expected.enabled[column] != '-') {
            ASSERT_TRUE(known);
            EXPECT_EQ(update.isEnabled(), expected.enabled[column] == '1');
        }
        if (expected.checked[column] != '-') {
            EXPECT_EQ(update.check(), expected.checked[column] == '1' ? 1 : 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EditorCommandStateTest,
    testing::Values(Fixture::Empty, Fixture::OneSelected, Fixture::TwoSelected, Fixture::ViewMode, Fixture::TextEdit));

// A command without a check rule leaves the host's action uncheckable.
TEST_F(EditorCommandTest, OnlyCommandsWithACheckRuleAreChecked)
{
    editor->OnCommand(ID_DRAW_TOOL_RECTANGLE);
    platform::CommandUpdate tool(ID_DRAW_TOOL_RECTANGLE);
    ASSERT_TRUE(editor->UpdateCommand(tool));
    EXPECT_EQ(tool.check(), 1);
    platform::CommandUpdate group(ID_DRAW_GROUP);
    ASSERT_TRUE(editor->UpdateCommand(group));
    EXPECT_EQ(group.check(), 0);
    EXPECT_FALSE(group.isRadio());
    // A handler-less id is left to the host's default.
    platform::CommandUpdate guides(ID_DRAW_VIEW_GUIDES);
    EXPECT_FALSE(editor->UpdateCommand(guides));
    EXPECT_FALSE(guides.isHandled());
}

// Each drawing tool command enters its tool with its cursor, and is shown pressed in the
// tool's states.
TEST_F(EditorCommandTest, DrawingToolCommandsEnterTheirTools)
{
    struct Row
    {
        int id;
        int state;
        int cursor;
        std::vector<int> checkedIn;
        std::vector<int> uncheckedIn;
    };
    const Row rows[] = {
        { ID_DRAW_TOOL_RECTANGLE, 10, 11024, { 10, 11, 12 }, { 9, 13 } },
        { ID_DRAW_TOOL_CURVE, 25, 11026, { 25, 26, 27 }, { 24, 28 } },
        { ID_DRAW_TOOL_CLOSED_CURVE, 28, 11027, { 28, 29, 30 }, { 27, 31 } },
        { ID_DRAW_TOOL_ELLIPSE, 31, 11028, { 31, 32, 33 }, { 30, 34 } },
        { ID_DRAW_TOOL_LINE, 16, 11029, { 16, 17, 18 }, { 15, 19 } },
        { ID_DRAW_TOOL_POLYLINE, 19, 11030, { 19, 21 }, { 20, 22 } },
        { ID_DRAW_TOOL_POLYGON, 22, 11031, { 22, 24 }, { 23, 25 } },
        { ID_DRAW_TOOL_TEXT_BOX, 13, 11025, { 13 }, { 14, 15 } },
        { ID_DRAW_TOOL_SNAP_POINT, 38, 11020, { 38 }, { 37, 39, 40 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        editor->SelectPointerTool();
        ASSERT_TRUE(Run(row.id));
        EXPECT_EQ(editor->GetState(), row.state);
        EXPECT_EQ(editor->GetCursorId(), row.cursor);
        for (int state : row.checkedIn) {
            editor->SetState(state);
            EXPECT_TRUE(Update(row.id).checked) << state;
        }
        for (int state : row.uncheckedIn) {
            editor->SetState(state);
            EXPECT_FALSE(Update(row.id).checked) << state;
        }
    }
}

// Leaving edit mode empties the selection, turns grid lines off and takes the zoom tool;
// coming back takes the pointer.
TEST_F(EditorCommandTest, EditModeCommandTwiceGoesToViewModeAndBack)
{
    CDComponent* rect = Add(100, 100, 40, 30);
    Select({ rect });
    view->SetGridlines(1);

    ASSERT_TRUE(Run(ID_DRAW_EDIT_MODE));
    EXPECT_EQ(model->IsEditMode(), 0);
    EXPECT_TRUE(editor->GetSelection().IsEmpty());
    EXPECT_EQ(view->GetGridlines(), 0);
    EXPECT_EQ(editor->GetState(), STATE_ZOOM_TOOL);
    EXPECT_EQ(editor->GetCursorId(), 11002);
    EXPECT_FALSE(Update(ID_DRAW_EDIT_MODE).checked);

    ASSERT_TRUE(Run(ID_DRAW_EDIT_MODE));
    EXPECT_NE(model->IsEditMode(), 0);
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_EQ(editor->GetCursorId(), CDController::IDC_ARROW);
    EXPECT_TRUE(Update(ID_DRAW_EDIT_MODE).checked);
    // Grid lines stay off until asked for again.
    EXPECT_EQ(view->GetGridlines(), 0);
}

// Each toggle flips its flag and its check follows; grid lines need a zoom above the
// grid's threshold.
TEST_F(EditorCommandTest, ViewTogglesFlipTheirFlags)
{
    struct Row
    {
        int id;
        std::function<int()> flag;
    };
    const Row rows[] = {
        { ID_DRAW_VIEW_GRID, [&] { return view->GetGridlines(); } },
        { ID_DRAW_VIEW_PAGE_BREAKS, [&] { return view->GetPageBoundaries(); } },
        { ID_DRAW_SNAP_TO_GRID, [&] { return view->GetSnapToGrid(); } },
        { ID_DRAW_ANGLE_SNAP, [&] { return view->GetAngleSnap(); } },
        { ID_DRAW_VIEW_CONNECTION_POINTS, [&] { return model->GetConnectionPoints(); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const bool before = row.flag() != 0;
        ASSERT_TRUE(Run(row.id));
        EXPECT_EQ(row.flag() != 0, !before);
        EXPECT_EQ(Update(row.id).checked, !before);
        ASSERT_TRUE(Run(row.id));
        EXPECT_EQ(row.flag() != 0, before);
    }
    view->SetGridlines(1);
    view->SetGridZoomThreshold(100);
    EXPECT_FALSE(Update(ID_DRAW_VIEW_GRID).enabled);
    EXPECT_FALSE(Update(ID_DRAW_VIEW_GRID).checked);
    view->SetZoom(150, 150);
    EXPECT_TRUE(Update(ID_DRAW_VIEW_GRID).enabled);
    EXPECT_TRUE(Update(ID_DRAW_VIEW_GRID).checked);
}

// On the finished view each ruler strip flips its visibility and the strips are laid out
// again; the check follows the horizontal strip.
TEST(EditorCommandRulersTest, RulersToggleOnTheFinishedView)
{
    testsupport::FixedDisplayMetrics metrics;
    SetSmallIconWidth(16);
    CDViewport::SetControllerFactory([](CDViewport& view) { return new CDController(view); });
    SmartPtr<CDModel> model(new CDModel);
    model->NewDrawing(false, 0, 0, 816, 1056);
    auto view = std::make_unique<CDRulerScrollViewport>();
    view->SetModel(model.Get());
    ASSERT_TRUE(view->Create(view.get(), nullptr));
    view->resize(400, 300);
    view->SetViewportRect({ 0, 0, 400, 300 });
    view->OnInitialUpdate();
    view->SetInitialised(true);
    auto* editor = dynamic_cast<CDController*>(view->GetController());
    ASSERT_NE(editor, nullptr);
    const auto shown = [](CDRulerComponent* strip) {
        int visible = 0;
        return strip->GetIntValue(PROP_VISIBLE, &visible) && visible != 0;
    };
    CommandUiState state;
    ASSERT_TRUE(editor->UpdateCommandUi(ID_DRAW_VIEW_RULERS, state));
    EXPECT_TRUE(state.checked);
    const Rect margins = view->GetRulerMargins();
    ASSERT_GT(margins.left, 0);

    view->SetRulerVisible(2, false);
    ASSERT_TRUE(editor->OnCmdMsg(ID_DRAW_VIEW_RULERS, 0));
    EXPECT_FALSE(shown(view->GetHorzRuler()));
    EXPECT_TRUE(shown(view->GetVertRuler()));
    EXPECT_EQ(view->GetRulerMargins(), (Rect { margins.left, 0, 0, 0 }));
    ASSERT_TRUE(editor->UpdateCommandUi(ID_DRAW_VIEW_RULERS, state));
    EXPECT_FALSE(state.checked);
    view.reset();
    CDViewport::SetControllerFactory({});
}

TEST_F(EditorCommandTest, ZoomCommandsStepAndStopAtTheRange)
{
    ASSERT_TRUE(Run(ID_DRAW_ZOOM_IN));
    EXPECT_GT(view->GetZoom().x, 100);
    EXPECT_TRUE(Update(ID_DRAW_ZOOM_100).enabled);
    ASSERT_TRUE(Run(ID_DRAW_ZOOM_100));
    EXPECT_EQ(view->GetZoom().x, 100);
    EXPECT_EQ(view->GetZoom().y, 100);
    EXPECT_FALSE(Update(ID_DRAW_ZOOM_100).enabled);
    ASSERT_TRUE(Run(ID_DRAW_ZOOM_OUT));
    EXPECT_LT(view->GetZoom().x, 100);

    int minimum = 0;
    int maximum = 0;
    view->GetZoomRange(&minimum, &maximum);
    view->SetZoom(minimum, minimum);
    EXPECT_FALSE(Update(ID_DRAW_ZOOM_OUT).enabled);
    EXPECT_TRUE(Update(ID_DRAW_ZOOM_IN).enabled);
    view->SetZoom(maximum, maximum);
    EXPECT_FALSE(Update(ID_DRAW_ZOOM_IN).enabled);
    EXPECT_TRUE(Update(ID_DRAW_ZOOM_OUT).enabled);
}

// The nudge step is the view's (2) or, with Shift held, 5; up and down follow the view's
// y direction.
TEST_F(EditorCommandTest, NudgeMovesByTheStepOrFiveWithShift)
{
    struct Row
    {
        int id;
        bool shift;
        int yDirection;
        QPoint moved;
    };
    const Row rows[] = {
        { ID_DRAW_NUDGE_RIGHT, false, 1, { 2, 0 } },
        { ID_DRAW_NUDGE_RIGHT, true, 1, { 5, 0 } },
        { ID_DRAW_NUDGE_LEFT, true, 1, { -5, 0 } },
        { ID_DRAW_NUDGE_UP, false, 1, { 0, -2 } },
        { ID_DRAW_NUDGE_DOWN, true, 1, { 0, 5 } },
        { ID_DRAW_NUDGE_UP, false, -1, { 0, 2 } },
        { ID_DRAW_NUDGE_DOWN, true, -1, { 0, -5 } },
    };
    CDComponent* rect = Add(100, 100, 40, 30);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << (row.shift ? " with Shift" : "") << " y " << row.yDirection);
        Select({ rect });
        view->SetVerticalScrollSign(row.yDirection);
        Send(row.shift ? WM_KEYDOWN : WM_KEYUP, platform::VK_SHIFT, 0);
        const QPoint before = TopLeft(rect);
        ASSERT_TRUE(Run(row.id));
        EXPECT_EQ(TopLeft(rect) - before, row.moved);
    }
}

TEST_F(EditorCommandTest, NudgeOutsideEditModeMovesOnlyWhatMayMove)
{
    CDComponent* fixed = Add(100, 100, 40, 30);
    CDComponent* free = Add(200, 100, 40, 30);
    ASSERT_TRUE(fixed->SetIntValue(PROP_CAN_MOVE, 0));
    model->SetEditMode(0);
    Select({ fixed, free });
    EXPECT_TRUE(Update(ID_DRAW_NUDGE_RIGHT).enabled);
    ASSERT_TRUE(Run(ID_DRAW_NUDGE_RIGHT));
    EXPECT_EQ(TopLeft(fixed), QPoint(100, 100));
    EXPECT_EQ(TopLeft(free), QPoint(202, 100));

    Select({ fixed });
    EXPECT_FALSE(Update(ID_DRAW_NUDGE_RIGHT).enabled);
}

// Top and bottom swap when logical y grows upwards.
TEST_F(EditorCommandTest, AlignTopAndBottomFollowTheYDirection)
{
    struct Row
    {
        int id;
        int yDirection;
        int mode;
    };
    const Row rows[] = {
        { ID_DRAW_ALIGN_TOP, 1, 0 },
        { ID_DRAW_ALIGN_BOTTOM, 1, 2 },
        { ID_DRAW_ALIGN_TOP, -1, 2 },
        { ID_DRAW_ALIGN_BOTTOM, -1, 0 },
        { ID_DRAW_ALIGN_HORZ_CENTER, -1, 1 },
        { ID_DRAW_ALIGN_LEFT, -1, 3 },
        { ID_DRAW_ALIGN_VERT_CENTER, 1, 4 },
        { ID_DRAW_ALIGN_RIGHT, 1, 5 },
    };
    CDComponent* a = Add(100, 100, 40, 30);
    CDComponent* b = Add(200, 150, 20, 20);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << " y " << row.yDirection);
        Select({ a, b });
        view->SetVerticalScrollSign(row.yDirection);
        ASSERT_TRUE(Run(row.id));
        const auto* align = dynamic_cast<CDAlignCommand*>(model->GetUndoCommand());
        ASSERT_NE(align, nullptr);
        EXPECT_EQ(align->GetMode(), row.mode);
    }
}

// The component selected last sets the size, whatever the order in the drawing.
TEST_F(EditorCommandTest, SameSizeCommandsTakeTheLastSelected)
{
    struct Row
    {
        int id;
        bool wideLast;
        QSize narrow; // the size the narrow component ends with
        QSize wide;
    };
    const Row rows[] = {
        { ID_DRAW_SAME_WIDTH, true, { 80, 30 }, { 80, 60 } },
        { ID_DRAW_SAME_WIDTH, false, { 40, 30 }, { 40, 60 } },
        { ID_DRAW_SAME_HEIGHT, true, { 40, 60 }, { 80, 60 } },
        { ID_DRAW_SAME_SIZE, false, { 40, 30 }, { 40, 30 } },
    };
    int y = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << (row.wideLast ? " wide last" : " narrow last"));
        CDComponent* narrow = Add(100, y, 40, 30);
        CDComponent* wide = Add(300, y, 80, 60);
        y += 100;
        if (row.wideLast)
            Select({ narrow, wide });
        else
            Select({ wide, narrow });
        ASSERT_TRUE(Run(row.id));
        EXPECT_EQ(narrow->GetSize(), row.narrow);
        EXPECT_EQ(wide->GetSize(), row.wide);
    }
    editor->ClearSelection();
    const int commands = UndoCount();
    EXPECT_TRUE(Run(ID_DRAW_SAME_SIZE));
    EXPECT_EQ(UndoCount(), commands);
}

// Copy leaves the paste anchor one snap step beyond the copied components' top-left; the
// Paste that follows puts the copies there.
TEST_F(EditorCommandTest, CopySetsThePasteAnchorOneSnapStepOn)
{
    CDComponent* a = Add(100, 120, 40, 30);
    CDComponent* b = Add(60, 200, 20, 20);
    Select({ a, b });
    float stepX = 0;
    float stepY = 0;
    ASSERT_NE(view->GetRuler(), nullptr);
    view->GetRuler()->MeasureToLogical(view->GetSnapSpacingX(), stepX, false);
    view->GetRuler()->MeasureToLogical(view->GetSnapSpacingY(), stepY, true);
    const QPoint anchor(int(std::trunc(60 + stepX)), int(std::trunc(120 + stepY)));
    // A paste that would move the copies by less than 10 units on both axes moves them by 10.
    const QPoint offset = anchor - QPoint(60, 120);
    const QPoint placed = std::abs(offset.x()) < 10 && std::abs(offset.y()) < 10 ? QPoint(70, 130) : anchor;

    ASSERT_TRUE(Run(ID_EDIT_COPY));
    EXPECT_EQ(view->GetPasteAnchor(), anchor);
    EXPECT_TRUE(Update(ID_EDIT_PASTE).enabled);
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    ASSERT_EQ(model->GetChildCount(), 4);
    Rect pasted;
    for (CDComponent* copy : editor->GetSelection().Items())
        pasted = UnionRects(pasted, copy->GetBounds());
    EXPECT_EQ(QPoint(pasted.left, pasted.top), placed);
}

// Cut leaves the anchor at the top-left itself, so the Paste right after it moves the
// components by the placement's minimum offset of (10, 10).
TEST_F(EditorCommandTest, CutSetsThePasteAnchorAtTheTopLeft)
{
    Select({ Add(100, 120, 40, 30), Add(60, 200, 20, 20) });
    ASSERT_TRUE(Run(ID_EDIT_CUT));
    EXPECT_EQ(model->GetChildCount(), 0);
    EXPECT_EQ(view->GetPasteAnchor(), QPoint(60, 120));
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    ASSERT_EQ(model->GetChildCount(), 2);
    Rect pasted;
    for (CDComponent* copy : editor->GetSelection().Items())
        pasted = UnionRects(pasted, copy->GetBounds());
    EXPECT_EQ(QPoint(pasted.left, pasted.top), QPoint(70, 130));
}

TEST_F(EditorCommandTest, DuplicateCopiesAndPastesTheSelection)
{
    CDComponent* rect = Add(100, 120, 40, 30);
    Select({ rect });
    const int commands = UndoCount();
    ASSERT_TRUE(Run(ID_DRAW_DUPLICATE));
    EXPECT_EQ(model->GetChildCount(), 2);
    EXPECT_EQ(UndoCount(), commands + 1);
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_NE(editor->GetSelection()[0], rect);
    // Nothing selected: nothing happens.
    editor->ClearSelection();
    ASSERT_TRUE(Run(ID_DRAW_DUPLICATE));
    EXPECT_EQ(model->GetChildCount(), 2);
}

TEST_F(EditorCommandTest, ArrangementCommandsRunTheirFactories)
{
    CDComponent* a = Add(100, 100, 40, 30);
    CDComponent* b = Add(200, 150, 20, 20);
    Select({ a, b });
    ASSERT_TRUE(Run(ID_DRAW_GROUP));
    ASSERT_EQ(model->GetChildCount(), 1);
    CDComponent* group = model->GetChild(0);
    EXPECT_TRUE(group->IsGroup());
    EXPECT_TRUE(Update(ID_DRAW_UNGROUP).enabled);
    ASSERT_TRUE(Run(ID_DRAW_UNGROUP));
    EXPECT_EQ(model->GetChildCount(), 2);

    Select({ b });
    ASSERT_TRUE(Run(ID_DRAW_SEND_TO_BACK));
    EXPECT_EQ(model->GetChild(0), b);
    ASSERT_TRUE(Run(ID_DRAW_BRING_TO_FRONT));
    EXPECT_EQ(model->GetChild(1), b);

    // Rotations and flips are one command each.
    for (int id : { ID_DRAW_ROTATE_RIGHT, ID_DRAW_ROTATE_LEFT, ID_DRAW_FLIP_HORIZONTAL, ID_DRAW_FLIP_VERTICAL }) {
        const int commands = UndoCount();
        ASSERT_TRUE(Run(id));
        EXPECT_EQ(UndoCount(), commands + 1) << id;
    }

    ASSERT_TRUE(Run(ID_EDIT_CLEAR));
    EXPECT_EQ(model->GetChildCount(), 1);
    ASSERT_TRUE(Run(ID_EDIT_UNDO));
    EXPECT_EQ(model->GetChildCount(), 2);
    EXPECT_TRUE(Update(ID_EDIT_REDO).enabled);
    ASSERT_TRUE(Run(ID_EDIT_REDO));
    EXPECT_EQ(model->GetChildCount(), 1);
}

// Rotation needs a selected component whose own Edit block lets it rotate.
TEST_F(EditorCommandTest, RotationNeedsARotatableComponent)
{
    CDComponent* rect = Add(100, 100, 40, 30);
    Select({ rect });
    EXPECT_TRUE(Update(ID_DRAW_ROTATE_LEFT).enabled);
    ASSERT_TRUE(rect->SetIntValue(PROP_CAN_ROTATE, 0));
    for (int id : { ID_DRAW_ROTATE_LEFT, ID_DRAW_ROTATE_RIGHT, ID_DRAW_FLIP_HORIZONTAL, ID_DRAW_TOOL_ROTATE })
        EXPECT_FALSE(Update(id).enabled) << id;
}

class EditorCommandFocusTest : public EditorCommandTest
{
protected:
    CDComponent* AddTabStop(int x, int tabIndex)
    {
        CDComponent* component = Add(x, 100, 20, 20);
        component->AddProperty(CDIntProperty(PROP_TABSTOP, 1));
        component->AddProperty(CDIntProperty(PROP_TABINDEX, tabIndex));
        return component;
    }
    struct Step
    {
        int id; // 0: the Tab key
        CDComponent* focused;
    };
    // Runs the steps in order; each must leave its component focused and alone selected.
    void ExpectSteps(std::initializer_list<Step> steps)
    {
        int n = 0;
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "step " << ++n);
            if (step.id == 0)
                Send(WM_KEYDOWN, platform::VK_TAB, 0);
            else
                ASSERT_TRUE(Run(step.id));
            EXPECT_EQ(editor->GetFocusComponent(), step.focused);
            ASSERT_EQ(editor->GetSelection().GetSize(), 1);
            EXPECT_EQ(editor->GetSelection()[0], step.focused);
        }
    }
};

// Tab indices 1, 3 and 5, held in another child order: next from 3 is 5, from 5 it wraps
// to 1 (Tab too); previous from 1 wraps to 5.
TEST_F(EditorCommandFocusTest, FocusMovesInTabOrderAndWraps)
{
    CDComponent* five = AddTabStop(100, 5);
    CDComponent* one = AddTabStop(200, 1);
    CDComponent* three = AddTabStop(300, 3);
    Add(400, 100, 20, 20); // no tab stop

    ExpectSteps({ { ID_DRAW_FOCUS_NEXT, one }, { ID_DRAW_FOCUS_NEXT, three }, { ID_DRAW_FOCUS_NEXT, five },
        { 0, one }, { ID_DRAW_FOCUS_PREV, five }, { ID_DRAW_FOCUS_PREV, three } });
}

// Equal indices: the first in child order going on, the last when wrapping around.
TEST_F(EditorCommandFocusTest, EqualIndicesPickByChildOrder)
{
    CDComponent* firstTwo = AddTabStop(100, 2);
    CDComponent* lastTwo = AddTabStop(200, 2);
    CDComponent* four = AddTabStop(300, 4);
    CDComponent* tabStopOff = AddTabStop(400, 3);
    tabStopOff->SetIntValue(PROP_TABSTOP, 0);

    ExpectSteps({ { ID_DRAW_FOCUS_NEXT, firstTwo }, { ID_DRAW_FOCUS_NEXT, four }, { ID_DRAW_FOCUS_NEXT, lastTwo },
        { ID_DRAW_FOCUS_PREV, four } });
}

TEST_F(EditorCommandFocusTest, NothingToFocusChangesNothing)
{
    CDComponent* rect = Add(100, 100, 20, 20);
    Select({ rect });
    ASSERT_TRUE(Run(ID_DRAW_FOCUS_NEXT));
    EXPECT_EQ(editor->GetFocusComponent(), nullptr);
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_EQ(editor->GetSelection()[0], rect);
}

// While a text is edited in place, the edit commands work on the editor's text and leave
// the drawing and its history alone.
TEST_F(EditorCommandTest, EditCommandsGoToTheTextEditor)
{
    view->show();
    CDComponent* other = Add(400, 400, 30, 30);
    Select({ other });
    CDTextCompEdit* edit = EditInPlace(AddTextBox({ 100, 100, 200, 140 }, QStringLiteral("old")));
    ASSERT_NE(edit, nullptr);
    // The editor is shown once the view has placed it.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return edit->isVisible(); }));
    edit->SetWindowText(QStringLiteral("hello world"));
    const int children = model->GetChildCount();
    const int commands = UndoCount();

    EXPECT_FALSE(Update(ID_EDIT_COPY).enabled); // nothing selected in the editor
    ASSERT_TRUE(Run(ID_EDIT_SELECT_ALL));
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("hello world"));
    EXPECT_TRUE(Update(ID_EDIT_COPY).enabled);
    EXPECT_TRUE(Update(ID_EDIT_CUT).enabled);
    ASSERT_TRUE(Run(ID_EDIT_COPY));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello world"));
    ASSERT_TRUE(Run(ID_EDIT_CUT));
    EXPECT_EQ(edit->toPlainText(), QString());
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("hello world"));
    EXPECT_TRUE(Update(ID_EDIT_UNDO).enabled);
    ASSERT_TRUE(Run(ID_EDIT_UNDO));
    EXPECT_EQ(edit->toPlainText(), QString());

    edit->SetWindowText(QStringLiteral("keep this"));
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    ASSERT_TRUE(Run(ID_EDIT_CLEAR));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("this"));

    EXPECT_EQ(model->GetChildCount(), children);
    EXPECT_EQ(UndoCount(), commands);
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_NE(editor->GetTextEditComponent(), nullptr);
}

// Outside the editor, Undo first ends the in-place editing: the typed text becomes a
// command, and that command is what Undo takes back.
TEST_F(EditorCommandTest, EditTextCommandEndsTheEditing)
{
    CDTextBoxComponent* box = AddTextBox({ 100, 100, 200, 140 }, QStringLiteral("old"));
    Select({ box });
    CDTextCompEdit* edit = EditInPlace(box);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(Update(ID_DRAW_EDIT_TEXT).checked);
    edit->SetWindowText(QStringLiteral("new"));
    ASSERT_TRUE(Run(ID_DRAW_EDIT_TEXT));
    EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
    EXPECT_FALSE(Update(ID_DRAW_EDIT_TEXT).checked);
    QString text;
    box->GetStringValue(PROP_TEXT, &text);
    EXPECT_EQ(text, QStringLiteral("new"));

    // Without a hit under the menu point the first selected component is edited.
    ASSERT_TRUE(Run(ID_DRAW_EDIT_TEXT));
    EXPECT_NE(editor->GetTextEditComponent(), nullptr);
}

// Edit text needs a text under the menu point or a selected component, not a link, in a
// drawing that is not read-only.
TEST_F(EditorCommandTest, EditTextIsEnabledForAWritableTextComponent)
{
    CDTextBoxComponent* box = AddTextBox({ 100, 100, 200, 140 }, QStringLiteral("old"));
    EXPECT_FALSE(Update(ID_DRAW_EDIT_TEXT).enabled); // nothing selected, nothing under the point
    Select({ box });
    EXPECT_TRUE(Update(ID_DRAW_EDIT_TEXT).enabled);
    model->SetReadOnly(1);
    EXPECT_FALSE(Update(ID_DRAW_EDIT_TEXT).enabled);
    model->SetReadOnly(0);
    ASSERT_TRUE(box->SetIntValue(PROP_READONLY, 1));
    EXPECT_FALSE(Update(ID_DRAW_EDIT_TEXT).enabled);
}

// A whole update pass collects the selection's shared values once, and only again after
// the selection changed.
class CountingController : public ProbeController
{
public:
    using ProbeController::ProbeController;
    mutable int collections = 0;
    std::unique_ptr<Collection> GetSelectedComponents() const override
    {
        ++collections;
        return ProbeController::GetSelectedComponents();
    }
};

class EditorCommandPassTest : public EditorTest
{
protected:
    EditorCommandPassTest()
        : EditorTest(QSize(816, 1056), [](CDViewport& view) { return new CountingController(view); })
        , counting(dynamic_cast<CountingController*>(editor))
    { }
    void Pass()
    {
        for (const EditorCommand& command : EditorCommands()) {
            platform::CommandUpdate update(command.id);
            (void)counting->UpdateCommand(update);
        }
    }
    CountingController* counting;
};

TEST_F(EditorCommandPassTest, TheAccessorIsCollectedOncePerPass)
{
    CDComponent* rect = Add(100, 100, 40, 30);
    counting->collections = 0;
    Pass();
    EXPECT_EQ(counting->collections, 1);
    EXPECT_NE(editor->GetSelPropsAccessor().IsValid(), 0);
    Pass();
    EXPECT_EQ(counting->collections, 1);

    CDController::Collection changed;
    changed.Add(rect);
    counting->SetSelection({ rect });
    editor->NotifySelectionChanged(changed);
    Pass();
    EXPECT_EQ(counting->collections, 2);
}

} // namespace
} // namespace editortest
