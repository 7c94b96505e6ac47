// A settings or history file beyond the read bound: the user is told why it was not
// read, in the sizes the program shows elsewhere.
#include "app/RegularFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileBoundTest, AFileBeyondTheBoundIsReportedAsTooLongToRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sparse: the file has the length without 64 MiB being written.
    const QString path = dir.filePath(QStringLiteral("History.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Veltor_Snapwright><History><File file_path=\"/a.png\"/></History></Veltor_Snapwright>\n");
    ASSERT_TRUE(file.resize(kMaxSettingsFileBytes + 1));
    file.close();

    const RegularFileRead read = readRegularFile(path, kMaxSettingsFileBytes);
    EXPECT_EQ(read.state, RegularFileState::Failed);
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_EQ(read.problem, QStringLiteral("it is larger than 64.00 MB, the most the program reads"));
}

} // namespace
