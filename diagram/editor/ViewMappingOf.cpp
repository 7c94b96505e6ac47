#include "diagram/editor/ViewMappingOf.h"

#include "diagram/view/CDViewport.h"

#include "platform/gdi/GdiDc.h"

namespace editor {

commands::ViewMapping viewMappingOf(CDViewport& view)
{
    Common::MvcVisualPart::DC context(view, 0, Common::MvcVisualPart::DC::Objects::Ignore);
    view.PrepareDC(&context);
    commands::ViewMapping mapping;
    if (const Common::HDC attributes = context.GetAttribDC()) {
        const platform::gdi::Mapping& prepared = attributes->GetMapping();
        mapping.mapMode = prepared.GetMapMode();
        mapping.windowExtent = prepared.GetWindowExt();
        mapping.viewportExtent = prepared.GetViewportExt();
    }
    return mapping;
}

} // namespace editor
