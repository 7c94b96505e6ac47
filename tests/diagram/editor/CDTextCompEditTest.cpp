#include "diagram/components/CDTextCompEdit.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/TranslateEvent.h"
#include "diagram/core/WindowMessageEvent.h"

#include "platform/gdi/WindowStyles.h"

#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/TextBoxComponent.h"
#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTextCursor>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace Common;
using componenttest::TestModel;
using componenttest::TextBoxComponent;

namespace {

// The editor's parent window: keeps the messages its children send it and the keys that
// reach it.
class ParentWindow : public QWidget
{
public:
    ParentWindow() { resize(240, 120); }

    std::vector<WinMsg> messages;
    std::vector<int> keys;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == WindowMessageEvent::EventType()) {
            messages.push_back(static_cast<WindowMessageEvent*>(event)->Message());
            return true;
        }
        if (event->type() == QEvent::KeyPress)
            keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return QWidget::event(event);
    }
};

class TextCompEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        text = new TextBoxComponent(0, 0, 100, 40, QStringLiteral("ab"));
        model->AppendChild(text);
        editor = new CDTextCompEdit(text);
        ASSERT_TRUE(editor->Create(0, &window, IDC_TEXT_EDITOR));
        editor->SetWindowText(QStringLiteral("ab"));
        editor->setGeometry(10, 10, 120, 40);
        editor->show();
        window.show();
        window.activateWindow();
        editor->setFocus();
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.isActiveWindow() && editor->hasFocus(); }));
        window.messages.clear();
    }

    std::vector<LParam> NotifyCodes() const
    {
        std::vector<LParam> codes;
        for (const WinMsg& m : window.messages) {
            if (m.message == WM_NOTIFY) {
                EXPECT_EQ(m.wParam, WParam(IDC_TEXT_EDITOR));
                codes.push_back(m.lParam);
            }
        }
        return codes;
    }

    // A shortcut of the window on `key`, counting how often it fired.
    QAction* AddShortcut(const QKeySequence& key)
    {
        auto* action = new QAction(&window);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        QObject::connect(action, &QAction::triggered, &window, [this] { ++shortcutsFired; });
        return action;
    }

    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<TestModel> model { new TestModel };
    TextBoxComponent* text = nullptr;
    ParentWindow window;
    CDTextCompEdit* editor = nullptr;
    int shortcutsFired = 0;
};

// Enter ends the editing unless the text is Multiline, where it breaks the line; Esc
// always ends it. Neither reaches the window or a shortcut of it.
TEST_F(TextCompEditTest, EnterAndEscNotifyTheParentUnlessEnterBreaksAMultilineText)
{
    struct Row
    {
        const char* name;
        int multiline;
        Qt::Key key;
        std::vector<LParam> codes;
        QString text;
    };
    const Row rows[] = {
        { "enter, single line", 0, Qt::Key_Return, { CDTextCompEdit::kNotifyEnter }, QStringLiteral("ab") },
        { "keypad enter, single line", 0, Qt::Key_Enter, { CDTextCompEdit::kNotifyEnter }, QStringLiteral("ab") },
        { "enter, multiline", 1, Qt::Key_Return, {}, QStringLiteral("ab\n") },
        { "esc, single line", 0, Qt::Key_Escape, { CDTextCompEdit::kNotifyEscape }, QStringLiteral("ab") },
        { "esc, multiline", 1, Qt::Key_Escape, { CDTextCompEdit::kNotifyEscape }, QStringLiteral("ab") },
    };
    AddShortcut(QKeySequence(Qt::Key_Return));
    AddShortcut(QKeySequence(Qt::Key_Enter));
    AddShortcut(QKeySequence(Qt::Key_Escape));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        text->SetIntValue(PROP_MULTILINE, row.multiline);
        editor->SetWindowText(QStringLiteral("ab"));
        editor->moveCursor(QTextCursor::End);
        window.messages.clear();
        window.keys.clear();
        shortcutsFired = 0;

        QTest::keyClick(editor, row.key);

        EXPECT_EQ(NotifyCodes(), row.codes);
        EXPECT_EQ(editor->GetWindowText(), row.text);
        EXPECT_TRUE(window.keys.empty());
        EXPECT_EQ(shortcutsFired, 0);
    }
}

// The arrows move the caret even at the ends of the text, where the edit itself would let
// them go on to the window; no shortcut of the window takes them.
TEST_F(TextCompEditTest, ArrowsStayWithTheEditorAtTheEndsOfTheText)
{
    for (const Qt::Key key : { Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down })
        AddShortcut(QKeySequence(key));
    editor->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(editor->textCursor().position(), 0);
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(editor->textCursor().position(), 1);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(editor->textCursor().position(), 2);

    EXPECT_TRUE(window.keys.empty());
    EXPECT_EQ(shortcutsFired, 0);
    EXPECT_TRUE(NotifyCodes().empty());
}

// Cut, copy, paste and undo of the keyboard act on the text being edited, not on the
// window's commands of the same keys.
TEST_F(TextCompEditTest, ClipboardAndUndoKeysGoToTheEditorBeforeTheWindowsShortcuts)
{
    for (const QKeySequence::StandardKey key :
        { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Undo })
        AddShortcut(QKeySequence(key));
    editor->SetWindowText(QStringLiteral("abc"));
    editor->selectAll();

    QTest::keySequence(editor, QKeySequence::Cut);
    EXPECT_EQ(editor->GetWindowText(), QString());
    QTest::keySequence(editor, QKeySequence::Undo);
    EXPECT_EQ(editor->GetWindowText(), QStringLiteral("abc"));
    editor->moveCursor(QTextCursor::End);
    QTest::keySequence(editor, QKeySequence::Paste);
    EXPECT_EQ(editor->GetWindowText(), QStringLiteral("abcabc"));
    editor->selectAll();
    QTest::keySequence(editor, QKeySequence::Copy);
    editor->moveCursor(QTextCursor::End);
    QTest::keySequence(editor, QKeySequence::Paste);
    EXPECT_EQ(editor->GetWindowText(), QStringLiteral("abcabcabcabc"));

    EXPECT_EQ(shortcutsFired, 0);
}

// Every change of the text, typed or set, is reported to the window as EN_CHANGE from
// control 1024, with the editor's handle.
TEST_F(TextCompEditTest, EachTextChangeSendsEnChangeToTheWindow)
{
    QTest::keyClicks(editor, QStringLiteral("xy"));
    editor->SetWindowText(QStringLiteral("z"));

    const WinMsg change { WM_COMMAND, MakeLong(IDC_TEXT_EDITOR, EN_CHANGE), LParam(WindowHandleOf(editor)) };
    EXPECT_EQ(window.messages, std::vector<WinMsg>(3, change));
}

// The dotted 0x59BE71 outline runs along the editor's outermost pixels, with and without
// the border of the style.
TEST_F(TextCompEditTest, DottedFrameOutlinesTheEditor)
{
    struct Row
    {
        const char* name;
        unsigned style;
    };
    const Row rows[] = { { "border", platform::gdi::WS_BORDER }, { "no border", 0 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor->SetStyle(row.style);
        editor->show();
        const QImage image = editor->grab().toImage();
        ASSERT_EQ(image.size(), QSize(120, 40));
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        auto countFramePixels = [&](auto pixelAt, int length) {
            int frame = 0;
            for (int i = 0; i < length; ++i)
                frame += (pixelAt(i) & 0xFFFFFF) == CDTextCompEdit::kFrameColor ? 1 : 0;
            return frame;
        };
        const int top = countFramePixels([&](int x) { return image.pixel(x, 0); }, image.width());
        const int bottomEdge = countFramePixels([&](int x) { return image.pixel(x, bottom); }, image.width());
        const int left = countFramePixels([&](int y) { return image.pixel(0, y); }, image.height());
        const int rightEdge = countFramePixels([&](int y) { return image.pixel(right, y); }, image.height());
        // Dotted: a good part of each edge, never all of it.
        for (const int frame : { top, bottomEdge })
            EXPECT_TRUE(frame >= image.width() / 4 && frame < image.width()) << frame;
        for (const int frame : { left, rightEdge })
            EXPECT_TRUE(frame >= image.height() / 4 && frame < image.height()) << frame;
        // Nothing of the frame inside.
        EXPECT_NE(image.pixel(60, 20) & 0xFFFFFF, CDTextCompEdit::kFrameColor);
    }
}

} // namespace
