#include "mainwnd/CAnimationSlideThread.h"

#include "mainwnd/AppBarGeometry.h"

#include <QTimer>

CAnimationSlideThread::CAnimationSlideThread(SlideOwner& owner, AppBarEdge side, const QRect& target,
    const QRect& start, quint32 durationMs, MillisecondClock clock)
    : m_owner(owner)
    , m_side(side)
    , m_target(target)
    , m_start(start)
    , m_duration(durationMs)
    , m_clock(std::move(clock))
    , m_timer(new QTimer(this))
{
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!Tick())
            m_timer->stop();
    });
}

CAnimationSlideThread::~CAnimationSlideThread() = default;

void CAnimationSlideThread::Start()
{
    m_timer->start();
}

void CAnimationSlideThread::Stop()
{
    m_timer->stop();
}

bool CAnimationSlideThread::IsRunning() const
{
    return m_timer->isActive();
}

bool CAnimationSlideThread::Tick()
{
    if (!m_variable) {
        m_variable = std::make_unique<CAnimatedVariable>(0.0, 1.0, m_duration, m_clock);
        m_variable->Start();
        return true;
    }
    double value = 0.0;
    const bool finished = m_variable->GetValue(value);
    if (!finished) {
        m_owner.MoveDuringSlide(appbar::SlidePosition(m_start.topLeft(), m_target.topLeft(), value));
        return true;
    }
    m_owner.EndSlide(m_side, m_target.topLeft());
    return false;
}
