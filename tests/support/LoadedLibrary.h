#pragma once

#include <dlfcn.h>

namespace testsupport {

// Whether the process has the shared library loaded, asked without loading it.
inline bool isLoaded(const char* soname)
{
    void* const handle = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace testsupport
