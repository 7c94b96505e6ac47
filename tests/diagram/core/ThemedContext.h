#pragma once

#include "diagram/core/GraphicsContexts.h"

namespace diagramtest {

// A memory context of the screen (96 dpi in the tests) with a theme index.
class ThemedContext : public Common::CMemoryGraphicsContext
{
public:
    explicit ThemedContext(int theme) { SetThemeIndex(theme); }
};

} // namespace diagramtest
