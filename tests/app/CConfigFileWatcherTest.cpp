#include "app/config/CConfigFileWatcher.h"

#include "app/RegisteredMessages.h"
#include "platform/MessageTarget.h"
#include "tests/app/SettingsTestProvider.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

using namespace settingstest;

namespace {

class MainWindow : public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId id, platform::WParam, platform::LParam) override
    {
        if (id == WM_CONFIG_FILE_CHANGED)
            ++reloads;
        return 0;
    }
    int reloads = 0;
};

// A small settings provider that is told of outside changes, as the capture
// settings are, and saves as they do: detached while it writes.
class WatchedProvider : public SettingsTestProvider, public ConfigFileListener
{
public:
    explicit WatchedProvider(platform::WindowHandle mainWindow)
        : m_mainWindow(mainWindow)
    { }
    void OnFileChanged() override { (void)platform::postMessage(m_mainWindow, WM_CONFIG_FILE_CHANGED); }
    bool Save(const QString& path, int flag) override
    {
        if (m_watcher)
            m_watcher->Detach();
        const bool saved = SettingsTestProvider::Save(path, flag);
        if (m_watcher)
            m_watcher->Watch(this, path);
        return saved;
    }
    CConfigFileWatcher* m_watcher = nullptr;

private:
    platform::WindowHandle m_mainWindow;
};

// Remembers the last numbered marker file it consumed a record of: once marker n is
// seen, every change made before it was handled.
class ObservedWatcher : public CConfigFileWatcher
{
public:
    ~ObservedWatcher() override { RemoveAll(); }
    std::atomic<int> lastMarker { 0 };

protected:
    bool OnNotify(const CFileWatchNotifier& record) override
    {
        const bool handled = CConfigFileWatcher::OnNotify(record);
        if (record.m_name.startsWith(QStringLiteral("marker")))
            lastMarker = std::max(lastMarker.load(), record.m_name.mid(6).toInt());
        return handled;
    }
};

bool setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

class CConfigFileWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath(QStringLiteral("Config.xml"));
        ASSERT_TRUE(m_provider.Init(m_path, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));
        ASSERT_TRUE(m_provider.SetInt(ID_COUNT, 43));
        ASSERT_TRUE(m_provider.Flush());
        m_saved = readFile(m_path);
        // The program's last save was long ago: an outside write now is plainly newer.
        ASSERT_TRUE(setModified(m_path, QDateTime::currentDateTimeUtc().addSecs(-100)));
        m_provider.m_watcher = &m_watcher;
        ASSERT_TRUE(m_watcher.Watch(&m_provider, m_path));
    }

    // Waits until the watcher has consumed everything that happened before, then
    // until the messages it posted have arrived.
    int reloadsSoFar()
    {
        const int marker = ++m_markers;
        EXPECT_TRUE(writeFile(m_dir.filePath(QStringLiteral("marker%1").arg(marker)), {}));
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return m_watcher.lastMarker.load() >= marker; }));
        QCoreApplication::processEvents();
        return m_window.reloads;
    }

    QByteArray settingsWithCount(int count) const
    {
        QByteArray bytes = m_saved;
        bytes.replace("<Param name=\"Count\" value=\"43\" />",
            "<Param name=\"Count\" value=\"" + QByteArray::number(count) + "\" />");
        return bytes;
    }

    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_saved; // as the program saved it, with Count 43
    MainWindow m_window;
    WatchedProvider m_provider { m_window.handle() };
    ObservedWatcher m_watcher;
    int m_markers = 0;
};

TEST_F(CConfigFileWatcherTest, OutsideWriteInPlaceIsReportedOnce)
{
    // An editor that writes the file three times in a row.
    for (int count : { 1, 2, 3 })
        ASSERT_TRUE(writeFile(m_path, settingsWithCount(count)));
    EXPECT_EQ(reloadsSoFar(), 1);
    ASSERT_TRUE(m_provider.Load(m_path));
    EXPECT_EQ(m_provider.GetInt(ID_COUNT, -1), 3);
}

TEST_F(CConfigFileWatcherTest, OutsideWriteByRenameIsReported)
{
    const QString temporary = m_path + QStringLiteral(".swp");
    ASSERT_TRUE(writeFile(temporary, settingsWithCount(7)));
    EXPECT_EQ(reloadsSoFar(), 0) << "the temporary file is not the settings";
    ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()), 0);
    EXPECT_EQ(reloadsSoFar(), 1);
}

TEST_F(CConfigFileWatcherTest, SettingsMovedInFromAnotherFolderAreReported)
{
    // Another folder's file carries no rename partner here: it arrives as a lone move-in,
    // and whatever its time, it is another file than the one loaded.
    struct Case
    {
        const char* name;
        qint64 ageSeconds;
    };
    const Case cases[] = { { "written just now", 0 }, { "an older copy put back", 1000 } };
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir elsewhere;
        const QString incoming = elsewhere.filePath(QStringLiteral("Config.xml"));
        ASSERT_TRUE(writeFile(incoming, settingsWithCount(8)));
        if (c.ageSeconds > 0) {
            ASSERT_TRUE(setModified(incoming, QDateTime::currentDateTimeUtc().addSecs(-c.ageSeconds)));
        }
        ASSERT_EQ(std::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(m_path).constData()), 0);
        EXPECT_EQ(reloadsSoFar(), ++expected);
    }
}

TEST_F(CConfigFileWatcherTest, OwnSaveIsNotAnOutsideChange)
{
    ASSERT_TRUE(m_provider.SetInt(ID_COUNT, 44));
    ASSERT_TRUE(m_provider.Flush());
    EXPECT_EQ(reloadsSoFar(), 0);
    // The save's time is the new reference: an outside write in the same moment does not count.
    ASSERT_TRUE(writeFile(m_path, settingsWithCount(5)));
    EXPECT_EQ(reloadsSoFar(), 0);
}

TEST_F(CConfigFileWatcherTest, ChangesThatAreNotNewerOrNotTheSettingsAreIgnored)
{
    // Written, then dated back before it is closed.
    {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(settingsWithCount(9)), settingsWithCount(9).size());
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-1000), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(writeFile(m_dir.filePath(QStringLiteral("Workspace.xml")), "<x/>"));
    ASSERT_TRUE(QFile::rename(m_path, m_path + QStringLiteral(".old")));
    EXPECT_EQ(reloadsSoFar(), 0);
}

TEST_F(CConfigFileWatcherTest, DetachedWatcherReportsNothing)
{
    m_watcher.Detach();
    ASSERT_TRUE(writeFile(m_path, settingsWithCount(2)));
    EXPECT_EQ(reloadsSoFar(), 0);
}

TEST_F(CConfigFileWatcherTest, HalfWrittenFileIsNotLoadedAsEmptySettings)
{
    const QByteArray full = settingsWithCount(77);
    {
        // The writer has not closed the file yet: nothing to reload.
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(full.left(full.size() / 2)), full.size() / 2);
        ASSERT_TRUE(file.flush());
        EXPECT_EQ(reloadsSoFar(), 0);
        ASSERT_EQ(file.write(full.mid(full.size() / 2)), full.size() - full.size() / 2);
    }
    EXPECT_EQ(reloadsSoFar(), 1);
    ASSERT_TRUE(m_provider.Load(m_path));
    EXPECT_EQ(m_provider.GetInt(ID_COUNT, -1), 77);

    // A torn file that is reloaded all the same keeps the settings held before.
    ASSERT_TRUE(writeFile(m_path, full.left(full.size() / 2)));
    EXPECT_FALSE(m_provider.Load(m_path));
    EXPECT_EQ(m_provider.GetInt(ID_COUNT, -1), 77);
    EXPECT_EQ(m_provider.GetRect(ID_AREA, {}), (RectValue { 1, 2, 3, 4 }));
    EXPECT_FALSE(m_provider.IsDirty());
}

TEST(CConfigFileWatcherAloneTest, AMissingFileIsNotWatched)
{
    QTemporaryDir dir;
    CConfigFileWatcher watcher;
    EXPECT_TRUE(watcher.Watch(nullptr, dir.filePath(QStringLiteral("Config.xml"))));
    EXPECT_FALSE(watcher.IsRunning());
    EXPECT_TRUE(watcher.Watch(nullptr, QString()));
    EXPECT_FALSE(watcher.IsRunning());
}

} // namespace
