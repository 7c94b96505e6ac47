#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform::runtime {

// A connected stream socket of the file system, blocking on the caller's thread for at
// most the time it is given. Peers exchange a few bytes, so the program's own socket
// saves every start the network library's load. Any thread, one at a time.
class LocalStream
{
public:
    LocalStream() = default;
    explicit LocalStream(int descriptor);
    ~LocalStream();
    LocalStream(LocalStream&& other) noexcept;
    LocalStream& operator=(LocalStream&& other) noexcept;
    LocalStream(const LocalStream&) = delete;
    LocalStream& operator=(const LocalStream&) = delete;

    // Not open when nobody listens at `path` or the listener takes no one in time.
    [[nodiscard]] static LocalStream Connect(const QString& path, int timeoutMs);

    [[nodiscard]] bool IsOpen() const { return m_descriptor >= 0; }
    [[nodiscard]] int Descriptor() const { return m_descriptor; }

    // Every byte, or false when the peer has gone or took none of them in time.
    bool WriteAll(const QByteArray& bytes, int timeoutMs);

    enum class ReadEnd { Complete, TimedOut, Closed };
    // Exactly `count` bytes into `into`, waiting at most `timeoutMs` in all (-1: as long
    // as the peer stays).
    ReadEnd ReadExactly(char* into, qsizetype count, int timeoutMs);
    // Appends what has arrived without waiting; false once the peer has closed.
    bool ReadArrived(QByteArray& into);

    void Close();

private:
    int m_descriptor = -1;
};

// Listens at a path only this user may connect to and announces each peer that knocks.
// UI thread.
class LocalListener : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~LocalListener() override;

    // Replaces whatever socket was left at `path`; the caller holds the right to it.
    bool Listen(const QString& path);
    // The next peer waiting, or a stream that is not open.
    [[nodiscard]] LocalStream Accept();

signals:
    void PeersWaiting();

private:
    int m_descriptor = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr; // a child
};

} // namespace platform::runtime
