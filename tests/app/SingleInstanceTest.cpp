#include "app/SingleInstance.h"
#include "platform/UserRuntime.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    QStringList m_received;

    std::unique_ptr<SingleInstance> resident(quint32 userId = platform::runtime::currentUserId())
    {
        auto instance = std::make_unique<SingleInstance>(m_folder.path(), userId);
        EXPECT_EQ(instance->Acquire(), SingleInstance::Role::Resident);
        EXPECT_TRUE(instance->Listen([this](const QString& text) { m_received << text; }));
        return instance;
    }
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsWholeLongCommandLineOver)
{
    const auto first = resident();
    QString commandLine = QStringLiteral("-screen -dir \"/home/u/my shots/") + QString(600, u'd')
        + QStringLiteral("\" -stampfmt '\u00e9t\u00e9 \U0001F4F7'");
    ASSERT_GT(commandLine.size(), 255);
    SingleInstance second(m_folder.path());
    EXPECT_EQ(second.Acquire(), SingleInstance::Role::Second);
    EXPECT_TRUE(second.HandOver(commandLine));
    EXPECT_TRUE(second.HandOver(QStringLiteral("-panel")));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return m_received.size() == 2; }));
    EXPECT_EQ(m_received, (QStringList { commandLine, QStringLiteral("-panel") }));
}

TEST_F(SingleInstanceTest, RefusesAPeerOfAnotherUser)
{
    // The resident instance believes it runs for another user, so this process is a stranger.
    const auto first = resident(platform::runtime::currentUserId() + 1);
    QLocalSocket socket;
    socket.connectToServer(first->SocketPath());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(SingleInstance::EncodeText(QStringLiteral("-exit")));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_received.isEmpty());
}

TEST_F(SingleInstanceTest, DropsAPeerThatAnnouncesTooMuch)
{
    const auto first = resident();
    QLocalSocket socket;
    socket.connectToServer(first->SocketPath());
    ASSERT_TRUE(socket.waitForConnected(5000));
    QByteArray header = SingleInstance::EncodeText(QString());
    header[3] = char(0x7F); // announces about two gigabytes
    socket.write(header);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_TRUE(m_received.isEmpty());
}

TEST_F(SingleInstanceTest, ReportsAFailedHandOverWhenNoOneListens)
{
    SingleInstance first(m_folder.path());
    ASSERT_EQ(first.Acquire(), SingleInstance::Role::Resident); // holds the lock, no socket
    SingleInstance second(m_folder.path());
    ASSERT_EQ(second.Acquire(), SingleInstance::Role::Second);
    EXPECT_FALSE(second.HandOver(QStringLiteral("-screen")));
}

TEST_F(SingleInstanceTest, ANewResidentReplacesTheSocketOfOneThatDied)
{
    QFile stale(m_folder.path() + u'/' + QStringLiteral("624E7838-66B2-4D53-8C2E-FD8E82ABE106"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const auto first = resident();
    SingleInstance second(m_folder.path());
    ASSERT_EQ(second.Acquire(), SingleInstance::Role::Second);
    EXPECT_TRUE(second.HandOver(QStringLiteral("-rect")));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !m_received.isEmpty(); }));
    EXPECT_EQ(m_received, QStringList { QStringLiteral("-rect") });
}

TEST_F(SingleInstanceTest, RunsAloneWithoutAPrivateFolder)
{
    SingleInstance instance { QString() };
    EXPECT_EQ(instance.Acquire(), SingleInstance::Role::Alone);
    EXPECT_FALSE(instance.Listen([](const QString&) {}));
}

} // namespace
