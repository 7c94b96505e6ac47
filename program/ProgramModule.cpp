#include "program/ProgramModule.h"

#include "app/HandOverStart.h"
#include "program/ProgramEntry.h"

#include <climits>
#include <cstdio>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The folder of this executable, "/" included. Only the program's own file is ever loaded,
// so nothing takes its place when the system cannot say where that is.
std::optional<std::string> programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == ssize_t(sizeof path))
        return std::nullopt;
    const std::string program(path, size_t(length));
    return program.substr(0, program.rfind('/') + 1);
}

} // namespace

int RunProgramModule(int argc, char** argv)
{
    const std::optional<std::string> folder = programFolder();
    if (!folder) {
        std::fprintf(stderr, "Snapwright cannot find its own folder to load the rest of the program.\n");
        return HandOverStart::kExitFailure;
    }
    const std::string beside = *folder + SNAPWRIGHT_MODULE_FILE;
    const std::string installed = *folder + SNAPWRIGHT_MODULE_FROM_PROGRAM "/" SNAPWRIGHT_MODULE_FILE;
    const bool besideExists = ::access(beside.c_str(), F_OK) == 0;
    if (!besideExists && ::access(installed.c_str(), F_OK) != 0) {
        std::fprintf(stderr, "Snapwright cannot find the rest of the program: neither %s nor %s exists.\n",
            beside.c_str(), installed.c_str());
        return HandOverStart::kExitFailure;
    }
    const std::string& path = besideExists ? beside : installed;
    // Never closed: its objects live as long as the process.
    void* const module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto run = module ? reinterpret_cast<decltype(&snapwright_run)>(::dlsym(module, kProgramEntryName)) : nullptr;
    if (!run) {
        std::fprintf(stderr, "Snapwright cannot load %s: %s\n", path.c_str(), ::dlerror());
        return HandOverStart::kExitFailure;
    }
    return run(argc, argv);
}
