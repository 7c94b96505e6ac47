#include "app/CAppThread.h"

#include <chrono>

namespace {

quint32 millisecondClock()
{
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

CAppThread::~CAppThread()
{
    Stop(true);
}

bool CAppThread::Start()
{
    Stop(true);
    m_finishEvent.reset();
    m_quitEvent.reset();
    m_resumeEvent.set();
    m_suspended = 0;
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        Stop(true);
        return false;
    }
    m_threadId = m_thread.get_id();
    return true;
}

bool CAppThread::Suspend()
{
    if (!m_suspended && m_thread.joinable()) {
        m_resumeEvent.reset();
        m_suspended = 1;
    }
    return true;
}

bool CAppThread::Resume()
{
    if (m_suspended) {
        m_suspended = 0;
        m_resumeEvent.set();
    }
    return true;
}

bool CAppThread::Stop(bool immediate)
{
    if (m_thread.joinable()) {
        Resume();
        (immediate ? m_quitEvent : m_finishEvent).set();
        m_thread.join();
    }
    m_thread = std::thread();
    m_threadId = {};
    m_running = 0;
    return true;
}

bool CAppThread::Tick(bool)
{
    return true;
}

void CAppThread::Run()
{
    m_startTime = millisecondClock();
    m_running = 1;
    for (;;) {
        const auto signalled = platform::SyncEvent::waitAny({&m_quitEvent, &m_finishEvent},
                                                            std::chrono::milliseconds(m_period));
        if (signalled == 0u)
            return;
        if (signalled == 1u) {
            Tick(true);
            return;
        }
        // A suspended worker waits here; a stop resumes it first, so it sees the stop.
        if (!m_resumeEvent.isSet()) {
            m_resumeEvent.wait();
            continue;
        }
        if (!Tick(false))
            return;
    }
}
