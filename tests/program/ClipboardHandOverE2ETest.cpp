#include "tests/capture/PatternImages.h"
#include "tests/capture/RootPattern.h"
#include "tests/program/PreviewRoad.h"
#include "tests/program/ProgramRun.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>

namespace {

using programtest::waitFor;

// The test display's clipboard manager, a process of its own that ends with the object.
class ClipboardManagerStub
{
public:
    ClipboardManagerStub() { m_process.start(QString::fromUtf8(testsupport::kClipboardManagerStub), QStringList {}); }
    ~ClipboardManagerStub()
    {
        // It ends when its standard input closes.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(programtest::kDeadlineMs)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    ClipboardManagerStub(const ClipboardManagerStub&) = delete;
    ClipboardManagerStub& operator=(const ClipboardManagerStub&) = delete;

    // Waits for a line of its output that starts with `start`; the whole line, empty when
    // none came.
    QByteArray waitForLine(const QByteArray& start)
    {
        QByteArray found;
        (void)waitFor([&] {
            m_output += m_process.readAllStandardOutput();
            for (const QByteArray& line : m_output.split('\n'))
                if (line.startsWith(start))
                    found = line;
            return !found.isEmpty() || m_process.state() == QProcess::NotRunning;
        });
        return found;
    }

    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    QProcess m_process;
    QByteArray m_output;
};

// A one-shot copies its capture to the clipboard and ends with the capture; where a
// clipboard manager runs, the capture outlives the program.
class ClipboardHandOverE2ETest : public programtest::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "xclip is not installed";
        MakeFirstStart();
    }
};

TEST_F(ClipboardHandOverE2ETest, AClipboardManagerKeepsTheOneShotsCaptureOnTheClipboardAfterItEnds)
{
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    ClipboardManagerStub manager;
    ASSERT_FALSE(manager.waitForLine("managing").isEmpty()) << manager.errors().data();
    ASSERT_TRUE(programtest::clipboardPng().isEmpty()) << "an earlier picture could pass for the capture";

    // The clipboard is copied by default.
    ASSERT_EQ(runToEnd({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash"),
                  QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-cursor"), QStringLiteral("no"),
                  QStringLiteral("-preview"), QStringLiteral("no") }),
        0)
        << m_last->readAllStandardError().data();
    const QString saved = QString::fromLocal8Bit(m_last->readAllStandardOutput()).trimmed();
    const QImage file(saved);
    ASSERT_TRUE(testsupport::samePixels(file, previewroad::patternImage(QGuiApplication::primaryScreen()->size())))
        << saved.toStdString();

    // The program is gone: whoever answers now holds what the program handed over.
    const QByteArray png = programtest::clipboardPng();
    EXPECT_TRUE(testsupport::samePixels(QImage::fromData(png, "PNG"), file)) << "the clipboard lost the capture";
    EXPECT_EQ(manager.waitForLine("saved ").toStdString(), "saved " + std::to_string(png.size()))
        << "the manager did not save the clipboard: " << manager.errors().data();
}

} // namespace
