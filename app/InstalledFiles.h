#pragma once

#include <QString>

// Where the program finds the files installed with it (the help page, the licence) and
// which program the desktop entries it writes start. The build tree holds the same
// layout as an installation, so both are found the same way. Any thread.

// A file of the program's data folder, which lies at the same place relative to the
// program in the build tree and in an installation.
[[nodiscard]] QString ProgramDataFile(const QString& name);

// The program that entries written for the desktop start: the installed program when
// there is one, else the running one.
[[nodiscard]] QString LaunchProgramPath();
