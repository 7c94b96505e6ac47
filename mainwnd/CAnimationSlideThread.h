#pragma once

#include "mainwnd/AppBarTypes.h"
#include "mainwnd/CAnimatedVariable.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

class QTimer;

// What a slide moves: the app-bar window.
class SlideOwner
{
public:
    virtual ~SlideOwner() = default;
    // One step of the slide: only the position changes.
    virtual void MoveDuringSlide(const QPoint& topLeft) = 0;
    // The slide is over: the window stands at `topLeft`, hidden at `side` (Floating when
    // it came back), and goes on top.
    virtual void EndSlide(AppBarEdge side, const QPoint& topLeft) = 0;
};

// One slide of the app-bar window from a start to a target position along a
// CAnimatedVariable, in 5 ms ticks of a timer on the UI thread, so the window is only
// ever touched by its own thread. Owned by the window; UI thread only.
class CAnimationSlideThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 5;

    CAnimationSlideThread(SlideOwner& owner, AppBarEdge side, const QRect& target, const QRect& start,
        quint32 durationMs, MillisecondClock clock = SteadyMilliseconds);
    ~CAnimationSlideThread() override;

    void Start();
    void Stop();
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] AppBarEdge Side() const { return m_side; }

    // One period: the first creates and starts the variable and moves nothing; later
    // ones move the window; false once the slide has ended.
    bool Tick();

private:
    SlideOwner& m_owner;
    AppBarEdge m_side;
    QRect m_target;
    QRect m_start;
    quint32 m_duration;
    MillisecondClock m_clock;
    std::unique_ptr<CAnimatedVariable> m_variable;
    QTimer* m_timer;
};
