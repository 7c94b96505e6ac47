#pragma once

#include <QString>

#include <optional>

namespace platform::runtime {

// What one resident instance per user needs from the system: a folder only this user
// can enter, a lock that tells whether the instance runs, and the user behind a local
// socket. Any thread.

[[nodiscard]] quint32 currentUserId();

// $XDG_RUNTIME_DIR when it is a real folder of this user that nobody else may enter,
// else a folder of that kind made in the temporary folder. Empty when neither can be had.
[[nodiscard]] QString privateFolder();

// The user at the other end of a connected local socket; nothing when the system
// cannot say.
[[nodiscard]] std::optional<quint32> peerUserId(qintptr socketDescriptor);

// Only a peer known to be this same user is accepted.
[[nodiscard]] bool isSameUser(std::optional<quint32> peer, quint32 self);

// An exclusive lock on a file, held until the object goes away (or the process ends,
// so a crash never leaves it held). Not inherited by programs the process starts.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum class Outcome { Locked, HeldElsewhere, Failed };
    // Creates the file (mode 0600) when needed and takes the lock without waiting.
    [[nodiscard]] Outcome TryLock(const QString& path);
    [[nodiscard]] bool IsLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace platform::runtime
