#pragma once

// Marks of the start-up and the exit for the start-up benchmark. When the environment
// variable SNAPWRIGHT_STARTUP_TRACE names a file, each mark appends one line to it: the
// monotonic clock in microseconds and the step's name. The variable is read once; a
// run without it writes nothing. Any thread.
namespace platform::startupTrace {

inline constexpr const char* kVariable = "SNAPWRIGHT_STARTUP_TRACE";

void mark(const char* step);

} // namespace platform::startupTrace
