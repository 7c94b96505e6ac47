#pragma once

// The program after the Qt application is made: the resident's whole run, and that of a
// start that did not hand its command line over early. It lives in a module of its own,
// which the executable loads for such a start only (program/ProgramModule); the entry is
// the one symbol the module offers. `argc` and `argv` are main's.
extern "C" int snapwright_run(int argc, char** argv);

inline constexpr char kProgramEntryName[] = "snapwright_run";
