// Saving must never leave a truncated or empty settings file: not when the process is
// killed mid-write, not in a read-only folder, not on a full disk.
#include "app/settings/CPropsProvider.h"

#include "tests/app/SettingsTestProvider.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace settingstest;
using testsupport::ScratchMount;

namespace {

const char kSaveLoopVariable[] = "SNAPWRIGHT_SETTINGS_SAVE_LOOP";
constexpr int kBigTextLength = 4 * 1024 * 1024;

// Reads the file as a provider would; returns the text option, empty when it did not load.
QString loadedText(const QString& path)
{
    SettingsTestProvider provider;
    if (!provider.DeclareProps() || !provider.Load(path))
        return {};
    return provider.GetValueText(ID_TEXT);
}

// The killed child of the tests below: when this program runs with the variable set,
// it saves the file in a loop before any test runs, until it is killed. Not a test, so
// no run lists it.
class SaveLoopChild : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const QString path = qEnvironmentVariable(kSaveLoopVariable);
        if (path.isEmpty())
            return;
        SettingsTestProvider provider;
        if (!provider.DeclareProps())
            ::_exit(2);
        PropRef text(provider.FindProp(ID_TEXT));
        for (int round = 0;; ++round) {
            text->SetText(QString(kBigTextLength, round % 2 ? u'B' : u'A'));
            if (!provider.Save(path, 1))
                ::_exit(3);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const s_saveLoopChild = ::testing::AddGlobalTestEnvironment(new SaveLoopChild);

// Runs this test program as the saving child. fork and exec rather than QProcess:
// its vfork-style start confuses ThreadSanitizer in the parent.
pid_t startSaveLoop(const QString& path)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray variable = QByteArray(kSaveLoopVariable) + '=' + QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0) {
        ::putenv(const_cast<char*>(variable.constData()));
        // Environments are set up only when some test is to run.
        const char* arguments[] = { program.constData(), "--gtest_filter=SettingsSafetyTest.*", nullptr };
        ::execv(program.constData(), const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    return child;
}

// Identity of the file's current version: a save replaces it with a new one.
QPair<qint64, qint64> versionOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return { qint64(status.st_ino), qint64(status.st_mtim.tv_nsec) };
}

TEST(SettingsSafetyTest, SaveKilledMidWriteKeepsAWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE(attempt);
        const pid_t child = startSaveLoop(path);
        ASSERT_GT(child, 0);
        // Wait for a first whole file, then kill at a different point of a write each time.
        for (int wait = 0; wait < 600 && !QFile::exists(path); ++wait)
            QThread::msleep(10);
        QThread::msleep(7 * attempt + 3);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(QFile::exists(path)) << "the child never saved";

        const QString text = loadedText(path);
        ASSERT_EQ(text.size(), kBigTextLength) << "the file was truncated or did not load";
        EXPECT_TRUE(text == QString(kBigTextLength, u'A') || text == QString(kBigTextLength, u'B'));
    }
}

TEST(SettingsSafetyTest, TemporariesOfKilledSavesGoAtTheNextSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    const auto entries = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    for (int kill = 0; kill < 10; ++kill) {
        SCOPED_TRACE(kill);
        const auto before = versionOf(path);
        const pid_t child = startSaveLoop(path);
        ASSERT_GT(child, 0);
        // Killed while a temporary file is there to see, or right after a whole save.
        EXPECT_TRUE(testsupport::processEventsUntil(
            [&] { return entries().size() > 1 || versionOf(path) != before; }, std::chrono::seconds(60)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    ASSERT_TRUE(QFile::exists(path)) << "the child never saved";

    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path, {}, {}));
    provider.SetInt(ID_COUNT, 9);
    ASSERT_TRUE(provider.Flush());
    EXPECT_EQ(entries(), QStringList { QStringLiteral("Config.xml") });
}

TEST(SettingsSafetyTest, ReadOnlyFolderFailsTheSaveAndKeepsTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    std::unique_ptr<ScratchMount> mount;
    if (::geteuid() == 0) {
        // Permissions do not stop root: make the file system itself read-only.
        mount = std::make_unique<ScratchMount>(dir.path(), "size=256k");
        if (!mount->mounted())
            GTEST_SKIP() << "cannot mount a scratch file system here";
    }
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path, {}, {}));
    provider.SetInt(ID_COUNT, 1);
    ASSERT_TRUE(provider.Flush());
    const QByteArray before = readFile(path);

    provider.SetInt(ID_COUNT, 2);
    if (mount)
        ASSERT_TRUE(mount->setReadOnly(true));
    else
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(provider.Flush());
    EXPECT_TRUE(provider.IsDirty()) << "the change is still to be saved";
    EXPECT_FALSE(provider.GetLastError().isEmpty());
    EXPECT_EQ(readFile(path), before);

    if (mount)
        ASSERT_TRUE(mount->setReadOnly(false));
    else
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(provider.Flush());
    EXPECT_EQ(loadedText(path), QStringLiteral("plain"));
    EXPECT_TRUE(readFile(path).contains("name=\"Count\" value=\"2\""));
}

TEST(SettingsSafetyTest, FullFileSystemFailsTheSaveAndKeepsTheFile)
{
    QTemporaryDir dir;
    ScratchMount mount(dir.path(), "size=64k");
    if (!mount.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path, {}, {}));
    provider.SetInt(ID_COUNT, 1);
    ASSERT_TRUE(provider.Flush());
    const QByteArray before = readFile(path);

    // A value larger than the space that is left.
    PropRef text(provider.FindProp(ID_TEXT));
    text->SetText(QString(100 * 1024, u'x'));
    EXPECT_FALSE(provider.Flush());
    EXPECT_TRUE(provider.IsDirty());
    EXPECT_TRUE(provider.GetLastError().contains(QStringLiteral("space"), Qt::CaseInsensitive))
        << provider.GetLastError().toStdString();
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("Config.xml") })
        << "the temporary file is gone";

    text->SetText(QStringLiteral("short again"));
    EXPECT_TRUE(provider.Flush());
    EXPECT_EQ(loadedText(path), QStringLiteral("short again"));
}

// A settings file that is a link to a device, a pipe, a folder or far too long is never
// read (it would hang or exhaust the memory); it is set aside once, and the next save
// writes a regular file in its place.
TEST(SettingsSafetyTest, WhatIsNoReadableFileIsSetAsideOnceAndReplaced)
{
    for (const testsupport::OddFileCase& c : testsupport::kOddFiles) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Config.xml"));
        ASSERT_TRUE(testsupport::makeOddFile(c.kind, path));
        QStringList reports;
        SettingsTestProvider provider;
        provider.SetProblemReporter([&](const QString& text) { reports.append(text); });
        ASSERT_TRUE(provider.Init(path, {}, {}));
        EXPECT_EQ(provider.GetValueText(ID_TEXT), QStringLiteral("plain")) << "the defaults";
        EXPECT_FALSE(provider.Load(path));
        ASSERT_EQ(reports.size(), 1) << "told once";
        EXPECT_TRUE(reports.first().contains(QStringLiteral("Config.xml.corrupt")));

        provider.SetInt(ID_COUNT, 9);
        ASSERT_TRUE(provider.Flush()) << provider.GetLastError().toStdString();
        EXPECT_TRUE(testsupport::isPlainRegularFile(path));
        EXPECT_EQ(loadedText(path), QStringLiteral("plain")) << "the new file reads";
        EXPECT_TRUE(readFile(path).contains("name=\"Count\" value=\"9\""));
        EXPECT_TRUE(testsupport::isOddFile(c.kind, path + QStringLiteral(".corrupt")));
        EXPECT_EQ(reports.size(), 1);
    }
}

} // namespace
