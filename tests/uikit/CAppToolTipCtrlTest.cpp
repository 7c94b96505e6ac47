#include "uikit/CAppToolTipCtrl.h"

#include <gtest/gtest.h>

namespace {

TEST(CAppToolTipCtrlTest, TipsAwayFromTheMainWindowMoveToTheCursor)
{
    const QRect main(100, 100, 400, 300); // right edge at 500
    struct Row
    {
        const char* name;
        QRect tip;
        int cursorX;
        int left;
    };
    const Row rows[] = {
        {"inside the main window stays", QRect(150, 150, 80, 20), 300, 150},
        {"below the window moves to the cursor", QRect(150, 420, 80, 20), 300, 300},
        {"left of the window, too wide at the cursor", QRect(20, 150, 150, 20), 400, 500 - 4 - 150},
        {"left of the window, fits at the cursor", QRect(20, 150, 50, 20), 400, 400},
        {"right of the window may pass its edge", QRect(520, 150, 150, 20), 450, 450},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CAppToolTipCtrl::PlacedLeft(row.tip, main, row.cursorX), row.left);
    }
}

TEST(CAppToolTipCtrlTest, SizesToLabelAndDescription)
{
    CAppToolTipCtrl tip;
    tip.setLabel(QStringLiteral("Capture"));
    const QSize labelOnly = tip.sizeHint();
    tip.setDescription(QStringLiteral("Takes a screenshot\nof the whole screen"));
    EXPECT_GT(tip.sizeHint().height(), labelOnly.height());
    tip.setImage(QImage(64, 32, QImage::Format_ARGB32));
    EXPECT_GE(tip.sizeHint().width(), 64 + 4 * platform::kit::ToolTip::kMargin);
}

} // namespace
