#include "platform/kit/RibbonStatusBar.h"

#include "platform/CommandUpdate.h"
#include "platform/kit/RibbonSlider.h"
#include "platform/kit/RibbonStatusPane.h"
#include "tests/platform/RibbonFixtures.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::kit::RibbonSlider;
using platform::kit::RibbonStatusBar;
using platform::kit::RibbonStatusPane;

// The preview frame's status bar, slider included, shown 900 pixels wide.
struct PreviewStatusBar
{
    PreviewStatusBar()
    {
        ribbontest::BuildStatusBarBeforeSlider(bar);
        slider = new RibbonSlider(25098, 100);
        bar.addSlider(slider, "Zoom Slider", RibbonStatusBar::Area::Extended);
        ribbontest::BuildStatusBarAfterSlider(bar);
        bar.resize(900, bar.sizeHint().height());
        bar.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }
    RibbonStatusBar bar;
    RibbonSlider* slider = nullptr;
};

TEST(KitStatusBarTest, ElementsKeepTheirAreaOrderAndLabels)
{
    PreviewStatusBar status;
    EXPECT_EQ(status.bar.elementIds(RibbonStatusBar::Area::Main), (std::vector<int> { 32865, 32866, 32868 }));
    EXPECT_EQ(status.bar.elementIds(RibbonStatusBar::Area::Extended),
        (std::vector<int> { 25147, 25148, 25103, 25098, 25099 }));
    struct Case
    {
        int id;
        const char* label;
    };
    const Case labels[] = { { 32865, "Cursor Position" }, { 32866, "Color Under Cursor" }, { 32868, "Screenshot Size" },
        { 25147, "Pan Tool" }, { 25148, "Zoom Tool" }, { 25103, "Zoom Percentage" }, { 25098, "Zoom Slider" },
        { 25099, "Fit to Window" } };
    for (const Case& c : labels) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(status.bar.elementLabel(c.id), c.label);
        ASSERT_NE(status.bar.element(c.id), nullptr);
        EXPECT_EQ(status.bar.element(c.id)->toolTip(), c.label);
        EXPECT_TRUE(status.bar.element(c.id)->isVisible());
    }
    EXPECT_EQ(status.bar.element(25098), status.slider);
    EXPECT_EQ(status.bar.paneText(25103), "100%");
    EXPECT_EQ(status.bar.paneText(32865), "");
    // The main area lies left of the extended one.
    EXPECT_LT(status.bar.element(32868)->geometry().right(), status.bar.element(25147)->x());
}

TEST(KitStatusBarTest, PanesAreAsWideAsTheirTemplateWhateverTheirText)
{
    PreviewStatusBar status;
    struct Case
    {
        int id;
        const char* widthTemplate;
        const char* text;
    };
    const Case cases[] = { { 32865, "0000 x 0000", "12 x 7" }, { 32866, "000, 000, 000", "255, 0, 17" },
        { 32868, "00000 x 00000", "1920x1080" }, { 25103, "1000%", "25%" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        RibbonStatusPane* pane = status.bar.pane(c.id);
        ASSERT_NE(pane, nullptr);
        const int before = pane->width();
        EXPECT_GE(before, QFontMetrics(pane->font()).horizontalAdvance(c.widthTemplate));
        status.bar.setPaneText(c.id, c.text);
        EXPECT_EQ(status.bar.paneText(c.id), c.text);
        QApplication::processEvents();
        EXPECT_EQ(pane->sizeHint().width(), before) << "the pane does not jump with its text";
    }
    status.bar.setPaneText(25099, "not a pane");
    EXPECT_EQ(status.bar.paneText(25099), "");
    EXPECT_EQ(status.bar.pane(25098), nullptr);
}

TEST(KitStatusBarTest, ClicksSendTheElementsCommandsUnlessDisabled)
{
    PreviewStatusBar status;
    // Cursor Position is disabled, nobody answers for Fit to Window.
    status.bar.updateCommands([](platform::CommandUpdate& update) {
        if (update.commandId() == 25099)
            return;
        update.enable(update.commandId() != 32865);
        if (update.commandId() == 25147)
            update.setCheck(1);
    });
    EXPECT_FALSE(status.bar.element(32865)->isEnabled());
    EXPECT_FALSE(status.bar.element(25099)->isEnabled());
    EXPECT_TRUE(status.bar.buttonAction(25147)->isChecked());
    EXPECT_FALSE(status.bar.buttonAction(25148)->isChecked());
    EXPECT_TRUE(status.slider->isEnabled());

    QSignalSpy commands(&status.bar, &RibbonStatusBar::commandTriggered);
    for (const int id : { 32865, 25099, 25103, 25148, 32868 })
        QTest::mouseClick(status.bar.element(id), Qt::LeftButton);
    QList<int> sent;
    for (const auto& arguments : commands)
        sent << arguments[0].toInt();
    EXPECT_EQ(sent, (QList<int> { 25103, 25148, 32868 }));
}

TEST(KitStatusBarTest, SliderChangesReachTheBarsOwnerAsItsCommand)
{
    PreviewStatusBar status;
    status.bar.updateCommands([](platform::CommandUpdate& update) { update.enable(); });
    status.slider->setRange(25, 1200);
    status.slider->setPos(100);
    status.slider->setZoomButtons(true);
    status.slider->setPageSize(25);
    QSignalSpy commands(&status.bar, &RibbonStatusBar::commandTriggered);
    QTest::mouseClick(status.slider, Qt::LeftButton, {}, status.slider->plusRect().center());
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 25098);
    EXPECT_EQ(status.slider->pos(), 125);
}

} // namespace
