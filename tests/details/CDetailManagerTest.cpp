#include "details/CDetailManager.h"

#include "app/config/WorkspaceOptionIds.h"
#include "details/CBaseHistoryWnd.h"
#include "details/CHistoryFrameWnd.h"
#include "details/DetailPlacement.h"
#include "details/HistoryFile.h"
#include "tests/details/FakeDetailHost.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using testsupport::processEventsUntil;

int GroupRowCount(const CBaseHistoryWnd& window)
{
    const auto& rows = window.Layout().Rows();
    return int(std::count_if(rows.begin(), rows.end(), [](const platform::kit::GridRow& row) { return row.group; }));
}

class CDetailManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.m_workspaceReady); }

    QString WriteCapture(const QString& name)
    {
        const QString path = m_host.m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        return path;
    }

    FakeDetailHost m_host;
};

TEST_F(CDetailManagerTest, CreateMakesThreeHiddenFrames)
{
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    struct Expected
    {
        const char* className;
        const char* title;
    };
    const Expected expected[] = {
        { "7A4F0E17-FD38-43EE-98A0-3BBDC46E5532", "Options - Veltor Snapwright" },
        { "155A5F33-AD1C-417F-9ACC-A2E8B276086F", "Capture History - Veltor Snapwright" },
        { "F1ECC9FD-4B3C-4AAA-BC86-5A5897BE2A8D", "Info - Veltor Snapwright" },
    };
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const CBaseDetailsWindow* frame = manager.GetFrame(index);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->objectName().toStdString(), expected[index].className);
        EXPECT_EQ(frame->windowTitle().toStdString(), expected[index].title);
        EXPECT_TRUE(frame->isHidden());
        EXPECT_TRUE(frame->isWindow());
        EXPECT_FALSE(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(frame->windowFlags() & Qt::WindowCloseButtonHint);
        ASSERT_TRUE(frame->GetClient());
        EXPECT_TRUE(frame->GetClient()->isVisibleTo(frame));
    }
    EXPECT_EQ(manager.GetFrame(3), nullptr);
}

TEST_F(CDetailManagerTest, ShowsOnlyTheFrameOfAKnownIndexAndCloseOnlyHides)
{
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    const auto visible = [&] {
        QString shown;
        for (int index = 0; index < 3; ++index)
            shown += manager.GetFrame(index)->isVisible() ? u'1' : u'0';
        return shown;
    };
    EXPECT_TRUE(manager.Show(5));
    EXPECT_TRUE(manager.Show(-1));
    EXPECT_EQ(visible(), QStringLiteral("000"));
    EXPECT_TRUE(manager.Show(CDetailManager::History));
    EXPECT_EQ(visible(), QStringLiteral("010"));
    EXPECT_TRUE(manager.Show(CDetailManager::Options));
    EXPECT_TRUE(manager.Show(CDetailManager::Info));
    EXPECT_EQ(visible(), QStringLiteral("111"));

    CBaseDetailsWindow* history = manager.GetFrame(CDetailManager::History);
    EXPECT_FALSE(history->close()) << "the close is refused";
    EXPECT_EQ(visible(), QStringLiteral("101"));
    manager.Show(CDetailManager::History);
    EXPECT_EQ(manager.GetFrame(CDetailManager::History), history);
    EXPECT_EQ(visible(), QStringLiteral("111"));
}

TEST_F(CDetailManagerTest, TheFramesGoAtExitWhetherOpenOrNot)
{
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    manager.Show(CDetailManager::Options);
    manager.Show(CDetailManager::History);
    QList<QPointer<CBaseDetailsWindow>> frames;
    for (int index = 0; index < 3; ++index)
        frames << manager.GetFrame(index);

    manager.DestroyFrames();
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(frames[index], nullptr) << index;
        EXPECT_EQ(manager.GetFrame(index), nullptr) << index;
    }
    EXPECT_TRUE(manager.Show(CDetailManager::History)) << "and the manager does nothing after";
}

TEST_F(CDetailManagerTest, PlacementRules)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(300, 200);
    const QRect centred(
        work.left() + (work.width() - size.width()) / 2, work.top() + (work.height() - size.height()) / 2, 300, 200);
    // The last column of the work area is its left + width - 1.
    const QRect overlapping(QPoint(work.left() + work.width() - 1, work.top() + 10), size);
    const QRect touching(QPoint(work.left() + 10, work.top() - size.height()), size);
    struct Case
    {
        const char* name;
        RectValue stored;
        QRect expected;
    };
    const Case cases[] = {
        { "off every monitor", ToRectValue(QRect(QPoint(work.right() + 5000, work.top()), size)), centred },
        { "one pixel over the right edge", ToRectValue(overlapping), overlapping },
        { "touching the top edge", ToRectValue(touching), touching },
        { "sides swapped", { work.left() + 310, work.top() + 220, work.left() + 10, work.top() + 20 },
            QRect(work.topLeft() + QPoint(10, 20), size) },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_host.m_workspace.SetRect(WKS_HISTORY_RECT, row.stored);
        CDetailManager manager(m_host);
        ASSERT_TRUE(manager.Create());
        ASSERT_TRUE(manager.LoadPlacement());
        EXPECT_EQ(manager.GetFrame(CDetailManager::History)->GetWindowRect(), row.expected);
    }

    // Never placed: 60 average characters by 35 lines under the cursor, moved by (20, 20);
    // options at (0, 0) count as never placed and are centred.
    m_host.m_workspace.SetRect(WKS_HISTORY_RECT, {});
    m_host.m_workspace.SetRect(WKS_OPTIONS_RECT, { 0, 0, 640, 480 });
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    ASSERT_TRUE(manager.LoadPlacement());
    const QFontMetrics metrics(QApplication::font());
    EXPECT_EQ(manager.GetFrame(CDetailManager::History)->GetWindowRect(),
        DefaultHistoryRect(metrics.averageCharWidth(), metrics.height(), work));
    const CBaseDetailsWindow* options = manager.GetFrame(CDetailManager::Options);
    EXPECT_EQ(options->GetWindowRect(), CentredIn(options->GetWindowRect().size(), work));
    EXPECT_EQ(options->GetMinTrackSize(), options->GetWindowRect().size());
}

// A start that makes the detail windows at their first use: each, when first needed,
// has the profile name and the placement it would have had if made at once, and the
// history made for a capture lists it and its file's rows.
TEST_F(CDetailManagerTest, FramesMadeAtFirstUseMatchThoseMadeAtOnce)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    m_host.m_workspace.SetRect(WKS_OPTIONS_RECT, ToRectValue(QRect(work.topLeft() + QPoint(30, 40), QSize(10, 10))));
    m_host.m_workspace.SetRect(WKS_HISTORY_RECT, ToRectValue(QRect(work.topLeft() + QPoint(50, 60), QSize(400, 300))));
    const QString earlier = WriteCapture(QStringLiteral("earlier.png"));
    {
        CDetailManager previousRun(m_host);
        ASSERT_TRUE(previousRun.Create());
        ASSERT_TRUE(previousRun.LoadPlacement());
        previousRun.AddToHistory(earlier);
        HistoryList& list = previousRun.GetHistoryFrame()->GetHistoryWnd()->List();
        ASSERT_TRUE(processEventsUntil([&] { return list.Paths().size() == 1; }));
        ASSERT_TRUE(previousRun.SavePlacement()); // writes the history file
    }
    const QString profile = QStringLiteral("Work");
    CDetailManager atOnce(m_host);
    ASSERT_TRUE(atOnce.Create());
    atOnce.SetProfileText(profile);
    ASSERT_TRUE(atOnce.LoadPlacement());

    CDetailManager atFirstUse(m_host);
    ASSERT_TRUE(atFirstUse.CreateAtFirstUse());
    atFirstUse.SetProfileText(profile);
    ASSERT_TRUE(atFirstUse.LoadPlacement());
    atFirstUse.RefreshOptions();
    atFirstUse.OnThemeChanged();
    ASSERT_TRUE(atFirstUse.SavePlacement());
    for (int index : { CDetailManager::Options, CDetailManager::History, CDetailManager::Info })
        EXPECT_EQ(atFirstUse.GetFrame(index), nullptr) << index << ": reactions make no frame";

    // The history, made for the first capture it lists.
    const QString capture = WriteCapture(QStringLiteral("capture.png"));
    atFirstUse.AddToHistory(capture);
    CHistoryFrameWnd* history = atFirstUse.GetHistoryFrame();
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->isHidden());
    EXPECT_EQ(history->GetWindowRect(), atOnce.GetFrame(CDetailManager::History)->GetWindowRect());
    HistoryList& list = history->GetHistoryWnd()->List();
    EXPECT_TRUE(processEventsUntil([&] { return list.Paths().contains(capture); }));
    EXPECT_TRUE(list.Paths().contains(earlier)) << "the file's rows are there too";
    atFirstUse.PrepareHistory();
    EXPECT_EQ(atFirstUse.GetHistoryFrame(), history) << "made once";

    for (int index : { CDetailManager::Options, CDetailManager::Info }) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(atFirstUse.Show(index));
        CBaseDetailsWindow* frame = atFirstUse.GetFrame(index);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->objectName(), atOnce.GetFrame(index)->objectName());
        EXPECT_EQ(frame->GetWindowRect(), atOnce.GetFrame(index)->GetWindowRect());
        EXPECT_TRUE(atFirstUse.Show(index));
        EXPECT_EQ(atFirstUse.GetFrame(index), frame) << "made once";
    }
    QStringList buttonTexts;
    for (const QAbstractButton* button : atFirstUse.GetFrame(CDetailManager::Options)->findChildren<QAbstractButton*>())
        buttonTexts << button->text();
    EXPECT_TRUE(buttonTexts.contains(profile)) << "the profile's button";

    atFirstUse.DestroyFrames();
    EXPECT_TRUE(atFirstUse.Show(CDetailManager::Options));
    atFirstUse.PrepareHistory();
    for (int index : { CDetailManager::Options, CDetailManager::History, CDetailManager::Info })
        EXPECT_EQ(atFirstUse.GetFrame(index), nullptr) << index << ": nothing is made after the exit";
}

TEST_F(CDetailManagerTest, ManagerWithoutFramesDoesNothing)
{
    CDetailManager manager(m_host);
    EXPECT_TRUE(manager.Show(CDetailManager::History));
    manager.AddToHistory(QStringLiteral("/tmp/a.png"));
    manager.SetProfileText(QStringLiteral("Default"));
    manager.RefreshOptions();
    manager.ManageProfiles();
    manager.OnThemeChanged();
    EXPECT_TRUE(manager.LoadPlacement());
    EXPECT_TRUE(manager.SavePlacement());
    EXPECT_TRUE(manager.AllowTaskbarChange(true));
    EXPECT_EQ(m_host.m_workspace.GetRect(WKS_HISTORY_RECT, { 1, 2, 3, 4 }), (RectValue {}));
}

TEST_F(CDetailManagerTest, CapturesReachTheHistoryAndItsFileWithThePlacement)
{
    const QString first = WriteCapture(QStringLiteral("first.png"));
    const QString second = WriteCapture(QStringLiteral("second.png"));
    {
        CDetailManager manager(m_host);
        ASSERT_TRUE(manager.Create());
        ASSERT_TRUE(manager.LoadPlacement());
        manager.AddToHistory(first);
        manager.AddToHistory(second);
        HistoryList& list = manager.GetHistoryFrame()->GetHistoryWnd()->List();
        ASSERT_TRUE(processEventsUntil([&] { return list.Paths().size() == 2; }));
        EXPECT_EQ(list.CurrentPath(), second);
        const platform::kit::GroupedGridLayout& rows = manager.GetHistoryFrame()->GetHistoryWnd()->Layout();
        ASSERT_GE(rows.CurrentRow(), 0);
        EXPECT_EQ(rows.Row(rows.CurrentRow()).texts, QStringList { QStringLiteral("second") });
        ASSERT_TRUE(manager.SavePlacement());
        EXPECT_FALSE(list.IsDirty());
    }
    EXPECT_EQ(ReadHistoryFile(GetHistoryFilePath(m_host.m_dir.path()), QStringLiteral("Veltor_Snapwright")).paths,
        QStringList({ first, second }));

    CDetailManager again(m_host);
    ASSERT_TRUE(again.Create());
    ASSERT_TRUE(again.LoadPlacement());
    EXPECT_EQ(again.GetHistoryFrame()->GetHistoryWnd()->List().Paths(), QStringList({ first, second }));
    EXPECT_EQ(GroupRowCount(*again.GetHistoryFrame()->GetHistoryWnd()), 1);
}

TEST_F(CDetailManagerTest, DeletedCaptureLeavesTheHistory)
{
    const QString path = WriteCapture(QStringLiteral("shot.png"));
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    manager.AddToHistory(path);
    HistoryList& list = manager.GetHistoryFrame()->GetHistoryWnd()->List();
    ASSERT_TRUE(processEventsUntil([&] { return list.Paths().size() == 1; }));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(processEventsUntil([&] { return list.Paths().isEmpty(); }));
    // The grid follows with the next pending pass.
    EXPECT_TRUE(processEventsUntil([&] { return GroupRowCount(*manager.GetHistoryFrame()->GetHistoryWnd()) == 0; }));
}

TEST_F(CDetailManagerTest, UnreadableHistoryIsReportedOnce)
{
    QFile file(GetHistoryFilePath(m_host.m_dir.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Veltor_Snapwright><History><File file_path=");
    file.close();
    CDetailManager manager(m_host);
    ASSERT_TRUE(manager.Create());
    ASSERT_TRUE(manager.LoadPlacement());
    ASSERT_TRUE(manager.LoadPlacement());
    EXPECT_EQ(m_host.m_problems.size(), 1);
}

} // namespace
