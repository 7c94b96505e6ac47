#include "tests/capture/RootPattern.h"
#include "tests/program/ProgramRun.h"
#include "tests/program/SlowRepaintWindow.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using programtest::waitFor;
using programtest::waitForEnd;

// One-shot captures of the program binary and what they leave: the file, the status,
// standard output and standard error.
class CaptureOutputE2ETest : public programtest::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        MakeFirstStart();
    }

    int runToEnd(const QStringList& arguments) override
    {
        const int status = ProgramTest::runToEnd(arguments);
        m_output = m_last->readAllStandardOutput();
        m_errors = m_last->readAllStandardError();
        return status;
    }

    // A one-shot capture of the screen without shadow and pointer, so the file holds
    // the screen alone; `more` adds switches.
    static QStringList screenCapture(const QStringList& more)
    {
        return QStringList { QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash"),
                   QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-cursor"), QStringLiteral("no") }
            + more;
    }

    // The process's first visible window that is not the widget, once there is one.
    static QString waitForBox(const QProcess& process)
    {
        QString box;
        (void)waitFor([&] {
            const QStringList docks = programtest::visibleDocks(process.processId());
            for (const QString& window : programtest::visibleWindows(process.processId()))
                if (!docks.contains(window))
                    box = window;
            return !box.isEmpty();
        });
        return box;
    }

    static QImage screen()
    {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QByteArray m_output;
    QByteArray m_errors;
};

TEST_F(CaptureOutputE2ETest, ADelayedCaptureHoldsTheScreenWithoutTheCountdown)
{
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    // Under the countdown, a window that takes 50 ms to redraw what the countdown
    // covered, as a busy program's does.
    const QSize size = QGuiApplication::primaryScreen()->size();
    const programtest::SlowRepaintWindow beneath(
        QRect(size.width() / 2 - 200, size.height() / 2 - 150, 400, 300), qRgb(51, 102, 204), 50);
    ASSERT_TRUE(waitFor([&] { return beneath.painted(); }));
    const QImage before = screen();
    // A start that stays: the countdown runs beside the widget, centred on the screen.
    m_last = m_home.start({ QStringLiteral("-screen"), QStringLiteral("-initdelay"), QStringLiteral("2"),
        QStringLiteral("-nosplash"), QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-cursor"),
        QStringLiteral("no") });
    QImage saved;
    ASSERT_TRUE(waitFor([&] {
        const QStringList captures = m_home.captures();
        if (!captures.isEmpty())
            saved = QImage(m_home.captureFolder() + u'/' + captures.first());
        return !saved.isNull();
    }));
    (void)m_home.start({ QStringLiteral("-exit") })->waitForFinished(programtest::kDeadlineMs);
    EXPECT_TRUE(waitForEnd(*m_last));
    ASSERT_EQ(saved.size(), before.size());
    // The middle of the screen, where the countdown stood; the widget keeps to an edge.
    const QRect middle(before.width() / 2 - 150, before.height() / 2 - 100, 300, 200);
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32).copy(middle) == before.copy(middle))
        << "the countdown window is in the picture";
}

TEST_F(CaptureOutputE2ETest, AFailedPrintKeepsTheFileAndSaysWhy)
{
    // The test display has no printer.
    ASSERT_EQ(runToEnd(screenCapture(
                  { QStringLiteral("-quiet"), QStringLiteral("yes"), QStringLiteral("-print"), QStringLiteral("yes") })),
        0) << m_errors.data();
    const QStringList captures = m_home.captures();
    ASSERT_EQ(captures.size(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(m_output).trimmed(), m_home.captureFolder() + u'/' + captures.first());
    EXPECT_TRUE(m_errors.contains("No printer is available.")) << m_errors.data();
}

TEST_F(CaptureOutputE2ETest, AFullCaptureFolderFailsWithTheSystemsReasonOnStandardError)
{
    const QString folder = m_home.path() + QStringLiteral("/small");
    ASSERT_TRUE(QDir().mkpath(folder));
    testsupport::ScratchMount mount(folder, "size=64k");
    if (!mount.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    // Filled to the last block: the empty reservation fits, the picture does not.
    {
        QFile filler(folder + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    ASSERT_EQ(runToEnd(screenCapture(
                  { QStringLiteral("-quiet"), QStringLiteral("yes"), QStringLiteral("-dir"), folder })),
        1);
    EXPECT_TRUE(m_output.isEmpty());
    EXPECT_TRUE(m_errors.contains("Failed to save an image file: " + QFile::encodeName(folder))) << m_errors.data();
    EXPECT_TRUE(m_errors.contains(qt_error_string(ENOSPC).toLocal8Bit())) << m_errors.data();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("filler") })
        << "neither the reservation nor a partial file is left";
}

TEST_F(CaptureOutputE2ETest, AFolderNamedWithCharactersWindowsForbidsReceivesTheCapture)
{
    // Linux folder names keep every character but "/" and code 0.
    const QString folder = m_home.path() + QStringLiteral("/a:b <c>");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(runToEnd(screenCapture(
                  { QStringLiteral("-quiet"), QStringLiteral("yes"), QStringLiteral("-dir"), folder })),
        0) << m_errors.data();
    const QStringList saved = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(m_output).trimmed(), folder + u'/' + saved.first());
    EXPECT_FALSE(QImage(folder + u'/' + saved.first()).isNull());
    EXPECT_FALSE(m_errors.contains("not valid")) << m_errors.data();
}

TEST_F(CaptureOutputE2ETest, AFolderCreatedOnRequestReceivesTheCapture)
{
    const QString folder = m_home.path() + QStringLiteral("/not/yet");
    m_last = m_home.start(screenCapture({ QStringLiteral("-dir"), folder }));
    const QString box = waitForBox(*m_last);
    ASSERT_FALSE(box.isEmpty());
    // Yes is the box's default answer.
    programtest::typeKeyInto(box, QStringLiteral("Return"));
    ASSERT_TRUE(waitForEnd(*m_last));
    EXPECT_EQ(m_last->exitCode(), 0) << m_last->readAllStandardError().data();
    const QStringList captures = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(captures.size(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(m_last->readAllStandardOutput()).trimmed(), folder + u'/' + captures.first());
}

// The windows the window manager stacks, bottom first.
QStringList stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING") });
    EXPECT_TRUE(xprop.waitForFinished(programtest::kDeadlineMs));
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QStringList order;
    for (const QString& id : text.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        order << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return order;
}

TEST_F(CaptureOutputE2ETest, AQuestionOfTheMainWindowOpensAboveTheWidget)
{
    const std::unique_ptr<QProcess> resident = m_home.start({ QStringLiteral("-nosplash") });
    ASSERT_TRUE(waitFor([&] { return !programtest::visibleDocks(resident->processId()).isEmpty(); }));
    const QString widget = programtest::visibleDocks(resident->processId()).first();
    const QString folder = m_home.path() + QStringLiteral("/not/yet");
    (void)m_home.start({ QStringLiteral("-dir"), folder, QStringLiteral("-screen") })
        ->waitForFinished(programtest::kDeadlineMs);
    const QString box = waitForBox(*resident);
    ASSERT_FALSE(box.isEmpty());
    const QStringList order = stackingOrder();
    ASSERT_TRUE(order.contains(box) && order.contains(widget)) << order.join(u' ').toStdString();
    EXPECT_GT(order.indexOf(box), order.indexOf(widget)) << "the box opens beneath the widget";

    programtest::typeKeyInto(box, QStringLiteral("Return"));
    EXPECT_TRUE(waitFor([&] { return !QDir(folder).entryList(QDir::Files).isEmpty(); }));
    (void)m_home.start({ QStringLiteral("-exit") })->waitForFinished(programtest::kDeadlineMs);
    EXPECT_TRUE(waitForEnd(*resident));
}

} // namespace
