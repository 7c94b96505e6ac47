#pragma once

#include <QByteArray>
#include <QString>

namespace capture {

// A capture's file name, held for it until its picture is written there: a lock in the
// user's private runtime folder rather than an empty file under the name, so the capture
// folder shows nothing meanwhile and a killed program leaves nothing behind in it. Every
// capture of the user, in this program or another, sees the name as taken. Owned by one
// capture session; any thread.
class NameReservation
{
public:
    NameReservation() = default;
    ~NameReservation();
    NameReservation(const NameReservation&) = delete;
    NameReservation& operator=(const NameReservation&) = delete;

    // Holds the name of `path`, letting go of one held before; false when another
    // capture holds it. Where no lock can be made at all the name goes unheld, and true.
    [[nodiscard]] bool Take(const QString& path);
    void Release();
    [[nodiscard]] bool IsHeld() const { return m_fd >= 0; }

    // Whether some capture holds the name of `path`.
    [[nodiscard]] static bool IsHeldByAnyone(const QString& path);

private:
    int m_fd = -1;
    QByteArray m_lockPath;
};

// A capture may take the name of `path` when no file has it and no capture holds it.
[[nodiscard]] bool IsCaptureNameTaken(const QString& path);

} // namespace capture
