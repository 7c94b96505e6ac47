#include "diagram/commands/CDComponentTracker.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/IODVertices.h"

using platform::Archive;
using platform::ArchiveException;

namespace {

constexpr int kNoVertexFace = 3;

} // namespace

const platform::RuntimeClass CDComponentTracker::s_runtimeClass(
    "CDComponentTracker", 1, true, nullptr, &platform::RuntimeClass::createInstance<CDComponentTracker>);

CDComponentTracker::CDComponentTracker() = default;

CDComponentTracker::~CDComponentTracker()
{
    SetComponent(nullptr);
}

void CDComponentTracker::SetComponent(CDComponent* component)
{
    if (component == m_component.Get())
        return;
    m_component = component;
    m_savedPosition = component != nullptr ? component->SavePosition() : nullptr;
}

void CDComponentTracker::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteObject(m_component.Get());
        archive.WriteObject(m_savedPosition.get());
        return;
    }
    bool shared = false;
    platform::Serializable* read = archive.ReadObject(&CDComponent::s_runtimeClass, &shared);
    auto* component = dynamic_cast<CDComponent*>(read);
    if (read != nullptr && component == nullptr) {
        if (!shared)
            delete read;
        throw ArchiveException(ArchiveException::Cause::BadClass, "tracked object that is not a component");
    }
    const SmartPtr<CDComponent> held(component);
    read = archive.ReadObject(&CDComponentPosition::s_runtimeClass, &shared);
    // The tracker owns its position alone: one that another record holds cannot be its.
    if (shared)
        throw ArchiveException(ArchiveException::Cause::BadIndex, "saved position shared with another record");
    std::unique_ptr<CDComponentPosition> position(dynamic_cast<CDComponentPosition*>(read));
    if (read != nullptr && position == nullptr) {
        delete read;
        throw ArchiveException(ArchiveException::Cause::BadClass, "saved position of another class");
    }
    m_component = held;
    m_savedPosition = std::move(position);
    if (m_component) {
        CDRgn region;
        m_component->RecalcRegion(&region, false);
    }
}

bool CDComponentTracker::Restore()
{
    if (!m_component || !m_savedPosition)
        return false;
    m_component->RestorePosition(m_savedPosition.get());
    return true;
}

void CDComponentTracker::Move(int dx, int dy)
{
    if (!Restore())
        return;
    if (m_component->ConstrainMove(&dx, &dy))
        m_component->Translate(dx, dy);
}

void CDComponentTracker::Rotate(int angle, int handle, int aspectX, int aspectY)
{
    if (!Restore())
        return;
    const QPointF pivot = GetHandleAnchorF(m_savedPosition->GetBounds(), handle);
    if (m_component->ConstrainRotate(&angle))
        m_component->Rotate(angle, float(pivot.x()), float(pivot.y()), aspectX, aspectY);
}

void CDComponentTracker::Scale(float sx, float sy, int handle)
{
    if (!Restore())
        return;
    const QPointF anchor = GetHandleAnchorF(m_savedPosition->GetBounds(), handle);
    float ax = float(anchor.x());
    float ay = float(anchor.y());
    if (m_component->ConstrainScale(&sx, &sy, &ax, &ay))
        m_component->Scale(sx, sy, ax, ay);
}

int CDComponentTracker::MoveVertex(int index, int dx, int dy)
{
    return EditVertices(&IODVertices::MoveVertex, index, dx, dy);
}

int CDComponentTracker::MoveCtrlHandle(int index, int dx, int dy)
{
    return EditVertices(&IODVertices::MoveCtrlPoint, index, dx, dy);
}

int CDComponentTracker::EditVertices(int (IODVertices::*edit)(int, int, int), int index, int dx, int dy)
{
    if (!Restore())
        return kNoVertexFace;
    CDRgn region;
    m_component->RecalcRegion(&region, false);
    IODVertices* vertices = Common::QueryFacet<IODVertices>(m_component.Get());
    return vertices != nullptr ? (vertices->*edit)(index, dx, dy) : kNoVertexFace;
}
