#pragma once

#include <QtGlobal>

namespace model {

// The one process-wide generator that component ids are drawn from: each draw is 0 to
// 32767, as the runtime's rand gives. It seeds itself from the clock on first use
// unless seeded before; tests seed it to get known ids. Any thread.
[[nodiscard]] int drawIdFactor();
void seedIdSource(quint32 seed);

} // namespace model
