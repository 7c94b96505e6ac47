#include "diagram/components/CDTextComponent.h"

#include "diagram/components/CDTextCompEdit.h"
#include "diagram/components/RectCorners.h"
#include "diagram/components/TextFrame.h"

#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

using namespace Common;

namespace {

constexpr qint32 kSchema = 2;
constexpr int kTypeNameText = 12512;
constexpr int kWidthFactor = 2;
// From this schema on the closed shape's record follows.
constexpr quint32 kFirstShapeSchema = 2;

} // namespace

const platform::RuntimeClass CDTextComponent::s_runtimeClass("CDTextComponent", kSchema, true,
    &CD2DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDTextComponent>);

CDTextComponent::CDTextComponent()
{
    SetVertexCount(4);
    SetStringValue(PROP_TEXT, QStringLiteral("Text"));
}

void CDTextComponent::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema;
        CD2DShapeComponent::Serialize(archive);
        return;
    }
    qint32 schema = 0;
    archive >> schema;
    if (quint32(schema) >= kFirstShapeSchema) {
        CD2DShapeComponent::Serialize(archive);
    } else {
        QString text;
        archive >> text;
        SetStringValue(PROP_TEXT, text);
        CDPointComponent::Serialize(archive);
    }
    if (CDTextCompEdit* editor = GetEditWindow()) {
        QString text;
        GetStringValue(PROP_TEXT, &text);
        editor->SetWindowText(text);
    }
}

CDComponent* CDTextComponent::Clone() const
{
    return new CDTextComponent(*this);
}

int CDTextComponent::Create(const Rect& rect)
{
    CMemoryGraphicsContext screen;
    return SetFrame(rect, &screen) ? 1 : 0;
}

int CDTextComponent::SetVertexAt(int index, int dx, int dy)
{
    return int(DragLocalRectCorner(&m_vertices, GetTransform(), index, { dx, dy }));
}

bool CDTextComponent::SetFrame(const Rect& rect, CGraphicsContext* context)
{
    return SetTextFrame(*this, rect, context, kTypeNameText);
}

bool CDTextComponent::AutoSize(int x, int y, CGraphicsContext* context)
{
    return SetFrame(AutoSizedTextFrame(*this, x, y, kWidthFactor, context), context);
}
