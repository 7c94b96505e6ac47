#include "diagram/model/ComponentIdSource.h"

#include <atomic>
#include <chrono>

namespace model {

namespace {

std::atomic<quint32> s_state { 0 };
std::atomic<bool> s_seeded { false };

quint32 nextState(quint32 state)
{
    return state * 214013u + 2531011u;
}

} // namespace

void seedIdSource(quint32 seed)
{
    s_state.store(seed);
    s_seeded.store(true);
}

int drawIdFactor()
{
    if (!s_seeded.exchange(true))
        s_state.store(quint32(std::chrono::system_clock::now().time_since_epoch().count()));
    quint32 state = s_state.load();
    while (!s_state.compare_exchange_weak(state, nextState(state))) { }
    return int((nextState(state) >> 16) & 0x7FFF);
}

} // namespace model
