#include "app/SingleInstance.h"
#include "platform/UserRuntime.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using platform::runtime::FileLock;

TEST(UserRuntimeTest, AcceptsOnlyAPeerKnownToBeTheSameUser)
{
    const quint32 self = 1000;
    const struct
    {
        const char* name;
        std::optional<quint32> peer;
        bool accepted;
    } cases[] = { { "same user", 1000u, true }, { "another user", 1001u, false }, { "root", 0u, false },
        { "unknown peer", std::nullopt, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::runtime::isSameUser(c.peer, self), c.accepted);
    }
}

TEST(UserRuntimeTest, ReadsThePeersUserFromAConnectedSocket)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    EXPECT_EQ(platform::runtime::peerUserId(fds[0]), std::optional<quint32>(::getuid()));
    ::close(fds[0]);
    ::close(fds[1]);
    EXPECT_EQ(platform::runtime::peerUserId(-1), std::nullopt);
}

TEST(UserRuntimeTest, UsesTheRuntimeFolderOnlyWhenItIsPrivate)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir open;
    QFile::setPermissions(
        open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    const QString fallback = platform::runtime::privateFolder();
    EXPECT_NE(fallback, open.path());
    EXPECT_FALSE(fallback.isEmpty());
    EXPECT_EQ(QFile::permissions(fallback) & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther), 0);

    QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(platform::runtime::privateFolder(), open.path());
    qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(UserRuntimeTest, ALockIsHeldUntilItsOwnerGoes)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/x.lock");
    auto first = std::make_unique<FileLock>();
    ASSERT_EQ(first->TryLock(path), FileLock::Outcome::Locked);
    FileLock second;
    EXPECT_EQ(second.TryLock(path), FileLock::Outcome::HeldElsewhere);
    first.reset();
    EXPECT_EQ(second.TryLock(path), FileLock::Outcome::Locked);
    FileLock third;
    EXPECT_EQ(third.TryLock(folder.path() + QStringLiteral("/missing/x.lock")), FileLock::Outcome::Failed);
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    QTemporaryDir m_folder;
    QList<QStringList> m_received;
    QList<SingleInstance::ReplyId> m_replies;
    bool m_takes = true;
    std::optional<SingleInstance::Reception> m_reception; // instead of taking or refusing

    std::unique_ptr<SingleInstance> resident(quint32 userId = platform::runtime::currentUserId())
    {
        auto instance = std::make_unique<SingleInstance>(m_folder.path(), userId);
        EXPECT_EQ(instance->Acquire(), SingleInstance::Role::Resident);
        EXPECT_TRUE(instance->Listen([this](const QStringList& words, SingleInstance::ReplyId reply) {
            m_received << words;
            m_replies << reply;
            if (m_reception)
                return *m_reception;
            return m_takes ? SingleInstance::Reception::Taken : SingleInstance::Reception::Refused;
        }));
        return instance;
    }

    // Hands over from this thread while the resident's answers come from another one, as
    // they would from another process; `meanwhile` runs on this thread until it ends.
    SingleInstance::HandOverResult handOverFully(
        const QStringList& words, const std::function<void()>& meanwhile = [] { })
    {
        SingleInstance::HandOverResult result;
        std::atomic<bool> done = false;
        std::thread second([&] {
            SingleInstance instance(m_folder.path());
            EXPECT_EQ(instance.Acquire(), SingleInstance::Role::Second);
            result = instance.HandOver(words);
            done = true;
        });
        EXPECT_TRUE(testsupport::processEventsUntil(
            [&] {
                meanwhile();
                return done.load();
            },
            std::chrono::seconds(30)));
        second.join();
        return result;
    }
    SingleInstance::Delivery handOver(const QStringList& words) { return handOverFully(words).delivery; }

    // What the resident answers to raw bytes from a peer; -1 when it closes without a word.
    static int answerTo(const QString& socketPath, const QByteArray& bytes)
    {
        constexpr int kNoAnswerYet = -2;
        std::atomic<int> answer = kNoAnswerYet;
        // Another thread, as another process: the resident reads only while this one
        // runs its events.
        std::thread peer([&] {
            platform::runtime::LocalStream socket = platform::runtime::LocalStream::Connect(socketPath, 5000);
            EXPECT_TRUE(socket.IsOpen());
            // A stranger is closed unread, which may fail the write: the answer tells.
            socket.WriteAll(bytes, 30000);
            char word = 0;
            const bool answered
                = socket.ReadExactly(&word, 1, 30000) == platform::runtime::LocalStream::ReadEnd::Complete;
            answer = answered ? int(word) : -1;
        });
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return answer != kNoAnswerYet; }, std::chrono::seconds(60)));
        peer.join();
        return answer;
    }
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsWordsOverWhole)
{
    const auto first = resident();
    const QStringList longFolder = { QStringLiteral("-screen"), QStringLiteral("-dir"),
        QStringLiteral("/home/u/my shots/") + QString(600, u'd') };
    const QStringList values = { QStringLiteral("-stampfmt"), QStringLiteral("it's \"x\" -exit"), QStringLiteral(" "),
        QString(), QStringLiteral("\u00e9t\u00e9 \U0001F4F7"), QStringLiteral("a=b") };
    EXPECT_EQ(handOver(longFolder), SingleInstance::Delivery::Delivered);
    EXPECT_EQ(handOver(values), SingleInstance::Delivery::Delivered);
    EXPECT_EQ(m_received, (QList<QStringList> { longFolder, values }));
}

TEST_F(SingleInstanceTest, ARefusalReachesTheSender)
{
    const auto first = resident();
    m_takes = false;
    EXPECT_EQ(handOver({ QStringLiteral("-screen") }), SingleInstance::Delivery::Refused);
    EXPECT_EQ(m_received.size(), 1);
}

TEST_F(SingleInstanceTest, TakesNoLongerCommandLineThanTheProgramDoes)
{
    const auto first = resident();
    // The sender keeps it back...
    const QStringList tooLong = { QStringLiteral("-stampfmt"), QString(kMaxCommandLineText, u'x') };
    EXPECT_EQ(handOver(tooLong), SingleInstance::Delivery::Refused);
    // ...and the resident answers a peer that sends it anyway with a refusal.
    EXPECT_EQ(answerTo(first->SocketPath(), SingleInstance::EncodeWords(tooLong)), int(SingleInstance::kRefused));
    EXPECT_TRUE(m_received.isEmpty());
}

TEST_F(SingleInstanceTest, RefusesAPeerOfAnotherUser)
{
    // The resident instance believes it runs for another user, so this process is a stranger.
    const auto first = resident(platform::runtime::currentUserId() + 1);
    EXPECT_EQ(answerTo(first->SocketPath(), SingleInstance::EncodeWords({ QStringLiteral("-exit") })), -1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_received.isEmpty());
}

TEST_F(SingleInstanceTest, RefusesAPeerThatAnnouncesTooMuch)
{
    const auto first = resident();
    QByteArray header = SingleInstance::EncodeWords({});
    header[3] = char(0x7F); // announces about two gigabytes
    EXPECT_EQ(answerTo(first->SocketPath(), header), int(SingleInstance::kRefused));
    EXPECT_TRUE(m_received.isEmpty());
}

TEST_F(SingleInstanceTest, ReportsAFailedHandOverWhenNoOneListens)
{
    SingleInstance first(m_folder.path());
    ASSERT_EQ(first.Acquire(), SingleInstance::Role::Resident); // holds the lock, no socket
    SingleInstance second(m_folder.path());
    ASSERT_EQ(second.Acquire(), SingleInstance::Role::Second);
    EXPECT_EQ(second.HandOver({ QStringLiteral("-screen") }).delivery, SingleInstance::Delivery::Unreachable);
}

TEST_F(SingleInstanceTest, ANewResidentReplacesTheSocketOfOneThatDied)
{
    QFile stale(m_folder.path() + u'/' + QStringLiteral("624E7838-66B2-4D53-8C2E-FD8E82ABE106"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const auto first = resident();
    EXPECT_EQ(handOver({ QStringLiteral("-rect") }), SingleInstance::Delivery::Delivered);
    EXPECT_EQ(m_received, QList<QStringList> { { QStringLiteral("-rect") } });
}

TEST_F(SingleInstanceTest, AStartThatWaitsLearnsHowItsOwnCaptureEnded)
{
    using Kind = SingleInstance::Outcome::Kind;
    const struct
    {
        const char* name;
        SingleInstance::Outcome outcome;
    } cases[] = {
        { "saved", { Kind::Saved, QStringLiteral("/home/u/My Screen Shots/\u00e9t\u00e9 1.png") } },
        { "not saved", { Kind::NotSaved, QStringLiteral("The capturing has been canceled") } },
        { "bad command line", { Kind::BadCommandLine, QStringLiteral("The profile \"x\" does not exist.") } },
    };
    const auto first = resident();
    m_reception = SingleInstance::Reception::TakenOutcomeFollows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_replies.clear();
        // Told only once the capture ends, long after the words were taken.
        const SingleInstance::HandOverResult result = handOverFully({ QStringLiteral("-screen") }, [&] {
            if (m_replies.size() == 1)
                first->ReportOutcome(m_replies.takeFirst(), c.outcome);
        });
        EXPECT_EQ(result.delivery, SingleInstance::Delivery::Delivered);
        EXPECT_TRUE(result.outcomeExpected);
        ASSERT_TRUE(result.outcome.has_value());
        EXPECT_EQ(result.outcome->kind, c.outcome.kind);
        EXPECT_EQ(result.outcome->text, c.outcome.text);
    }
}

TEST_F(SingleInstanceTest, AResidentThatEndsBeforeTellingLeavesTheStartWithoutAnOutcome)
{
    auto first = resident();
    m_reception = SingleInstance::Reception::TakenOutcomeFollows;
    const SingleInstance::HandOverResult result = handOverFully({ QStringLiteral("-screen") }, [&] {
        if (!m_replies.isEmpty())
            first.reset();
    });
    EXPECT_EQ(result.delivery, SingleInstance::Delivery::Delivered);
    EXPECT_TRUE(result.outcomeExpected);
    EXPECT_FALSE(result.outcome.has_value());
}

TEST_F(SingleInstanceTest, AResidentThatIsEndingTakesNothingAndSaysSo)
{
    {
        const auto first = resident();
        m_reception = SingleInstance::Reception::Ending;
        EXPECT_EQ(handOver({ QStringLiteral("-screen") }), SingleInstance::Delivery::Ending);
    }
    // One that has stopped reading closes the connection unanswered: the same.
    SingleInstance first(m_folder.path());
    ASSERT_EQ(first.Acquire(), SingleInstance::Role::Resident);
    platform::runtime::LocalListener silent;
    ASSERT_TRUE(silent.Listen(first.SocketPath()));
    EXPECT_EQ(handOverFully({ QStringLiteral("-screen") },
                  [&] {
                      platform::runtime::LocalStream peer = silent.Accept();
                      char word;
                      if (peer.IsOpen())
                          peer.ReadExactly(&word, 1, 1000);
                  })
                  .delivery,
        SingleInstance::Delivery::Ending);
}

TEST_F(SingleInstanceTest, RunsAloneWithoutAPrivateFolder)
{
    SingleInstance instance { QString() };
    EXPECT_EQ(instance.Acquire(), SingleInstance::Role::Alone);
    EXPECT_FALSE(
        instance.Listen([](const QStringList&, SingleInstance::ReplyId) { return SingleInstance::Reception::Taken; }));
}

} // namespace
