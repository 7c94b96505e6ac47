#include "details/HistoryList.h"

#include "app/watch/CFileWatchNotifier.h"
#include "details/HistoryFile.h"
#include "tests/details/FakeHistoryServices.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchMount.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Captions of the groups in list order, each with its files' names.
QStringList layoutOf(const HistoryList& list)
{
    QStringList rows;
    for (const CHistoryGroupRow& group : list.Groups()) {
        QStringList names;
        for (const CHistoryItemRow& item : group.children)
            names.append(item.name);
        rows.append(QStringLiteral("%1 (%2): %3").arg(group.caption).arg(group.key).arg(names.join(u',')));
    }
    return rows;
}

CFileWatchNotifier change(int action, const QString& name, const QString& newName = {})
{
    CFileWatchNotifier record;
    record.m_folder = QStringLiteral("/shots");
    record.m_action = action;
    record.m_name = name;
    record.m_newName = newName;
    return record;
}

// Wednesday 16 December 2026, 10:00.
class HistoryListTest : public ::testing::Test
{
protected:
    HistoryListTest()
    {
        QLocale::setDefault(QLocale::c());
        m_services.Attach(&m_list);
    }

    QTemporaryDir m_dir;
    QString m_file = GetHistoryFilePath(m_dir.path());
    FakeHistoryServices m_services { at("2026-12-16T10:00:00") };
    HistoryList m_list { m_services, m_file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0") };
};

TEST_F(HistoryListTest, AddsCloseCapturesInOnePassAndSelectsTheNewest)
{
    m_services.AddFile(QStringLiteral("/shots/a.png"), at("2026-12-16T09:59:00"));
    m_services.AddFile(QStringLiteral("/shots/b.png"), at("2026-12-16T09:59:30"));
    int layouts = 0;
    QObject::connect(&m_list, &HistoryList::LayoutChanged, [&] { ++layouts; });

    m_list.QueueAdd(QStringLiteral("/shots/a.png"));
    EXPECT_EQ(m_services.IntervalOf(HistoryList::TIMER_HISTORY_PENDING_ADD), 100);
    m_services.Advance(50);
    m_list.QueueAdd(QStringLiteral("/shots/b.png"));
    m_services.Advance(99);
    EXPECT_TRUE(m_list.Groups().empty()) << "the second add restarted the wait";
    EXPECT_TRUE(m_list.IsPendingTimerArmed());

    m_services.Advance(1);
    EXPECT_EQ(layoutOf(m_list), QStringList { QStringLiteral("Today (0): a,b") });
    EXPECT_EQ(m_services.TimesFired(HistoryList::TIMER_HISTORY_PENDING_ADD), 1);
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(m_list.CurrentPath(), QStringLiteral("/shots/b.png"));
    EXPECT_FALSE(m_list.IsPendingTimerArmed());
    EXPECT_FALSE(m_services.IsArmed(HistoryList::TIMER_HISTORY_PENDING_ADD));
    EXPECT_TRUE(m_list.IsDirty());
    EXPECT_EQ(m_services.Watched(), QStringList({ QStringLiteral("/shots"), QStringLiteral("/shots") }));
}

TEST_F(HistoryListTest, PassWithoutNewRowsKeepsTheSelection)
{
    m_services.AddFile(QStringLiteral("/shots/a.png"), at("2026-12-16T09:00:00"));
    ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/a.png"), true));
    m_list.SetCurrentPath(QStringLiteral("/shots/a.png"));
    m_list.QueueAdd(QStringLiteral("/shots/gone.png"));
    m_list.QueueAdd(QStringLiteral("/shots/a.png"));
    m_services.Advance(100);
    EXPECT_EQ(m_list.CurrentPath(), QStringLiteral("/shots/a.png"));
    EXPECT_EQ(m_list.Paths(), QStringList { QStringLiteral("/shots/a.png") });
}

TEST_F(HistoryListTest, OrdersGroupsByKeyWithDecemberWeeksAboveNovember)
{
    m_services.AddFile(QStringLiteral("/shots/nov.png"), at("2026-11-20T12:00:00"));
    m_services.AddFile(QStringLiteral("/shots/old.png"), at("2025-07-01T12:00:00"));
    m_services.AddFile(QStringLiteral("/shots/first.png"), at("2026-12-01T10:00:00"));
    m_services.AddFile(QStringLiteral("/shots/mon.png"), at("2026-12-14T10:00:00"));
    m_services.AddFile(QStringLiteral("/shots/now.png"), at("2026-12-16T09:00:00"));
    m_services.AddFile(QStringLiteral("/shots/future.png"), at("2026-12-17T09:00:00"));
    for (const char* name : { "nov", "old", "first", "mon", "now", "future" })
        ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/%1.png").arg(QLatin1String(name)), false)) << name;

    // 1 December is 15 days back: "2 Weeks Ago". Equal keys keep the older group first.
    EXPECT_EQ(layoutOf(m_list),
        QStringList({ QStringLiteral("Today (0): now"), QStringLiteral("Back to the Future (0): future"),
            QStringLiteral("Monday (6): mon"), QStringLiteral("2 Weeks Ago (22): first"),
            QStringLiteral("November (37): nov"), QStringLiteral("2025 Year (27375): old") }));

    // On the 29th the first of December is four weeks back, still above November.
    FakeHistoryServices later(at("2026-12-29T10:00:00"));
    later.AddFile(QStringLiteral("/shots/nov.png"), at("2026-11-20T12:00:00"));
    later.AddFile(QStringLiteral("/shots/first.png"), at("2026-12-01T10:00:00"));
    HistoryList list(later, m_file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
    ASSERT_TRUE(list.AddItem(QStringLiteral("/shots/nov.png"), false));
    ASSERT_TRUE(list.AddItem(QStringLiteral("/shots/first.png"), false));
    EXPECT_EQ(layoutOf(list),
        QStringList({ QStringLiteral("4 Weeks Ago (36): first"), QStringLiteral("November (37): nov") }));
}

TEST_F(HistoryListTest, ListsEachFileOnceAndCaseMakesTwoFiles)
{
    m_services.AddFile(QStringLiteral("/shots/Shot.png"), at("2026-12-16T09:00:00"));
    m_services.AddFile(QStringLiteral("/shots/shot.png"), at("2026-11-16T09:00:00"));
    ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/Shot.png"), false));
    EXPECT_FALSE(m_list.AddItem(QStringLiteral("/shots/./Shot.png"), false)) << "the same file, written otherwise";
    ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/shot.png"), false));
    EXPECT_FALSE(m_list.AddItem(QStringLiteral("/shots/missing.png"), false));
    EXPECT_EQ(
        layoutOf(m_list), QStringList({ QStringLiteral("Today (0): Shot"), QStringLiteral("November (37): shot") }));

    // The duplicate of a file in another month makes no empty November group.
    m_services.AddFile(QStringLiteral("/shots/Shot.png"), at("2026-11-16T09:00:00"));
    EXPECT_FALSE(m_list.AddItem(QStringLiteral("/shots/Shot.png"), false));
    EXPECT_EQ(m_list.Groups().size(), 2U);
    EXPECT_EQ(m_list.FindGroup(QStringLiteral("today")), &m_list.Groups().front());
}

TEST_F(HistoryListTest, FolderChangesMoveRows)
{
    m_services.AddFile(QStringLiteral("/shots/a.png"), at("2026-12-14T10:00:00"));
    m_services.AddFile(QStringLiteral("/shots/b.png"), at("2026-12-14T11:00:00"));
    m_services.AddFile(QStringLiteral("/shots/c.png"), at("2026-12-16T09:00:00"));
    for (const char* name : { "a", "b", "c" })
        ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/%1.png").arg(QLatin1String(name)), false));
    ASSERT_TRUE(m_list.SaveHistory());

    // Written again with new content only: nothing moves, nothing is to be saved.
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Modified, QStringLiteral("a.png")));
    EXPECT_FALSE(m_list.IsDirty());

    // Renamed: the row follows the new name to the end of its group.
    m_services.RenameFile(QStringLiteral("/shots/a.png"), QStringLiteral("/shots/z.png"));
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Renamed, QStringLiteral("a.png"), QStringLiteral("z.png")));
    EXPECT_EQ(layoutOf(m_list), QStringList({ QStringLiteral("Today (0): c"), QStringLiteral("Monday (6): b,z") }));

    // Overwritten by another file born today: regrouped.
    m_services.AddFile(QStringLiteral("/shots/b.png"), at("2026-12-16T09:30:00"));
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Modified, QStringLiteral("b.png")));
    EXPECT_EQ(layoutOf(m_list), QStringList({ QStringLiteral("Today (0): c,b"), QStringLiteral("Monday (6): z") }));

    // Deleted: the row goes, and the emptied group with it.
    m_list.SetCurrentPath(QStringLiteral("/shots/z.png"));
    m_services.RemoveFile(QStringLiteral("/shots/z.png"));
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Removed, QStringLiteral("z.png")));
    EXPECT_EQ(layoutOf(m_list), QStringList { QStringLiteral("Today (0): c,b") });
    EXPECT_TRUE(m_list.CurrentPath().isEmpty());

    // Changes to files that are not listed, and additions, change nothing.
    const QStringList before = layoutOf(m_list);
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Removed, QStringLiteral("other.png")));
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Renamed, QStringLiteral("x.png"), QStringLiteral("y.png")));
    m_services.AddFile(QStringLiteral("/shots/new.png"), at("2026-12-16T09:45:00"));
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Added, QStringLiteral("new.png")));
    EXPECT_EQ(layoutOf(m_list), before);
}

// Deleting a folder of captures sends one change per file: the rows go at once, but they
// are laid out again only once, when the 100 ms pass comes.
TEST_F(HistoryListTest, ABurstOfFolderChangesIsLaidOutOnce)
{
    for (int i = 0; i < 40; ++i) {
        const QString path = QStringLiteral("/shots/%1.png").arg(i);
        m_services.AddFile(path, at("2026-12-16T09:00:00").addSecs(i));
        ASSERT_TRUE(m_list.AddItem(path, false));
    }
    m_services.AddFile(QStringLiteral("/shots/old.png"), at("2026-12-14T09:00:00"));
    ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/old.png"), false));
    int layouts = 0;
    QObject::connect(&m_list, &HistoryList::LayoutChanged, [&] { ++layouts; });

    for (int i = 0; i < 38; ++i) {
        m_services.RemoveFile(QStringLiteral("/shots/%1.png").arg(i));
        m_list.OnFileWatchNotify(change(CFileWatchNotifier::Removed, QStringLiteral("%1.png").arg(i)));
    }
    m_services.RenameFile(QStringLiteral("/shots/38.png"), QStringLiteral("/shots/x.png"));
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Renamed, QStringLiteral("38.png"), QStringLiteral("x.png")));
    m_services.AddFile(QStringLiteral("/shots/old.png"), at("2026-12-16T09:30:00")); // overwritten today
    m_list.OnFileWatchNotify(change(CFileWatchNotifier::Modified, QStringLiteral("old.png")));

    EXPECT_EQ(layoutOf(m_list), QStringList { QStringLiteral("Today (0): 39,x,old") }) << "the rows follow at once";
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(m_services.IntervalOf(HistoryList::TIMER_HISTORY_PENDING_ADD), 100);
    m_services.Advance(99);
    EXPECT_EQ(layouts, 0) << "the pass is not pushed back by later changes";
    m_services.Advance(1);
    EXPECT_EQ(layouts, 1);
    EXPECT_FALSE(m_services.IsArmed(HistoryList::TIMER_HISTORY_PENDING_ADD));
    m_services.Advance(1000);
    EXPECT_EQ(layouts, 1);
}

TEST_F(HistoryListTest, TimersSaveEveryFiveSecondsAndRegroupWhenTheWeekdayChanges)
{
    FakeHistoryServices services(at("2026-12-16T23:59:50"));
    HistoryList list(services, m_file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
    services.Attach(&list);
    services.AddFile(QStringLiteral("/shots/a.png"), at("2026-12-16T10:00:00"));
    list.Start();
    EXPECT_EQ(services.IntervalOf(HistoryList::TIMER_HISTORY_DAY_CHECK), 20000);
    EXPECT_EQ(services.IntervalOf(HistoryList::TIMER_HISTORY_AUTOSAVE), 5000);
    ASSERT_TRUE(list.AddItem(QStringLiteral("/shots/a.png"), true));

    services.Advance(5000);
    EXPECT_FALSE(list.IsDirty());
    EXPECT_EQ(ReadHistoryFile(m_file, QStringLiteral("Veltor_Snapwright")).paths,
        QStringList { QStringLiteral("/shots/a.png") });
    EXPECT_EQ(layoutOf(list), QStringList { QStringLiteral("Today (0): a") });

    // Past midnight into Thursday: the next day check regroups from the file.
    services.Advance(15000);
    EXPECT_EQ(layoutOf(list), QStringList { QStringLiteral("Wednesday (4): a") });
    EXPECT_EQ(list.CurrentPath(), QStringLiteral("/shots/a.png"));

    list.Stop();
    EXPECT_FALSE(services.IsArmed(HistoryList::TIMER_HISTORY_DAY_CHECK));
    EXPECT_FALSE(services.IsArmed(HistoryList::TIMER_HISTORY_AUTOSAVE));
}

TEST_F(HistoryListTest, SameWeekdayAWeekLaterDoesNotRegroup)
{
    m_services.AddFile(QStringLiteral("/shots/a.png"), at("2026-12-16T09:00:00"));
    m_list.Start();
    ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/a.png"), true));
    // The machine slept exactly a week: its timers did not run meanwhile.
    m_services.Jump(7LL * 24 * 3600 * 1000);
    m_services.Advance(20000);
    EXPECT_EQ(layoutOf(m_list), QStringList { QStringLiteral("Today (0): a") });
}

TEST_F(HistoryListTest, MalformedFileLoadsEmptyAndIsKeptAside)
{
    const QByteArray broken = "<?xml version=\"1.0\"?><Veltor_Snapwright><History><File file_path=\"/shots/a.p";
    {
        QFile file(m_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken);
    }
    QStringList reports;
    m_list.SetProblemReporter([&](const QString& text) { reports.append(text); });
    m_services.AddFile(QStringLiteral("/shots/a.png"), at("2026-12-16T09:00:00"));
    m_services.AddFile(QStringLiteral("/shots/b.png"), at("2026-12-16T09:10:00"));

    EXPECT_TRUE(m_list.LoadHistory());
    EXPECT_TRUE(m_list.Groups().empty());
    EXPECT_TRUE(m_list.LoadHistory());
    ASSERT_EQ(reports.size(), 1) << "told once";
    EXPECT_TRUE(reports.front().contains(QStringLiteral("History.xml.corrupt")));
    EXPECT_TRUE(m_list.SaveHistory()) << "nothing to write yet";
    EXPECT_EQ(readFile(m_file), broken);

    ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/b.png"), false));
    ASSERT_TRUE(m_list.SaveHistory());
    EXPECT_EQ(readFile(m_file + QStringLiteral(".corrupt")), broken);
    EXPECT_EQ(ReadHistoryFile(m_file, QStringLiteral("Veltor_Snapwright")).paths,
        QStringList { QStringLiteral("/shots/b.png") });

    // Only the file that could not be read is kept aside, once.
    QFile::remove(m_file + QStringLiteral(".corrupt"));
    ASSERT_TRUE(m_list.RemoveItem(QStringLiteral("/shots/b.png"), false));
    ASSERT_TRUE(m_list.SaveHistory());
    EXPECT_FALSE(QFile::exists(m_file + QStringLiteral(".corrupt")));
}

// A history that is a link to a device, a pipe, a folder or far too long is never read
// (it would hang the start or exhaust the memory) and never copied; it is set aside once
// and the next save writes the history in its place.
TEST_F(HistoryListTest, WhatIsNoReadableFileIsSetAsideOnceAndReplaced)
{
    m_services.AddFile(QStringLiteral("/shots/b.png"), at("2026-12-16T09:10:00"));
    for (const testsupport::OddFileCase& c : testsupport::kOddFiles) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = GetHistoryFilePath(dir.path());
        ASSERT_TRUE(testsupport::makeOddFile(c.kind, path));
        HistoryList list(m_services, path, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
        QStringList reports;
        list.SetProblemReporter([&](const QString& text) { reports.append(text); });
        EXPECT_TRUE(list.LoadHistory());
        EXPECT_TRUE(list.Groups().empty());
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports.front().contains(QStringLiteral("History.xml.corrupt")));

        ASSERT_TRUE(list.AddItem(QStringLiteral("/shots/b.png"), false));
        ASSERT_TRUE(list.SaveHistory()) << list.GetLastError().toStdString();
        EXPECT_TRUE(testsupport::isPlainRegularFile(path));
        EXPECT_EQ(ReadHistoryFile(path, QStringLiteral("Veltor_Snapwright")).paths,
            QStringList { QStringLiteral("/shots/b.png") });
        EXPECT_TRUE(testsupport::isOddFile(c.kind, path + QStringLiteral(".corrupt")));

        EXPECT_TRUE(list.Rebuild());
        EXPECT_EQ(list.Paths(), QStringList { QStringLiteral("/shots/b.png") }) << "read back";
        EXPECT_EQ(reports.size(), 1) << "told once";
    }
}

TEST_F(HistoryListTest, FailedWriteKeepsTheListDirtyAndTheOldFile)
{
    std::unique_ptr<testsupport::ScratchMount> mount;
    if (::geteuid() == 0) {
        mount = std::make_unique<testsupport::ScratchMount>(m_dir.path(), "size=256k");
        if (!mount->mounted())
            GTEST_SKIP() << "cannot mount a scratch file system here";
    }
    m_services.AddFile(QStringLiteral("/shots/a.png"), at("2026-12-16T09:00:00"));
    m_services.AddFile(QStringLiteral("/shots/b.png"), at("2026-12-16T09:10:00"));
    m_list.Start();
    ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/a.png"), false));
    ASSERT_TRUE(m_list.SaveHistory());
    const QByteArray before = readFile(m_file);

    ASSERT_TRUE(m_list.AddItem(QStringLiteral("/shots/b.png"), false));
    if (mount)
        ASSERT_TRUE(mount->setReadOnly(true));
    else
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(m_list.SaveHistory());
    EXPECT_TRUE(m_list.IsDirty());
    EXPECT_FALSE(m_list.GetLastError().isEmpty());
    EXPECT_EQ(readFile(m_file), before);

    // A rebuild cannot read back what the file lacks: the rows stay.
    EXPECT_TRUE(m_list.Rebuild());
    EXPECT_EQ(m_list.Paths(), QStringList({ QStringLiteral("/shots/a.png"), QStringLiteral("/shots/b.png") }));

    // The next autosave after the folder is writable again writes both.
    if (mount)
        ASSERT_TRUE(mount->setReadOnly(false));
    else
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_services.Advance(5000);
    EXPECT_FALSE(m_list.IsDirty());
    EXPECT_EQ(ReadHistoryFile(m_file, QStringLiteral("Veltor_Snapwright")).paths, m_list.Paths());
}

TEST_F(HistoryListTest, LoadSkipsFilesThatAreGoneUntilTheNextChange)
{
    ASSERT_TRUE(WriteHistoryFile(m_file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"),
        { QStringLiteral("/shots/gone.png"), QStringLiteral("/shots/a.png") }, nullptr));
    const QByteArray written = readFile(m_file);
    m_services.AddFile(QStringLiteral("/shots/a.png"), at("2026-12-16T09:00:00"));
    EXPECT_TRUE(m_list.LoadHistory());
    EXPECT_EQ(m_list.Paths(), QStringList { QStringLiteral("/shots/a.png") });
    EXPECT_FALSE(m_list.IsDirty());
    EXPECT_TRUE(m_list.SaveHistory());
    EXPECT_EQ(readFile(m_file), written);
}

TEST_F(HistoryListTest, CaptureListedBeforeTheFileIsReadKeepsTheFilesRows)
{
    ASSERT_TRUE(WriteHistoryFile(m_file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"),
        { QStringLiteral("/shots/old.png") }, nullptr));
    m_services.AddFile(QStringLiteral("/shots/old.png"), at("2026-12-15T09:00:00"));
    m_services.AddFile(QStringLiteral("/shots/new.png"), at("2026-12-16T09:30:00"));
    ASSERT_NE(m_list.AddItem(QStringLiteral("/shots/new.png"), false), nullptr);
    EXPECT_TRUE(m_list.LoadHistory());
    EXPECT_TRUE(m_list.IsDirty()) << "the new row is not in the file yet";
    EXPECT_TRUE(m_list.SaveHistory());
    QStringList saved = ReadHistoryFile(m_file, HistoryRootName(QStringLiteral("Veltor Snapwright"))).paths;
    saved.sort();
    EXPECT_EQ(saved, (QStringList { QStringLiteral("/shots/new.png"), QStringLiteral("/shots/old.png") }));
}

TEST_F(HistoryListTest, SavingBeforeTheFileIsReadKeepsTheFilesRows)
{
    ASSERT_TRUE(WriteHistoryFile(m_file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"),
        { QStringLiteral("/shots/old.png") }, nullptr));
    m_services.AddFile(QStringLiteral("/shots/old.png"), at("2026-12-15T09:00:00"));
    m_services.AddFile(QStringLiteral("/shots/new.png"), at("2026-12-16T09:30:00"));
    ASSERT_NE(m_list.AddItem(QStringLiteral("/shots/new.png"), false), nullptr);
    EXPECT_TRUE(m_list.SaveHistory());
    QStringList saved = ReadHistoryFile(m_file, HistoryRootName(QStringLiteral("Veltor Snapwright"))).paths;
    saved.sort();
    EXPECT_EQ(saved, (QStringList { QStringLiteral("/shots/new.png"), QStringLiteral("/shots/old.png") }));
}

} // namespace
