#pragma once

#include <QtGlobal>

#include <functional>

// Turns a hot key (its id is the hot-key option id) into the command the main window
// posts to itself. The keyboard hook and the system may both report one key press, so
// a second key within 20 ms is dropped. UI thread only.
class HotKeyDispatch
{
public:
    // Milliseconds of a clock that wraps around like a 32-bit tick count.
    using Clock = std::function<quint32()>;

    static constexpr quint32 kRepeatInterval = 20; // ms

    // Without a clock, the monotonic clock of the system.
    explicit HotKeyDispatch(Clock clock = {});

    // The command of a hot-key id: 1002, 1003 and 1004 capture the full screen, an
    // area and a window; 0 for every other id.
    [[nodiscard]] static int CommandOfHotKey(quint32 hotKeyId);

    // The command to post for the hot key, or 0 when it is ignored: while the area
    // overlay or the countdown runs, while a program dialog is open (that dialog is
    // flashed), or within 20 ms of the last accepted key. An accepted key closes an open
    // popup menu first.
    [[nodiscard]] int OnHotKey(quint32 hotKeyId);

private:
    Clock m_clock;
    quint32 m_lastAccepted = 0;
};
