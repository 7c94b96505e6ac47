#include "diagram/components/CDControlComponent.h"

#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Common;
using componenttest::SinkTestModel;

// A view window whose paint event draws the drawing's window components, noting whether
// any of their windows changed while it painted.
class ComponentView : public QWidget
{
public:
    ComponentView() { resize(300, 200); }

    std::function<void()> paint;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        if (paint)
            paint();
    }
};

class WndComponentX11Test : public testsupport::X11Test
{
protected:
    // Reads `component` back from its record into the drawing, as a paste would.
    template <class Kind> Kind* LoadIntoDrawing(Kind* component)
    {
        const SmartPtr<Kind> keep(component);
        const SmartPtr<CDComponent> read = componenttest::LoadComponent(diagramtest::Store(*component));
        auto* loaded = dynamic_cast<Kind*>(read.Get());
        EXPECT_NE(loaded, nullptr);
        model->AppendChild(loaded);
        return loaded;
    }

    void ShowView(CDWndComponent* component)
    {
        view.paint = [this, component] {
            QWidget* window = component->GetWindow();
            const QRect before = window != nullptr ? window->geometry() : QRect();
            const bool shownBefore = window != nullptr && window->isVisible();
            CWindowGraphicsContext context(&view);
            component->Draw(&context);
            changedDuringPaint = changedDuringPaint
                || (window != nullptr && (window->geometry() != before || window->isVisible() != shownBefore));
        };
        view.show();
        ASSERT_TRUE(testsupport::processEventsUntil([this] { return view.paints > 0; }));
    }

    SmartPtr<SinkTestModel> model { new SinkTestModel };
    ComponentView view;
    bool changedDuringPaint = false;
};

TEST_F(WndComponentX11Test, LoadedEditShowsItsTextAndIsUsableOnlyOutsideEditMode)
{
    auto* edit = new CDEditComponent;
    edit->SetWindowRect({ 20, 30, 140, 55 });
    CDEditComponent* loaded = LoadIntoDrawing(edit);
    ASSERT_TRUE(loaded->CreateComponentWindow(&view));
    EXPECT_FALSE(loaded->CreateComponentWindow(&view));
    auto* box = qobject_cast<QLineEdit*>(loaded->GetWindow());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Edit");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->isVisible());

    ShowView(loaded);
    ASSERT_TRUE(testsupport::processEventsUntil([box] { return box->isVisible(); }));
    EXPECT_EQ(box->geometry(), QRect(20, 30, 120, 25));
    EXPECT_FALSE(changedDuringPaint);
    EXPECT_FALSE(box->isEnabled());

    model->SetEditMode(0);
    EXPECT_TRUE(box->isEnabled());
    model->SetEditMode(1);
    EXPECT_FALSE(box->isEnabled());

    const QWidget* inner = new QWidget(box);
    EXPECT_TRUE(loaded->IsChildWindow(inner));
    EXPECT_FALSE(loaded->IsChildWindow(&view));
    EXPECT_TRUE(loaded->DestroyComponentWindow());
    EXPECT_EQ(loaded->GetWindow(), nullptr);
}

TEST_F(WndComponentX11Test, HiddenComponentIsMovedButNeverShown)
{
    auto* button = new CDButtonComponent;
    button->SetWindowRect({ 10, 10, 90, 40 });
    CDButtonComponent* loaded = LoadIntoDrawing(button);
    loaded->SetIntValue(PROP_HIDDEN, 1);
    ASSERT_TRUE(loaded->CreateComponentWindow(&view));
    QWidget* window = loaded->GetWindow();
    // Moved on the drawing after its window was made.
    loaded->Translate(30, 20);
    ShowView(loaded);
    ASSERT_TRUE(testsupport::processEventsUntil([window] { return window->geometry() == QRect(40, 30, 80, 30); }));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(changedDuringPaint);
    // A loaded button has the first control id, whatever it had before.
    EXPECT_EQ(loaded->GetControlId(), 1);
    EXPECT_EQ(window->property(kControlIdProperty).toInt(), 1);
    EXPECT_EQ(qobject_cast<QPushButton*>(window)->text(), "Button");
}

TEST_F(WndComponentX11Test, RichTextInARecordShowsAsPlainCharacters)
{
    auto* rich = new CDRichEditComponent;
    rich->SetWindowRect({ 10, 10, 200, 80 });
    rich->SetProperty(CDStringProperty(PROP_TEXT, QStringLiteral("<b>bold</b> &amp; more")));
    CDRichEditComponent* loaded = LoadIntoDrawing(rich);
    ASSERT_TRUE(loaded->CreateComponentWindow(&view));
    auto* box = qobject_cast<QTextEdit*>(loaded->GetWindow());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText(), "<b>bold</b> &amp; more");
}

} // namespace
