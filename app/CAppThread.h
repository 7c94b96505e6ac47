#pragma once

#include "platform/SyncEvent.h"

#include <QtGlobal>

#include <atomic>
#include <thread>

// A worker that calls Tick once a period until it is stopped, either at once or after
// one last Tick. Start, Suspend, Resume and Stop belong to the owner thread; Tick runs
// on the worker. A subclass must call Stop in its own destructor, before its members
// that Tick uses are gone.
class CAppThread
{
public:
    CAppThread() = default;
    virtual ~CAppThread();
    CAppThread(const CAppThread&) = delete;
    CAppThread& operator=(const CAppThread&) = delete;

    virtual bool IsRunning() const { return m_running; }
    virtual bool IsSuspended() const { return m_suspended; }
    virtual bool Start();
    virtual bool Suspend();
    virtual bool Resume();
    // Always true. The thread is joined, never abandoned: Tick is short by contract.
    virtual bool Stop(bool immediate);
    // One period of work; `last` on the call after a finishing stop. False ends the thread.
    virtual bool Tick(bool last);

protected:
    quint32 m_stopTimeout = 2000; // kept for subclasses that tune it; Stop always joins
    quint32 m_period = 10;
    std::atomic<quint32> m_startTime = 0;

private:
    void Run();

    std::atomic<int> m_running = 0;
    std::atomic<int> m_suspended = 0;
    std::thread m_thread;
    std::thread::id m_threadId;
    platform::SyncEvent m_finishEvent{platform::SyncEvent::Reset::Manual};
    platform::SyncEvent m_quitEvent{platform::SyncEvent::Reset::Manual};
    // Signalled while the worker may run; there is no way to freeze a thread from
    // outside here, so the worker parks itself on this before each Tick.
    platform::SyncEvent m_resumeEvent{platform::SyncEvent::Reset::Manual, true};
};
