#include "app/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

} // namespace

TEST(SafeFileWriteTest, NewFilesFollowTheUmaskAndOldFilesKeepTheirMode)
{
    QTemporaryDir folder;
    const mode_t previous = ::umask(027);
    const QString fresh = folder.filePath(QStringLiteral("capture.png"));
    EXPECT_TRUE(writeFileAtomically(fresh, "new"));
    EXPECT_EQ(modeOf(fresh), mode_t(0640)); // not the temporary file's private 0600

    const QString kept = folder.filePath(QStringLiteral("Config.xml"));
    EXPECT_TRUE(writeFileAtomically(kept, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0604), 0);
    EXPECT_TRUE(writeFileAtomically(kept, "replaced"));
    EXPECT_EQ(modeOf(kept), mode_t(0604));
    ::umask(previous);
}

// A file that holds the bytes already is the same file afterwards (the same inode: a
// write replaces it by a new one); any difference is written.
TEST(SafeFileWriteTest, UnlessSameLeavesOnlyAFileWithTheSameBytesAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tasks.xml"));
    const auto inode = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const auto content = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_TRUE(writeFileUnlessSame(path, "abc"));
    EXPECT_EQ(content(), QByteArray("abc")) << "a missing file is written";
    struct Case
    {
        const char* name;
        QByteArray data;
        bool rewritten;
    };
    const Case cases[] = {
        { "the same bytes", "abc", false },
        { "another byte of the same size", "abd", true },
        { "a longer text", "abdx", true },
        { "a shorter one", "ab", true },
        { "empty", "", true },
        { "empty again", "", false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const ino_t before = inode();
        ASSERT_TRUE(writeFileUnlessSame(path, row.data));
        EXPECT_EQ(content(), row.data);
        EXPECT_EQ(inode() != before, row.rewritten);
    }
}

// A file given in parts holds their bytes one after another, empty parts and parts
// larger than one write takes included, and replaces the file before it whole.
TEST(SafeFileWriteTest, AFileInPartsHoldsTheirBytesOneAfterAnother)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("capture.png"));
    ASSERT_TRUE(writeFileAtomically(path, QByteArray(5000, 'x')));
    QByteArray large(3 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 4096);
    const std::vector<QByteArray> parts = { "head", {}, large, "", "tail" };
    ASSERT_TRUE(writeFileAtomically(path, parts));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "head" + large + "tail");

    int error = 0;
    EXPECT_FALSE(writeFileAtomically(folder.filePath(QStringLiteral("missing/shot.png")), parts, nullptr, &error));
    EXPECT_EQ(error, ENOENT);
}

TEST(SafeFileWriteTest, FailureGivesTheSystemErrorAndKeepsNothingBehind)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/shot.png"));
    QString text;
    int error = 0;
    EXPECT_FALSE(writeFileAtomically(path, "bytes", &text, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SafeFileWriteTest, ASaveLeavesOnlyItsFileAndRemovesNoOtherFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Config.xml"));
    // What a save must never take: other files, and a temporary of this file that a
    // writer still running (the test's parent) is writing.
    const QStringList others { QStringLiteral("Config.xml.backup"), QStringLiteral("Config.xml.corrupt"),
        QStringLiteral(".Config.xml.swp"), QStringLiteral("Other.xml"),
        QStringLiteral(".Config.xml.%1.abcdef.tmp").arg(::getppid()) };
    for (const QString& name : others) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (int round = 0; round < 3; ++round)
        ASSERT_TRUE(writeFileAtomically(path, QByteArray(1000, char('a' + round))));
    QStringList expected = others;
    expected.append(QStringLiteral("Config.xml"));
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

// A settings file linked elsewhere stays linked when the link leads to a regular file;
// a link to anything else is replaced by the file, and what it led to is left as it was
// (a save must never turn a device or a pipe into a file).
TEST(SafeFileWriteTest, WritesThroughALinkOnlyToARegularFile)
{
    QTemporaryDir folder;
    const QString regular = folder.filePath(QStringLiteral("kept.xml"));
    const QString linkedToFile = folder.filePath(QStringLiteral("Config.xml"));
    ASSERT_TRUE(writeFileAtomically(regular, "old"));
    ASSERT_TRUE(QFile::link(regular, linkedToFile));
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    const QString linkedToPipe = folder.filePath(QStringLiteral("History.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, linkedToPipe));

    for (const bool unlessSame : { false, true }) {
        SCOPED_TRACE(unlessSame ? "unless same" : "atomically");
        const QByteArray data = unlessSame ? "second" : "first";
        const auto write = [&](const QString& path) {
            return unlessSame ? writeFileUnlessSame(path, data) : writeFileAtomically(path, data);
        };
        ASSERT_TRUE(write(linkedToFile));
        EXPECT_TRUE(QFileInfo(linkedToFile).isSymLink());
        QFile target(regular);
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), data);

        ASSERT_TRUE(write(linkedToPipe));
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        ASSERT_EQ(::lstat(QFile::encodeName(linkedToPipe).constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        QFile written(linkedToPipe);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), data);
        ASSERT_TRUE(QFile::remove(linkedToPipe));
        ASSERT_TRUE(QFile::link(pipe, linkedToPipe));
    }
}
