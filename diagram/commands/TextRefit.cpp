#include "diagram/commands/TextRefit.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"

#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

namespace commands {

void refitTextTree(CDComponent* component, const ViewMapping& mapping)
{
    if (component->FindProperty(Common::PROP_TEXT, false) != nullptr) {
        Common::CMemoryGraphicsContext context;
        context.SetMapMode(mapping.mapMode);
        if (mapping.mapMode == platform::gdi::MM_ANISOTROPIC || mapping.mapMode == platform::gdi::MM_ISOTROPIC) {
            context.SetWindowExt(mapping.windowExtent.width(), mapping.windowExtent.height());
            context.SetViewportExt(mapping.viewportExtent.width(), mapping.viewportExtent.height());
        }
        component->AutoSizeToText(&context);
    }
    for (int i = component->GetChildCount() - 1; i >= 0; --i)
        refitTextTree(component->GetChild(i), mapping);
}

TextFrames::TextFrames() = default;
TextFrames::~TextFrames() = default;
TextFrames::TextFrames(TextFrames&&) noexcept = default;
TextFrames& TextFrames::operator=(TextFrames&&) noexcept = default;

void TextFrames::Clear()
{
    m_positions.clear();
}

void TextFrames::Save(const CDComponent* component)
{
    m_positions[component] = component->SavePosition();
}

bool TextFrames::Restore(CDComponent* component) const
{
    const auto saved = m_positions.find(component);
    return saved != m_positions.end() && component->RestorePosition(saved->second.get());
}

} // namespace commands
