#include "app/HandOverStart.h"

#include "app/SingleInstance.h"
#include "app/cmdline/CommandLineText.h"
#include "platform/UserRuntime.h"
#include "tests/app/AppFakes.h"
#include "tests/support/TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

const QString kProduct = QStringLiteral("Test Product");

// A resident instance of this test's own, listening in the private runtime folder.
class HandOverStartTest : public ::testing::Test
{
protected:
    QList<QStringList> m_received;
    SingleInstance::Reception m_reception = SingleInstance::Reception::Taken;
    SingleInstance::ReplyId m_lastReply = 0;
    std::unique_ptr<SingleInstance> m_resident;

    void SetUp() override
    {
        appfakes::removeProgramFolders();
        m_resident = std::make_unique<SingleInstance>(platform::runtime::privateFolder());
        ASSERT_EQ(m_resident->Acquire(), SingleInstance::Role::Resident);
        ASSERT_TRUE(m_resident->Listen([this](const QStringList& words, SingleInstance::ReplyId reply) {
            m_received << words;
            m_lastReply = reply;
            return m_reception;
        }));
    }

    // The early hand-over of a start in a thread of its own, as if in another process;
    // `meanwhile` runs here once the resident has the words, while that start may wait.
    std::optional<int> earlyStart(const QStringList& arguments, const std::function<void()>& meanwhile = {})
    {
        std::optional<int> status;
        std::atomic<bool> done = false;
        const qsizetype before = m_received.size();
        std::thread start([&] {
            status = HandOverStart(kProduct).HandOverEarly(arguments);
            done = true;
        });
        if (meanwhile) {
            EXPECT_TRUE(testsupport::processEventsUntil([&] { return m_received.size() > before || done; }));
            meanwhile();
        }
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return done.load(); }, std::chrono::seconds(30)));
        start.join();
        return status;
    }

    static QString configFile(const QString& name)
    {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Veltor/Snapwright/") + name;
    }
};

TEST_F(HandOverStartTest, ALaterStartHandsOverBeforeLoadingAndAFirstStartLeavesTheLockFree)
{
    EXPECT_EQ(earlyStart({ QStringLiteral("-screen") }), std::optional<int>(0));
    EXPECT_EQ(earlyStart({}), std::optional<int>(0));
    EXPECT_EQ(m_received, (QList<QStringList> { { QStringLiteral("-screen") }, { QStringLiteral("-panel") } }));
    EXPECT_FALSE(QFileInfo::exists(configFile(QStringLiteral("Config.xml"))));
    EXPECT_FALSE(QFileInfo::exists(configFile(QStringLiteral("Workspace.xml"))));

    // Without a running instance the start goes the whole way, and the lock is free for it.
    m_resident.reset();
    EXPECT_EQ(HandOverStart(kProduct).HandOverEarly({ QStringLiteral("-screen") }), std::nullopt);
    SingleInstance again(platform::runtime::privateFolder());
    EXPECT_EQ(again.Acquire(), SingleInstance::Role::Resident);
}

TEST_F(HandOverStartTest, WhatTheWholeRoadShowsInABoxIsNotHandedOverEarly)
{
    const struct
    {
        const char* name;
        QStringList arguments;
    } cases[] = {
        { "syntax error", { "-screen", "-bogus" } },
        { "missing value", { "-screen", "-file" } },
        { "too long for the running one", { "-stampfmt", QString(kMaxCommandLineText, u'x') } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(earlyStart(c.arguments), std::nullopt);
    }
    // Refused by the running one: the whole road says so in a box.
    m_reception = SingleInstance::Reception::Refused;
    EXPECT_EQ(earlyStart({ QStringLiteral("-screen") }), std::nullopt);
    EXPECT_EQ(m_received, QList<QStringList> { { QStringLiteral("-screen") } });
}

TEST_F(HandOverStartTest, AOneShotStartEndsWithItsCapturesOutcome)
{
    using Kind = SingleInstance::Outcome::Kind;
    const struct
    {
        const char* name;
        std::optional<SingleInstance::Outcome> outcome; // nothing: the resident ends first
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        { "saved", SingleInstance::Outcome { Kind::Saved, QStringLiteral("/shots/a b.png") }, 0, "/shots/a b.png\n",
            "" },
        { "not saved", SingleInstance::Outcome { Kind::NotSaved, QStringLiteral("The capture was cancelled.") }, 1, "",
            "The capture was cancelled.\n" },
        { "not saved, nothing to say", SingleInstance::Outcome { Kind::NotSaved, QString() }, 1, "", "" },
        { "profile unknown", SingleInstance::Outcome { Kind::BadCommandLine, QStringLiteral("No profile X.") }, 2, "",
            "No profile X.\n" },
        { "resident ended first", std::nullopt, 1, "",
            "The running Test Product ended before the capture was made.\n" },
    };
    m_reception = SingleInstance::Reception::TakenOutcomeFollows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> status = earlyStart({ QStringLiteral("-screen"), QStringLiteral("-justnow") }, [&] {
            if (c.outcome)
                m_resident->ReportOutcome(m_lastReply, *c.outcome);
            else
                m_resident.reset();
        });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
        EXPECT_EQ(status, std::optional<int>(c.status));
        if (!m_resident)
            SetUp();
    }
}

} // namespace
