#include "app/FsRedirection.h"

namespace FsRedirection {

bool InstallGuard()
{
    return false;
}

bool DisableForThread()
{
    return false;
}

bool RevertForThread()
{
    return false;
}

bool IsDisabled()
{
    return false;
}

} // namespace FsRedirection
