#pragma once

#include <QString>

// The desktop's system-information program, which About's "System Info..." runs. Linux
// desktops have no common one, so the program is the first of the known ones found on
// PATH. Any thread.

// Its full path, or empty when none is installed.
[[nodiscard]] QString FindSystemInfoProgram();

// Why "System Info..." does nothing on this system: no known program is installed.
[[nodiscard]] QString SystemInfoUnavailableReason();
