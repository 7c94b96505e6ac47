#include "diagram/components/CDImageComponent.h"

#include "diagram/components/CDImageCache.h"
#include "diagram/components/LogicalPainter.h"
#include "diagram/components/RectCorners.h"
#include "diagram/components/RectFunctions.h"

#include "capture/image/CGDib.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/IPropertyContainer.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

#include "platform/WaitCursor.h"
#include "platform/gdi/GdiDc.h"

#include <QPolygon>

#include <array>
#include <memory>

using namespace Common;
using platform::Archive;
namespace gdi = platform::gdi;

namespace {

constexpr qint32 kSchema = 2;
constexpr int kTypeNameImage = 12514;
constexpr int kNoShadowColor = -1;
constexpr int kNoShadowLevel = 100;
// Below this many references before a release, at most the cache still holds the entry.
constexpr int kPurgeBelow = 3;

} // namespace

const platform::RuntimeClass CDImageComponent::s_runtimeClass("CDImageComponent", kSchema, true,
    &CDPointComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDImageComponent>);

CDImageComponent::CDImageComponent()
{
    if (FindProperty(PROP_SHADOW, false) == nullptr)
        SetProperty(CDShadowProperties(PROP_SHADOW));
    if (FindProperty(PROP_LINE, false) == nullptr) {
        CDLineProperties none(PROP_LINE);
        none.SetLineStyle(0);
        SetProperty(none);
    }
    InitTextDefaults();
}

CDImageComponent::~CDImageComponent()
{
    ReleaseImages(true);
}

const CPropertyDescriptorMap& CDImageComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(map, [](CPropertyRegistration& run) {
        return run.Add(PROP_LINE) && run.Add(PROP_SHADOW) && run.Add(PROP_TRANSPARENT)
            && run.Add(PROP_TRANSPARENCY_COLOR) && RegisterTextProperties(run);
    });
}

void CDImageComponent::Serialize(Archive& archive)
{
    CDImageCache::Purge();
    if (archive.IsStoring()) {
        archive << kSchema;
        if (m_image)
            m_image->Serialize(archive);
        else
            CDImageEntry().Serialize(archive); // keeps the record whole
        archive << qint32(m_reserved) << qint32(m_shadow ? 1 : 0);
        if (m_shadow)
            m_shadow->Serialize(archive);
        archive << qint32(m_shadowColor) << qint32(m_shadowLevel);
        CDPointComponent::Serialize(archive);
        return;
    }
    ReleaseImages(true);
    qint32 version = 0;
    archive >> version;
    m_image = CDImageCache::LoadImage(archive);
    qint32 reserved = 0;
    archive >> reserved;
    m_reserved = reserved;
    if (version >= 2) {
        qint32 hasShadow = 0;
        archive >> hasShadow;
        if (hasShadow != 0)
            m_shadow = CDImageCache::LoadImage(archive);
        qint32 color = 0;
        qint32 level = 0;
        archive >> color >> level;
        m_shadowColor = color;
        m_shadowLevel = level;
    }
    CDPointComponent::Serialize(archive);
}

CDComponent* CDImageComponent::Clone() const
{
    return new CDImageComponent(*this);
}

void CDImageComponent::CopyFrom(const CDComponent& source)
{
    if (&source == this)
        return;
    if (const auto* other = dynamic_cast<const CDImageComponent*>(&source)) {
        m_image = other->m_image;
        m_shadow = other->m_shadow;
        m_shadowColor = other->m_shadowColor;
        m_shadowLevel = other->m_shadowLevel;
        m_reserved = other->m_reserved;
    }
    CDPointComponent::CopyFrom(source);
}

void CDImageComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CDComponent::SetDefaultProperties(values);
    CDLineProperties line(PROP_LINE);
    line.SetLineStyle(0);
    SetProperty(line);
    CDShadowProperties shadow(PROP_SHADOW);
    shadow.SetShadowStyle(0);
    shadow.SetHorzOffset(0);
    shadow.SetVertOffset(0);
    SetProperty(shadow);
}

int CDImageComponent::SetImage(const CGDib& image)
{
    if (!SetTypeNameAndSync(kTypeNameImage))
        return 0;
    const platform::WaitCursor wait;
    ReleaseImages(true);
    m_image = CDImageCache::AddImage(&image, IsImageShared());
    if (!m_image)
        return 0;
    m_shadowColor = kNoShadowColor;
    m_shadowLevel = kNoShadowLevel;
    FitVerticesToImage();
    return 1;
}

void CDImageComponent::FitVerticesToImage()
{
    const QSize size = m_image ? m_image->GetImage().GetBitmap().size() : QSize();
    QPoint origin;
    if (m_vertices.size() >= 4) {
        const QPoint p0 = m_vertices[0];
        const QPoint p2 = m_vertices[2];
        origin = { p0.x() + (p2.x() - p0.x() - size.width()) / 2, p0.y() + (p2.y() - p0.y() - size.height()) / 2 };
    }
    const int x = origin.x();
    const int y = origin.y();
    SetVertices(
        { { x, y }, { x + size.width(), y }, { x + size.width(), y + size.height() }, { x, y + size.height() } });
    UpdateRegion();
}

void CDImageComponent::ReleaseEntry(SmartPtr<CDImageEntry>& entry)
{
    if (!entry)
        return;
    const bool purge = entry->GetRefCount() < kPurgeBelow;
    entry.Release();
    if (purge)
        CDImageCache::Purge();
}

void CDImageComponent::DropShadowEntry()
{
    ReleaseEntry(m_shadow);
    m_shadowColor = kNoShadowColor;
    m_shadowLevel = kNoShadowLevel;
    m_reserved = 0;
}

void CDImageComponent::ReleaseImages(bool image)
{
    if (image)
        ReleaseEntry(m_image);
    DropShadowEntry();
}

int CDImageComponent::CopyControlRectImage(CGDib* destination, Rect* rect)
{
    if (!m_image || !m_image->GetImage().IsValid() || destination == nullptr)
        return 0;
    const QSize size = m_image->GetImage().GetBitmap().size();
    Rect control = GetControlRect();
    NormalizeRect(&control);
    if (control.Width() <= 0 || control.Height() <= 0)
        return 0;
    if (rect != nullptr)
        *rect = control;
    const QPoint p0 = m_vertices.empty() ? QPoint() : m_vertices[0];
    const int left = std::clamp(control.left - p0.x(), 0, size.width());
    const int top = std::clamp(control.top - p0.y(), 0, size.height());
    const int right = std::clamp(control.right - p0.x(), 0, size.width());
    const int bottom = std::clamp(control.bottom - p0.y(), 0, size.height());
    return destination->CopyFrom(m_image->GetImage(), QRect(left, top, right - left, bottom - top)) ? 1 : 0;
}

int CDImageComponent::SetVertexAt(int index, int dx, int dy)
{
    return int(DragLocalRectCorner(&m_vertices, GetTransform(), index, { dx, dy }));
}

int CDImageComponent::GetImageInterpolation(const CGraphicsContext&) const
{
    return CGDib::InterpolationModeDefault;
}

void CDImageComponent::DrawEntry(CGraphicsContext* context, const CDImageEntry* entry, int interpolation) const
{
    if (entry == nullptr || m_world.size() < 4)
        return;
    const LogicalPainter painter(context);
    if (painter.Get() == nullptr)
        return;
    const std::array<QPointF, 4> corners
        = { QPointF(m_world[0]), QPointF(m_world[1]), QPointF(m_world[2]), QPointF(m_world[3]) };
    entry->GetImage().DrawTransformed(*painter.Get(), corners, interpolation);
}

void CDImageComponent::DrawOutline(CGraphicsContext* context) const
{
    const QPen* pen = context->GetLinePen();
    if (pen == nullptr)
        return;
    const LogicalPainter painter(context);
    if (painter.Get() == nullptr)
        return;
    painter.Get()->setPen(*pen);
    painter.Get()->setBrush(Qt::NoBrush);
    painter.Get()->drawPolygon(QPolygon(QList<QPoint>(m_world.begin(), m_world.end())));
}

void CDImageComponent::OnDraw(CGraphicsContext* context)
{
    if (IsTracking() || IsPlain()) {
        if (context->GetSafeHdc() != nullptr)
            context->GetSafeHdc()->Polygon(m_world.data(), int(m_world.size()));
        return;
    }
    DrawEntry(context, m_image.Get(), GetImageInterpolation(*context));
    DrawOutline(context);
}

void CDImageComponent::DrawShadow(CGraphicsContext* context)
{
    if (!IsComponentVisible(*this) || !HasVisibleShadow())
        return;
    PushTransform();
    PrepareShadowDC(context);
    const auto* shadow = dynamic_cast<const CDShadowProperties*>(FindProperty(PROP_SHADOW, false));
    if (m_image && shadow != nullptr) {
        const auto color = int(MapThemeColor(context->GetThemeIndex(), shadow->GetShadowColor()));
        const int level = shadow->GetShadowTransparency();
        if (!m_shadow || m_shadowColor != color || m_shadowLevel != level) {
            DropShadowEntry();
            const int alpha = (100 - level) * 255 / 100;
            const auto ref = gdi::COLORREF(color);
            const std::unique_ptr<CGDib> silhouette = m_image->GetImage().CreateSilhouette(
                qRgba(gdi::GetRValue(ref), gdi::GetGValue(ref), gdi::GetBValue(ref), alpha & 0xFF));
            m_shadow = CDImageCache::AddImage(silhouette.get(), IsImageShared());
            if (m_shadow) {
                m_shadowColor = color;
                m_shadowLevel = level;
            }
        }
        DrawEntry(context, m_shadow.Get(), CGDib::InterpolationModeDefault);
    }
    DrawOutline(context);
    CleanupShadowDC(context);
    PopTransform();
}
