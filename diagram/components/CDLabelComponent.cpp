#include "diagram/components/CDLabelComponent.h"

#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include <optional>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;
constexpr int kCenter = 8;
constexpr int IDS_LABEL = 12518;
constexpr int kFrameVertices = 4;

} // namespace

const platform::RuntimeClass CDLabelComponent::s_runtimeClass("CDLabelComponent", kSchema, true,
    &CD2DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLabelComponent>);

CDLabelComponent::CDLabelComponent()
{
    AddPlacementValues(0, kCenter);
    SetIntValue(PROP_WORDBREAK, 0);
    SetIntValue(PROP_MULTILINE, 0);
}

CDLabelComponent::CDLabelComponent(int controlPoint)
{
    AddPlacementValues(1, controlPoint);
    SetProperty(CDIntProperty(PROP_CONTROL_POINT, controlPoint));
}

CDLabelComponent::CDLabelComponent(const CDLabelComponent& source)
    : CD2DShapeComponent(source)
    , m_owner(source.m_owner)
{
}

void CDLabelComponent::AddPlacementValues(int enableOrientation, int controlPoint)
{
    SetVertexCount(kFrameVertices);
    SetStringValue(PROP_TEXT, QStringLiteral("Text"));
    AddProperty(CDIntProperty(PROP_ENABLE_ORIENTATION, enableOrientation));
    AddProperty(CDIntProperty(PROP_CONTROL_POINT, controlPoint));
    AddProperty(CDOrientationProperties(PROP_ORIENTATION));
}

void CDLabelComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema;
    } else {
        qint32 schema = 0;
        archive >> schema;
    }
    CD2DShapeComponent::Serialize(archive);
}

CDComponent* CDLabelComponent::Clone() const
{
    return new CDLabelComponent(*this);
}

void CDLabelComponent::SetOwner(CDSymbolComponent* owner)
{
    m_owner = owner != nullptr ? owner->GetOwnerLink() : nullptr;
}

bool CDLabelComponent::AutoSize(CGraphicsContext* context)
{
    std::optional<CMemoryGraphicsContext> screen;
    if (context == nullptr)
        context = &screen.emplace();
    RecalcFonts(context);
    const int lineWidth = GetLineWidth();
    Rect padding;
    GetTextPadding(&padding, context);
    QSize extent;
    GetTextExtent(&extent, context);
    // The whole horizontal term is doubled, the vertical one is not.
    const int right = 2 * (padding.right + padding.left + lineWidth + extent.width());
    const int bottom = padding.bottom + padding.top + extent.height() + lineWidth;
    m_vertices = { { 0, 0 }, { right, 0 }, { right, bottom }, { 0, bottom } };
    return SetTypeNameAndSync(IDS_LABEL);
}
