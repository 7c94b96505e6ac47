#pragma once

// Path redirection for a 32-bit process on a 64-bit system does not exist on Linux:
// every path already means what it says. The guard keeps its interface so callers
// stay as they are, and it never changes anything.
namespace FsRedirection {

// Installs the guard at process start; false, as there is nothing to guard here.
bool InstallGuard();
// Switches redirection off or back for the calling thread; false, nothing to switch.
bool DisableForThread();
bool RevertForThread();
// Whether redirection was ever switched off in this process: never.
bool IsDisabled();

} // namespace FsRedirection
