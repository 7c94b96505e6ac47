#include "platform/kit/RibbonBar.h"

#include "platform/CommandUpdate.h"
#include "platform/kit/RibbonPanel.h"
#include "tests/platform/RibbonFixtures.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::kit::RibbonBar;
using platform::kit::splitRibbonLabel;

// A key and the command it runs.
struct KeyCase
{
    const char* name;
    Qt::Key key;
    int command;
};

TEST(KitRibbonLabelTest, LabelSplitsIntoTextAndKeyTip)
{
    struct Case
    {
        const char* name;
        QString label;
        QString text;
        QString keyTip;
    };
    const Case cases[] = {
        { "key tip after the break", "Fit to Window\nw", "Fit to Window", "w" },
        { "no break, no key tip", "Screenshot Size", "Screenshot Size", "" },
        { "empty key tip", "Apply\n", "Apply", "" },
        { "only the first break splits", "A\nb\nc", "A", "b\nc" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitRibbonLabel(c.label).text, c.text);
        EXPECT_EQ(splitRibbonLabel(c.label).keyTip, c.keyTip);
    }
}

TEST(KitRibbonLabelTest, StripIsCutIntoWholeCellsOnly)
{
    // 9 cells of 16 and a 10-pixel rest that makes no image.
    QImage strip = ribbontest::GreyStrip(10, 16).copy(0, 0, 9 * 16 + 10, 16);
    const QList<QIcon> icons = platform::kit::cutImageStrip(strip, 16);
    ASSERT_EQ(icons.size(), 9);
    EXPECT_EQ(icons[3].pixmap(16).toImage().pixel(5, 5), qRgb(48, 48, 48));
    EXPECT_TRUE(platform::kit::cutImageStrip(strip, 0).isEmpty());
    EXPECT_TRUE(platform::kit::cutImageStrip(strip, 17).isEmpty()) << "taller than the strip";
}

TEST(KitRibbonBarTest, PanelsAndButtonsFollowTheFramesTables)
{
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);

    EXPECT_EQ(ribbon->categoryTitle(), "&Home");
    const auto& expected = ribbontest::HomePanels();
    const auto panels = ribbon->panels();
    ASSERT_EQ(panels.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE(expected[p].title.toStdString());
        EXPECT_EQ(panels[p].title, expected[p].title);
        EXPECT_FALSE(ribbon->panel(int(p))->isCollapsed()) << "900 pixels hold every panel";
        for (const auto& button : expected[p].buttons) {
            SCOPED_TRACE(button.commandId);
            QToolButton* widget = ribbon->panelButton(button.commandId);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->text(), splitRibbonLabel(button.label).text) << "the key tip is not shown as text";
            EXPECT_EQ(widget->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            // The button draws the large image of its index (grey index * 16).
            const QImage image = widget->icon().pixmap(32).toImage();
            ASSERT_EQ(image.size(), QSize(32, 32));
            EXPECT_EQ(qGray(image.pixel(10, 10)), button.imageIndex * 16);
        }
    }
    for (const auto& button : ribbontest::TabButtons()) {
        SCOPED_TRACE(button.commandId);
        ASSERT_NE(ribbon->tabButton(button.commandId), nullptr);
        EXPECT_EQ(ribbon->tabButton(button.commandId)->text(), splitRibbonLabel(button.label).text);
    }
    EXPECT_TRUE(ribbon->isMinimizeButtonShown());
    const std::vector<int> ids = ribbon->commandIds();
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()),
        (std::set<int> { 25085, 25086, 25089, 25095, 25096, 25097, 25099, 25100, 25101, 25102, 25147, 25148 }));
}

TEST(KitRibbonBarTest, QuickAccessBarShowsTheShownCommandsAndOffersTheRest)
{
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);
    QSignalSpy commands(ribbon, &RibbonBar::commandTriggered);

    for (const int id : { 25085, 25086 }) {
        ASSERT_NE(ribbon->quickAccessButton(id), nullptr);
        EXPECT_EQ(ribbon->quickAccessButton(id)->defaultAction(), ribbon->commandAction(id))
            << "the same action as the panel button";
    }
    for (const int id : { 25099, 25100, 25101, 25102 })
        EXPECT_EQ(ribbon->quickAccessButton(id), nullptr) << id;

    // The bar's menu lists all six, checked as shown; ticking Zoom In shows it.
    QToolButton* menuButton = nullptr;
    for (QToolButton* button : ribbon->findChildren<QToolButton*>()) {
        if (button->menu() && button->popupMode() == QToolButton::InstantPopup && button->arrowType() == Qt::DownArrow)
            menuButton = button;
    }
    ASSERT_NE(menuButton, nullptr);
    QMenu* menu = menuButton->menu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QList<bool> checked;
    for (QAction* action : menu->actions()) {
        texts << action->text();
        checked << action->isChecked();
    }
    EXPECT_EQ(texts, (QStringList { "Apply", "Cancel", "Fit to Window", "100%", "Zoom In", "Zoom Out" }));
    EXPECT_EQ(checked, (QList<bool> { true, true, false, false, false, false }));
    menu->actions()[4]->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ribbon->quickAccessButton(25101) != nullptr; }));
    ribbon->quickAccessButton(25101)->click();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 25101);
}

TEST(KitRibbonBarTest, KeyTipsRunTheirButtons)
{
    const KeyCase cases[] = {
        { "Apply", Qt::Key_A, 25085 },
        { "Cancel", Qt::Key_C, 25086 },
        { "Pan", Qt::Key_P, 25147 },
        { "Zoom", Qt::Key_Z, 25148 },
        { "Fit to Window", Qt::Key_W, 25099 },
        { "100%", Qt::Key_N, 25100 },
        { "Zoom In", Qt::Key_I, 25101 },
        { "Zoom Out", Qt::Key_O, 25102 },
        { "Full Screen", Qt::Key_F, 25089 },
    };
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);
    ribbon->updateCommands([](platform::CommandUpdate& update) { update.enable(); });
    QSignalSpy commands(ribbon, &RibbonBar::commandTriggered);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        commands.clear();
        QTest::keyClick(&frame.window, Qt::Key_H, Qt::AltModifier);
        ASSERT_TRUE(ribbon->isShowingKeyTips());
        QTest::keyClick(ribbon, c.key);
        ASSERT_EQ(commands.size(), 1);
        EXPECT_EQ(commands[0][0].toInt(), c.command);
        EXPECT_FALSE(ribbon->isShowingKeyTips());
    }
}

TEST(KitRibbonBarTest, TabRowKeyTipsAreAltMnemonics)
{
    // "o" and "i" of the tab row do not clash with Zoom Out and Zoom In: those wait for Alt+H.
    const KeyCase cases[] = {
        { "Options", Qt::Key_O, 25095 },
        { "History", Qt::Key_Y, 25096 },
        { "Info", Qt::Key_I, 25097 },
    };
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);
    ribbon->updateCommands([](platform::CommandUpdate& update) { update.enable(); });
    QSignalSpy commands(ribbon, &RibbonBar::commandTriggered);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        commands.clear();
        QTest::keyClick(&frame.window, c.key, Qt::AltModifier);
        ASSERT_EQ(commands.size(), 1);
        EXPECT_EQ(commands[0][0].toInt(), c.command);
    }
}

TEST(KitRibbonBarTest, KeyTipsOfDisabledCommandsAndEscRunNothing)
{
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);
    ribbon->updateCommands([](platform::CommandUpdate& update) {
        if (update.commandId() != 25085 && update.commandId() != 25095)
            update.enable();
    });
    QSignalSpy commands(ribbon, &RibbonBar::commandTriggered);

    QTest::keyClick(&frame.window, Qt::Key_O, Qt::AltModifier); // Options is disabled
    ribbon->showKeyTips();
    QTest::keyClick(ribbon, Qt::Key_A); // Apply is disabled
    EXPECT_TRUE(ribbon->isShowingKeyTips()) << "still waiting for a letter";
    QTest::keyClick(ribbon, Qt::Key_Q); // no such key tip
    QTest::keyClick(ribbon, Qt::Key_Escape);
    EXPECT_FALSE(ribbon->isShowingKeyTips());
    QTest::keyClick(ribbon, Qt::Key_C);
    EXPECT_EQ(commands.size(), 0);
}

TEST(KitRibbonBarTest, UpdatePassEnablesAndChecksEveryElementOfACommand)
{
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);
    // The zoom tool is on; nobody answers for Full Screen.
    ribbon->updateCommands([](platform::CommandUpdate& update) {
        if (update.commandId() == 25089)
            return;
        update.enable(update.commandId() != 25101);
        if (update.commandId() == 25148)
            update.setCheck(1);
    });
    EXPECT_FALSE(ribbon->panelButton(25089)->isEnabled()) << "a command nobody answers for";
    EXPECT_FALSE(ribbon->panelButton(25101)->isEnabled());
    EXPECT_TRUE(ribbon->panelButton(25148)->isChecked());
    EXPECT_FALSE(ribbon->panelButton(25147)->isChecked());
    EXPECT_TRUE(ribbon->quickAccessButton(25085)->isEnabled());
    EXPECT_TRUE(ribbon->tabButton(25095)->isEnabled());

    QSignalSpy commands(ribbon, &RibbonBar::commandTriggered);
    QTest::mouseClick(ribbon->panelButton(25101), Qt::LeftButton);
    QTest::mouseClick(ribbon->panelButton(25100), Qt::LeftButton);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 25100);
}

TEST(KitRibbonBarTest, MinimizeToggleHidesThePanelsAndReportsEachChange)
{
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);
    QSignalSpy changes(ribbon, &RibbonBar::minimizedChanged);
    const int fullHeight = ribbon->height();

    QToolButton* toggle = nullptr;
    for (QToolButton* button : ribbon->findChildren<QToolButton*>()) {
        if (button->arrowType() == Qt::UpArrow)
            toggle = button;
    }
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(ribbon->isMinimized());
    EXPECT_FALSE(ribbon->arePanelsVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ribbon->height() < fullHeight; }));
    ribbon->setMinimized(true);
    ASSERT_EQ(changes.size(), 1) << "no report without a change";
    EXPECT_TRUE(changes[0][0].toBool());

    // A double click on the category's tab gives the panels back.
    QToolButton* tab = nullptr;
    for (QToolButton* button : ribbon->findChildren<QToolButton*>()) {
        if (button->text() == "Home")
            tab = button;
    }
    ASSERT_NE(tab, nullptr);
    QTest::mouseDClick(tab, Qt::LeftButton);
    EXPECT_FALSE(ribbon->isMinimized());
    EXPECT_TRUE(ribbon->arePanelsVisible());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes[1][0].toBool());
}

TEST(KitRibbonBarTest, MinimizedRibbonDropsItsPanelsForKeyTipsUntilACommandRuns)
{
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);
    ribbon->updateCommands([](platform::CommandUpdate& update) { update.enable(); });
    ribbon->setMinimized(true);
    QSignalSpy changes(ribbon, &RibbonBar::minimizedChanged);
    QSignalSpy commands(ribbon, &RibbonBar::commandTriggered);

    QTest::keyClick(&frame.window, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(ribbon->arePanelsVisible());
    EXPECT_TRUE(ribbon->isMinimized()) << "dropping the panels is no change of state";
    QTest::keyClick(ribbon, Qt::Key_F);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_FALSE(ribbon->arePanelsVisible());
    EXPECT_TRUE(ribbon->isMinimized());
    EXPECT_EQ(changes.size(), 0);
}

TEST(KitRibbonBarTest, NarrowRibbonCollapsesPanelsFromTheRightIntoMenus)
{
    auto* ribbon = new RibbonBar;
    ribbontest::BuildRibbon(*ribbon);
    ribbontest::FixtureFrame frame(ribbon);
    const int full = ribbon->panel(0)->expandedWidth() + ribbon->panel(1)->expandedWidth()
        + ribbon->panel(2)->collapsedWidth() + ribbon->panel(3)->collapsedWidth() + 10;
    frame.window.resize(full, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ribbon->width() == full; }));

    EXPECT_FALSE(ribbon->panel(0)->isCollapsed());
    EXPECT_FALSE(ribbon->panel(1)->isCollapsed());
    EXPECT_TRUE(ribbon->panel(2)->isCollapsed());
    EXPECT_TRUE(ribbon->panel(3)->isCollapsed());
    EXPECT_EQ(ribbon->panelButton(25099), nullptr);
    // The collapsed Zoom panel's menu holds its four commands.
    QToolButton* zoomPanel = nullptr;
    for (QToolButton* button : ribbon->panel(2)->findChildren<QToolButton*>()) {
        if (button->menu())
            zoomPanel = button;
    }
    ASSERT_NE(zoomPanel, nullptr);
    EXPECT_EQ(zoomPanel->text(), "Zoom");
    QList<int> ids;
    for (QAction* action : zoomPanel->menu()->actions())
        ids << (action == ribbon->commandAction(25099)   ? 25099
                : action == ribbon->commandAction(25100) ? 25100
                : action == ribbon->commandAction(25101) ? 25101
                : action == ribbon->commandAction(25102) ? 25102
                                                         : 0);
    EXPECT_EQ(ids, (QList<int> { 25099, 25100, 25101, 25102 }));

    frame.window.resize(1200, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ribbon->panel(3)->isCollapsed(); }));
    EXPECT_NE(ribbon->panelButton(25099), nullptr);
}

} // namespace
