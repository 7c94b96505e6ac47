#pragma once

namespace platform {

// Ends the process with `status` without the teardown the system does itself (freeing
// memory, closing files and the X connection): standard output and error are flushed
// first, and a sanitised build checks for leaks as its own exit would. Whatever the
// caller must keep (settings, files, threads that write) has to be done before.
[[noreturn]] void endProcessNow(int status);

} // namespace platform
