#include "uikit/CAppProgressDlg.h"

#include "platform/kit/InputBlocker.h"
#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/ModalDialogs.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using uikittest::FakeMainWindow;

namespace {

TEST(CAppProgressDlgTest, PercentageIsClampedAndSafeForAnEmptyRange)
{
    const struct
    {
        const char* name;
        int position, rangeMin, rangeMax;
        int expected;
    } rows[] = {
        { "start", 0, 0, 100, 0 },
        { "half", 50, 0, 100, 50 },
        { "end", 100, 0, 100, 100 },
        { "past the end stays at 100, not 50", 150, 0, 100, 100 },
        { "below the minimum", -5, 0, 100, 0 },
        { "truncated, not rounded: 300 / 7", 3, 0, 7, 42 },
        { "offset range", 15, 10, 20, 50 },
        { "empty range does not divide by zero", 5, 5, 5, 0 },
        { "empty range past its end", 9, 5, 5, 0 },
        { "inverted range", 5, 10, 0, 0 },
        { "large numbers do not overflow", 2'000'000'000, 0, 2'100'000'000, 95 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CAppProgressDlg::Percentage(row.position, row.rangeMin, row.rangeMax), row.expected);
    }
}

TEST(CAppProgressDlgTest, ShowsTheMessageRangeAndPercentageLabel)
{
    CAppProgressDlg dialog(nullptr, QStringLiteral("Downloading..."), 200);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Downloading..."));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("progressMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("The process may take a couple of seconds to complete..."));
    EXPECT_EQ(dialog.progressBar()->minimum(), 0);
    EXPECT_EQ(dialog.progressBar()->maximum(), 200);
    EXPECT_TRUE(dialog.cancelButton()->isVisible());
    EXPECT_EQ(dialog.percentageLabel()->text(), QStringLiteral("0 %"));

    dialog.StepIt();
    dialog.StepIt();
    EXPECT_EQ(dialog.GetPos(), 2);
    EXPECT_EQ(dialog.percentageLabel()->text(), QStringLiteral("1 %")) << "step 1 of a range of 200";
    dialog.SetPos(200);
    EXPECT_EQ(dialog.percentageLabel()->text(), QStringLiteral("100 %"));
    EXPECT_EQ(dialog.progressBar()->value(), 200);
    dialog.SetPos(300);
    EXPECT_EQ(dialog.percentageLabel()->text(), QStringLiteral("100 %"));
    EXPECT_EQ(dialog.progressBar()->value(), 200);
}

TEST(CAppProgressDlgTest, ZeroRangeShowsZeroPercent)
{
    CAppProgressDlg dialog(nullptr, QStringLiteral("Check for updates..."), 0);
    dialog.SetPos(0);
    dialog.SetPos(5);
    EXPECT_EQ(dialog.percentageLabel()->text(), QStringLiteral("0 %"));
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(CAppProgressDlgTest, SamePercentageLeavesTheLabelUntouched)
{
    CAppProgressDlg dialog(nullptr, QStringLiteral("Downloading..."), 1000);
    QLabel* label = dialog.percentageLabel();
    PaintCounter counter;
    label->installEventFilter(&counter);
    dialog.SetPos(10);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return counter.paints > 0; }));
    QApplication::processEvents();
    const int paintsAtOnePercent = counter.paints;
    dialog.SetPos(19); // still 1 %
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, paintsAtOnePercent);
    dialog.SetPos(20);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return counter.paints > paintsAtOnePercent; }));
    EXPECT_EQ(label->text(), QStringLiteral("2 %"));
}

TEST(CAppProgressDlgTest, CancelSetsTheFlagTheCallerReadsAndClears)
{
    CAppProgressDlg dialog(nullptr, QStringLiteral("Downloading..."), 100);
    EXPECT_FALSE(dialog.IsCancelled());
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.IsCancelled());
    EXPECT_TRUE(dialog.isVisible()) << "the caller ends the dialog, not Cancel";
    dialog.SetCancelled(false);
    EXPECT_FALSE(dialog.IsCancelled());
    dialog.close();
    EXPECT_TRUE(dialog.IsCancelled()) << "closing the window asks to stop as Cancel does";
}

TEST(CAppProgressDlgTest, OverTheMainWindowItIsAnOpenDialogUntilDestroyed)
{
    FakeMainWindow main;
    main.mainWindow()->show();
    QWidget other;
    other.show();
    const struct
    {
        const char* name;
        QWidget* parent;
        std::vector<std::pair<bool, int>> whileOpen;
        std::vector<std::pair<bool, int>> afterwards;
    } rows[] = {
        { "main window", main.mainWindow(), { { true, 1 } }, { { true, 1 }, { false, 0 } } },
        { "another window", &other, {}, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        main.modalChanges.clear();
        {
            CAppProgressDlg dialog(row.parent, QStringLiteral("Downloading..."), 100);
            EXPECT_EQ(main.modalChanges, row.whileOpen);
            EXPECT_TRUE(platform::kit::InputBlocker::isBlocked(row.parent)) << "the owner takes no input";
            EXPECT_FALSE(platform::kit::InputBlocker::isBlocked(&dialog));
            EXPECT_EQ(g_modalDialogCount, 0) << "modeless: no modal loop";
        }
        EXPECT_EQ(main.modalChanges, row.afterwards);
        EXPECT_FALSE(platform::kit::InputBlocker::isBlocked(row.parent));
        EXPECT_TRUE(g_openDialogs.isEmpty());
    }
}

} // namespace
