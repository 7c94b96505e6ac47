#include "details/CSwHistoryWnd.h"
#include "tests/details/DesktopAppsFixture.h"
#include "tests/details/FakeDetailHost.h"
#include "tests/details/FakeFileOpener.h"
#include "tests/details/ShellMenuTexts.h"
#include "tests/support/TestEnvironment.h"

#include "app/config/WorkspaceOptionIds.h"
#include "details/HistoryFile.h"
#include "details/history/ColumnState.h"
#include "uikit/CHstContextMenuButton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

using platform::kit::GridRow;
using testsupport::processEventsUntil;

class CSwHistoryWndTest : public ::testing::Test
{
protected:
    CSwHistoryWndTest()
    {
        m_folders.AddEntry(1, "viewer.desktop", "Viewer", "viewer %F", "image/png;");
        m_folders.SetList(0, "[Default Applications]\nimage/png=viewer.desktop;\n");
        m_apps = m_folders.Apps();
        m_window = MakeWindow();
        m_window->resize(400, 600);
        m_window->show();
        m_window->activateWindow();
        (void)QTest::qWaitForWindowExposed(m_window.get());
    }

    std::unique_ptr<CSwHistoryWnd> MakeWindow()
    {
        auto window = std::make_unique<CSwHistoryWnd>(
            m_files.filePath("History.xml"), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
        window->SetFileOpener(&m_opener);
        window->SetDesktopApps(&m_apps);
        window->SetMenuChooser([this](const ShellMenu& menu, QWidget*, QPoint point) {
            m_menus.push_back(Texts(menu));
            m_menuPoints.push_back(point);
            return IdOf(menu, m_choose);
        });
        return window;
    }

    // Two groups of two files and one of one: rows 0 (group) 1 2 | 3 (group) 4 5 | 6 (group) 7.
    // The files exist, so that the menu keeps them.
    void FillThreeGroups()
    {
        std::vector<GridRow> rows;
        const char* groups[][3]
            = { { "Today", "red", "Green" }, { "Yesterday", "blue", "grey" }, { "Older", "reed", nullptr } };
        for (const auto& group : groups) {
            rows.push_back({ true, QString("\x01") + group[0], { group[0] } });
            for (int i = 1; i < 3 && group[i]; ++i)
                rows.push_back({ false, WriteFile(QString(group[i]) + ".png"), { group[i] } });
        }
        m_window->SetRows(rows);
    }

    QString WriteFile(const QString& name)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        return path;
    }

    void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect rect = m_window->RowRect(row);
        ASSERT_TRUE(rect.isValid()) << "row " << row << " is not drawn";
        QTest::mouseClick(m_window->viewport(), Qt::LeftButton, modifiers, rect.center() + QPoint(20, 0));
    }

    // Sends the key and tells whether the window took it.
    bool Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &press);
        return press.isAccepted();
    }

    [[nodiscard]] std::vector<int> Visible() const { return m_window->Layout().VisibleRows(); }
    [[nodiscard]] QString PathOf(int row) const { return m_window->PathOf(row); }

    QTemporaryDir m_files;
    DesktopAppsFixture m_folders;
    DesktopApps m_apps { {}, {} };
    FakeFileOpener m_opener;
    std::unique_ptr<CSwHistoryWnd> m_window;
    QString m_choose;
    std::vector<QStringList> m_menus;
    std::vector<QPoint> m_menuPoints;
};

TEST_F(CSwHistoryWndTest, SearchListsMatchesFlatAndItsEndCollapsesTheSameGroups)
{
    FillThreeGroups();
    auto& layout = m_window->Layout();
    layout.SetExpanded(3, false);
    layout.SetExpanded(6, false);
    m_window->AdjustLayout();

    QLineEdit* search = m_window->FilterEdit(0);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->placeholderText(), QStringLiteral("Search"));
    const QList<QAction*> clear = search->findChildren<QAction*>();
    ASSERT_EQ(clear.size(), 1);
    EXPECT_EQ(clear[0]->toolTip(), QStringLiteral("Clear search filter"));
    QTest::keyClicks(search, QStringLiteral("RE"));
    EXPECT_TRUE(m_window->IsSearchMode());
    // "red", "Green", "grey" and "reed" match, whatever group they are in.
    EXPECT_EQ(Visible(), (std::vector<int> { 1, 2, 5, 7 }));

    // The user collapses nothing and expands nothing; emptying the box ends the search.
    search->clear();
    EXPECT_FALSE(m_window->IsSearchMode());
    EXPECT_TRUE(layout.IsExpanded(0));
    EXPECT_FALSE(layout.IsExpanded(3));
    EXPECT_FALSE(layout.IsExpanded(6));
    EXPECT_EQ(Visible(), (std::vector<int> { 0, 1, 2, 3, 6 }));
}

TEST_F(CSwHistoryWndTest, EnterTogglesASelectedGroupAndOpensSelectedFilesAtOnce)
{
    FillThreeGroups();
    Click(3);
    EXPECT_FALSE(Key(Qt::Key_Return)) << "no command ran";
    EXPECT_FALSE(m_window->Layout().IsExpanded(3));
    EXPECT_TRUE(m_opener.Untouched());
    Key(Qt::Key_Return);
    EXPECT_TRUE(m_window->Layout().IsExpanded(3));

    Click(5);
    Click(1, Qt::ControlModifier);
    EXPECT_TRUE(Key(Qt::Key_Return));
    // Both files in one start, sorted without regard to case ("grey" before "red").
    EXPECT_EQ(m_opener.m_started, (std::vector<QStringList> { { "viewer", PathOf(5), PathOf(1) } }));
}

TEST_F(CSwHistoryWndTest, TabAndEscFollowTheKeyTable)
{
    FillThreeGroups();
    QLineEdit* search = m_window->FilterEdit(0);
    m_window->setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return m_window->hasFocus(); }));

    EXPECT_TRUE(Key(Qt::Key_Tab));
    EXPECT_TRUE(processEventsUntil([&] { return search->hasFocus(); }));

    QTest::keyClicks(search, QStringLiteral("grey"));
    m_window->setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return m_window->hasFocus(); }));
    EXPECT_TRUE(Key(Qt::Key_Escape));
    EXPECT_EQ(search->text(), QString());
    EXPECT_FALSE(m_window->IsSearchMode());
    EXPECT_TRUE(m_window->hasFocus());
    EXPECT_TRUE(Key(Qt::Key_Escape)) << "consumed with an empty box too";
}

TEST_F(CSwHistoryWndTest, TheMenuButtonFollowsTheSelection)
{
    FillThreeGroups();
    CHstContextMenuButton* button = m_window->MenuButton();
    EXPECT_FALSE(button->isEnabled());
    Click(2);
    EXPECT_TRUE(button->isEnabled());
    Click(2, Qt::ControlModifier);
    EXPECT_FALSE(m_window->Layout().HasSelection());
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(CSwHistoryWndTest, AClickBelowTheRowsKeepsTheSelectionForTheMenu)
{
    FillThreeGroups();
    Click(4);
    const QPoint below(50, m_window->viewport()->height() - 5);
    ASSERT_EQ(m_window->RowAt(below), -1);
    QTest::mouseClick(m_window->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(m_window->GetSelectedPaths(), QStringList { PathOf(4) });

    QContextMenuEvent menu(QContextMenuEvent::Mouse, below, m_window->viewport()->mapToGlobal(below));
    QApplication::sendEvent(m_window->viewport(), &menu);
    ASSERT_EQ(m_menus.size(), 1u);
    EXPECT_TRUE(m_menus[0].contains("Open File Location"));
    EXPECT_EQ(m_menuPoints[0], m_window->viewport()->mapToGlobal(below));
}

TEST_F(CSwHistoryWndTest, MenuRowsForOneFileAndForSeveral)
{
    FillThreeGroups();
    struct Row
    {
        const char* name;
        std::vector<int> rows;
        QStringList texts;
    };
    const Row rows[] = {
        { "one file", { 1 },
            { "Open", "-", "Copy Path to Clipboard", "Open File Location", "-", "Open With", "Remove from History list",
                "-", "Properties" } },
        { "two files", { 1, 4 },
            { "Open", "-", "Copy Paths to Clipboard", "-", "Open With", "Remove from History list", "-",
                "Properties" } },
        { "a group stands for its files", { 0 },
            { "Open", "-", "Copy Paths to Clipboard", "-", "Open With", "Remove from History list", "-",
                "Properties" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_menus.clear();
        Click(row.rows[0]);
        for (size_t i = 1; i < row.rows.size(); ++i)
            Click(row.rows[i], Qt::ControlModifier);
        m_window->OnContextMenu(QPoint(-1, -1));
        ASSERT_EQ(m_menus.size(), 1u);
        EXPECT_EQ(m_menus[0], row.texts);
    }
    EXPECT_TRUE(m_opener.Untouched());
}

TEST_F(CSwHistoryWndTest, OwnItemsCopyLocateAndRemove)
{
    FillThreeGroups();
    Click(1);
    Click(2, Qt::ShiftModifier);
    Click(4, Qt::ControlModifier);
    m_choose = QStringLiteral("Copy Paths to Clipboard");
    m_window->OnContextMenu(QPoint(-1, -1));
    EXPECT_EQ(QApplication::clipboard()->text(), PathOf(1) + "\r\n" + PathOf(2) + "\r\n" + PathOf(4));
    EXPECT_TRUE(m_opener.Untouched());

    Click(5);
    m_choose = QStringLiteral("Open File Location");
    m_window->OnContextMenu(QPoint(-1, -1));
    EXPECT_EQ(m_opener.m_shown, (std::vector<QStringList> { { PathOf(5) } }));
}

TEST_F(CSwHistoryWndTest, VanishedFilesLeaveWhenTheMenuIsAskedFor)
{
    HistoryList& list = m_window->List();
    const QString kept = WriteFile("kept.png");
    const QString gone = WriteFile("gone.png");
    m_window->QueueAdd(kept);
    m_window->QueueAdd(gone);
    ASSERT_TRUE(processEventsUntil(
        [&] { return m_window->Layout().FindRow(kept) >= 0 && m_window->Layout().FindRow(gone) >= 0; }));
    const int keptRow = m_window->Layout().FindRow(kept);
    Click(keptRow);
    Click(m_window->Layout().FindRow(gone), Qt::ControlModifier);
    ASSERT_EQ(m_window->GetSelectedPaths().size(), 2);
    ASSERT_TRUE(QFile::remove(gone));

    m_window->OnContextMenu(QPoint(-1, -1));
    EXPECT_EQ(list.Paths(), QStringList { kept });
    ASSERT_EQ(m_menus.size(), 1u);
    EXPECT_TRUE(m_menus[0].contains("Copy Path to Clipboard")) << "the menu of the one file left";
    // The current row (the vanished file) is gone: the menu opens over the file left.
    EXPECT_EQ(m_menuPoints[0],
        m_window->viewport()->mapToGlobal(m_window->RowRect(m_window->Layout().FindRow(kept)).center()));

    ASSERT_TRUE(QFile::remove(kept));
    m_window->OnContextMenu(QPoint(-1, -1));
    EXPECT_TRUE(list.Paths().isEmpty());
    EXPECT_EQ(m_menus.size(), 1u) << "no menu without files";
}

TEST_F(CSwHistoryWndTest, ListsRegularFilesWhateverTheirNamesAndNothingElse)
{
    HistoryList& list = m_window->List();
    // Linux names hold any character but "/" and code 0.
    const QString meeting = WriteFile("meeting 10:30.png");
    const QString odd = WriteFile(QStringLiteral("a\nb\rc\t<d> \"e\" f|g\\h?.png"));
    // A pipe and a folder could stand where a capture was: neither is a file to list.
    const QString pipe = m_files.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = m_files.filePath("folder.png");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(WriteHistoryFile(m_files.filePath("History.xml"), QStringLiteral("Veltor Snapwright"),
        QStringLiteral("1.0.0"), { meeting, pipe, odd, folder }, nullptr));

    m_window->LoadHistory();
    EXPECT_EQ(list.Paths(), (QStringList { meeting, odd }));
    const CHistoryItemRow* oddRow = list.FindItem(odd);
    ASSERT_NE(oddRow, nullptr);
    EXPECT_EQ(oddRow->name, QStringLiteral("a\nb\rc\t<d> \"e\" f|g\\h?"));

    m_window->QueueAdd(pipe);
    m_window->QueueAdd(folder);
    ASSERT_TRUE(processEventsUntil([&] { return !list.IsPendingTimerArmed(); }));
    EXPECT_EQ(list.Paths(), (QStringList { meeting, odd }));
}

TEST_F(CSwHistoryWndTest, ColumnStateRoundTripsAndIsIgnoredWhenCountsDiffer)
{
    FakeDetailHost host;
    ASSERT_TRUE(host.m_workspaceReady);
    m_window->Columns()[0].width = 210;
    m_window->Columns()[0].state = 3;
    m_window->SaveColumnState(&host.m_workspace);

    auto again = MakeWindow();
    again->LoadColumnState(&host.m_workspace);
    EXPECT_EQ(again->Columns()[0].width, 210);
    EXPECT_EQ(again->Columns()[0].state, 3);
    EXPECT_EQ(again->ColumnOrder(), std::vector<int> { 0 });

    // Widths for two columns do not fit a grid of one: neither list is taken.
    ASSERT_TRUE(WriteIntList(host.m_workspace, WKS_HISTORY_COLUMN_WIDTH, { 300, 40 }));
    ASSERT_TRUE(WriteIntList(host.m_workspace, WKS_HISTORY_COLUMNS, { 5 }));
    auto third = MakeWindow();
    third->LoadColumnState(&host.m_workspace);
    EXPECT_EQ(third->Columns()[0].width, 120);
    EXPECT_EQ(third->Columns()[0].state, 1);
}

} // namespace
