#include "diagram/components/CDMetafileComponent.h"

#include "diagram/components/LogicalPainter.h"
#include "diagram/components/RectCorners.h"
#include "diagram/components/SelfContainedSvg.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/components/SvgPictureCache.h"
#include "diagram/components/SvgRenderBudget.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/SaturatingCast.h"

#include "platform/gdi/GdiDc.h"

#include <QFile>
#include <QRectF>
#include <QSvgRenderer>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kVersion = 1;
constexpr qint32 kSchema = 1;
constexpr double kHundredthsOfMmPerPixel = 2540.0 / 96.0;

// The bounds checked before the document is parsed for drawing.
bool IsWithinBounds(const QByteArray& bytes)
{
    return IsSelfContainedSvg(bytes) && IsWithinRenderBudget(bytes, CDMetafileComponent::kMaxRenderCost);
}

} // namespace

const platform::RuntimeClass CDMetafileComponent::s_runtimeClass("CDMetafileComponent", kSchema, true,
    &CDPointComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDMetafileComponent>);

CDMetafileComponent::CDMetafileComponent()
{
    AddShapeProperties();
    InitTextDefaults();
}

CDMetafileComponent::CDMetafileComponent(const CDMetafileComponent& source)
    : CDPointComponent(source)
{
    SetDocument(source.m_document);
}

CDMetafileComponent::~CDMetafileComponent() = default;

const CPropertyDescriptorMap& CDMetafileComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(
        map, [](CPropertyRegistration& run) { return RegisterTextProperties(run) && RegisterShapeProperties(run); });
}

bool CDMetafileComponent::IsAcceptableDocument(const QByteArray& svg)
{
    return IsWithinBounds(svg) && QSvgRenderer(svg).isValid();
}

bool CDMetafileComponent::SetDocument(const QByteArray& bytes)
{
    DropDocument();
    if (!IsWithinBounds(bytes))
        return false;
    auto renderer = std::make_unique<QSvgRenderer>(bytes);
    if (!renderer->isValid())
        return false;
    m_document = bytes;
    m_renderer = std::move(renderer);
    m_picture = std::make_unique<SvgPictureCache>(
        [renderer = m_renderer.get()](QPainter& painter, const QRectF& target) { renderer->render(&painter, target); });
    return true;
}

void CDMetafileComponent::DropDocument()
{
    m_document.clear();
    m_picture.reset();
    m_renderer.reset();
}

int CDMetafileComponent::LoadFromFile(const QString& path)
{
    DropDocument();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes)
        return 0;
    return SetDocument(file.read(kMaxBytes + 1)) ? 1 : 0;
}

int CDMetafileComponent::SetMetafile(const QByteArray& svg)
{
    if (HasMetafile())
        return 0;
    return SetDocument(svg) ? 1 : 0;
}

QSize CDMetafileComponent::GetFrame() const
{
    if (!m_renderer)
        return {};
    // A document may claim any size; the frame stops at the int range.
    const QSize pixels = m_renderer->defaultSize();
    return { SaturatingRound(pixels.width() * kHundredthsOfMmPerPixel),
        SaturatingRound(pixels.height() * kHundredthsOfMmPerPixel) };
}

int CDMetafileComponent::SetCorners(const Rect& rect)
{
    if (m_vertices.size() != 4)
        return 0;
    m_vertices = { { rect.left, rect.top }, { rect.right, rect.top }, { rect.right, rect.bottom },
        { rect.left, rect.bottom } };
    return 1;
}

int CDMetafileComponent::SetVertexAt(int index, int dx, int dy)
{
    return int(DragLocalRectCorner(&m_vertices, GetTransform(), index, { dx, dy }));
}

void CDMetafileComponent::Serialize(Archive& archive)
{
    CDPointComponent::Serialize(archive);
    if (archive.IsStoring()) {
        archive << kVersion << qint32(m_document.size());
        archive.Write(m_document);
        return;
    }
    DropDocument();
    qint32 version = 0;
    qint32 size = 0;
    archive >> version >> size;
    if (size > kMaxBytes)
        throw platform::ArchiveException(platform::ArchiveException::Cause::BadCount, "metafile too large");
    archive.CheckCount(size, 1);
    if (size != 0)
        SetDocument(archive.ReadBytes(size));
}

CDComponent* CDMetafileComponent::Clone() const
{
    return new CDMetafileComponent(*this);
}

void CDMetafileComponent::OnDraw(CGraphicsContext* context)
{
    const Rect bounds = GetBounds();
    if (platform::gdi::GdiDc* dc = context->GetSafeHdc())
        dc->Rectangle(ToPaintRect(bounds));
    if (IsTracking() || IsPlain() || !m_renderer)
        return;
    const LogicalPainter painter(context);
    if (painter.Get() != nullptr)
        m_picture->Draw(*painter.Get(), QRectF(ToPaintRect(bounds)));
}
