#include "platform/SyncEvent.h"

#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

// One lock and one condition for all events keeps wait-any simple and exact; events
// change rarely, so the shared wake-ups cost nothing measurable.
struct EventHub
{
    std::mutex mutex;
    std::condition_variable changed;
};

// Never destroyed: an exit() called while a worker waits (Qt's X11 plugin calls exit(1)
// when its connection breaks) would otherwise destroy the condition under the waiter,
// and destroying a condition that a thread waits on never returns.
EventHub& hub()
{
    static EventHub* const instance = new EventHub;
    return *instance;
}

} // namespace

SyncEvent::SyncEvent(Reset reset, bool signalled)
    : m_reset(reset)
    , m_signalled(signalled)
{
}

void SyncEvent::set()
{
    {
        std::lock_guard lock(hub().mutex);
        m_signalled = true;
    }
    hub().changed.notify_all();
}

void SyncEvent::reset()
{
    std::lock_guard lock(hub().mutex);
    m_signalled = false;
}

bool SyncEvent::isSet() const
{
    std::lock_guard lock(hub().mutex);
    return m_signalled;
}

bool SyncEvent::wait(std::chrono::milliseconds timeout)
{
    return waitAny({this}, timeout).has_value();
}

std::optional<std::size_t> SyncEvent::waitAny(std::initializer_list<SyncEvent*> events,
                                              std::chrono::milliseconds timeout)
{
    std::unique_lock lock(hub().mutex);
    std::optional<std::size_t> found;
    const auto firstSignalled = [&] {
        std::size_t index = 0;
        for (SyncEvent* event : events) {
            if (event->m_signalled) {
                found = index;
                return true;
            }
            ++index;
        }
        return false;
    };
    if (timeout == kWaitForever)
        hub().changed.wait(lock, firstSignalled);
    else
        hub().changed.wait_for(lock, timeout, firstSignalled);
    if (found) {
        SyncEvent* event = *(events.begin() + *found);
        if (event->m_reset == Reset::Auto)
            event->m_signalled = false;
    }
    return found;
}

} // namespace platform
