#include "tests/program/PreviewRoad.h"
#include "tests/program/ProgramRun.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

// A start that captures once and ends keeps the capture history and its settings as a
// resident start does, but makes no history window on the way.
namespace {

using previewroad::PreviewRoadE2ETest;

class OneShotHistoryE2ETest : public PreviewRoadE2ETest
{
protected:
    // The `file_path` of every `File` in "History.xml", in file order.
    QStringList historyPaths() const
    {
        QFile file(m_home.settingsFolder() + QStringLiteral("/History.xml"));
        QStringList paths;
        if (!file.open(QIODevice::ReadOnly))
            return paths;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QStringLiteral("File"))
                paths << reader.attributes().value(QStringLiteral("file_path")).toString();
        }
        return paths;
    }

    static QString printedPath(QProcess& process)
    {
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }
};

TEST_F(OneShotHistoryE2ETest, CapturesReachTheHistoryFileAsTheyAreSavedWithoutAHistoryWindow)
{
    // Waiting in its preview, the one-shot has grabbed and has time to spare.
    const QString preview = StartWithPreview();
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    std::unique_ptr<QProcess> first = std::move(m_last);
    const qint64 pid = first->processId();

    // A later one-shot's capture is made by the first start, which ends after both.
    EXPECT_EQ(runToEnd({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash") }), 0)
        << m_last->readAllStandardError().data();
    const QString later = printedPath(*m_last);
    ASSERT_FALSE(later.isEmpty());
    EXPECT_EQ(historyPaths(), QStringList { later }) << "not listed in the file when it was saved";
    EXPECT_EQ(programtest::windowsNamed(pid, QStringLiteral("^Capture History")), QStringList {})
        << "the one-shot made the history window";

    m_last = std::move(first);
    programtest::typeKeyInto(preview, QStringLiteral("F2"));
    EXPECT_EQ(EndStatus(), 0) << m_last->readAllStandardError().data();
    const QString own = printedPath(*m_last);
    ASSERT_FALSE(own.isEmpty());
    EXPECT_EQ(historyPaths(), (QStringList { later, own }));
    // Its option switches are saved too, although the program ends without its teardown.
    EXPECT_EQ(m_home.configValue(QStringLiteral("Add Shadow"), QStringLiteral("value")), QStringLiteral("No"));
}

} // namespace
