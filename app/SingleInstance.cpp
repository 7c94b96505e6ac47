#include "app/SingleInstance.h"

#include "app/StaticGlobals.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

namespace {

constexpr int kConnectTimeoutMs = 3000;
constexpr int kWriteTimeoutMs = 10000;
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

bool SingleInstance::Listen(std::function<void(const QString&)> receiver)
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
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kLengthBytes + qint64(length))
        return;
    socket->skip(kLengthBytes);
    const QString text = QString::fromUtf8(socket->read(length));
    socket->disconnectFromServer();
    if (m_receiver)
        m_receiver(text);
}

QByteArray SingleInstance::EncodeText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes(kLengthBytes, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(utf8.size()), bytes.data());
    return bytes + utf8;
}

bool SingleInstance::HandOver(const QString& text) const
{
    const QByteArray bytes = EncodeText(text);
    if (bytes.size() - kLengthBytes > qsizetype(kMaxTextBytes))
        return false;
    QLocalSocket socket;
    socket.connectToServer(SocketPath(), QIODevice::WriteOnly);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    if (socket.write(bytes) != bytes.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kWriteTimeoutMs))
            return false;
    }
    socket.disconnectFromServer();
    return true;
}
