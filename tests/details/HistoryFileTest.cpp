#include "details/HistoryFile.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kProduct = QStringLiteral("Veltor Snapwright");
const QString kRoot = QStringLiteral("Veltor_Snapwright");

QString goldenFile()
{
    return QString::fromUtf8(testsupport::kDetailsFixtures) + QStringLiteral("/History.golden.xml");
}

class HistoryFileTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString m_path = GetHistoryFilePath(m_dir.path());
};

TEST_F(HistoryFileTest, LivesInTheApplicationDataFolder)
{
    EXPECT_EQ(GetHistoryFilePath(QStringLiteral("/home/u/.config/Veltor/Snapwright")),
        QStringLiteral("/home/u/.config/Veltor/Snapwright/History.xml"));
}

TEST_F(HistoryFileTest, WritesTheGoldenForm)
{
    QString error;
    ASSERT_TRUE(WriteHistoryFile(m_path, kProduct, QStringLiteral("1.0.0"),
        { QStringLiteral("/captures/Shot one.png"), QStringLiteral("/captures/b&w.jpg") }, &error))
        << error.toStdString();
    EXPECT_EQ(testsupport::readFile(m_path).toStdString(), testsupport::readFile(goldenFile()).toStdString());
}

TEST_F(HistoryFileTest, ReadsWhatItWrites)
{
    const HistoryFileContents contents = ReadHistoryFile(goldenFile(), kRoot);
    EXPECT_EQ(contents.state, HistoryFileState::Read);
    EXPECT_EQ(
        contents.paths, QStringList({ QStringLiteral("/captures/Shot one.png"), QStringLiteral("/captures/b&w.jpg") }));
}

TEST_F(HistoryFileTest, ReadsNamesInAnyCaseAndEveryHistory)
{
    ASSERT_TRUE(testsupport::writeFile(m_path,
        "<?xml version=\"1.0\"?>\n<Veltor_Snapwright version=\"0.1\">\n"
        "<history><file file_path=\"/a.png\"/><Other file_path=\"/skipped.png\"/></history>\n"
        "<Note><File file_path=\"/not-in-a-history.png\"/></Note>\n"
        "<HISTORY><FILE file_path=\"/b.png\"/></HISTORY>\n"
        "<History><File file_path=\"/c.png\"/></History>\n"
        "</Veltor_Snapwright>\n"));
    const HistoryFileContents contents = ReadHistoryFile(m_path, kRoot);
    EXPECT_EQ(contents.state, HistoryFileState::Read);
    EXPECT_EQ(
        contents.paths, QStringList({ QStringLiteral("/a.png"), QStringLiteral("/b.png"), QStringLiteral("/c.png") }));
}

TEST_F(HistoryFileTest, DetectsTheEncoding)
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Veltor_Snapwright>"
                                        "<History><File file_path=\"/Bilder/Übersicht.png\"/></History>"
                                        "</Veltor_Snapwright>");
    QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    ASSERT_TRUE(testsupport::writeFile(m_path, toUtf16(text)));
    const HistoryFileContents contents = ReadHistoryFile(m_path, kRoot);
    EXPECT_EQ(contents.state, HistoryFileState::Read);
    EXPECT_EQ(contents.paths, QStringList { QStringLiteral("/Bilder/Übersicht.png") });
}

TEST_F(HistoryFileTest, TellsMissingFromUnreadable)
{
    struct Case
    {
        const char* name;
        const char* bytes; // null: no file
        HistoryFileState state;
    };
    const Case cases[] = {
        { "no file", nullptr, HistoryFileState::Missing },
        { "cut off mid-write", "<?xml version=\"1.0\"?><Veltor_Snapwright><History><File file_pa",
            HistoryFileState::Unreadable },
        { "empty file", "", HistoryFileState::Unreadable },
        { "another root", "<Other_Product><History><File file_path=\"/a.png\"/></History></Other_Product>",
            HistoryFileState::Unreadable },
        { "root in another case",
            "<veltor_snapwright><History><File file_path=\"/a.png\"/></History></veltor_snapwright>",
            HistoryFileState::Unreadable },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(m_path);
        if (row.bytes) {
            ASSERT_TRUE(testsupport::writeFile(m_path, row.bytes));
        }
        const HistoryFileContents contents = ReadHistoryFile(m_path, kRoot);
        EXPECT_EQ(contents.state, row.state);
        EXPECT_TRUE(contents.paths.isEmpty());
        EXPECT_EQ(contents.problem.isEmpty(), row.state == HistoryFileState::Missing);
    }
}

} // namespace
