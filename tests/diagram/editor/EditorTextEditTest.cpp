#include "diagram/editor/CDController.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/editor/EditorStates.h"
#include "diagram/shapes/CDTextBoxComponent.h"

#include "platform/VirtualKeys.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Common;
using editortest::EditorTest;

namespace {

QString TextOf(const CDComponent& component)
{
    QString text;
    component.GetStringValue(PROP_TEXT, &text);
    return text;
}

class EditorTextEditTest : public EditorTest
{
protected:
    explicit EditorTextEditTest(ViewControllerFactory factory = {})
        : EditorTest(QSize(816, 1056), std::move(factory))
    {
        box = SmartPtr<CDTextBoxComponent>(new CDTextBoxComponent);
        box->Create({ 100, 100, 200, 140 });
        box->SetStringValue(PROP_TEXT, QStringLiteral("old"));
        EXPECT_TRUE(model->AppendChild(box.Get()));
    }

    // Double-clicks the centre of a component, wherever the zoom puts it.
    void DoubleClick(CDComponent* component)
    {
        const Rect r = component->GetBounds();
        QPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        view->LPtoDPPoints(&at, 1);
        Mouse(WM_LBUTTONDOWN, at.x(), at.y(), MK_LBUTTON);
        Mouse(WM_LBUTTONUP, at.x(), at.y());
        Mouse(WM_LBUTTONDBLCLK, at.x(), at.y(), MK_LBUTTON);
        Mouse(WM_LBUTTONUP, at.x(), at.y());
    }

    int UndoCount() const { return model->GetTransactionModel()->GetUndoCount(); }
    int RedoCount() const { return model->GetTransactionModel()->GetRedoCount(); }

    static QPoint CentreOf(const Rect& r) { return { (r.left + r.right) / 2, (r.top + r.bottom) / 2 }; }
    QPoint ToDevice(QPoint logical) const
    {
        view->LPtoDPPoints(&logical, 1);
        return logical;
    }
    QPoint ToLogical(QPoint device) const
    {
        view->DPtoLPPoints(&device, 1);
        return device;
    }
    // A click of the text-box tool at a device point; the new box's text, which the
    // click opened for editing.
    CDComponent* ClickNewTextBox(QPoint device)
    {
        editor->SetState(STATE_TEXTBOX_TOOL);
        Mouse(WM_LBUTTONDOWN, device.x(), device.y(), MK_LBUTTON);
        Mouse(WM_LBUTTONUP, device.x(), device.y());
        CDComponent* symbol = model->GetChild(model->GetChildCount() - 1);
        return symbol->GetChildCount() == 1 ? symbol->GetChild(0) : nullptr;
    }

    SmartPtr<CDTextBoxComponent> box;
};

// Zoomed out, the text is edited at 100 %; Enter stores it as one undoable command and
// goes back to the zoom it had. The editor's key reaches the controller through the
// view's window.
TEST_F(EditorTextEditTest, DoubleClickAtHalfZoomEditsAtFullZoomAndEnterCommitsOneText)
{
    box->SetIntValue(PROP_MULTILINE, 0);
    view->SetZoom(50, 50);
    DoubleClick(box.Get());

    ASSERT_EQ(editor->GetTextEditComponent(), box.Get());
    CDTextCompEdit* edit = box->GetEditWindow();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(view->GetZoom().y, 100);
    EXPECT_EQ(edit->GetWindowText(), QStringLiteral("old"));

    edit->SetWindowText(QStringLiteral("new"));
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
    EXPECT_EQ(box->GetEditWindow(), nullptr);
    EXPECT_EQ(view->GetZoom().y, 50);
    EXPECT_EQ(TextOf(*box), QStringLiteral("new"));
    EXPECT_EQ(UndoCount(), 1);
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(TextOf(*box), QStringLiteral("old"));
}

// At 100 % or more the zoom stays; in a Multiline text Enter breaks the line and Esc
// ends the editing, keeping what was typed.
TEST_F(EditorTextEditTest, EnterBreaksAMultilineTextAndEscCommitsIt)
{
    box->SetIntValue(PROP_MULTILINE, 1);
    view->SetZoom(150, 150);
    DoubleClick(box.Get());
    CDTextCompEdit* edit = box->GetEditWindow();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(view->GetZoom().y, 150);

    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("er"));
    EXPECT_EQ(editor->GetTextEditComponent(), box.Get());
    QTest::keyClick(edit, Qt::Key_Escape);

    EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
    EXPECT_EQ(TextOf(*box), QStringLiteral("old\ner"));
    EXPECT_EQ(view->GetZoom().y, 150);
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(EditorTextEditTest, ASecondDoubleClickOnTheEditedTextChangesNothing)
{
    view->SetZoom(50, 50);
    DoubleClick(box.Get());
    CDTextCompEdit* edit = box->GetEditWindow();
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText(QStringLiteral("typed"));

    const Rect r = box->GetBounds();
    QPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    view->LPtoDPPoints(&at, 1);
    EXPECT_FALSE(editor->BeginTextEdit(0, at.x(), at.y()));

    EXPECT_EQ(box->GetEditWindow(), edit);
    EXPECT_EQ(edit->GetWindowText(), QStringLiteral("typed"));
    EXPECT_EQ(view->GetZoom().y, 100);
    EXPECT_EQ(UndoCount(), 0);
}

// A label grows with what is typed into it.
TEST_F(EditorTextEditTest, TypingInALabelRefitsIt)
{
    SmartPtr<CDSymbolComponent> owner(new CDSymbolComponent);
    owner->AppendChild(editortest::MakeRect(300, 100, 40, 30).Get());
    CDRgn region;
    owner->RecalcRegion(&region, false);
    ASSERT_TRUE(model->AppendChild(owner.Get()));
    auto* label = new CDLabelComponent(8);
    label->Create({ 300, 200, 320, 215 });
    label->SetStringValue(PROP_TEXT, QStringLiteral("a"));
    label->SetIntValue(PROP_WORDBREAK, 0);
    ASSERT_TRUE(owner->AddLabel(label));
    const int widthBefore = label->GetBounds().Width();

    const Rect r = label->GetBounds();
    ASSERT_TRUE(editor->BeginTextEdit(0, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
    ASSERT_NE(label->GetEditWindow(), nullptr);
    QTest::keyClicks(label->GetEditWindow(), QStringLiteral("ll of this is a much longer label"));

    EXPECT_GT(label->GetBounds().Width(), widthBefore);
}

// Opening the editor leaves a text box where it stands, new from the tool or already in
// the drawing, also when the view zooms in for it; only typing refits it.
TEST_F(EditorTextEditTest, OpeningTheEditorKeepsTheBoxUntilTypingChangesTheText)
{
    struct Case
    {
        const char* name;
        bool fromTool;
        int zoom;
    };
    const Case cases[] = {
        { "new box", true, 100 },
        { "new box at 50 %", true, 50 },
        { "existing box", false, 100 },
        { "existing box at 50 %", false, 50 },
    };
    const QString words = QStringLiteral("some words");
    view->SetSnapToGrid(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetZoom(c.zoom, c.zoom);
        const QPoint device = ToDevice({ 300, 400 }); // clear of the fixture's box
        const QPoint at = ToLogical(device);
        CDComponent* text = nullptr;
        Rect before;
        if (c.fromTool) {
            // The tool's box is the factory's box for a click at that point.
            const SmartPtr<CDComponent> alone = editor->CreateTextBox(nullptr, at.x(), at.y(), at.x(), at.y());
            before = alone->GetChild(0)->GetBounds();
            text = ClickNewTextBox(device);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(QPoint(text->GetBounds().left, text->GetBounds().top), at);
        } else {
            const SmartPtr<CDComponent> made = editor->CreateTextBox(&words, at.x(), at.y(), at.x(), at.y());
            ASSERT_NE(editor->InsertComponent(made.Get(), 1, nullptr), nullptr);
            text = made->GetChild(0);
            before = text->GetBounds();
            const QPoint centre = ToDevice(CentreOf(before));
            ASSERT_TRUE(editor->BeginTextEdit(0, centre.x(), centre.y()));
        }
        ASSERT_EQ(editor->GetTextEditComponent(), text);
        CDTextCompEdit* edit = text->GetEditWindow();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(view->GetZoom().y, 100);
        EXPECT_EQ(text->GetBounds(), before);

        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(QStringLiteral("\nb\nc\nd"));
        EXPECT_GT(text->GetBounds().Height(), before.Height());

        editor->EndTextEdit();
        while (editor->UndoCommand()) { }
        ASSERT_EQ(model->GetChildCount(), 1);
    }
}

// Undo with the editor open stores what was typed and takes exactly that back: the new
// box stays, edited by nobody, and Redo gives the typing again. Typed text stored before
// Redo is a change of its own, after which there is nothing to redo.
TEST_F(EditorTextEditTest, UndoAndRedoWhileEditingStoreTheTypingFirst)
{
    CDComponent* text = ClickNewTextBox({ 300, 400 });
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetEditWindow(), nullptr);
    const QString untouched = TextOf(*text);
    QTest::keyClicks(text->GetEditWindow(), QStringLiteral("typed"));

    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
    EXPECT_EQ(text->GetEditWindow(), nullptr);
    EXPECT_TRUE(model->Contains(text));
    EXPECT_EQ(TextOf(*text), untouched);
    ASSERT_TRUE(editor->RedoCommand());
    EXPECT_EQ(TextOf(*text), QStringLiteral("typed"));

    ASSERT_TRUE(editor->UndoCommand());
    const QPoint device = ToDevice(CentreOf(text->GetBounds()));
    ASSERT_TRUE(editor->BeginTextEdit(0, device.x(), device.y()));
    QTest::keyClicks(text->GetEditWindow(), QStringLiteral("again"));
    EXPECT_FALSE(editor->RedoCommand());
    EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
    EXPECT_EQ(TextOf(*text), QStringLiteral("again"));

    // Back to before the box: the insert and the last text.
    while (editor->UndoCommand()) { }
    EXPECT_FALSE(model->Contains(text));
    EXPECT_EQ(RedoCount(), 2);
}

// A command that removes the edited box finds the typing stored already, so undoing the
// removal gives the box back with it.
TEST_F(EditorTextEditTest, DeletingTheEditedBoxStoresTheTypingFirst)
{
    CDComponent* text = ClickNewTextBox({ 300, 400 });
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text->GetEditWindow(), QStringLiteral("typed"));
    const int undoBefore = UndoCount();

    CDController::Collection doomed;
    doomed.Add(text->GetParent());
    ASSERT_NE(editor->DeleteComponents(doomed), nullptr);
    EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
    EXPECT_FALSE(model->Contains(text));
    EXPECT_EQ(UndoCount(), undoBefore + 2);

    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_TRUE(model->Contains(text));
    EXPECT_EQ(TextOf(*text), QStringLiteral("typed"));
}

// A box taken out of the drawing behind the controller's back gets no Text command when
// its editing ends.
TEST_F(EditorTextEditTest, EndingTheEditOfABoxNoLongerInTheDrawingStoresNothing)
{
    CDComponent* text = ClickNewTextBox({ 300, 400 });
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text->GetEditWindow(), QStringLiteral("typed"));
    const SmartPtr<CDComponent> symbol(text->GetParent());
    const int undoBefore = UndoCount();
    ASSERT_TRUE(model->RemoveChildComponent(symbol.Get()));

    editor->EndTextEdit();

    EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
    EXPECT_EQ(text->GetEditWindow(), nullptr);
    EXPECT_EQ(UndoCount(), undoBefore);
}

// A new text box ends control-rectangle mode.
TEST_F(EditorTextEditTest, ANewTextBoxEndsControlRectangleMode)
{
    ASSERT_EQ(editor->BeginControlRectEdit(box.Get()), 1);
    const SmartPtr<CDComponent> made = editor->CreateTextBox(nullptr, 300, 400, 300, 400);
    ASSERT_NE(made.Get(), nullptr);
    EXPECT_EQ(editor->GetCtrlRectComponent(), nullptr);
}

// A controller that makes no editor, as when the window cannot be made.
class NoEditorController : public CDController
{
public:
    using CDController::CDController;
    CDTextCompEdit* CreateTextEditor(CMvcVisualComponent*) override { return nullptr; }
};

class EditorNoEditorTest : public EditorTextEditTest
{
protected:
    EditorNoEditorTest()
        : EditorTextEditTest([](CDViewport& v) { return new NoEditorController(v); })
    { }
};

// Without an editor there is nothing typed: ending keeps the text and makes no command.
TEST_F(EditorNoEditorTest, EndingWithoutAnEditorKeepsTheTextAndTheZoom)
{
    view->SetZoom(50, 50);
    DoubleClick(box.Get());
    EXPECT_EQ(editor->GetTextEditComponent(), box.Get());
    EXPECT_EQ(view->GetZoom().y, 50);

    editor->EndTextEdit();

    EXPECT_EQ(editor->GetTextEditComponent(), nullptr);
    EXPECT_EQ(TextOf(*box), QStringLiteral("old"));
    EXPECT_EQ(UndoCount(), 0);
}

// Control-rectangle mode: begun twice on one component it answers 1 and leaves the
// selection alone; Esc ends it.
TEST_F(EditorTextEditTest, ControlRectangleModeBeginsOnceAndEndsWithEsc)
{
    CDComponent* other = Add(400, 400, 30, 30);
    EXPECT_EQ(editor->BeginControlRectEdit(nullptr), 0);
    EXPECT_EQ(editor->BeginControlRectEdit(box.Get()), 1);
    EXPECT_EQ(editor->GetCtrlRectComponent(), box.Get());
    EXPECT_EQ(editor->GetState(), STATE_POINTER);

    const_cast<CDController::Collection&>(editor->GetSelection()).Add(other);
    EXPECT_EQ(editor->BeginControlRectEdit(box.Get()), 1);
    EXPECT_EQ(editor->GetSelection().GetSize(), 1);

    Send(WM_KEYDOWN, platform::VK_ESCAPE, 1);
    EXPECT_EQ(editor->GetCtrlRectComponent(), nullptr);
}

} // namespace
