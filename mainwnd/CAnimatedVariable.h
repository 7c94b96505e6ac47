#pragma once

#include <QtGlobal>

#include <functional>

// A millisecond clock; may wrap around after 2^32 ms.
using MillisecondClock = std::function<quint32()>;

// The process's monotonic millisecond clock.
[[nodiscard]] quint32 SteadyMilliseconds();

// A value animated from `from` to `to` over a duration along a smooth-stop curve: it
// leaves at full speed and slows evenly to rest at `to`. Owned by its slide; UI thread.
class CAnimatedVariable
{
public:
    CAnimatedVariable(double from, double to, quint32 durationMs, MillisecondClock clock = SteadyMilliseconds);

    // Prepares the animation; the clock starts at the first GetValue.
    void Start();
    // The current value; true once it has reached `to`.
    bool GetValue(double& value);

    // The smooth-stop curve: the fraction of the way covered after the fraction `t` of
    // the time (both 0 to 1).
    [[nodiscard]] static double SmoothStop(double t);

private:
    void Begin();

    MillisecondClock m_clock;
    quint32 m_duration;
    double m_from;
    double m_to;
    double m_range = 0.0;
    quint32 m_startTime = 0;
    bool m_started = false;
};
