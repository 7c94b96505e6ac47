#pragma once

#include <QRect>
#include <QRgb>

#include <memory>

namespace programtest {

// A window of another client, as a busy program's window is: no background of its own,
// so what covered it stays on screen until it repaints, and it repaints in one colour
// only `delayMs` after each exposure. Its own connection and thread.
class SlowRepaintWindow
{
public:
    SlowRepaintWindow(const QRect& area, QRgb colour, int delayMs);
    ~SlowRepaintWindow();
    SlowRepaintWindow(const SlowRepaintWindow&) = delete;
    SlowRepaintWindow& operator=(const SlowRepaintWindow&) = delete;

    // Mapped and painted at least once.
    [[nodiscard]] bool painted() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace programtest
