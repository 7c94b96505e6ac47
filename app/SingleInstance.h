#pragma once

#include "app/cmdline/CommandLineText.h"
#include "platform/UserRuntime.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One resident instance per user. The instance that holds the lock in the user's
// private runtime folder is the resident one and listens on a local socket beside it,
// named after the main window's class; a later start finds the lock held and hands its
// command line's words over that socket, and the resident answers whether it took
// them. Only connections from the same user are read. UI thread only.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Longest hand-over read, in bytes of UTF-8: as many as the longest command line the
    // program takes can need. A peer announcing more is refused unread.
    static constexpr quint32 kMaxTextBytes = 3 * quint32(kMaxCommandLineText);

    enum class Delivery {
        Delivered, // the resident took the command line
        Refused, // the resident would not take it (too long, or it could not queue it)
        Unreachable, // no resident answered on the socket: take the other road
    };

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

    // Resident: listens and calls `receiver` with the words of each command line handed
    // over, on this thread; what it returns (taken or not) goes back to the sender.
    bool Listen(std::function<bool(const QStringList&)> receiver);

    // Second: hands the words to the resident instance and waits for its answer. Once
    // every byte is written, a resident that answers nothing in time counts as having
    // taken them: they wait in its socket.
    [[nodiscard]] Delivery HandOver(const QStringList& words) const;

    [[nodiscard]] QString SocketPath() const;
    [[nodiscard]] QString LockPath() const;

    // The bytes that carry one command line: the length (32 bits, little-endian) and
    // the UTF-8 of its joined words (JoinCommandLineWords).
    [[nodiscard]] static QByteArray EncodeWords(const QStringList& words);
    // The resident's answer: one byte.
    static constexpr char kTaken = 1;
    static constexpr char kRefused = 0;

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);
    static void Answer(QLocalSocket* socket, bool taken);

    QString m_folder;
    quint32 m_ownUserId;
    platform::runtime::FileLock m_lock;
    QLocalServer* m_server = nullptr;
    std::function<bool(const QStringList&)> m_receiver;
};
