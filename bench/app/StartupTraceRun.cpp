// Where a start's milliseconds go: starts the program a number of times with the start-up
// trace switched on and prints, for each step it marked, the median time from the start
// (just before the process is made) and the median time since the step before it. The
// last row is the process's end, as its parent sees it. Exits 1 when a run failed or
// marked nothing, 2 on a wrong command line.
// Usage: bench_startup_trace <rounds> <program> [arguments...]
#include "platform/StartupTrace.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long microsecondsOf(Clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Step
{
    std::string name;
    double fromStartMs;
};

// One run: the steps in the order they were marked, each only at its first mark.
bool runOnce(char** command, const std::string& traceFile, std::vector<Step>& steps)
{
    std::remove(traceFile.c_str());
    const long long start = microsecondsOf(Clock::now());
    // What the program prints (a one-shot's file path) is not the table's.
    posix_spawn_file_actions_t quiet;
    (void)posix_spawn_file_actions_init(&quiet);
    (void)posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, command[0], &quiet, nullptr, command, environ) == 0;
    (void)posix_spawn_file_actions_destroy(&quiet);
    if (!started)
        return false;
    int status = 0;
    (void)waitpid(child, &status, 0);
    const long long ended = microsecondsOf(Clock::now());
    std::ifstream trace(traceFile);
    long long at = 0;
    std::string name;
    while (trace >> at && std::getline(trace >> std::ws, name)) {
        if (std::none_of(steps.begin(), steps.end(), [&](const Step& step) { return step.name == name; }))
            steps.push_back({ name, double(at - start) / 1000 });
    }
    std::remove(traceFile.c_str());
    if (steps.empty())
        return false;
    steps.push_back({ "process ended", double(ended - start) / 1000 });
    return WIFEXITED(status);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 2 ? std::atoi(argv[1]) : 0;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s <rounds> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    char folder[] = "/tmp/startup-trace-XXXXXX";
    if (!mkdtemp(folder))
        return 2;
    const std::string traceFile = std::string(folder) + "/trace";
    (void)setenv(platform::startupTrace::kVariable, traceFile.c_str(), 1);

    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> fromStart;
    std::map<std::string, std::vector<double>> sincePrevious;
    for (int round = 0; round < rounds; ++round) {
        std::vector<Step> steps;
        if (!runOnce(argv + 2, traceFile, steps)) {
            std::fprintf(stderr, "run %d of %s failed or marked nothing\n", round + 1, argv[2]);
            (void)rmdir(folder);
            return 1;
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (std::find(order.begin(), order.end(), steps[i].name) == order.end())
                order.push_back(steps[i].name);
            fromStart[steps[i].name].push_back(steps[i].fromStartMs);
            sincePrevious[steps[i].name].push_back(steps[i].fromStartMs - (i ? steps[i - 1].fromStartMs : 0));
        }
    }
    (void)rmdir(folder);
    std::stable_sort(order.begin(), order.end(),
        [&](const std::string& a, const std::string& b) { return median(fromStart[a]) < median(fromStart[b]); });
    std::printf("    %-36s %10s %10s\n", "step (median of runs, ms)", "from exec", "step took");
    for (const std::string& name : order)
        std::printf("    %-36s %10.1f %10.1f\n", name.c_str(), median(fromStart[name]), median(sincePrevious[name]));
    return 0;
}
