#include "tests/mainwnd/XdoTool.h"
#include "tests/program/PreviewRoad.h"
#include "tests/support/ScratchMount.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using previewroad::PreviewRoadE2ETest;
using programtest::waitFor;

// The process's window that is neither the widget nor a notification, once there is one
// other than `seen`; empty when none came.
QString waitForOtherWindow(qint64 pid, const QStringList& seen)
{
    QString found;
    (void)waitFor([&] {
        for (const QString& window : programtest::visibleOtherWindows(pid))
            if (!seen.contains(window))
                found = window;
        return !found.isEmpty();
    });
    return found;
}

// A capture folder that takes no file: the user is asked for another place once, and the
// capture is saved where the user chose.
TEST_F(PreviewRoadE2ETest, APlaceChosenForAnUnwritableFolderIsWhereThePreviewedCaptureIsSaved)
{
    const QString folder = m_home.path() + QStringLiteral("/read-only");
    ASSERT_TRUE(QDir().mkpath(folder));
    testsupport::ScratchMount mount(folder, "size=1m");
    if (!mount.mounted() || !mount.setReadOnly(true))
        GTEST_SKIP() << "cannot mount a read-only tmpfs here";
    const QString chosenFolder = m_home.path() + QStringLiteral("/chosen");
    ASSERT_TRUE(QDir().mkpath(chosenFolder));
    const QString chosen = chosenFolder + QStringLiteral("/picked.png");

    m_last = m_home.start({ QStringLiteral("-screen"), QStringLiteral("-justnow"), QStringLiteral("-nosplash"),
        QStringLiteral("-shadow"), QStringLiteral("no"), QStringLiteral("-cursor"), QStringLiteral("no"),
        QStringLiteral("-preview"), QStringLiteral("yes"), QStringLiteral("-dir"), folder });
    const qint64 pid = m_last->processId();
    // "Unable to create ... Please choose a different location.": Yes is its default.
    const QString box = waitForOtherWindow(pid, {});
    ASSERT_FALSE(box.isEmpty()) << "no question about the folder";
    programtest::typeKeyInto(box, QStringLiteral("Return"));
    const QString saveAs = waitForOtherWindow(pid, { box });
    ASSERT_FALSE(saveAs.isEmpty()) << "no Save As dialog";
    programtest::typeKeyInto(saveAs, QStringLiteral("ctrl+a"));
    (void)xdotest::xdotool({ QStringLiteral("type"), QStringLiteral("--clearmodifiers"), chosen });
    programtest::typeKeyInto(saveAs, QStringLiteral("Return"));

    const QString preview = previewroad::waitForPreview(pid);
    ASSERT_FALSE(preview.isEmpty()) << "no preview window";
    programtest::typeKeyInto(preview, QStringLiteral("F2"));
    // Either the run ends, or it asks again.
    bool askedAgain = false;
    ASSERT_TRUE(waitFor([&] {
        for (const QString& window : programtest::visibleOtherWindows(pid))
            askedAgain = askedAgain || (window != box && window != saveAs && window != preview);
        return askedAgain || m_last->state() == QProcess::NotRunning;
    }));
    if (askedAgain) {
        m_last->kill();
        FAIL() << "asked for the place again after the user chose it";
    }
    EXPECT_EQ(EndStatus(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(m_last->readAllStandardOutput()).trimmed(), chosen);
    EXPECT_EQ(QImage(chosen).size(), QGuiApplication::primaryScreen()->size());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

} // namespace
