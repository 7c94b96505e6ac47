#include "platform/StartupTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform::startupTrace {

namespace {

int openTraceFile()
{
    const char* path = std::getenv(kVariable);
    if (!path || !*path)
        return -1;
    return ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

} // namespace

void mark(const char* step)
{
    static const int file = openTraceFile();
    if (file < 0)
        return;
    timespec now {};
    (void)clock_gettime(CLOCK_MONOTONIC, &now);
    char line[160];
    const int length = std::snprintf(line, sizeof line, "%lld %s\n",
        static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000, step);
    if (length > 0)
        (void)::write(file, line, static_cast<size_t>(length < int(sizeof line) ? length : int(sizeof line) - 1));
}

} // namespace platform::startupTrace
