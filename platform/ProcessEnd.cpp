#include "platform/ProcessEnd.h"

#include <cstdio>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

void endProcessNow(int status)
{
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // _exit skips the check the sanitiser runs at exit; what is still owned is reachable.
    __lsan_do_leak_check();
#endif
    ::_exit(status);
}

} // namespace platform
