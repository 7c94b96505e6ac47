#pragma once

#include <QString>

namespace platform {

// The program's string resources by numeric id, compiled in. Any thread.
// Returns an empty text for an id the table does not hold.
[[nodiscard]] QString loadString(int id);

} // namespace platform
