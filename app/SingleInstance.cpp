#include "app/SingleInstance.h"

#include "app/StaticGlobals.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

namespace {

constexpr int kConnectTimeoutMs = 3000;
constexpr int kWriteTimeoutMs = 10000;
// The resident answers from its event loop, which a capture or a dialog may hold up.
constexpr int kAnswerTimeoutMs = 10000;
constexpr qsizetype kLengthBytes = 4;

} // namespace

SingleInstance::SingleInstance(QString folder, quint32 ownUserId)
    : m_folder(std::move(folder))
    , m_ownUserId(ownUserId)
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketPath() const
{
    return m_folder + u'/' + MAIN_WND_CLASS_NAME;
}

QString SingleInstance::LockPath() const
{
    return SocketPath() + QStringLiteral(".lock");
}

SingleInstance::Role SingleInstance::Acquire()
{
    if (m_folder.isEmpty())
        return Role::Alone;
    switch (m_lock.TryLock(LockPath())) {
    case platform::runtime::FileLock::Outcome::Locked:
        return Role::Resident;
    case platform::runtime::FileLock::Outcome::HeldElsewhere:
        return Role::Second;
    case platform::runtime::FileLock::Outcome::Failed:
        break;
    }
    return Role::Alone;
}

bool SingleInstance::Listen(Receiver receiver)
{
    if (!m_lock.IsLocked())
        return false;
    m_receiver = std::move(receiver);
    // Holding the lock, any socket left there belongs to an instance that died.
    QLocalServer::removeServer(SocketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    return m_server->listen(SocketPath());
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!platform::runtime::isSameUser(platform::runtime::peerUserId(socket->socketDescriptor()), m_ownUserId)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        OnReadyRead(socket);
    }
}

void SingleInstance::OnReadyRead(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < kLengthBytes)
        return;
    uchar header[kLengthBytes];
    socket->peek(reinterpret_cast<char*>(header), kLengthBytes);
    const quint32 length = qFromLittleEndian<quint32>(header);
    if (length > kMaxTextBytes) {
        Answer(socket, Reception::Refused, 0);
        return;
    }
    if (socket->bytesAvailable() < kLengthBytes + qint64(length))
        return;
    socket->skip(kLengthBytes);
    const QStringList words = SplitCommandLineWords(QString::fromUtf8(socket->read(length)));
    const ReplyId reply = ++m_lastReply;
    const bool fits = FitsCommandLineText(words) && m_receiver;
    Answer(socket, fits ? m_receiver(words, reply) : Reception::Refused, reply);
}

void SingleInstance::Answer(QLocalSocket* socket, Reception reception, ReplyId reply)
{
    // Nothing more is read from this peer.
    QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
    switch (reception) {
    case Reception::Taken:
        socket->write(QByteArray(1, kTaken));
        break;
    case Reception::TakenOutcomeFollows:
        socket->write(QByteArray(1, kOutcomeFollows));
        (void)socket->flush();
        m_waitingForOutcome.insert(reply, socket);
        return;
    case Reception::Refused:
        socket->write(QByteArray(1, kRefused));
        break;
    case Reception::Ending:
        socket->write(QByteArray(1, kEnding));
        break;
    }
    // Now, not from the event loop, which acting on the command line holds up.
    (void)socket->flush();
    socket->disconnectFromServer();
}

void SingleInstance::ReportOutcome(ReplyId reply, const Outcome& outcome)
{
    const QPointer<QLocalSocket> socket = m_waitingForOutcome.take(reply);
    if (!socket)
        return;
    socket->write(QByteArray(1, char(outcome.kind)) + EncodeText(outcome.text));
    // The program may end right after this: the few bytes go now, not from the event loop.
    (void)socket->flush();
    socket->disconnectFromServer();
}

QByteArray SingleInstance::EncodeText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes(kLengthBytes, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(utf8.size()), bytes.data());
    return bytes + utf8;
}

QByteArray SingleInstance::EncodeWords(const QStringList& words)
{
    return EncodeText(JoinCommandLineWords(words));
}

SingleInstance::HandOverResult SingleInstance::HandOver(const QStringList& words) const
{
    HandOverResult result;
    if (!FitsCommandLineText(words)) {
        result.delivery = Delivery::Refused;
        return result;
    }
    const QByteArray bytes = EncodeWords(words);
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(kConnectTimeoutMs) || socket.write(bytes) != bytes.size())
        return result;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kWriteTimeoutMs))
            return result;
    }
    if (socket.bytesAvailable() < 1)
        (void)socket.waitForReadyRead(kAnswerTimeoutMs);
    char answer = kTaken;
    if (!socket.getChar(&answer)) {
        // Closed without a word: the resident ended before it read them.
        result.delivery = socket.state() == QLocalSocket::ConnectedState ? Delivery::Delivered : Delivery::Ending;
        return result;
    }
    switch (answer) {
    case kRefused:
        result.delivery = Delivery::Refused;
        break;
    case kEnding:
        result.delivery = Delivery::Ending;
        break;
    case kOutcomeFollows:
        result.delivery = Delivery::Delivered;
        result.outcomeExpected = true;
        result.outcome = ReadOutcome(socket);
        break;
    default:
        result.delivery = Delivery::Delivered;
        break;
    }
    return result;
}

std::optional<SingleInstance::Outcome> SingleInstance::ReadOutcome(QLocalSocket& socket)
{
    // The capture may wait for the user (a selection, a countdown): no time limit, but
    // the resident's end closes the connection.
    const auto waitFor = [&socket](qint64 count) {
        while (socket.bytesAvailable() < count) {
            if (!socket.waitForReadyRead(-1))
                return socket.bytesAvailable() >= count;
        }
        return true;
    };
    if (!waitFor(1 + kLengthBytes))
        return std::nullopt;
    char kind = 0;
    uchar header[kLengthBytes];
    (void)socket.getChar(&kind);
    (void)socket.read(reinterpret_cast<char*>(header), kLengthBytes);
    const quint32 length = qFromLittleEndian<quint32>(header);
    if (kind < char(Outcome::Kind::Saved) || kind > char(Outcome::Kind::BadCommandLine) || length > kMaxTextBytes
        || !waitFor(length))
        return std::nullopt;
    return Outcome { Outcome::Kind(kind), QString::fromUtf8(socket.read(length)) };
}
