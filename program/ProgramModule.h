#pragma once

// Loads the program's module, beside the executable in the build tree and in the library
// folder once installed, and runs its entry (program/ProgramEntry.h); returns its exit
// status. A module that cannot be found or loaded is reported on standard error, with
// status 1. Called once, from main, with main's `argc` and `argv`.
[[nodiscard]] int RunProgramModule(int argc, char** argv);
