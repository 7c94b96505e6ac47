// The program binary with settings and history files that are no readable files: a link
// to /dev/zero, a named pipe, a folder. It must start, tell the user, capture, and write
// its files anew in their place.
#include "tests/program/ProgramRun.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using programtest::ProgramHome;
using programtest::waitFor;

// The process's visible dialogs: the message boxes it shows.
QStringList visibleDialogs(qint64 pid)
{
    QStringList dialogs;
    for (const QString& window : programtest::visibleWindows(pid)) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE") });
        if (xprop.waitForFinished(programtest::kDeadlineMs)
            && xprop.readAllStandardOutput().contains("_NET_WM_WINDOW_TYPE_DIALOG"))
            dialogs << window;
    }
    return dialogs;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SettingsFilesE2ETest : public testsupport::X11Test
{
protected:
    void TearDown() override { EndResident(); }

    void EndResident()
    {
        if (m_resident && m_resident->state() != QProcess::NotRunning) {
            (void)m_home->start({ QStringLiteral("-exit") })->waitForFinished(programtest::kDeadlineMs);
            if (!m_resident->waitForFinished(programtest::kDeadlineMs))
                m_resident->kill();
        }
        m_resident.reset();
    }

    // Waits for `done`, answering every box the resident shows meanwhile (m_boxes); the
    // resident's standard error is gathered in m_errors.
    bool waitAnsweringBoxes(const std::function<bool()>& done)
    {
        return waitFor([&] {
            m_errors += m_resident->readAllStandardError();
            if (m_resident->state() == QProcess::NotRunning)
                return true; // ended (or died): the caller's checks tell
            for (const QString& box : visibleDialogs(m_resident->processId())) {
                m_boxes.insert(box);
                programtest::typeKeyInto(box, QStringLiteral("Return"));
            }
            return done();
        });
    }

    std::unique_ptr<ProgramHome> m_home;
    std::unique_ptr<QProcess> m_resident;
    QByteArray m_errors;
    QSet<QString> m_boxes;
};

TEST_F(SettingsFilesE2ETest, FilesThatCannotBeReadAreSetAsideAndWrittenAnew)
{
    using testsupport::OddFile;
    const struct
    {
        const char* name;
        OddFile history;
    } cases[] = {
        { "history linked to /dev/zero", OddFile::LinkToDevZero },
        { "history as a named pipe", OddFile::NamedPipe },
        { "history as a folder", OddFile::Folder },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndResident();
        m_home = std::make_unique<ProgramHome>();
        ASSERT_TRUE(m_home->valid());
        m_errors.clear();
        m_boxes.clear();
        ASSERT_TRUE(QDir().mkpath(m_home->settingsFolder()));
        const QString config = m_home->settingsFolder() + QStringLiteral("/Config.xml");
        const QString history = m_home->settingsFolder() + QStringLiteral("/History.xml");
        ASSERT_TRUE(testsupport::makeOddFile(OddFile::LinkToDevZero, config));
        ASSERT_TRUE(testsupport::makeOddFile(c.history, history));

        m_resident = m_home->start({ QStringLiteral("-nosplash") });
        ASSERT_TRUE(waitAnsweringBoxes([&] { return QFile::exists(m_home->socketPath()); }));
        ASSERT_EQ(m_resident->state(), QProcess::Running) << m_errors.toStdString();

        // A capture joins the history, whose autosave writes a new file in place.
        std::unique_ptr<QProcess> capture = m_home->start({ QStringLiteral("-screen") });
        ASSERT_TRUE(programtest::waitForEnd(*capture));
        ASSERT_TRUE(waitAnsweringBoxes([&] { return m_home->captures().size() == 1; }));
        const QString shot = m_home->captureFolder() + u'/' + m_home->captures().value(0);
        EXPECT_TRUE(waitAnsweringBoxes([&] {
            return testsupport::isPlainRegularFile(history) && readFile(history).contains(shot.toUtf8());
        })) << m_errors.toStdString() << "\nboxes answered: " << m_boxes.size()
            << "\nhistory is a plain file: " << testsupport::isPlainRegularFile(history) << "\nit holds: "
            << (testsupport::isPlainRegularFile(history) ? readFile(history).left(600).toStdString() : "")
            << "\nthe capture: " << shot.toStdString();
        EXPECT_TRUE(testsupport::isOddFile(c.history, history + QStringLiteral(".corrupt")));

        ASSERT_EQ(m_resident->state(), QProcess::Running);
        (void)m_home->start({ QStringLiteral("-exit") })->waitForFinished(programtest::kDeadlineMs);
        ASSERT_TRUE(waitAnsweringBoxes([] { return false; }));
        EXPECT_EQ(m_resident->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_resident->exitCode(), 0);
        m_errors += m_resident->readAllStandardError();
        // Each file was reported once: the settings file on standard error too.
        EXPECT_EQ(m_errors.count("Config.xml.corrupt"), 1) << m_errors.toStdString();
        EXPECT_EQ(m_boxes.size(), 2);
        EXPECT_TRUE(testsupport::isPlainRegularFile(config));
        EXPECT_TRUE(testsupport::isOddFile(OddFile::LinkToDevZero, config + QStringLiteral(".corrupt")));
    }
}

} // namespace
