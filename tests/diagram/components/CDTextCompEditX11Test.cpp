#include "diagram/components/CDComponent.h"
#include "diagram/components/CDTextCompEdit.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/TestTextEditView.h"
#include "tests/diagram/components/TextBoxComponent.h"
#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

using componenttest::TestModel;
using componenttest::TestTextEditView;
using componenttest::TextBoxComponent;

namespace {

class TextCompEditX11Test : public testsupport::X11Test
{
};

// The editor is made hidden; the view's next paint places it over the text, shows it and
// gives it the keyboard focus, after the paint event has returned.
TEST_F(TextCompEditX11Test, NextPaintPlacesShowsAndFocusesTheHiddenEditor)
{
    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<TestModel> model(new TestModel);
    auto* text = new TextBoxComponent(20, 30, 120, 70, QStringLiteral("abcdef"));
    model->AppendChild(text);
    text->SetIntValue(Common::PROP_MULTILINE, 0);
    text->UpdateRegion();

    TestTextEditView view;
    int paints = 0;
    bool shownDuringPaint = false;
    view.paint = [&](QWidget* window) {
        ++paints;
        const CDTextCompEdit* editor = text->GetEditWindow();
        const bool shownBefore = editor != nullptr && editor->isVisible();
        Common::CWindowGraphicsContext context(window);
        text->Draw(&context);
        shownDuringPaint = shownDuringPaint || (editor != nullptr && !shownBefore && editor->isVisible());
    };
    view.show();
    view.activateWindow();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return view.isActiveWindow() && paints > 0; }));

    ASSERT_TRUE(text->CreateEditWindow(&view));
    CDTextCompEdit* editor = text->GetEditWindow();
    QApplication::processEvents();
    EXPECT_FALSE(editor->isVisible());

    view.update();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return editor->isVisible() && editor->hasFocus(); }));
    EXPECT_FALSE(shownDuringPaint);
    // The text area (21, 31)-(120, 69) with a 16-high editor centred in it.
    EXPECT_EQ(editor->geometry(), QRect(21, 42, 100, 16));
    EXPECT_EQ(QApplication::focusWidget(), editor);

    text->DestroyEditWindow();
    EXPECT_FALSE(editor->isVisible());
}

} // namespace
