#include "platform/CommandUpdate.h"

#include <QAction>

#include <gtest/gtest.h>

TEST(CommandUpdateTest, HandlerStateReachesTheAction)
{
    QAction action(QStringLiteral("Rectangular Area"));
    platform::CommandUpdate update(25001);
    EXPECT_FALSE(update.isHandled());
    update.enable(false);
    update.setCheck(1);
    update.setText(QStringLiteral("Window"));
    update.applyTo(&action);
    EXPECT_TRUE(update.isHandled());
    EXPECT_FALSE(action.isEnabled());
    EXPECT_TRUE(action.isChecked());
    EXPECT_EQ(action.text(), QStringLiteral("Window"));
}
