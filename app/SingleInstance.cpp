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

bool SingleInstance::Listen(std::function<bool(const QStringList&)> receiver)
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
        Answer(socket, false);
        return;
    }
    if (socket->bytesAvailable() < kLengthBytes + qint64(length))
        return;
    socket->skip(kLengthBytes);
    const QStringList words = SplitCommandLineWords(QString::fromUtf8(socket->read(length)));
    Answer(socket, FitsCommandLineText(words) && m_receiver && m_receiver(words));
}

void SingleInstance::Answer(QLocalSocket* socket, bool taken)
{
    // Nothing more is read from this peer.
    QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
    socket->write(QByteArray(1, taken ? kTaken : kRefused));
    socket->disconnectFromServer();
}

QByteArray SingleInstance::EncodeWords(const QStringList& words)
{
    const QByteArray utf8 = JoinCommandLineWords(words).toUtf8();
    QByteArray bytes(kLengthBytes, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(utf8.size()), bytes.data());
    return bytes + utf8;
}

SingleInstance::Delivery SingleInstance::HandOver(const QStringList& words) const
{
    if (!FitsCommandLineText(words))
        return Delivery::Refused;
    const QByteArray bytes = EncodeWords(words);
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return Delivery::Unreachable;
    if (socket.write(bytes) != bytes.size())
        return Delivery::Unreachable;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kWriteTimeoutMs))
            return Delivery::Unreachable;
    }
    if (socket.bytesAvailable() < 1 && !socket.waitForReadyRead(kAnswerTimeoutMs))
        return Delivery::Delivered;
    char answer = kTaken;
    return socket.getChar(&answer) && answer == kRefused ? Delivery::Refused : Delivery::Delivered;
}
