#include "mainwnd/CAnimatedVariable.h"

#include <algorithm>
#include <chrono>

quint32 SteadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

CAnimatedVariable::CAnimatedVariable(double from, double to, quint32 durationMs, MillisecondClock clock)
    : m_clock(std::move(clock))
    , m_duration(durationMs)
    , m_from(from)
    , m_to(to)
{ }

void CAnimatedVariable::Start()
{
    m_range = m_to - m_from;
    m_startTime = 0;
    m_started = false;
}

void CAnimatedVariable::Begin()
{
    m_startTime = m_clock();
    m_started = true;
}

double CAnimatedVariable::SmoothStop(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1.0 - (1.0 - t) * (1.0 - t);
}

bool CAnimatedVariable::GetValue(double& value)
{
    if (!m_started)
        Begin();
    // Unsigned difference, so a wrap of the clock between start and now does no harm.
    const quint32 elapsed = std::min(quint32(m_clock() - m_startTime), m_duration);
    const double t = m_duration == 0 ? 1.0 : double(elapsed) / double(m_duration);
    value = t >= 1.0 ? m_to : m_from + m_range * SmoothStop(t);
    return t >= 1.0;
}
