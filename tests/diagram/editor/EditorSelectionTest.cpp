#include "diagram/editor/CDController.h"

#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDPropertyCommand.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/shapes/CDPolygonComponent.h"

#include "platform/StringTable.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Common;
using editortest::EditorTest;

namespace {

// Rectangles a, b and c side by side; letters name them in the rows.
class EditorSelectionTest : public EditorTest
{
protected:
    EditorSelectionTest()
    {
        a = Add(20, 20, 40, 30);
        b = Add(100, 20, 40, 30);
        c = Add(180, 20, 40, 30);
    }

    CDComponent* Named(char letter) const { return letter == 'a' ? a : letter == 'b' ? b : c; }
    static QPoint CentreOf(CDComponent* component)
    {
        const Rect r = component->GetBounds();
        return { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
    }

    void Select(const std::string& letters)
    {
        editor->EmptySelection();
        CDController::Collection none;
        for (const char letter : letters)
            const_cast<CDController::Collection&>(editor->GetSelection()).Add(Named(letter));
        editor->NotifySelectionChanged(none);
    }

    std::string Selected() const
    {
        std::string out;
        for (CDComponent* component : editor->GetSelection().Items())
            out += component == a ? 'a' : component == b ? 'b' : component == c ? 'c' : '?';
        return out;
    }

    void Click(QPoint at, WParam flags = 0)
    {
        Mouse(WM_LBUTTONDOWN, at.x(), at.y(), flags | MK_LBUTTON);
        Mouse(WM_LBUTTONUP, at.x(), at.y(), flags);
    }

    CDComponent* a = nullptr;
    CDComponent* b = nullptr;
    CDComponent* c = nullptr;
};

TEST_F(EditorSelectionTest, ClicksWithShiftCtrlAndTheRightButton)
{
    struct Row
    {
        const char* name;
        const char* before;
        char target; // '-' for empty canvas
        WParam flags;
        bool right;
        const char* after;
    };
    const Row rows[] = {
        { "a plain click selects only an unselected one", "ab", 'c', 0, false, "c" },
        { "Shift adds an unselected one", "a", 'c', MK_SHIFT, false, "ac" },
        { "Ctrl adds an unselected one", "a", 'b', MK_CONTROL, false, "ab" },
        { "Ctrl moves a selected one to the end", "abc", 'a', MK_CONTROL, false, "bca" },
        { "Shift takes the last one away", "ab", 'b', MK_SHIFT, false, "a" },
        { "the right button keeps a selected one's selection", "ab", 'a', 0, true, "ab" },
        { "the right button selects an unselected one", "a", 'b', 0, true, "b" },
        { "empty canvas clears the selection", "ab", '-', 0, false, "" },
        { "empty canvas with Shift keeps it", "ab", '-', MK_SHIFT, false, "ab" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor->SelectPointerTool();
        Select(row.before);
        const QPoint at = row.target == '-' ? QPoint(300, 200) : CentreOf(Named(row.target));
        if (row.right) {
            Mouse(WM_RBUTTONDOWN, at.x(), at.y(), row.flags | MK_RBUTTON);
            Mouse(WM_RBUTTONUP, at.x(), at.y(), row.flags);
        } else {
            Click(at, row.flags);
        }
        EXPECT_EQ(Selected(), row.after);
        EXPECT_EQ(editor->GetState(), STATE_POINTER);
    }
}

// The whole selection can be dragged from any of its members; a click without a drag
// keeps only the one clicked.
TEST_F(EditorSelectionTest, PlainClickOnASelectedOneShrinksTheSelectionOnRelease)
{
    Select("abc");
    const QPoint at = CentreOf(b);
    Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON);
    EXPECT_EQ(Selected(), "abc");
    EXPECT_EQ(editor->GetState(), STATE_MOVE_PENDING);
    Mouse(WM_LBUTTONUP, at.x(), at.y(), 0);
    EXPECT_EQ(Selected(), "b");
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

// In the rotation tool a click on an unselected component selects it and goes back to
// the pointer; on a selected one the tool stays.
TEST_F(EditorSelectionTest, RotationToolClickSelectsOrStays)
{
    editor->SetState(STATE_ROTATE_TOOL);
    Click(CentreOf(a));
    EXPECT_EQ(Selected(), "a");
    EXPECT_EQ(editor->GetState(), STATE_POINTER);

    editor->SetState(STATE_ROTATE_TOOL);
    const QPoint at = CentreOf(a);
    Mouse(WM_MOUSEMOVE, at.x(), at.y());
    Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON);
    EXPECT_EQ(editor->GetState(), STATE_ROTATE_PENDING);
    EXPECT_EQ(editor->GetCursorId(), 11008);
    Mouse(WM_LBUTTONUP, at.x(), at.y(), 0);
    EXPECT_EQ(editor->GetState(), STATE_ROTATE_TOOL);
    EXPECT_EQ(editor->GetCursorId(), 11007);
}

TEST_F(EditorSelectionTest, ALabelStandsForItsOwnerUntilTheOwnerIsSelected)
{
    SmartPtr<CDSymbolComponent> owner(new CDSymbolComponent);
    owner->AppendChild(editortest::MakeRect(20, 120, 40, 30).Get());
    CDRgn region;
    owner->RecalcRegion(&region, false);
    ASSERT_TRUE(model->AppendChild(owner.Get()));
    auto* label = new CDLabelComponent(8);
    label->Create({ 100, 120, 140, 140 });
    ASSERT_TRUE(owner->AddLabel(label));
    ASSERT_EQ(label->GetParent(), model.Get());

    Click({ 120, 130 });
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_EQ(editor->GetSelection()[0], owner.Get());
    Click({ 120, 130 });
    ASSERT_EQ(editor->GetSelection().GetSize(), 1);
    EXPECT_EQ(editor->GetSelection()[0], label);
}

// A component on a locked layer is never selected: a click on it starts a rubber band,
// and a rubber band or Select All leaves it out.
TEST_F(EditorSelectionTest, ALockedLayerIsNeverSelected)
{
    b->SetIntValue(PROP_LAYER_FLAGS, 4);
    const QPoint at = CentreOf(b);
    Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON);
    EXPECT_EQ(editor->GetState(), STATE_MARQUEE_PENDING);
    Mouse(WM_LBUTTONUP, at.x(), at.y(), 0);
    EXPECT_EQ(Selected(), "");

    Mouse(WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 150, 100, MK_LBUTTON);
    EXPECT_EQ(editor->GetState(), STATE_MARQUEE);
    Mouse(WM_MOUSEMOVE, 300, 100, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 300, 100, 0);
    EXPECT_EQ(Selected(), "ac");
    EXPECT_EQ(editor->GetState(), STATE_POINTER);
}

// The selection holds each component once: a rubber band with Shift and Select All add
// only what is not selected yet, keeping the order of what is.
TEST_F(EditorSelectionTest, MarqueeAndSelectAllSkipWhatIsSelectedAlready)
{
    Select("b");
    Mouse(WM_LBUTTONDOWN, 5, 5, MK_LBUTTON | MK_SHIFT);
    Mouse(WM_MOUSEMOVE, 300, 100, MK_LBUTTON | MK_SHIFT);
    Mouse(WM_LBUTTONUP, 300, 100, MK_SHIFT);
    EXPECT_EQ(Selected(), "bac");

    Select("c");
    editor->SelectAll();
    EXPECT_EQ(Selected(), "cab");
    editor->SelectAll();
    EXPECT_EQ(Selected(), "cab");
}

// Mode 0 takes only what lies wholly inside the band; mode 1 what it meets.
TEST_F(EditorSelectionTest, MarqueeModesInsideOrMeeting)
{
    struct Row
    {
        const char* name;
        int mode;
        const char* after;
    };
    const Row rows[] = { { "inside", 0, "a" }, { "meeting", 1, "ab" }, { "other modes find nothing", 2, "" } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Select("");
        editor->SetMarqueeMode(row.mode);
        // Covers a (20..60) wholly and b (100..140) in part.
        Mouse(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, 120, 60, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, 120, 60, 0);
        EXPECT_EQ(Selected(), row.after);
    }
}

// With Shift the band is a square on its longer side, so it takes in what the pointer's
// own rectangle would leave out.
TEST_F(EditorSelectionTest, ShiftMakesTheMarqueeSquare)
{
    struct Row
    {
        const char* name;
        QPoint release;
        WParam shift;
        const char* after;
    };
    const Row rows[] = {
        { "wide, no Shift", { 150, 40 }, 0, "" },
        { "wide, Shift", { 150, 40 }, MK_SHIFT, "ab" },
        { "tall, no Shift", { 40, 150 }, 0, "" },
        { "tall, Shift", { 40, 150 }, MK_SHIFT, "ab" },
    };
    editor->SetMarqueeMode(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Select("");
        Mouse(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON | row.shift);
        Mouse(WM_MOUSEMOVE, row.release.x(), row.release.y(), MK_LBUTTON | row.shift);
        Mouse(WM_LBUTTONUP, row.release.x(), row.release.y(), row.shift);
        EXPECT_EQ(Selected(), row.after);
    }
}

// The format painter copies the source's values onto the target as one "Copy format"
// macro, in a fixed order, the font through a font command; Undo takes it back.
TEST_F(EditorSelectionTest, FormatPainterCopiesInOneMacroInItsOrder)
{
    CDLineProperties line(PROP_LINE);
    line.SetLineColor(0x0000FF);
    a->ReplaceProperty(line);
    CDFontProperties font(PROP_FONT);
    font.SetFontSize(20);
    a->ReplaceProperty(font);
    a->SetIntValue(PROP_HORZ_ALIGN, 2);
    a->SetIntValue(PROP_FONT_COLOR, 0x00FF00);
    Select("a");
    editor->SetState(STATE_FORMAT_PAINTER);

    Click(CentreOf(b));

    EXPECT_EQ(editor->GetState(), STATE_POINTER);
    EXPECT_EQ(editor->GetCursorId(), CDController::IDC_ARROW);
    MvcTransactionModel* history = model->GetTransactionModel();
    ASSERT_EQ(history->GetUndoCount(), 1);
    auto* macro = dynamic_cast<CDMacroCommand*>(history->GetUndoCommand());
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->GetDescription(), platform::loadString(11232));
    std::vector<int> ids;
    for (const auto& child : macro->GetCommands()) {
        auto* property = dynamic_cast<CDPropertyCommand*>(child.get());
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(dynamic_cast<CDFontCommand*>(child.get()) != nullptr, property->GetPropertyId() == PROP_FONT);
        EXPECT_EQ(property->GetMask(), 0xFFFFu);
        ids.push_back(property->GetPropertyId());
    }
    // Only what the source owns itself.
    const std::vector<int> order { PROP_LINE, PROP_FILL, PROP_SHADOW, PROP_FONT, PROP_HORZ_ALIGN, PROP_VERT_ALIGN,
        PROP_WORDBREAK, PROP_MULTILINE, PROP_AUTOSIZE, PROP_FONT_COLOR };
    std::vector<int> expected;
    for (const int id : order) {
        if (a->FindProperty(id, false) != nullptr)
            expected.push_back(id);
    }
    EXPECT_EQ(ids, expected);
    int align = 0;
    EXPECT_TRUE(b->GetIntValue(PROP_HORZ_ALIGN, &align));
    EXPECT_EQ(align, 2);
    const auto* copied = dynamic_cast<const CDFontProperties*>(b->FindProperty(PROP_FONT, false));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetFontSize(), 20);

    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_FALSE(b->GetIntValue(PROP_HORZ_ALIGN, &align) && align == 2);
}

TEST_F(EditorSelectionTest, FormatPainterWithoutASelectionCopiesNothing)
{
    editor->SetState(STATE_FORMAT_PAINTER);
    Click(CentreOf(b));
    EXPECT_EQ(model->GetTransactionModel()->GetUndoCount(), 0);
}

// A controller whose control-points mode a test can switch on.
class PointsModeController : public CDController
{
public:
    using CDController::CDController;
    void SetControlPointsMode(int on) { m_controlPointsMode = on; }
};

// A closed outline whose region lists its edges one by one, the closing edge last, so
// that a hit on an edge names it.
class EdgedPolygon : public CDPolygonComponent
{
public:
    void BuildRegion(CDRgn* region) override
    {
        std::vector<QPoint> edges;
        for (int i = 0; i < GetVertexCount(); ++i)
            edges.push_back(GetVertex(i));
        edges.push_back(GetVertex(0));
        region->SetSegments(edges.data(), int(edges.size()));
    }
};

class EditorVertexTest : public EditorTest
{
protected:
    EditorVertexTest()
        : EditorTest(QSize(816, 1056), [](CDViewport& view) { return new PointsModeController(view); })
    { }
};

// Ctrl+click on the segment that closes an outline (from the last vertex back to the
// first) appends the new vertex: its index is the old vertex count.
TEST_F(EditorVertexTest, CtrlClickOnTheClosingSegmentInsertsAtTheOldVertexCount)
{
    SmartPtr<EdgedPolygon> polygon(new EdgedPolygon);
    polygon->Create({ 100, 100, 200, 200 });
    polygon->SetVertices({ { 100, 100 }, { 200, 100 }, { 200, 200 }, { 100, 200 } });
    ASSERT_TRUE(model->AppendChild(polygon.Get()));
    CDController::Collection none;
    const_cast<CDController::Collection&>(editor->GetSelection()).Add(polygon.Get());
    editor->NotifySelectionChanged(none);
    static_cast<PointsModeController*>(editor)->SetControlPointsMode(1);

    // The closing segment runs from (100, 200) up to (100, 100).
    Mouse(WM_LBUTTONDOWN, 101, 151, MK_LBUTTON | MK_CONTROL);
    Mouse(WM_LBUTTONUP, 101, 151, MK_CONTROL);

    ASSERT_EQ(polygon->GetVertexCount(), 5);
    EXPECT_EQ(polygon->GetVertex(4), QPoint(100, 151));
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(polygon->GetVertexCount(), 4);
}

// The size cursors of a selected rectangle's handles, clockwise from the top-left; with
// the y axis pointing up the two diagonals swap.
TEST_F(EditorSelectionTest, HoverCursorsOverHandlesAndComponents)
{
    Select("b");
    const Rect r = b->GetBounds();
    const QPoint handles[8] = { { r.left, r.top }, { (r.left + r.right) / 2, r.top }, { r.right, r.top },
        { r.right, (r.top + r.bottom) / 2 }, { r.right, r.bottom }, { (r.left + r.right) / 2, r.bottom },
        { r.left, r.bottom }, { r.left, (r.top + r.bottom) / 2 } };
    const int nwse = CDController::IDC_SIZENWSE;
    const int nesw = CDController::IDC_SIZENESW;
    const int ns = CDController::IDC_SIZENS;
    const int we = CDController::IDC_SIZEWE;
    const int yDown[8] = { nwse, ns, nesw, we, nwse, ns, nesw, we };
    const int yUp[8] = { nesw, ns, nwse, we, nesw, ns, nwse, we };
    for (int sign : { 1, -1 }) {
        view->SetVerticalScrollSign(sign);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(testing::Message() << "y direction " << sign << ", handle " << i);
            Mouse(WM_MOUSEMOVE, handles[i].x(), handles[i].y());
            EXPECT_EQ(editor->GetCursorId(), sign > 0 ? yDown[i] : yUp[i]);
        }
    }
    view->SetVerticalScrollSign(1);

    struct Row
    {
        const char* name;
        int state;
        QPoint at;
        int cursor;
    };
    const Row rows[] = {
        { "over a movable component", STATE_POINTER, CentreOf(a), 11017 },
        { "over nothing", STATE_POINTER, { 300, 200 }, CDController::IDC_ARROW },
        { "rotation tool over nothing", STATE_ROTATE_TOOL, { 300, 200 }, 11006 },
        { "rotation tool over a component", STATE_ROTATE_TOOL, CentreOf(a), 11007 },
        { "format painter over nothing", STATE_FORMAT_PAINTER, { 300, 200 }, 11010 },
        { "format painter over a component", STATE_FORMAT_PAINTER, CentreOf(a), 11009 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor->SetState(row.state);
        Mouse(WM_MOUSEMOVE, row.at.x(), row.at.y());
        EXPECT_EQ(editor->GetCursorId(), row.cursor);
    }
}

// A handle of a component that may not be scaled shows no size cursor and starts no
// resize.
TEST_F(EditorSelectionTest, AHandleThatMayNotScaleStartsNothing)
{
    auto* edit = dynamic_cast<CDEditProperties*>(b->FindProperty(PROP_EDIT, false));
    ASSERT_NE(edit, nullptr);
    edit->SetFlag(5, 0); // CanScale
    Select("b");
    const Rect r = b->GetBounds();
    Mouse(WM_MOUSEMOVE, r.right, r.bottom);
    EXPECT_NE(editor->GetCursorId(), CDController::IDC_SIZENWSE);
    Mouse(WM_LBUTTONDOWN, r.right, r.bottom, MK_LBUTTON);
    EXPECT_NE(editor->GetState(), STATE_RESIZE_PENDING);
}

} // namespace
