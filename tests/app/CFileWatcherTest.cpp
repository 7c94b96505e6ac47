#include "app/watch/CFileWatcher.h"

#include "app/RegisteredMessages.h"
#include "platform/MessageTarget.h"
#include "tests/app/SettingsTestProvider.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using settingstest::writeFile;

namespace {

// Takes every record it is told of, as a window of the program does.
class RecordWindow : public platform::MessageTarget
{
public:
    explicit RecordWindow(CFileWatcher& watcher)
        : m_watcher(watcher)
    { }
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam) override
    {
        if (id == WM_FILE_WATCH_NOTIFY) {
            ids.push_back(int(wParam));
            records.push_back(m_watcher.TakeNotification(int(wParam)));
        }
        return 0;
    }
    bool waitFor(const std::function<bool(const CFileWatchNotifier&)>& match)
    {
        return testsupport::processEventsUntil(
            [&] { return std::any_of(records.begin(), records.end(), match); });
    }
    std::vector<int> ids;
    std::vector<CFileWatchNotifier> records;

private:
    CFileWatcher& m_watcher;
};

auto named(const QString& name, int action)
{
    return [=](const CFileWatchNotifier& record) { return record.m_name == name && record.m_action == action; };
}

int countEntries(const char* folder)
{
    return int(QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

constexpr quint32 kAllChanges = 0x17F;

TEST(CIDManagerTest, IdsAreReusedAndTheTopCollapses)
{
    CIDManager<int> table;
    EXPECT_EQ(table.Add(std::make_unique<int>(0)), 0);
    EXPECT_EQ(table.Add(std::make_unique<int>(1)), 1);
    EXPECT_EQ(table.Add(std::make_unique<int>(2)), 2);
    EXPECT_EQ(table.Add(std::make_unique<int>(3)), 3);

    ASSERT_TRUE(table.FreeId(1));
    EXPECT_TRUE(table.FindFreeId(1));
    EXPECT_FALSE(table.FreeId(1)) << "a free id holds nothing";
    EXPECT_EQ(table.Add(std::make_unique<int>(10)), 1) << "a freed id below the top is reused";

    ASSERT_TRUE(table.FreeId(1));
    ASSERT_TRUE(table.FreeId(2));
    EXPECT_EQ(table.GetHighestId(), 3);
    const std::unique_ptr<int> top = table.FreeId(3);
    ASSERT_TRUE(top);
    EXPECT_EQ(*top, 3);
    EXPECT_EQ(table.GetHighestId(), 0) << "taking the top lowers it past every free id below";
    EXPECT_FALSE(table.FindFreeId(1));
    EXPECT_FALSE(table.FindFreeId(2));

    ASSERT_TRUE(table.FreeId(0));
    EXPECT_EQ(table.GetHighestId(), -1);
    EXPECT_EQ(table.Add(std::make_unique<int>(5)), 0) << "an empty table starts again at 0";
    for (const int bad : { -1, 1, 1000 })
        EXPECT_FALSE(table.FreeId(bad)) << bad;
}

class CFileWatcherTest : public ::testing::Test
{
protected:
    QString file(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(CFileWatcherTest, ReportsCreatedModifiedRemovedAndRenamedFiles)
{
    CFileWatcher watcher;
    RecordWindow window(watcher);
    ASSERT_TRUE(watcher.AddDirectory(m_dir.path(), 0, kAllChanges));
    watcher.SetNotifyWindow(m_dir.path(), window.handle());

    ASSERT_TRUE(writeFile(file(QStringLiteral("a.png")), "one"));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("a.png"), CFileWatchNotifier::Added)));
    // With this filter a write is two changes, the data and the close: both are in
    // before the list is cleared, so only the rename follows.
    const auto modified = named(QStringLiteral("a.png"), CFileWatchNotifier::Modified);
    ASSERT_TRUE(testsupport::processEventsUntil(
        [&] { return std::count_if(window.records.begin(), window.records.end(), modified) == 2; }));
    EXPECT_FALSE(std::any_of(window.records.begin(), window.records.end(),
        [](const CFileWatchNotifier& record) { return record.m_movedIn; })) << "created, not moved in";

    window.records.clear();
    ASSERT_TRUE(QFile::rename(file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("a.png"), CFileWatchNotifier::Renamed)));
    ASSERT_EQ(window.records.size(), 1u) << "a rename is one record";
    const CFileWatchNotifier& rename = window.records.front();
    EXPECT_EQ(rename.m_newName, QStringLiteral("b.png"));
    EXPECT_EQ(rename.m_folder, m_dir.path());
    EXPECT_EQ(rename.m_filter, kAllChanges);
    EXPECT_TRUE(rename.m_detailed);
    EXPECT_GT(rename.m_time, 0);

    ASSERT_TRUE(QFile::remove(file(QStringLiteral("b.png"))));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("b.png"), CFileWatchNotifier::Removed)));

    // Moved out of the folder: no partner, so removed; moved in: added.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(writeFile(elsewhere.filePath(QStringLiteral("in.txt")), "x"));
    ASSERT_TRUE(QFile::rename(elsewhere.filePath(QStringLiteral("in.txt")), file(QStringLiteral("in.txt"))));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("in.txt"), CFileWatchNotifier::Added)));
    EXPECT_TRUE(std::any_of(window.records.begin(), window.records.end(),
        [](const CFileWatchNotifier& record) { return record.m_name == QStringLiteral("in.txt") && record.m_movedIn; }));
    ASSERT_TRUE(QFile::rename(file(QStringLiteral("in.txt")), elsewhere.filePath(QStringLiteral("out.txt"))));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("in.txt"), CFileWatchNotifier::Removed)));
}

TEST_F(CFileWatcherTest, RecordsAreTakenOnceAndTheirIdsReused)
{
    CFileWatcher watcher;
    RecordWindow window(watcher);
    ASSERT_TRUE(watcher.AddDirectory(m_dir.path(), 0, CFileWatcher::kChangeFileName));
    watcher.SetNotifyWindow(m_dir.path(), window.handle());
    ASSERT_TRUE(writeFile(file(QStringLiteral("1")), ""));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("1"), CFileWatchNotifier::Added)));
    ASSERT_TRUE(writeFile(file(QStringLiteral("2")), ""));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("2"), CFileWatchNotifier::Added)));
    EXPECT_EQ(window.ids, (std::vector<int> { 0, 0 })) << "a taken record's id is free again";

    const CFileWatchNotifier again = watcher.TakeNotification(0);
    EXPECT_TRUE(again.m_folder.isEmpty());
    EXPECT_EQ(again.m_action, CFileWatchNotifier::None);
    EXPECT_TRUE(watcher.TakeNotification(-3).m_folder.isEmpty());
}

TEST_F(CFileWatcherTest, SameFolderTwiceKeepsOneWatchWithTheFiltersJoined)
{
    CFileWatcher watcher;
    RecordWindow window(watcher);
    ASSERT_TRUE(watcher.AddDirectory(m_dir.path(), 0, CFileWatcher::kChangeFileName));
    ASSERT_TRUE(watcher.AddDirectory(m_dir.path() + QStringLiteral("/"), 0, CFileWatcher::kChangeFileName));
    ASSERT_TRUE(watcher.AddDirectory(m_dir.path(), 0, CFileWatcher::kChangeAttributes));
    watcher.SetNotifyWindow(m_dir.path(), window.handle());

    ASSERT_TRUE(writeFile(file(QStringLiteral("f")), ""));
    ASSERT_TRUE(QFile::setPermissions(file(QStringLiteral("f")), QFile::ReadOwner));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("f"), CFileWatchNotifier::Modified)));
    EXPECT_EQ(std::count_if(window.records.begin(), window.records.end(), named(QStringLiteral("f"), 1)), 1)
        << "one watch, so one record per change";
    EXPECT_EQ(window.records.front().m_filter, CFileWatcher::kChangeFileName | CFileWatcher::kChangeAttributes);
}

TEST_F(CFileWatcherTest, LongNamesArriveWhole)
{
    CFileWatcher watcher;
    RecordWindow window(watcher);
    ASSERT_TRUE(watcher.AddDirectory(m_dir.path(), 0, CFileWatcher::kChangeFileName));
    watcher.SetNotifyWindow(m_dir.path(), window.handle());
    // 255 bytes is the longest name Linux allows; 85 three-byte characters make it.
    const QString name = QString(85, QChar(0x20AC));
    ASSERT_TRUE(writeFile(file(name), ""));
    EXPECT_TRUE(window.waitFor(named(name, CFileWatchNotifier::Added)));
}

TEST_F(CFileWatcherTest, SurvivesTheRemovalAndRecreationOfItsFolder)
{
    const QString folder = file(QStringLiteral("watched"));
    ASSERT_TRUE(QDir().mkpath(folder));
    CFileWatcher watcher;
    RecordWindow window(watcher);
    ASSERT_TRUE(watcher.AddDirectory(m_dir.path(), 0, CFileWatcher::kChangeDirName));
    ASSERT_TRUE(watcher.AddDirectory(folder, 0, CFileWatcher::kChangeFileName));
    watcher.SetNotifyWindow(m_dir.path(), window.handle());
    watcher.SetNotifyWindow(folder, window.handle());

    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("watched"), CFileWatchNotifier::Removed)));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(window.waitFor(named(QStringLiteral("watched"), CFileWatchNotifier::Added)));
    EXPECT_TRUE(watcher.IsRunning()) << "the other folder is still watched";

    // The owner adds the folder again, as it does when told it came back.
    ASSERT_TRUE(watcher.AddDirectory(folder, 0, CFileWatcher::kChangeFileName));
    watcher.SetNotifyWindow(folder, window.handle());
    ASSERT_TRUE(writeFile(folder + QStringLiteral("/new"), ""));
    EXPECT_TRUE(window.waitFor([&](const CFileWatchNotifier& record) {
        return record.m_folder == folder && record.m_name == QStringLiteral("new");
    }));
}

TEST_F(CFileWatcherTest, FailsForAFolderThatIsNotThere)
{
    CFileWatcher watcher;
    EXPECT_FALSE(watcher.AddDirectory(file(QStringLiteral("missing")), 0, kAllChanges));
    EXPECT_EQ(watcher.GetLastError(), ENOENT);
    EXPECT_FALSE(watcher.IsRunning());
    EXPECT_FALSE(watcher.AddDirectory(m_dir.path(), 0, 0)) << "an empty filter watches nothing";
}

TEST_F(CFileWatcherTest, StopsWithoutLeakingThreadsOrDescriptors)
{
    const int descriptors = countEntries("/proc/self/fd");
    const int threads = countEntries("/proc/self/task");
    {
        CFileWatcher watcher;
        RecordWindow window(watcher);
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(watcher.AddDirectory(m_dir.path(), 0, kAllChanges));
            watcher.SetNotifyWindow(m_dir.path(), window.handle());
            EXPECT_TRUE(watcher.IsRunning());
            EXPECT_EQ(countEntries("/proc/self/task"), threads + 1);
            const QString name = QStringLiteral("round%1").arg(round);
            ASSERT_TRUE(writeFile(file(name), ""));
            ASSERT_TRUE(window.waitFor(named(name, CFileWatchNotifier::Added)));
            watcher.RemoveAll();
            EXPECT_FALSE(watcher.IsRunning());
            EXPECT_EQ(countEntries("/proc/self/fd"), descriptors);
            EXPECT_EQ(countEntries("/proc/self/task"), threads);
        }
        // Destroyed while running, with records nobody took.
        ASSERT_TRUE(watcher.AddDirectory(m_dir.path(), 0, kAllChanges));
        watcher.SetNotifyWindow(m_dir.path(), window.handle());
        ASSERT_TRUE(writeFile(file(QStringLiteral("left")), ""));
    }
    EXPECT_EQ(countEntries("/proc/self/fd"), descriptors);
    EXPECT_EQ(countEntries("/proc/self/task"), threads);
}

} // namespace
