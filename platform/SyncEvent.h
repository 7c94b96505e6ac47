#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <optional>

namespace platform {

constexpr std::chrono::milliseconds kWaitForever = std::chrono::milliseconds::max();

// A signalled/non-signalled flag that threads wait on. A manual-reset event stays
// signalled until reset; an auto-reset event releases one waiter and resets itself.
// Any thread.
class SyncEvent
{
public:
    enum class Reset { Manual, Auto };

    explicit SyncEvent(Reset reset = Reset::Manual, bool signalled = false);
    SyncEvent(const SyncEvent&) = delete;
    SyncEvent& operator=(const SyncEvent&) = delete;

    void set();
    void reset();
    [[nodiscard]] bool isSet() const;

    // True when the event was signalled before the time-out.
    bool wait(std::chrono::milliseconds timeout = kWaitForever);

    // Waits until one of the events is signalled and returns its index (the lowest
    // when several are); nothing on time-out. An auto-reset event that is returned
    // is reset.
    static std::optional<std::size_t> waitAny(std::initializer_list<SyncEvent*> events,
                                              std::chrono::milliseconds timeout = kWaitForever);

private:
    const Reset m_reset;
    bool m_signalled; // guarded by the shared event lock
};

} // namespace platform
