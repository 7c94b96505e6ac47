#include "app/paths/CPathSpec.h"

#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct SplitCase
{
    const char* name;
    QString path;
    bool ok;
    QString folder;
    QString fileName;
    QString baseName;
    QString extension;
    QString fullPath;
};

const QString k255 = QString(251, u'n') + QStringLiteral(".png");

// A folder text and whether a setter takes it.
struct FolderCase
{
    const char* name;
    QString text;
    bool ok;
};

} // namespace

TEST(CPathSpecTest, SplitsAndJoinsPosixPaths)
{
    const SplitCase cases[] = {
        { "file in folder", "/tmp/shot.png", true, "/tmp", "shot.png", "shot", "png", "/tmp/shot.png" },
        { "root only", "/", true, "/", "", "", "", "/" },
        { "file in root", "/shot.png", true, "/", "shot.png", "shot", "png", "/shot.png" },
        { "trailing separator is a folder", "/tmp/", true, "/tmp", "", "", "", "/tmp" },
        { "bare file name", "shot.png", true, "", "shot.png", "shot", "png", "shot.png" },
        { "no extension", "/home/u/README", true, "/home/u", "README", "README", "", "/home/u/README" },
        { "several dots", "/a/archive.tar.gz", true, "/a", "archive.tar.gz", "archive.tar", "gz", "/a/archive.tar.gz" },
        { "dot file", "/home/u/.bashrc", true, "/home/u", ".bashrc", "", "bashrc", "/home/u/.bashrc" },
        { "trailing dot kept", "/a/name.", true, "/a", "name.", "name", "", "/a/name." },
        { "dot in folder only", "/a.b/c", true, "/a.b", "c", "c", "", "/a.b/c" },
        { "name at 255 bytes", "/a/" + k255, true, "/a", k255, QString(251, u'n'), "png", "/a/" + k255 },
        { "name over 255 bytes", "/a/x" + k255, false, "/a", "", "", "", "/a" },
        { "colon in folder", "/a:b/c.png", true, "/a:b", "c.png", "c", "png", "/a:b/c.png" },
        { "double separator", "/a//c.png", false, "", "", "", "", "" },
        { "backslash is a name character", "/a/b\\c.png", true, "/a", "b\\c.png", "b\\c", "png", "/a/b\\c.png" },
        { "meeting time", "/a/meeting 10:30.png", true, "/a", "meeting 10:30.png", "meeting 10:30", "png",
            "/a/meeting 10:30.png" },
        { "every character Windows refuses", "/<\"|\t>/a\nb\r<c>\"d\":|\\e.png", true, "/<\"|\t>",
            "a\nb\r<c>\"d\":|\\e.png", "a\nb\r<c>\"d\":|\\e", "png", "/<\"|\t>/a\nb\r<c>\"d\":|\\e.png" },
        { "code 0 in the name", QStringLiteral("/a/b") + QChar(0) + "c.png", false, "/a", "", "", "", "/a" },
        { "code 0 in the folder", QStringLiteral("/a") + QChar(0) + "b/c.png", false, "", "", "", "", "" },
        { "question mark in name", "/a/what?.png", true, "/a", "what?.png", "what?", "png", "/a/what?.png" },
        { "empty", "", true, "", "", "", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPathSpec path;
        EXPECT_EQ(path.SetPath(c.path), c.ok);
        EXPECT_EQ(path.GetFolder(), c.folder);
        EXPECT_EQ(path.GetDrive(), QString());
        EXPECT_EQ(path.GetFileName(), c.fileName);
        EXPECT_EQ(path.GetBaseName(), c.baseName);
        EXPECT_EQ(path.GetExtension(), c.extension);
        EXPECT_EQ(path.GetFullPath(), c.fullPath);
    }
}

TEST(CPathSpecTest, NewPathReplacesTheWholeOldName)
{
    CPathSpec path(QStringLiteral("/a/x.tar.gz"));
    ASSERT_TRUE(path.SetPath(QStringLiteral("/b/file")));
    EXPECT_EQ(path.GetFullPath(), QStringLiteral("/b/file"));
}

TEST(CPathSpecTest, ConstructorFallsBackToEmptyOnBadText)
{
    EXPECT_EQ(CPathSpec(QStringLiteral("/a/b") + QChar(0) + QStringLiteral("c.png")).GetFullPath(), QString());
    EXPECT_EQ(CDirSpec(QStringLiteral("/tmp/")).GetPath(), QString());
    EXPECT_EQ(CDirSpec(QStringLiteral("/")).GetPath(), QStringLiteral("/"));
}

TEST(CDirSpecTest, SettersCheckTheFolderGrammar)
{
    const FolderCase cases[] = {
        { "root", "/", true },
        { "nested", "/home/u/Pictures", true },
        { "trailing separator", "/home/u/", false },
        { "control character", QStringLiteral("/a\x01"), false },
        { "nul", QString(QStringLiteral("/a")) + QChar(0), false },
        { "less than", "/a<b", false },
        { "greater than", "/a>b", false },
        { "double quote", "/a\"b", false },
        { "bar", "/a|b", false },
        { "colon", "/a:b", false },
        { "question mark", "/a?b", false },
        { "asterisk", "/a*b", false },
        { "backslash", "/a\\b", true },
        { "dollar and quote", "/a$'b", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDirSpec dir(QStringLiteral("/before"));
        EXPECT_EQ(dir.SetFolder(c.text), c.ok);
        EXPECT_EQ(dir.GetFolder(), c.ok ? c.text : QStringLiteral("/before"));
    }
}

// Folders that exist on this file system: the capture folder, the pickers and the
// folder history name them, so only code 0 and a trailing separator are refused.
TEST(CDirSpecTest, PathsKeepEveryFolderTheFileSystemCanName)
{
    const FolderCase cases[] = {
        { "meeting time", "/tmp/meeting 10:30", true },
        { "colon and angle brackets", "/tmp/a:b <c>", true },
        { "quote, bar, question mark, asterisk", "/tmp/\"q\"|?*", true },
        { "tab, newline and a control character", QStringLiteral("/tmp/a\tb\nc\x01"), true },
        { "backslash", "/tmp/a\\b", true },
        { "relative", "shots", true },
        { "root", "/", true },
        { "empty", "", true },
        { "trailing separator", "/tmp/a:b/", false },
        { "code 0", QString(QStringLiteral("/tmp/a:")) + QChar(0) + QStringLiteral("b"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDirSpec set(QStringLiteral("/before"));
        EXPECT_EQ(set.SetPath(c.text), c.ok);
        EXPECT_EQ(set.GetPath(), c.ok ? c.text : QStringLiteral("/before"));
        EXPECT_TRUE(set.Normalize()) << "every folder held passes its own check";

        const CDirSpec made(c.text);
        EXPECT_EQ(made.GetPath(), c.ok ? c.text : QString());

        QByteArray buffer;
        {
            platform::Archive out(&buffer, platform::Archive::Mode::Store);
            CDirSpec(made).Serialize(out);
        }
        platform::Archive in(buffer);
        CDirSpec read(QStringLiteral("/before"));
        read.Serialize(in);
        EXPECT_EQ(read, made) << "a stored folder reads back";
    }
}

TEST(CDirSpecTest, DrivesDoNotExistHere)
{
    CDirSpec dir(QStringLiteral("/tmp"));
    EXPECT_TRUE(dir.SetDrive(QString()));
    EXPECT_FALSE(dir.SetDrive(QStringLiteral("C:")));
    EXPECT_FALSE(dir.SetDrive(QStringLiteral("1:")));
    EXPECT_EQ(dir.GetPath(), QStringLiteral("/tmp"));
    // No drive is split off: "C:\temp" names a folder here like any other.
    EXPECT_TRUE(dir.SetPath(QStringLiteral("C:\\temp")));
    EXPECT_EQ(dir.GetDrive(), QString());
    EXPECT_EQ(dir.GetFolder(), QStringLiteral("C:\\temp"));
}

TEST(CDirSpecTest, LastFolderNamesTheInnermostFolder)
{
    EXPECT_EQ(CDirSpec(QStringLiteral("/home/u/Pictures")).GetLastFolder().GetFolder(), QStringLiteral("Pictures"));
    EXPECT_EQ(CDirSpec(QStringLiteral("/home")).GetLastFolder().GetFolder(), QStringLiteral("home"));
    EXPECT_EQ(CDirSpec(QStringLiteral("relative")).GetLastFolder().GetFolder(), QStringLiteral("relative"));
    EXPECT_EQ(CDirSpec(QStringLiteral("/")).GetLastFolder().GetFolder(), QString());
}

TEST(CFileSpecTest, CleaningSetterDropsInvalidCharactersAndCutsAtTheByteLimit)
{
    struct Case
    {
        const char* name;
        QString text;
        QString expected;
    };
    const QString euro300 = QString(300, QChar(0x20AC)); // three bytes each
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const Case cases[] = {
        { "colon and slash", "a:b/c.png", "abc.png" },
        { "every invalid character", QStringLiteral("<>\"|:/\\\x01\x1F") + "ok?*.png", "ok?*.png" },
        { "300 ascii", QString(300, u'x'), QString(255, u'x') },
        { "multibyte cut at a character", euro300, QString(85, QChar(0x20AC)) },
        { "surrogate pair never split", QString(253, u'x') + smile, QString(253, u'x') },
        { "pair fits exactly", QString(251, u'x') + smile, QString(251, u'x') + smile },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFileSpec file;
        file.SetFileName(c.text);
        EXPECT_EQ(file.GetFileName(), c.expected);
    }
}

TEST(CFileSpecTest, NamePartsSetters)
{
    CFileSpec file;
    file.SetFileName(QStringLiteral("shot.png"));
    file.SetExtension(QStringLiteral("jpg"));
    EXPECT_EQ(file.GetFileName(), QStringLiteral("shot.jpg"));
    file.SetExtension(QString());
    EXPECT_EQ(file.GetFileName(), QStringLiteral("shot"));
    file.SetExtension(QStringLiteral("png"));
    file.SetBaseName(QStringLiteral("new:name"));
    EXPECT_EQ(file.GetFileName(), QStringLiteral("newname.png"));

    EXPECT_FALSE(file.SetName(QStringLiteral("bad|name")));
    EXPECT_TRUE(file.SetName(QStringLiteral("good")));
    EXPECT_EQ(file.GetFileName(), QStringLiteral("good.png"));
    EXPECT_FALSE(file.SetName(QString(252, u'x'))); // with ".png" over the limit
    EXPECT_EQ(file.GetFileName(), QStringLiteral("good.png"));

    EXPECT_FALSE(file.SetExtensionChecked(QStringLiteral("p/g")));
    EXPECT_FALSE(file.SetExtensionChecked(QString(251, u'e')));
    EXPECT_TRUE(file.SetExtensionChecked(QStringLiteral("bmp")));
    EXPECT_EQ(file.GetFileName(), QStringLiteral("good.bmp"));

    EXPECT_FALSE(file.SetFullName(QString(256, u'x')));
    EXPECT_TRUE(file.SetFullName(QString(255, u'x')));
    EXPECT_FALSE(file.SetFullName(QStringLiteral("a\\b")));
    EXPECT_EQ(file.GetFileName(), QString(255, u'x'));
}

TEST(CFileSpecTest, FormatsSizesWithoutTheLocale)
{
    struct Case
    {
        quint64 size;
        const char* text;
    };
    const Case cases[] = {
        { 0, "0.00 B" }, { 1023, "1023.00 B" }, { 1024, "1.00 KB" }, { 1536, "1.50 KB" },
        { 5ull * 1024 * 1024 * 1024, "5.00 GB" }, // past 32 bits
        { 3ull << 40, "3.00 TB" }, { 1ull << 60, "1.00 EB" }, { ~0ull, "16.00 EB" }, // no unit past EB
    };
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CFileSpec::FormatFileSize(c.size), QLatin1String(c.text));
    }
    QLocale::setDefault(previous);
}

TEST(CPathSpecTest, CreatesFolderLevelsAndReportsAnExistingOne)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    CPathSpec path(root.path() + QStringLiteral("/a/b/c/shot.png"));
    EXPECT_TRUE(path.CreateFolders());
    EXPECT_TRUE(QFileInfo(root.path() + QStringLiteral("/a/b/c")).isDir());
    EXPECT_FALSE(path.CreateFolders()); // already there
    EXPECT_TRUE(QFileInfo(root.path() + QStringLiteral("/a/b/c")).isDir());

    EXPECT_TRUE(CPathSpec(QStringLiteral("/")).CreateFolders());
    EXPECT_TRUE(CPathSpec(QStringLiteral("shot.png")).CreateFolders());
}

TEST(CPathSpecTest, CreateFoldersFailsWhereALevelIsAFile)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile blocker(root.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(CPathSpec(root.path() + QStringLiteral("/file/sub/x.png")).CreateFolders());
}

TEST(CPathSpecTest, ExistsAndStatus)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile file(root.path() + QStringLiteral("/shot.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.flush();
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1617635229), QFileDevice::FileModificationTime));
    file.close();

    CPathSpec path(file.fileName());
    EXPECT_TRUE(path.Exists());
    ASSERT_TRUE(path.GetStatus());
    EXPECT_EQ(path.GetSize(), 1536u);
    EXPECT_EQ(path.FormatFileSize(), QStringLiteral("1.50 KB"));
    EXPECT_EQ(path.GetModifiedTime(), 1617635229);
    EXPECT_TRUE(S_ISREG(path.GetAttributes()));

    CPathSpec folder(root.path());
    EXPECT_TRUE(folder.Exists());
    ASSERT_TRUE(folder.GetStatus());
    EXPECT_TRUE(S_ISDIR(folder.GetAttributes()));
    EXPECT_TRUE(CDirSpec(root.path()).Exists());
    EXPECT_FALSE(CDirSpec(file.fileName()).Exists()); // a file is no folder

    CPathSpec missing(root.path() + QStringLiteral("/missing.png"));
    missing.SetStatus(1, 2, 3, 4);
    EXPECT_FALSE(missing.Exists());
    EXPECT_FALSE(missing.GetStatus());
    EXPECT_EQ(missing.GetSize(), 3u); // unchanged on failure
    EXPECT_FALSE(CDirSpec(root.path() + QStringLiteral("/missing")).Exists());
    EXPECT_TRUE(CDirSpec().Exists());
}

TEST(CPathSpecTest, ModulePathIsThisProgram)
{
    CPathSpec path;
    ASSERT_TRUE(path.SetToModulePath());
    EXPECT_EQ(path.GetFullPath(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_TRUE(path.Exists());
}

TEST(CPathSpecTest, ArchiveRoundTripKeepsEveryField)
{
    CPathSpec original(QStringLiteral("/home/u/Pictures/shot.png"));
    original.SetStatus(1617635229, 1617635000, 5ull << 32, 0100644);
    QByteArray buffer;
    {
        platform::Archive out(&buffer, platform::Archive::Mode::Store);
        original.Serialize(out);
        out.WriteObject(static_cast<const CDirSpec*>(&original));
    }
    platform::Archive in(buffer);
    CPathSpec copy;
    copy.Serialize(in);
    EXPECT_EQ(copy, original);
    std::unique_ptr<platform::Serializable> object(in.ReadObject(&CDirSpec::s_runtimeClass));
    auto* created = dynamic_cast<CPathSpec*>(object.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(*created, original);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(CPathSpecTest, ArchiveWithBadTextsGivesCheckedParts)
{
    QByteArray buffer;
    {
        platform::Archive out(&buffer, platform::Archive::Mode::Store);
        out << QStringLiteral("C:") << QStringLiteral("/a") << QStringLiteral("x/y:z.png") << qint64(0) << qint64(0)
            << quint64(0) << quint32(0);
    }
    platform::Archive in(buffer);
    CPathSpec path;
    path.Serialize(in);
    EXPECT_EQ(path.GetFolder(), QString());
    EXPECT_EQ(path.GetFileName(), QStringLiteral("xyz.png"));
}
