#pragma once

#include <dlfcn.h>

// A shared library opened at the first call of one of its functions rather than with
// the program, whose every start would otherwise load and link it. Any thread.
namespace platform::ondemand {

// The library's handle, opened once and kept; null when it cannot be opened.
template <const char* Soname> void* library()
{
    static void* const handle = dlopen(Soname, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// One of the library's functions; null when the library or the name is missing.
template <const char* Soname, typename Function> Function* function(const char* name)
{
    void* const handle = library<Soname>();
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

} // namespace platform::ondemand
