#pragma once

#include "tests/program/ProgramRun.h"

#include <QFile>

#include <gtest/gtest.h>

namespace programtest {

// The program's resident instance in the test's home, and starts that hand their
// command lines over to it; the resident instance exits with the test.
class ResidentProgramTest : public ProgramTest
{
protected:
    void TearDown() override
    {
        if (m_resident && m_resident->state() != QProcess::NotRunning) {
            (void)m_home.start({ QStringLiteral("-exit") })->waitForFinished(kDeadlineMs);
            if (!m_resident->waitForFinished(kDeadlineMs))
                m_resident->kill();
        }
    }

    // Starts the resident instance and waits until it listens.
    void startResident(const QStringList& arguments)
    {
        m_resident = m_home.start(arguments);
        ASSERT_TRUE(waitFor([&] { return QFile::exists(m_home.socketPath()); }));
    }

    // The last start shows `error` in a box that waits for its answer, and on standard
    // error first; Return answers it, and the start ends.
    void answerTheBox(const QString& error)
    {
        QByteArray text;
        ASSERT_TRUE(waitFor([&] {
            text += m_last->readAllStandardError();
            return text.contains(error.toUtf8());
        }));
        QStringList boxes;
        // The first sighting counts: the box may be mapped again while it is placed.
        ASSERT_TRUE(waitFor([&] {
            if (boxes.isEmpty())
                boxes = visibleWindows(m_last->processId());
            return !boxes.isEmpty();
        }));
        typeKeyInto(boxes.first(), QStringLiteral("Return"));
        ASSERT_TRUE(waitForEnd(*m_last));
    }

    // Waits until the resident instance shows a window of its own: its main window exists.
    void waitForMainWindow()
    {
        ASSERT_TRUE(waitFor([&] { return !visibleWindows(m_resident->processId()).isEmpty(); }));
    }

    // A first run settles the home's first start without notifications; then the yes-or-no
    // option `name` of "Config.xml" is turned off.
    void settleFirstStartWithOptionOff(const QByteArray& name)
    {
        ASSERT_EQ(runToEnd({ QStringLiteral("-nosplash"), QStringLiteral("-showmsg"), QStringLiteral("no"),
                      QStringLiteral("-exit") }),
            0);
        QFile config(m_home.settingsFolder() + QStringLiteral("/Config.xml"));
        ASSERT_TRUE(config.open(QIODevice::ReadOnly));
        QByteArray text = config.readAll();
        config.close();
        const QByteArray on = "name=\"" + name + "\" value=\"Yes\"";
        ASSERT_TRUE(text.contains(on)) << name.toStdString();
        text.replace(on, "name=\"" + name + "\" value=\"No\"");
        ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(text);
        config.close();
    }

    // Starts the resident instance without notifications and waits for its widget.
    void startResidentWithWidget()
    {
        startResident({ QStringLiteral("-nosplash"), QStringLiteral("-showmsg"), QStringLiteral("no") });
        ASSERT_TRUE(waitFor([&] { return !visibleDocks(m_resident->processId()).isEmpty(); }));
    }

    // Hands `arguments` to the resident instance and waits until the resident has acted on
    // everything before: the hand-over is read after the events already queued.
    void handOver(const QStringList& arguments) { ASSERT_EQ(runToEnd(arguments), 0); }

    std::unique_ptr<QProcess> m_resident;
};

} // namespace programtest
