#include "diagram/shapes/CDTextBlockComponent.h"

#include "diagram/components/KindRecord.h"
#include "diagram/components/RectCorners.h"
#include "diagram/components/TextFrame.h"

#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

using namespace Common;

namespace {

constexpr qint32 kSchema = 1;
constexpr int kTypeNameTextBlock = 12513;
constexpr int kWidthFactor = 3;

} // namespace

const platform::RuntimeClass CDTextBlockComponent::s_runtimeClass("CDTextBlockComponent", kSchema, true,
    &CDPointComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDTextBlockComponent>);

CDTextBlockComponent::CDTextBlockComponent()
{
    SetVertexCount(4);
    InitTextDefaults();
    SetStringValue(PROP_TEXT, QStringLiteral("Text"));
    AddProperty(CDShadowProperties());
}

const CPropertyDescriptorMap& CDTextBlockComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(
        map, [](CPropertyRegistration& run) { return RegisterTextProperties(run) && run.Add(PROP_SHADOW); });
}

void CDTextBlockComponent::Serialize(platform::Archive& archive)
{
    SerializeAnySchema(archive, kSchema, [&] { CDPointComponent::Serialize(archive); });
}

CDComponent* CDTextBlockComponent::Clone() const
{
    return new CDTextBlockComponent(*this);
}

void CDTextBlockComponent::OnDraw(CGraphicsContext* context)
{
    if ((IsTracking() || IsPlain()) && context->GetSafeHdc() != nullptr)
        context->GetSafeHdc()->Polygon(m_world.data(), int(m_world.size()));
}

int CDTextBlockComponent::SetVertexAt(int index, int dx, int dy)
{
    return int(DragLocalRectCorner(&m_vertices, GetTransform(), index, { dx, dy }));
}

bool CDTextBlockComponent::SetFrame(const Rect& rect, CGraphicsContext* context)
{
    return SetTextFrame(*this, rect, context, kTypeNameTextBlock);
}

bool CDTextBlockComponent::AutoSize(int x, int y, CGraphicsContext* context)
{
    return SetFrame(AutoSizedTextFrame(*this, x, y, kWidthFactor, context), context);
}
