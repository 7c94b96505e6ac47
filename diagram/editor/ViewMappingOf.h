#pragma once

#include "diagram/commands/TextRefit.h"

class CDViewport;

namespace editor {

// The map mode and extents of a context prepared by the view, which text and font
// commands keep so that they measure text at the view's scale when they run.
[[nodiscard]] commands::ViewMapping viewMappingOf(CDViewport& view);

} // namespace editor
