#include "uikit/CAppRibbonBar.h"

#include "app/WindowHelpers.h"
#include "platform/CommandUpdate.h"
#include "tests/platform/RibbonFixtures.h"

#include <QMainWindow>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(CAppRibbonBarTest, CreateLaysTheRibbonOverTheFramesClientArea)
{
    QMainWindow frame;
    frame.setCentralWidget(new QWidget(&frame));
    auto* ribbon = new CAppRibbonBar;
    EXPECT_FALSE(ribbon->Create(nullptr));
    ASSERT_TRUE(ribbon->Create(&frame));
    ribbontest::BuildRibbon(*ribbon);
    frame.resize(800, 400);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    EXPECT_EQ(frame.menuWidget(), ribbon);
    EXPECT_EQ(ribbon->objectName(), QString::number(59398));
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_EQ(ribbon->geometry().top(), 0) << "under the window manager's caption, not in place of it";
    EXPECT_LE(ribbon->geometry().bottom(), frame.centralWidget()->geometry().top());
}

TEST(CAppRibbonBarTest, IdleUpdateRunsTheFramesHandlerOverEveryCommand)
{
    QMainWindow frame;
    auto* ribbon = new CAppRibbonBar;
    ASSERT_TRUE(ribbon->Create(&frame));
    ribbontest::BuildRibbon(*ribbon);
    frame.resize(900, 400);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    std::vector<int> asked;
    ribbon->SetUpdateHandler([&](platform::CommandUpdate& update) {
        asked.push_back(update.commandId());
        if (update.commandId() != 25089)
            update.enable();
        if (update.commandId() == 25147)
            update.setCheck(1);
    });
    BroadcastIdleUpdate(&frame);
    EXPECT_EQ(asked.size(), ribbon->commandIds().size()) << "each command once";
    EXPECT_FALSE(ribbon->panelButton(25089)->isEnabled());
    EXPECT_TRUE(ribbon->panelButton(25147)->isChecked());
    EXPECT_TRUE(ribbon->tabButton(25096)->isEnabled());

    // Without a handler every command is disabled.
    ribbon->SetUpdateHandler(nullptr);
    BroadcastIdleUpdate(&frame);
    EXPECT_FALSE(ribbon->panelButton(25085)->isEnabled());
    EXPECT_FALSE(ribbon->quickAccessButton(25085)->isEnabled());
}

} // namespace
