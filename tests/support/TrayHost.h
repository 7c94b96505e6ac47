#pragma once

#include <QProcess>
#include <QRect>

#include <optional>

namespace testsupport {

// Whether a tray host owns the system tray selection of the display's default screen.
[[nodiscard]] bool traySelectionOwned();

// Where a window sits on the root window when a tray host has embedded it (its parent
// is no longer the root) and it is viewable; nothing otherwise.
[[nodiscard]] std::optional<QRect> embeddedWindowRect(quintptr window);

// A tray host (trayer: a panel centred along the top edge that reserves no screen
// space) on the test display, for as long as the object lives. UI thread.
class TrayHost
{
public:
    TrayHost() = default;
    // Stops the host, if started, and waits until the tray selection is free again.
    ~TrayHost();
    TrayHost(const TrayHost&) = delete;
    TrayHost& operator=(const TrayHost&) = delete;

    // Starts the host and waits until it owns the tray selection; false when it does
    // not within the waiting time.
    [[nodiscard]] bool start();

private:
    QProcess m_process;
};

} // namespace testsupport
