#include "app/RegularFile.h"

#include "tests/support/OddFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(RegularFileTest, ReadsOnlyRegularFilesUpToTheBound)
{
    QTemporaryDir dir;
    const QString atBound = writeBytes(dir.filePath(QStringLiteral("ten")), "0123456789");
    const QString overBound = writeBytes(dir.filePath(QStringLiteral("eleven")), "0123456789A");
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(atBound, link));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(testsupport::makeOddFile(testsupport::OddFile::NamedPipe, pipe));
    const QString device = dir.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(testsupport::makeOddFile(testsupport::OddFile::LinkToDevZero, device));

    struct Case
    {
        const char* name;
        QString path;
        RegularFileState state;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "at the bound", atBound, RegularFileState::Read, "0123456789" },
        { "a byte beyond it", overBound, RegularFileState::Failed, {} },
        { "link to a regular file", link, RegularFileState::Read, "0123456789" },
        { "missing", dir.filePath(QStringLiteral("none")), RegularFileState::Missing, {} },
        { "named pipe", pipe, RegularFileState::NotRegular, {} },
        { "link to a device", device, RegularFileState::NotRegular, {} },
        { "folder", dir.path(), RegularFileState::NotRegular, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RegularFileRead read = readRegularFile(c.path, 10);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.problem.isEmpty(), c.state == RegularFileState::Read || c.state == RegularFileState::Missing);
    }
}

TEST(RegularFileTest, SettingAsideCopiesARegularFileAndMovesAnythingElse)
{
    QTemporaryDir dir;
    // A link to the user's own file: the file is copied and the link stays.
    const QString target = writeBytes(dir.filePath(QStringLiteral("mine.xml")), "<broken");
    const QString linked = dir.filePath(QStringLiteral("linked.xml"));
    ASSERT_TRUE(QFile::link(target, linked));
    ASSERT_TRUE(setFileAside(linked, nullptr));
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    EXPECT_TRUE(testsupport::isPlainRegularFile(linked + QStringLiteral(".corrupt")));

    // A pipe is moved, replacing an older copy, and never opened.
    const QString pipe = dir.filePath(QStringLiteral("pipe.xml"));
    ASSERT_TRUE(testsupport::makeOddFile(testsupport::OddFile::NamedPipe, pipe));
    writeBytes(pipe + QStringLiteral(".corrupt"), "older");
    ASSERT_TRUE(setFileAside(pipe, nullptr));
    EXPECT_FALSE(QFileInfo::exists(pipe));
    EXPECT_TRUE(testsupport::isOddFile(testsupport::OddFile::NamedPipe, pipe + QStringLiteral(".corrupt")));
}

} // namespace
