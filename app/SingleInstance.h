#pragma once

#include "platform/UserRuntime.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One resident instance per user. The instance that holds the lock in the user's
// private runtime folder is the resident one and listens on a local socket beside it,
// named after the main window's class; a later start finds the lock held and hands its
// command line over that socket. Only connections from the same user are read, and
// the whole text travels, however long. UI thread only.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Longest hand-over accepted, in bytes of UTF-8; a peer announcing more is dropped.
    static constexpr quint32 kMaxTextBytes = 4u << 20;

    enum class Role {
        Resident, // this process holds the lock
        Second, // another process holds it: hand the command line over
        Alone, // no private folder or no lock: run without the channel
    };

    // `folder` is the private runtime folder; `ownUserId` is the user whose peers are
    // accepted.
    explicit SingleInstance(QString folder, quint32 ownUserId = platform::runtime::currentUserId());
    ~SingleInstance() override;

    [[nodiscard]] Role Acquire();

    // Resident: listens and calls `receiver` with each text handed over, on this thread.
    bool Listen(std::function<void(const QString&)> receiver);

    // Second: writes the text to the resident instance's socket; false when it could not
    // be delivered (no socket, refused, or not all written), so the caller takes the
    // other road.
    [[nodiscard]] bool HandOver(const QString& text) const;

    [[nodiscard]] QString SocketPath() const;
    [[nodiscard]] QString LockPath() const;

    // The bytes that carry one text: its length (32 bits, little-endian) and its UTF-8.
    [[nodiscard]] static QByteArray EncodeText(const QString& text);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);

    QString m_folder;
    quint32 m_ownUserId;
    platform::runtime::FileLock m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void(const QString&)> m_receiver;
};
