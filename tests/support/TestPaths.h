#pragma once

// Paths of this checkout and its build. A test program defines only those it names, through
// snapwright_test_paths in tests/CMakeLists.txt, in a generated source of its own: the other
// sources then compile alike in every checkout and the compiler cache serves them.
namespace testsupport {

// Programs of the build.
extern const char kSnapwrightProgram[];
extern const char kSnapwrightModule[];
extern const char kEditorRoadHost[];
extern const char kExitWithWaitersChild[];
extern const char kTextDragSource[];
extern const char kClipboardManagerStub[];

// Folders and files of the build and the checkout.
extern const char kSnapwrightBuildDir[];
extern const char kSnapwrightSourceDir[];
extern const char kFuzzSeeds[];
extern const char kDetailsFixtures[];
extern const char kInstalledDesktopEntry[];

} // namespace testsupport
