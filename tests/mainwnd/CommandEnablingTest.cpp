#include "mainwnd/CommandEnabling.h"

#include "app/CommandIds.h"
#include "platform/CommandUpdate.h"
#include "tests/mainwnd/CommandFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CommandEnablingTest = testsupport::CommandStateTest;

constexpr int kCommands[] = { ID_WIDGET_AUTOHIDE, ID_WIDGET_NO_TASKBAR, ID_CAPTURE_FULLSCREEN, ID_CAPTURE_RECT,
    ID_CAPTURE_WINDOW, ID_SHOW_OPTIONS, ID_SHOW_WIDGET, ID_SHOW_HISTORY, ID_SHOW_INFO, ID_HELP_CONTENTS,
    ID_CONTACT_US, ID_LICENSE_TEXT, ID_SYSTEM_INFO, ID_EXIT_APP };

TEST_F(CommandEnablingTest, EveryCommandIsRefusedWhileTheOverlayTheCountdownOrADialogIsUp)
{
    struct Case
    {
        bool overlay;
        bool countdown;
        bool dialog;
        bool enabled;
    };
    const Case cases[] = {
        { false, false, false, true },
        { true, false, false, false },
        { false, true, false, false },
        { false, false, true, false },
        { true, true, true, false },
    };
    for (const Case& c : cases) {
        QWidget dialog;
        const auto open = putUp(c.overlay, c.countdown, c.dialog ? &dialog : nullptr);
        for (int command : kCommands) {
            platform::CommandUpdate update(command);
            update.setCheck(1);
            OnUpdateMainCommands(update);
            EXPECT_EQ(update.isEnabled(), c.enabled) << command << " overlay " << c.overlay << " countdown "
                                                     << c.countdown << " dialog " << c.dialog;
            EXPECT_EQ(update.check(), 0) << command << ": never checked";
            EXPECT_EQ(IsCommandEnabled(command), c.enabled) << command;
        }
    }
    EXPECT_EQ(alert.beeps, 0) << "asking whether a command is enabled draws no attention";
    EXPECT_TRUE(alert.flashes.empty());
}

TEST_F(CommandEnablingTest, ADialogWhoseWindowIsGoneStillRefusesButFlashesNothing)
{
    auto dialog = std::make_unique<QWidget>();
    const OpenDialogScope open(dialog.get());
    dialog.reset();
    ASSERT_EQ(g_openDialogs.size(), 1);

    EXPECT_FALSE(IsCommandEnabled(ID_CAPTURE_FULLSCREEN)) << "the list is not empty yet";
    EXPECT_FALSE(IsModalDialogActive(true));
    EXPECT_EQ(alert.beeps, 0);
    EXPECT_TRUE(alert.flashes.empty());
    EXPECT_TRUE(alert.focused.empty());
}

TEST_F(CommandEnablingTest, ModalGuardFlashesTheNewestDialogFiveTimesWithABeep)
{
    EXPECT_FALSE(IsModalDialogActive(true)) << "no dialog open";
    EXPECT_EQ(alert.beeps, 0);

    QWidget options;
    QWidget messageBox;
    const OpenDialogScope openOptions(&options);
    const OpenDialogScope openMessageBox(&messageBox);

    EXPECT_TRUE(IsModalDialogActive(false));
    EXPECT_EQ(alert.beeps, 0) << "without flash the guard only answers";
    EXPECT_TRUE(alert.flashes.empty());
    EXPECT_TRUE(alert.focused.empty());

    EXPECT_TRUE(IsModalDialogActive(true));
    EXPECT_EQ(alert.beeps, 1);
    ASSERT_EQ(alert.flashes.size(), 1U);
    EXPECT_EQ(alert.flashes[0].dialog, &messageBox) << "the dialog on top is the one that waits";
    EXPECT_EQ(alert.flashes[0].count, 5);
    EXPECT_EQ(alert.flashes[0].intervalMs, 100);
    ASSERT_EQ(alert.focused.size(), 1U);
    EXPECT_EQ(alert.focused[0], &messageBox);
}

} // namespace
