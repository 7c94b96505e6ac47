#include "mainwnd/CTaskItemsArray.h"

#include "app/DesktopEntryText.h"
#include "app/InstalledFiles.h"
#include "mainwnd/JumpListDesktopEntry.h"
#include "mainwnd/JumpListTasks.h"
#include "platform/VersionNumbers.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The golden files are written for version 1.0.0; the root carries the running one.
QByteArray golden(const QString& resource)
{
    return readFile(resource).replace(
        "version=\"1.0.0\"", QByteArray("version=\"") + QByteArray(platform::kProductVersion).replace(' ', '_') + '"');
}

std::vector<CTaskItemDesc> defaultTasks()
{
    return {
        { "", 0, "" },
        { "Capture Full Screen", 1, "-screen" },
        { "Capture Window", 3, "-window" },
        { "Capture Rectangular Area", 2, "-rect" },
        { "", 0, "" },
        { "Show Options", 5, "-options" },
        { "Show Capture History", 4, "-history" },
        { "Show Info", 7, "-info" },
    };
}

// The user's entry shadows the installed one (program/share/Snapwright.desktop): it
// keeps every key of it, Exec naming the program to start.
constexpr const char* kInstalledKeysBeforeExec = "[Desktop Entry]\nType=Application\nName=Veltor Snapwright\n"
                                                 "GenericName=Screen Capture\nComment=Capture the screen, a window or "
                                                 "an area from the tray, a widget or hot keys\n";
constexpr const char* kInstalledKeysAfterExec = "Icon=snapwright\nTerminal=false\n"
                                                "Categories=Graphics;2DGraphics;RasterGraphics;\n"
                                                "Keywords=screenshot;capture;screen;\nStartupNotify=false\n";

// The key lines of an entry's main group.
QStringList mainGroupKeys(const QString& entry)
{
    QStringList keys;
    bool inMain = false;
    for (const QString& line : entry.split(u'\n')) {
        if (line.startsWith(u'['))
            inMain = line == QStringLiteral("[Desktop Entry]");
        else if (inMain && line.contains(u'='))
            keys.append(line);
    }
    return keys;
}

class CTaskItemsArrayTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(JumpListDesktopEntryPath()); }
    void TearDown() override { QFile::remove(JumpListDesktopEntryPath()); }

    QString tasksPath() const { return m_dir.filePath(QStringLiteral("Tasks.xml")); }

    QTemporaryDir m_dir;
};

TEST_F(CTaskItemsArrayTest, AddTaskPutsADashBeforeABareSwitch)
{
    struct Row
    {
        const char* arguments;
        const char* stored;
    };
    const Row rows[] = {
        { "history", "-history" },
        { "-screen", "-screen" },
        { "/rect", "/rect" },
        { "", "" },
        { "profile Work", "-profile Work" },
        { " window", "- window" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments);
        CTaskItemsArray tasks;
        tasks.AddTask(QStringLiteral("Title"), 3, QString::fromUtf8(row.arguments));
        ASSERT_EQ(tasks.GetItems().size(), 1u);
        EXPECT_EQ(tasks.GetItems().front(), (CTaskItemDesc { "Title", 3, QString::fromUtf8(row.stored) }));
    }
}

TEST_F(CTaskItemsArrayTest, DefaultTasksAreWrittenAsTheGoldenFileAndReadBack)
{
    CTaskItemsArray tasks;
    BuildDefaultTasks(tasks);
    EXPECT_EQ(tasks.GetItems(), defaultTasks());
    ASSERT_TRUE(tasks.WriteXml(tasksPath()));
    EXPECT_EQ(readFile(tasksPath()), golden(QStringLiteral(":/tasks/tasks-default.xml")));

    CTaskItemsArray read;
    read.AddTask(QStringLiteral("left over"), 1, QStringLiteral("info"));
    EXPECT_TRUE(read.ReadXml(tasksPath()));
    EXPECT_EQ(read.GetItems(), defaultTasks()) << "reading replaces the list";
}

TEST_F(CTaskItemsArrayTest, HandEditedFileIsReadWhateverTheLetterCaseOfItsNames)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/tasks/tasks-hand-edited.xml"), tasksPath()));
    CTaskItemsArray tasks;
    ASSERT_TRUE(tasks.ReadXml(tasksPath()));
    const std::vector<CTaskItemDesc> expected {
        { "Capture History", 4, "-history" },
        { "Old switch", 9, "/rect" },
        { "", 2, "" },
        { "Profile & folder", 0, "-profile \"Work shots\" -dir \"/tmp/a b\"" },
        { "Second list", 12, "-info" },
    };
    EXPECT_EQ(tasks.GetItems(), expected);
}

TEST_F(CTaskItemsArrayTest, UnusableFilesGiveNoTasks)
{
    const QString other = m_dir.filePath(QStringLiteral("Other.xml"));
    struct Row
    {
        const char* name;
        QByteArray content; // empty: no file
        QString path;
    };
    const Row rows[] = {
        { "missing file", {}, other },
        { "no path", {}, QString() },
        { "not XML", "Tasks: screen, rect", other },
        { "cut short", "<Veltor_Snapwright><Tasks><Task title=\"a\" arguments=\"screen\"", other },
        { "another product's root", "<Other_Product><Tasks><Task title=\"a\" /></Tasks></Other_Product>", other },
        { "root name in another letter case",
            "<veltor_snapwright><Tasks><Task title=\"a\" /></Tasks></veltor_snapwright>", other },
        { "no task", "<Veltor_Snapwright><Tasks /></Veltor_Snapwright>", other },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(other);
        if (!row.content.isEmpty()) {
            ASSERT_TRUE(writeFile(other, row.content));
        }
        CTaskItemsArray tasks;
        tasks.AddTask(QStringLiteral("left over"), 1, QStringLiteral("info"));
        EXPECT_FALSE(tasks.ReadXml(row.path));
        EXPECT_TRUE(tasks.IsEmpty());
    }
}

TEST_F(CTaskItemsArrayTest, FailedWritesAreReported)
{
    CTaskItemsArray tasks;
    BuildDefaultTasks(tasks);
    const QString folderInTheWay = m_dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folderInTheWay + QStringLiteral("/inside")));
    EXPECT_FALSE(tasks.WriteXml(QString()));
    EXPECT_FALSE(tasks.WriteXml(m_dir.filePath(QStringLiteral("no such folder/Tasks.xml"))));
    EXPECT_FALSE(tasks.WriteXml(folderInTheWay));
    EXPECT_TRUE(QFileInfo(folderInTheWay + QStringLiteral("/inside")).isDir());
}

TEST_F(CTaskItemsArrayTest, ExecValuesRunTheArgumentsWithoutAShell)
{
    struct Row
    {
        const char* name;
        QStringList argv;
        const char* exec;
    };
    const Row rows[] = {
        { "plain", { "/usr/bin/snapwright", "-screen" }, "/usr/bin/snapwright -screen" },
        { "blank in the program", { "/opt/my apps/snap", "-rect" }, "\"/opt/my apps/snap\" -rect" },
        { "empty argument", { "p", "" }, "p \"\"" },
        { "per cent sign is no field code", { "p", "-file", "50%.png" }, "p -file 50%%.png" },
        { "double quotes", { "p", "say \"hi\"" }, "p \"say \\\\\"hi\\\\\"\"" },
        { "dollar", { "p", "$HOME" }, "p \"\\\\$HOME\"" },
        { "backslash", { "p", "a\\b" }, "p \"a\\\\\\\\b\"" },
        { "backquote", { "p", "x`y" }, "p \"x\\\\`y\"" },
        { "semicolon", { "p", "a;rm x" }, "p \"a;rm x\"" },
        { "tab", { "p", "tab\there" }, "p \"tab\\there\"" },
        { "equals sign is not special", { "p", "a=b" }, "p a=b" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DesktopExecValue(row.argv), QString::fromUtf8(row.exec));
    }
}

TEST_F(CTaskItemsArrayTest, EntryHasOneActionPerTaskAndNoSeparators)
{
    std::vector<CTaskItemDesc> tasks = defaultTasks();
    tasks.push_back({ "Two\nlines", 0, "-info" });
    tasks.push_back({ " Leading blank", 0, "" });
    const QString expected
        = QString(kInstalledKeysBeforeExec) + QStringLiteral("Exec=/usr/bin/snapwright\n") + kInstalledKeysAfterExec
        + QStringLiteral("Actions=Task1;Task2;Task3;Task4;Task5;Task6;Task7;Task8;\n"
                         "\n[Desktop Action Task1]\nName=Capture Full Screen\nExec=/usr/bin/snapwright -screen\n"
                         "\n[Desktop Action Task2]\nName=Capture Window\nExec=/usr/bin/snapwright -window\n"
                         "\n[Desktop Action Task3]\nName=Capture Rectangular Area\nExec=/usr/bin/snapwright -rect\n"
                         "\n[Desktop Action Task4]\nName=Show Options\nExec=/usr/bin/snapwright -options\n"
                         "\n[Desktop Action Task5]\nName=Show Capture History\nExec=/usr/bin/snapwright -history\n"
                         "\n[Desktop Action Task6]\nName=Show Info\nExec=/usr/bin/snapwright -info\n"
                         "\n[Desktop Action Task7]\nName=Two\\nlines\nExec=/usr/bin/snapwright -info\n"
                         "\n[Desktop Action Task8]\nName=\\sLeading blank\nExec=/usr/bin/snapwright\n");
    EXPECT_EQ(JumpListDesktopEntryText(tasks, QStringLiteral("/usr/bin/snapwright")), expected);
    EXPECT_EQ(JumpListDesktopEntryText({ { "", 0, "" } }, QStringLiteral("/p")),
        QString(kInstalledKeysBeforeExec) + QStringLiteral("Exec=/p\n") + kInstalledKeysAfterExec);
}

TEST_F(CTaskItemsArrayTest, AppliedTasksMakeAValidDesktopEntry)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/tasks/tasks-hand-edited.xml"), tasksPath()));
    CTaskItemsArray tasks;
    ASSERT_TRUE(tasks.ReadXml(tasksPath()));
    ASSERT_TRUE(tasks.Apply());
    const QString entry = QString::fromUtf8(readFile(JumpListDesktopEntryPath()));
    EXPECT_EQ(entry.count(QStringLiteral("[Desktop Action ")), 4) << "five tasks, one of them a separator";
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=%1 -profile \"Work shots\" -dir \"/tmp/a b\"\n")
                                   .arg(DesktopExecValue({ LaunchProgramPath() }))));

    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), { JumpListDesktopEntryPath() });
    ASSERT_TRUE(validate.waitForFinished(30000)) << "desktop-file-validate is installed by scripts/setup.sh";
    const QString report = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
    EXPECT_EQ(validate.exitCode(), 0) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("error"))) << report.toStdString();
}

TEST_F(CTaskItemsArrayTest, AppliedEntryKeepsEveryKeyOfTheInstalledEntry)
{
    QFile installedFile(QString::fromUtf8(testsupport::kInstalledDesktopEntry));
    ASSERT_TRUE(installedFile.open(QIODevice::ReadOnly));
    const QStringList installed = mainGroupKeys(QString::fromUtf8(installedFile.readAll()));
    ASSERT_TRUE(installed.contains(QStringLiteral("Icon=snapwright")));

    CTaskItemsArray tasks;
    BuildDefaultTasks(tasks);
    ASSERT_TRUE(tasks.Apply());
    const QStringList written = mainGroupKeys(QString::fromUtf8(readFile(JumpListDesktopEntryPath())));
    for (const QString& key : installed) {
        SCOPED_TRACE(key.toStdString());
        if (key.startsWith(QStringLiteral("Exec=")))
            EXPECT_TRUE(written.contains(QStringLiteral("Exec=") + DesktopExecValue({ LaunchProgramPath() })));
        else
            EXPECT_TRUE(written.contains(key));
    }
    EXPECT_EQ(written.size(), installed.size() + 1) << "and the actions";
}

TEST_F(CTaskItemsArrayTest, EmptyListLeavesTheEntryAlone)
{
    CTaskItemsArray tasks;
    EXPECT_TRUE(tasks.Apply());
    EXPECT_FALSE(QFile::exists(JumpListDesktopEntryPath()));
}

TEST_F(CTaskItemsArrayTest, ExitWithoutUsableTasksFileWritesAndAppliesTheDefaults)
{
    for (const QByteArray& content : { QByteArray(), QByteArray("<Veltor_Snapwright><Tasks>") }) {
        SCOPED_TRACE(content.isEmpty() ? "missing" : "malformed");
        QFile::remove(tasksPath());
        if (!content.isEmpty()) {
            ASSERT_TRUE(writeFile(tasksPath(), content));
        }
        ASSERT_TRUE(ApplyStoredTasks(m_dir.path()));
        EXPECT_EQ(readFile(tasksPath()), golden(QStringLiteral(":/tasks/tasks-default.xml")));
        const QString entry = QString::fromUtf8(readFile(JumpListDesktopEntryPath()));
        EXPECT_EQ(entry.count(QStringLiteral("[Desktop Action ")), 6);
        EXPECT_TRUE(entry.contains(QStringLiteral("\nName=Capture Full Screen\n")));
        // The user's own file is never lost to the defaults.
        EXPECT_EQ(QFile::exists(tasksPath() + QStringLiteral(".corrupt")), !content.isEmpty());
        if (!content.isEmpty()) {
            EXPECT_EQ(readFile(tasksPath() + QStringLiteral(".corrupt")), content);
        }
    }
}

// A pipe would block the start and a link to /dev/zero never ends: only a regular file
// within the bound is read; anything else is set aside once and the defaults written.
TEST_F(CTaskItemsArrayTest, TasksFileThatIsNoRegularFileIsSetAsideForTheDefaults)
{
    for (const testsupport::OddFileCase& c : testsupport::kOddFiles) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tasks.xml"));
        ASSERT_TRUE(testsupport::makeOddFile(c.kind, path));
        CTaskItemsArray tasks;
        EXPECT_FALSE(tasks.ReadXml(path));
        EXPECT_TRUE(tasks.IsEmpty());

        ASSERT_TRUE(ApplyStoredTasks(dir.path()));
        EXPECT_TRUE(testsupport::isOddFile(c.kind, path + QStringLiteral(".corrupt")));
        if (!testsupport::isPlainRegularFile(path)) {
            ADD_FAILURE() << "no new file was written in its place";
            continue; // never read what is still there
        }
        EXPECT_EQ(readFile(path), golden(QStringLiteral(":/tasks/tasks-default.xml")));
        const QString entry = QString::fromUtf8(readFile(JumpListDesktopEntryPath()));
        EXPECT_EQ(entry.count(QStringLiteral("[Desktop Action ")), 6);
    }
}

TEST_F(CTaskItemsArrayTest, ExitWithATasksFileAppliesItUnchanged)
{
    const QByteArray own = "<Veltor_Snapwright><Tasks><Task title=\"Only rect\" arguments=\"rect\" /></Tasks>"
                           "</Veltor_Snapwright>";
    ASSERT_TRUE(writeFile(tasksPath(), own));
    ASSERT_TRUE(ApplyStoredTasks(m_dir.path()));
    EXPECT_EQ(readFile(tasksPath()), own);
    const QString entry = QString::fromUtf8(readFile(JumpListDesktopEntryPath()));
    EXPECT_EQ(entry.count(QStringLiteral("[Desktop Action ")), 1);
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=Only rect\nExec=%1 -rect\n")
                                   .arg(DesktopExecValue({ LaunchProgramPath() }))));
}

} // namespace
