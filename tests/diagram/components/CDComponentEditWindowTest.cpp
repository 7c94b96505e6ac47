#include "diagram/components/CDComponent.h"
#include "diagram/components/CDPointComponent.h"
#include "diagram/components/CDTextCompEdit.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/TestTextEditView.h"
#include "tests/diagram/components/TextBoxComponent.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Common;
using componenttest::TestModel;
using componenttest::TestTextEditView;
using componenttest::TextBoxComponent;
using platform::gdi::GdiDc;

namespace {

using testsupport::kDotsPerMeterAt96Dpi;

// Fonts are measured with fixed metrics at 96 dpi: 8 points are 10 pixels, characters
// half as wide.
class ComponentEditWindowTest : public ::testing::Test
{
protected:
    TextBoxComponent* AddText(const QString& text, Rect box = { 0, 0, 100, 40 })
    {
        auto* component = new TextBoxComponent(box.left, box.top, box.right, box.bottom, text);
        model->AppendChild(component);
        component->UpdateRegion();
        return component;
    }

    static void SetFontSize(CDComponent* component, int points)
    {
        CDFontProperties font(PROP_FONT);
        font.SetFontSize(points);
        component->ReplaceProperty(font);
    }

    // A normal pass on a 96 dpi image, then the event loop's turn, when placements apply.
    static void DrawOnScreen(CDComponent* component)
    {
        QImage image(200, 120, QImage::Format_ARGB32);
        image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
        image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
        {
            GdiDc dc(&image);
            CGraphicsContext context(&dc);
            component->Draw(&context);
        }
        QCoreApplication::processEvents();
    }

    testsupport::FixedDisplayMetrics metrics;
    TestTextEditView view;
    SmartPtr<TestModel> model { new TestModel };
};

TEST_F(ComponentEditWindowTest, EditorStartsAsAHiddenChildWithTheWholeTextSelected)
{
    TextBoxComponent* text = AddText(QStringLiteral("ab cd"));
    text->Rotate(900, 50, 20, 100, 40);
    ASSERT_TRUE(text->CreateEditWindow(&view));

    CDTextCompEdit* editor = text->GetEditWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(text->IsEditingText());
    EXPECT_EQ(editor->parentWidget(), &view);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(editor->GetComponent(), text);
    EXPECT_EQ(editor->GetDlgCtrlID(), 1024);
    EXPECT_EQ(editor->GetWindowText(), QStringLiteral("ab cd"));
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("ab cd"));
    EXPECT_EQ(text->GetEditText(), QStringLiteral("ab cd"));
    EXPECT_EQ(text->GetEditAngle(), text->GetWorldAngle());
    EXPECT_NE(text->GetEditAngle(), 0);
}

TEST_F(ComponentEditWindowTest, StyleFollowsAlignmentAndWrapping)
{
    struct Case
    {
        const char* name;
        int horzAlign;
        int multiline;
        int wordBreak;
        unsigned style;
        Qt::Alignment alignment;
        QPlainTextEdit::LineWrapMode wrap;
    };
    constexpr auto kWrap = QPlainTextEdit::WidgetWidth;
    constexpr auto kNoWrap = QPlainTextEdit::NoWrap;
    const Case cases[] = {
        { "left", 0, 1, 1, 0x44800044, Qt::AlignLeft, kWrap },
        { "centre", 1, 1, 1, 0x44800045, Qt::AlignHCenter, kWrap },
        { "right", 2, 1, 1, 0x44800046, Qt::AlignRight, kWrap },
        { "unknown alignment centres", 7, 1, 1, 0x44800045, Qt::AlignHCenter, kWrap },
        { "single line scrolls", 1, 0, 1, 0x448000C5, Qt::AlignHCenter, kNoWrap },
        { "no word-break scrolls", 0, 1, 0, 0x448000C4, Qt::AlignLeft, kNoWrap },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBoxComponent* text = AddText(QStringLiteral("ab"));
        text->SetIntValue(PROP_HORZ_ALIGN, c.horzAlign);
        text->SetIntValue(PROP_MULTILINE, c.multiline);
        text->SetIntValue(PROP_WORDBREAK, c.wordBreak);
        ASSERT_TRUE(text->CreateEditWindow(&view));
        const CDTextCompEdit* editor = text->GetEditWindow();
        EXPECT_EQ(editor->GetStyle(), c.style);
        EXPECT_EQ(editor->document()->defaultTextOption().alignment(), c.alignment);
        EXPECT_EQ(editor->lineWrapMode(), c.wrap);
        EXPECT_NE(editor->frameShape(), QFrame::NoFrame);
        text->DestroyEditWindow();
    }
}

TEST_F(ComponentEditWindowTest, EditorFontFollowsTheVerticalZoom)
{
    // A 9-point font: 50 % makes 4 points (5 pixels); at 20 % the 1-point result is
    // refused and the font keeps 9 points (12 pixels).
    struct Case
    {
        QSize zoom;
        int pixels;
    };
    for (const Case c :
        { Case { { 100, 100 }, 12 }, Case { { 100, 50 }, 5 }, Case { { 100, 20 }, 12 }, Case { { 50, 200 }, 24 } }) {
        SCOPED_TRACE(c.zoom.height());
        TextBoxComponent* text = AddText(QStringLiteral("ab"));
        SetFontSize(text, 9);
        view.zoom = c.zoom;
        ASSERT_TRUE(text->CreateEditWindow(&view));
        EXPECT_EQ(text->GetEditWindow()->font().pixelSize(), c.pixels);
        int size = 0;
        text->GetIntValue(PROP_FONT_SIZE, &size);
        EXPECT_EQ(size, 9); // the value itself is not scaled
        text->DestroyEditWindow();
    }
}

TEST_F(ComponentEditWindowTest, NoEditorWithoutOneFromTheControllerOrAWindowForIt)
{
    TextBoxComponent* text = AddText(QStringLiteral("ab"));
    view.makesEditors = false;
    EXPECT_FALSE(text->CreateEditWindow(&view));
    EXPECT_FALSE(text->IsEditingText());
    view.makesEditors = true;
    view.hasWindow = false;
    EXPECT_FALSE(text->CreateEditWindow(&view));
    EXPECT_FALSE(text->IsEditingText());
    EXPECT_TRUE(view.findChildren<CDTextCompEdit*>().isEmpty());
}

TEST_F(ComponentEditWindowTest, UpdateDropsTheBorderRescalesAndKeepsTextAndSelection)
{
    TextBoxComponent* text = AddText(QStringLiteral("ab"));
    SetFontSize(text, 9);
    ASSERT_TRUE(text->CreateEditWindow(&view));
    CDTextCompEdit* editor = text->GetEditWindow();
    editor->show();
    editor->setPlainText(QStringLiteral("hello world"));
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(5);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);

    view.zoom = { 100, 50 };
    text->UpdateEditWindow(&view);
    EXPECT_EQ(editor->GetStyle(), 0x44000045u);
    EXPECT_EQ(editor->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(editor->isHidden()); // until the next pass places it
    EXPECT_EQ(editor->GetWindowText(), QStringLiteral("hello world"));
    EXPECT_EQ(editor->textCursor().anchor(), 5);
    EXPECT_EQ(editor->textCursor().position(), 2);
    EXPECT_EQ(editor->font().pixelSize(), 5);

    // The same style again is not replaced, so the editor stays shown.
    editor->show();
    text->UpdateEditWindow(&view);
    EXPECT_FALSE(editor->isHidden());
}

TEST_F(ComponentEditWindowTest, DestroyEndsTheEditingWithoutStoringTheText)
{
    TextBoxComponent* text = AddText(QStringLiteral("ab"));
    ASSERT_TRUE(text->CreateEditWindow(&view));
    const QPointer<CDTextCompEdit> editor = text->GetEditWindow();
    editor->setPlainText(QStringLiteral("typed"));
    text->DestroyEditWindow();
    EXPECT_FALSE(text->IsEditingText());
    EXPECT_EQ(text->GetEditText(), QString());
    EXPECT_EQ(text->GetEditAngle(), 0);
    QString value;
    text->GetStringValue(PROP_TEXT, &value);
    EXPECT_EQ(value, QStringLiteral("ab"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());

    // A component that goes while it is edited takes its editor along.
    ASSERT_TRUE(text->CreateEditWindow(&view));
    const QPointer<CDTextCompEdit> second = text->GetEditWindow();
    model->RemoveChildComponent(text);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

TEST_F(ComponentEditWindowTest, TextIsMeasuredFromTheEditorWhileEditing)
{
    TextBoxComponent* text = AddText(QStringLiteral("ab"));
    text->SetIntValue(PROP_MULTILINE, 0);
    GdiDc dc(QSize(96, 96));
    CGraphicsContext context(&dc);
    QSize extent;
    EXPECT_EQ(text->GetTextExtent(&extent, &context).width(), 10);
    ASSERT_TRUE(text->CreateEditWindow(&view));
    text->GetEditWindow()->setPlainText(QStringLiteral("abcdef"));
    EXPECT_EQ(text->GetTextExtent(&extent, &context).width(), 30);
}

TEST_F(ComponentEditWindowTest, ScreenPassesPlaceTheEditorWhilePrintsAndRecordingsDrawTheText)
{
    TextBoxComponent* text = AddText(QStringLiteral("abcdef"));
    text->AddShapeProperties();
    text->SetIntValue(PROP_SHADOW_STYLE, 1);
    ASSERT_TRUE(text->CreateEditWindow(&view));

    DrawOnScreen(text);
    EXPECT_EQ(text->textDrawings, 0);
    EXPECT_FALSE(text->GetEditWindow()->isHidden());

    QImage image(200, 120, QImage::Format_ARGB32);
    GdiDc dc(&image);
    CGraphicsContext screen(&dc);
    text->DrawShadow(&screen);
    EXPECT_EQ(text->textDrawings, 0);

    CGraphicsContext printing(&dc, &dc, true, 0);
    text->Draw(&printing);
    EXPECT_EQ(text->textDrawings, 1);
    CMetafileGraphicsContext recording;
    text->Draw(&recording);
    EXPECT_EQ(text->textDrawings, 2);

    text->DestroyEditWindow();
    text->DrawShadow(&screen);
    text->Draw(&screen);
    EXPECT_EQ(text->textDrawings, 4);
}

TEST_F(ComponentEditWindowTest, PlacementCentresOneLineAndKeepsThePaddingsAsMargins)
{
    // A box 100 by 40 without a line: the text area runs from (1, 1) to (100, 39).
    // "abcdef" is 30 by 10, so the editor is 16 high and the paddings of 10 leave
    // margins of 9, which a single centred line drops.
    struct Case
    {
        const char* name;
        int horzAlign;
        int vertAlign;
        int multiline;
        QRect geometry;
        int leftMargin;
        int rightMargin;
    };
    const Case cases[] = {
        { "left, centred vertically", 0, 4, 0, { 1, 12, 100, 16 }, 9, 9 },
        { "left, top", 0, 0, 0, { 1, 1, 100, 16 }, 9, 9 },
        { "left, bottom", 0, 8, 0, { 1, 23, 100, 16 }, 9, 9 },
        { "centred", 1, 4, 0, { 1, 12, 100, 16 }, 0, 0 },
        { "right", 2, 4, 0, { 1, 12, 100, 16 }, 0, 9 },
        { "centred with word-break keeps both", 1, 4, 1, { 1, 12, 100, 16 }, 9, 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBoxComponent* text = AddText(QStringLiteral("abcdef"));
        text->SetIntValue(PROP_HORZ_ALIGN, c.horzAlign);
        text->SetIntValue(PROP_VERT_ALIGN, c.vertAlign);
        text->SetIntValue(PROP_MULTILINE, c.multiline);
        ASSERT_TRUE(text->CreateEditWindow(&view));
        DrawOnScreen(text);
        const CDTextCompEdit* editor = text->GetEditWindow();
        EXPECT_EQ(editor->geometry(), c.geometry);
        EXPECT_EQ(editor->GetLeftMargin(), c.leftMargin);
        EXPECT_EQ(editor->GetRightMargin(), c.rightMargin);
        text->DestroyEditWindow();
    }
}

// A point component with text, editing in place.
class PointComponentEditTest : public ComponentEditWindowTest
{
protected:
    CDPointComponent* AddPointText(const QString& text)
    {
        auto* component = new CDPointComponent();
        component->SetVertices({ { 0, 0 }, { 100, 0 }, { 100, 40 }, { 0, 40 } });
        component->InitTextDefaults();
        component->SetStringValue(PROP_TEXT, text);
        model->AppendChild(component);
        component->UpdateRegion();
        return component;
    }
};

TEST_F(PointComponentEditTest, NoVertexHandlesWhileTheTextIsEdited)
{
    CDPointComponent* component = AddPointText(QStringLiteral("ab"));
    ASSERT_TRUE(component->CreateEditWindow(&view));
    std::vector<QPoint> handles;
    component->GetHandles(&handles, CDComponent::HANDLE_KIND_VERTEX);
    EXPECT_TRUE(handles.empty());

    component->DestroyEditWindow();
    component->GetHandles(&handles, CDComponent::HANDLE_KIND_VERTEX);
    EXPECT_EQ(handles.size(), 4u);
}

TEST_F(PointComponentEditTest, SavedWhileEditedTheRecordCarriesTheEditText)
{
    CDPointComponent* component = AddPointText(QStringLiteral("before"));
    ASSERT_TRUE(component->CreateEditWindow(&view));
    component->GetEditWindow()->SetWindowText(QStringLiteral("after typing"));

    const SmartPtr<CDComponent> read = componenttest::LoadComponent(diagramtest::Store(*component));
    ASSERT_NE(read.Get(), nullptr);
    QString text;
    ASSERT_TRUE(read->GetStringValue(PROP_TEXT, &text));
    EXPECT_EQ(text, QStringLiteral("after typing"));
    // The component itself holds the edited text from then on, still being edited.
    ASSERT_TRUE(component->GetStringValue(PROP_TEXT, &text));
    EXPECT_EQ(text, QStringLiteral("after typing"));
    EXPECT_TRUE(component->IsEditingText());

    // Once the editor is gone, saving leaves the text alone.
    component->DestroyEditWindow();
    component->SetStringValue(PROP_TEXT, QStringLiteral("set later"));
    const SmartPtr<CDComponent> again = componenttest::LoadComponent(diagramtest::Store(*component));
    ASSERT_TRUE(again->GetStringValue(PROP_TEXT, &text));
    EXPECT_EQ(text, QStringLiteral("set later"));
}

TEST_F(PointComponentEditTest, PrintedWhileEditedTheLinesAreTheEditorsText)
{
    // Printing places no editor: the text is drawn, from the text being typed. Its two
    // lines of 6 and 2 characters (5 wide, 10 high each) cover 30 x 20.
    CDPointComponent* component = AddPointText(QStringLiteral("ab"));
    ASSERT_TRUE(component->CreateEditWindow(&view));
    component->GetEditWindow()->SetWindowText(QStringLiteral("abcdef\ngh"));
    component->SetIntValue(PROP_HORZ_ALIGN, 0);
    GdiDc output(QSize(96, 96));
    GdiDc attribute(QSize(96, 96));
    CGraphicsContext printer(&output, &attribute, true, -1);
    component->Draw(&printer);
    const Rect drawn = component->GetTextBounds();
    EXPECT_EQ(drawn.Width(), 30);
    EXPECT_EQ(drawn.Height(), 20);
}

} // namespace
