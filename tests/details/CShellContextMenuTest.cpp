#include "details/history/CShellContextMenu.h"
#include "details/history/FileOpener.h"
#include "tests/details/DesktopAppsFixture.h"
#include "tests/details/FakeFileOpener.h"
#include "tests/details/ShellMenuTexts.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using testsupport::processEventsUntil;

// Adds one item of its own after the default command and records what it is asked to run.
class RecordingHandler : public IShellContextMenuHandler
{
public:
    void AddMenuItems(CShellContextMenu&, ShellMenu& items) override
    {
        ShellMenuItem own;
        own.id = 1;
        own.text = QStringLiteral("Own");
        items.insert(items.begin() + 1, own);
    }
    void OnMenuCommand(const QStringList& paths, int id) override { m_calls.emplace_back(paths, id); }

    std::vector<std::pair<QStringList, int>> m_calls;
};

class CShellContextMenuTest : public ::testing::Test
{
protected:
    CShellContextMenuTest()
    {
        m_folders.AddEntry(1, "viewer.desktop", "Viewer", "viewer %F", "image/png;");
        m_folders.AddEntry(1, "paint.desktop", "Paint", "paint --open %F", "image/png;");
        m_folders.SetList(0, "[Default Applications]\nimage/png=viewer.desktop;\n");
        m_apps = m_folders.Apps();
    }

    DesktopAppsFixture m_folders;
    DesktopApps m_apps { {}, {} };
    FakeFileOpener m_opener;
    RecordingHandler m_handler;
    QWidget m_owner;
    // Given in the selection's order; the menu's commands get them sorted without regard to case.
    const QStringList m_paths { "/shots/cherry/c.png", "/shots/apple/a.png", "/shots/Banana/b.png" };
    const QStringList m_sorted { "/shots/apple/a.png", "/shots/Banana/b.png", "/shots/cherry/c.png" };
};

TEST_F(CShellContextMenuTest, OwnItemsReachOnlyTheHandlerAndApplicationsOnlyTheOpener)
{
    struct Row
    {
        const char* name;
        QString chosen; // the item's text; empty dismisses the menu
        int result;
        std::vector<QStringList> started;
        std::vector<QStringList> properties;
        std::vector<std::pair<QStringList, int>> handled;
    };
    const Row rows[] = {
        { "own item", "Own", 1, {}, {}, { { m_paths, 1 } } },
        { "dismissed", "", 0, {}, {}, { { m_paths, 0 } } },
        { "default command", "Open", 0, { QStringList { "viewer" } + m_sorted }, {}, {} },
        { "another application", "Paint", 0, { QStringList { "paint", "--open" } + m_sorted }, {}, {} },
        { "properties", "Properties", 0, {}, { m_sorted }, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeFileOpener opener;
        RecordingHandler handler;
        CShellContextMenu menu(opener, m_apps);
        ASSERT_TRUE(menu.SetPaths(m_paths));
        QStringList texts;
        menu.SetChooser([&](const ShellMenu& items, QWidget*, QPoint) {
            texts = Texts(items);
            EXPECT_TRUE(CShellContextMenu::IsMenuUp());
            return row.chosen.isEmpty() ? 0 : IdOf(items, row.chosen);
        });
        EXPECT_EQ(menu.TrackMenu(&m_owner, &handler, QPoint(5, 5)), row.result);
        EXPECT_EQ(texts, (QStringList { "Open", "Own", "Open With", "-", "Properties" }));
        EXPECT_FALSE(CShellContextMenu::IsMenuUp());
        EXPECT_EQ(opener.m_started, row.started);
        EXPECT_EQ(opener.m_properties, row.properties);
        EXPECT_TRUE(opener.m_shown.empty());
        EXPECT_EQ(handler.m_calls, row.handled);
    }
}

TEST_F(CShellContextMenuTest, NoSecondMenuWhileOneIsUp)
{
    CShellContextMenu outer(m_opener, m_apps);
    ASSERT_TRUE(outer.SetPaths(m_paths));
    int inner = -1;
    outer.SetChooser([&](const ShellMenu&, QWidget*, QPoint) {
        CShellContextMenu second(m_opener, m_apps);
        second.SetPaths(m_paths);
        second.SetChooser([](const ShellMenu& items, QWidget*, QPoint) { return IdOf(items, "Own"); });
        inner = second.TrackMenu(&m_owner, &m_handler, QPoint());
        return 0;
    });
    EXPECT_EQ(outer.TrackMenu(&m_owner, &m_handler, QPoint()), 0);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(m_handler.m_calls.size(), 1u) << "only the outer menu's dismissal";
}

TEST_F(CShellContextMenuTest, EmptyListsAndMissingOwnersShowNothing)
{
    CShellContextMenu menu(m_opener, m_apps);
    EXPECT_FALSE(menu.SetPaths({}));
    menu.SetChooser([](const ShellMenu&, QWidget*, QPoint) -> int {
        ADD_FAILURE() << "no menu is shown";
        return 0;
    });
    EXPECT_EQ(menu.TrackMenu(&m_owner, &m_handler, QPoint()), 0);
    EXPECT_TRUE(menu.SetPaths({ "relative/a.png" })) << "a list was given";
    EXPECT_EQ(menu.TrackMenu(&m_owner, &m_handler, QPoint()), 0);
    ASSERT_TRUE(menu.SetPaths(m_paths));
    EXPECT_EQ(menu.TrackMenu(nullptr, &m_handler, QPoint()), 0);
    EXPECT_FALSE(menu.InvokeDefault(nullptr, &m_handler));
    EXPECT_TRUE(m_handler.m_calls.empty());
    EXPECT_TRUE(m_opener.Untouched());
}

TEST_F(CShellContextMenuTest, TheDefaultCommandIsTheApplicationsNotAnOwnItem)
{
    CShellContextMenu menu(m_opener, m_apps);
    ASSERT_TRUE(menu.SetPaths(m_paths));
    EXPECT_TRUE(menu.InvokeDefault(&m_owner, &m_handler));
    EXPECT_EQ(m_opener.m_started, (std::vector<QStringList> { QStringList { "viewer" } + m_sorted }));
    EXPECT_TRUE(m_handler.m_calls.empty());
}

TEST_F(CShellContextMenuTest, FilesWithoutApplicationGoToXdgOpenOneByOne)
{
    CShellContextMenu menu(m_opener, m_apps);
    ASSERT_TRUE(menu.SetPaths({ "/notes/b.unknown-type", "/notes/A.png", "/notes/a.unknown-type" }));
    EXPECT_TRUE(menu.InvokeDefault(&m_owner, &m_handler));
    EXPECT_EQ(m_opener.m_started,
        (std::vector<QStringList> { { "viewer", "/notes/A.png" }, { "xdg-open", "/notes/a.unknown-type" },
            { "xdg-open", "/notes/b.unknown-type" } }));
}

// A real program started from a desktop entry: it records the arguments it got.
TEST_F(CShellContextMenuTest, TheDefaultApplicationGetsEveryFileWhole)
{
    const QString record = m_folders.Data(0) + "/arguments.txt";
    qputenv("SNAPWRIGHT_RECORD_ARGS", record.toLocal8Bit());
    m_folders.AddEntry(0, "recorder.desktop", "Recorder",
        QStringLiteral("\"%1/record-args.sh\" %F").arg(QString::fromUtf8(testsupport::kDetailsFixtures)), "image/png;");
    m_folders.SetList(0, "[Default Applications]\nimage/png=recorder.desktop;\n");
    const DesktopApps apps = m_folders.Apps();

    const QString root = m_folders.Data(0);
    const QStringList paths { root + R"(/cherry/it's "quoted" $HOME.png)", root + "/apple/Zed.png",
        root + "/Banana/a b.png" };
    SystemFileOpener opener;
    CShellContextMenu menu(opener, apps);
    ASSERT_TRUE(menu.SetPaths(paths));
    ASSERT_TRUE(menu.InvokeDefault(&m_owner, nullptr));

    ASSERT_TRUE(processEventsUntil([&] { return QFile::exists(record); }, std::chrono::seconds(30)));
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts),
        (QStringList { paths[1], paths[2], paths[0] }));
    qunsetenv("SNAPWRIGHT_RECORD_ARGS");
}

} // namespace
