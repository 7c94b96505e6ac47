#include "tests/program/PreviewRoad.h"
#include "tests/program/ProgramRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchMount.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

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

TEST_F(OneShotHistoryE2ETest, AHistoryFileThatCannotBeWrittenIsNamedOnStandardErrorAndTheCaptureStillSaved)
{
    // The settings folder as the first start left it, but read-only: root writes past
    // permissions, so it gets a file system of its own, with the first start's files.
    const QString folder = m_home.settingsFolder();
    QHash<QString, QByteArray> firstStartFiles;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        firstStartFiles.insert(QDir(folder).relativeFilePath(path), testsupport::readFile(path));
    }
    std::unique_ptr<testsupport::ScratchMount> mount;
    const QFile::Permissions permissions = QFile::permissions(folder);
    const auto restore = qScopeGuard([&] {
        if (!mount)
            (void)QFile::setPermissions(folder, permissions);
    });
    if (::geteuid() == 0) {
        mount = std::make_unique<testsupport::ScratchMount>(folder, "size=1m");
        if (!mount->mounted())
            GTEST_SKIP() << "cannot mount a scratch file system here";
        for (auto file = firstStartFiles.cbegin(); file != firstStartFiles.cend(); ++file) {
            const QString path = folder + u'/' + file.key();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            ASSERT_TRUE(testsupport::writeFile(path, file.value()));
        }
        ASSERT_TRUE(mount->setReadOnly(true));
    } else {
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }

    const int status = runToEnd({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash") });
    const QString errors = QString::fromLocal8Bit(m_last->readAllStandardError());
    const QString saved = printedPath(*m_last);
    EXPECT_EQ(status, 0) << errors.toStdString();
    EXPECT_TRUE(!saved.isEmpty() && QFileInfo(saved).isFile()) << "no capture saved: " << saved.toStdString();
    EXPECT_TRUE(errors.contains(folder + QStringLiteral("/History.xml"))) << errors.toStdString();
}

} // namespace
