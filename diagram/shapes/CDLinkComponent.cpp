#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/shapes/CD1DShapeComponent.h"
#include "diagram/shapes/CDArrowComponent.h"
#include "diagram/shapes/CDLineLinkShape.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/ComponentIndex.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

#include <algorithm>

using namespace Common;

namespace {

constexpr int kDefaultSpacing = 4;
constexpr int kTypeId = 3;
constexpr int IDS_CONNECTOR = 12517;
constexpr int kNotDone = 3;
constexpr int kLayerLockedBit = 4;

// The value as the link reads it: its shape's own first, then its own and its ancestors'.
int InheritedInt(const CDComponent& component, int id, int fallback)
{
    const CDProperty* value = component.FindProperty(id, true);
    return value != nullptr ? value->GetInt() : fallback;
}

// The vertex facet of the shape's component; null without one.
IODVertices* VerticesOf(CDComponent* shape)
{
    return QueryFacet<IODVertices>(shape);
}

} // namespace

const platform::RuntimeClass CDLinkComponent::s_runtimeClass("CDLinkComponent", 1, true,
    &CDSymbolComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLinkComponent>);

CDLinkComponent::CDLinkComponent()
{
    for (const int end : { 0, 1 }) {
        AddPort(new CDCirclePort(this));
        SetEndFree(GetEndPort(end), true);
    }
    // No shape yet, so the spacing is the link's own value.
    AddProperty(CDIntProperty(PROP_LINK_SPACING, kDefaultSpacing));
    CDComponent::SetProperty(CDBoolProperty(PROP_FOLLOW_CONNECTION, 1));
    CDComponent::SetProperty(CDBoolProperty(PROP_ANCHOR_ENDPOINTS, 1));
    (void)GetClassDescriptors();
}

CDLinkComponent::CDLinkComponent(const CDLinkComponent& source)
    : CDSymbolComponent(source)
{
    // A copy is joined to nothing.
    SetEndFree(GetEndPort(0), true);
    SetEndFree(GetEndPort(1), true);
    AdoptFirstChildAsShape();
}

CDLinkComponent::~CDLinkComponent() = default;

const CPropertyDescriptorMap& CDLinkComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(map, [](CPropertyRegistration& run) {
        return run.Add(PROP_ATTACH_AT_PERIMETER) && run.Add(PROP_FOLLOW_CONNECTION) && run.Add(PROP_ANCHOR_ENDPOINTS)
            && run.Add(PROP_LINK_SPACING);
    });
}

bool CDLinkComponent::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODEdge)
        return AnswerFacet<IODEdge>(this, facet);
    return CDSymbolComponent::QueryGuid(id, facet);
}

void CDLinkComponent::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kVersion;
        CDSymbolComponent::Serialize(archive);
        return;
    }
    qint32 version = 0;
    archive >> version;
    // Values read meanwhile are the link's own, not routed to the shape being replaced.
    m_shape = nullptr;
    CDSymbolComponent::Serialize(archive);
    // Every end operation indexes both end ports.
    if (GetOwnPorts().GetSize() < 2)
        throw platform::ArchiveException(platform::ArchiveException::Cause::BadCount, "link without two end ports");
    AdoptFirstChildAsShape();
}

void CDLinkComponent::AdoptFirstChildAsShape()
{
    m_shape = nullptr;
    if (GetChildCount() == 0)
        return;
    CDComponent* first = GetChild(0);
    if (IODLinkShape* shape = QueryFacet<IODLinkShape>(first)) {
        m_shape = shape;
        return;
    }
    // Older records hold a plain line as the link's geometry.
    const SmartPtr<CDLineLinkShape> converted(new CDLineLinkShape());
    converted->CopyFrom(*first);
    RemoveChild(0);
    InsertChild(converted.Get(), 0);
    m_shape = converted.Get();
}

CDComponent* CDLinkComponent::Clone() const
{
    return new CDLinkComponent(*this);
}

int CDLinkComponent::GetTypeId() const
{
    if (const auto* arrow = dynamic_cast<const CDArrowComponent*>(GetInnerComponent()))
        return arrow->GetTypeId();
    return kTypeId;
}

void CDLinkComponent::SetDefaultProperties(const CDPropertySetContainer&)
{
    CDComponent::SetProperty(CDBoolProperty(PROP_FOLLOW_CONNECTION, 1));
    CDComponent::SetProperty(CDBoolProperty(PROP_ANCHOR_ENDPOINTS, 1));
}

void CDLinkComponent::GetHandles(std::vector<QPoint>* points, quint16 kind) const
{
    if (const CDComponent* shape = GetInnerComponent())
        shape->GetHandles(points, kind);
    else
        CDComponent::GetHandles(points, kind);
}

QPoint CDLinkComponent::GetHandle(int index, quint16 kind) const
{
    if (const CDComponent* shape = GetInnerComponent())
        return shape->GetHandle(index, kind);
    return CDComponent::GetHandle(index, kind);
}

bool CDLinkComponent::HasVertexHandles() const
{
    int flags = 0;
    return !GetIntValue(PROP_LAYER_FLAGS, &flags) || (flags & kLayerLockedBit) == 0;
}

bool CDLinkComponent::CanInsertVertex() const
{
    const auto* shape = dynamic_cast<const CDPointComponent*>(GetInnerComponent());
    return shape != nullptr && shape->CanInsertVertex();
}

bool CDLinkComponent::CanDeleteVertex() const
{
    const auto* shape = dynamic_cast<const CDPointComponent*>(GetInnerComponent());
    return shape != nullptr && shape->CanDeleteVertex();
}

CDRgn* CDLinkComponent::GetRegionCopy(CDRgn* region) const
{
    region->Assign(GetRegion());
    return region;
}

const CDRgn& CDLinkComponent::RebuildRegion()
{
    CDRgn region;
    region.Assign(CDComponent::RebuildRegion());
    // The end ports live in the link's space but are no part of its outline.
    PushTransform();
    for (const SmartPtr<CDPortComponent>& port : GetOwnPorts().Items())
        port->RebuildRegion();
    PopTransform();
    // Kept, so that a label placed later takes the line in with it.
    SetFrameRegion(region);
    for (const SmartPtr<CDLabelComponent>& label : GetLabels().Items())
        region.Append(label->RebuildRegion());
    SetRegionAndBounds(region);
    return GetRegion();
}

void CDLinkComponent::UpdateRegion()
{
    if (InheritedInt(*this, PROP_ANCHOR_ENDPOINTS, 0) != 0) {
        UpdateShapeEndpoints();
        PlaceEndPorts();
    } else {
        SendConnectionEventAll(IODConnectionEvent::Moved, 1);
    }
    CDComponent::UpdateRegion();
}

void CDLinkComponent::RecalcRegionQuietly()
{
    CDRgn region;
    RecalcRegion(&region, false);
}

CDComponent* CDLinkComponent::GetInnerComponent() const
{
    return m_shape ? m_shape->GetComponent() : nullptr;
}

bool CDLinkComponent::SetLinkShape(IODLinkShape* shape)
{
    if (shape == nullptr)
        return false;
    const SmartPtr<IODLinkShape> held(shape);
    // The shape answers for the link's Edit value: a new one keeps what the link had,
    // selectable in a drawing whether it came before or after the link joined.
    const SmartPtr<CDProperty> edit(FindProperty(PROP_EDIT, false));
    if (m_shape)
        RemoveChildComponent(m_shape->GetComponent());
    m_shape = shape;
    if (!InsertChild(shape->GetComponent(), 0))
        return false;
    if (edit)
        shape->GetComponent()->SetProperty(*edit);
    return true;
}

CD1DShapeComponent* CDLinkComponent::GetShapeComponent() const
{
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (auto* shape = dynamic_cast<CD1DShapeComponent*>(child.Get()))
            return shape;
    }
    return nullptr;
}

bool CDLinkComponent::CreateWithPoints(
    const std::vector<QPoint>* points, CDPortComponent* source, CDPortComponent* target)
{
    if (!m_shape) {
        const SmartPtr<CDLineLinkShape> shape(new CDLineLinkShape());
        shape->SetPoints(points != nullptr ? *points : std::vector<QPoint>());
        SetLinkShape(shape.Get());
    } else if (points != nullptr) {
        SetVertices(*points);
    }
    if (source != nullptr)
        ConnectSource(source);
    if (target != nullptr)
        ConnectTarget(target);
    // The end ports are grips of the link, never selected on their own.
    CDEditProperties unselectable(PROP_EDIT);
    unselectable.SetFlag(PROP_CAN_SELECT - PROP_EDIT, 0);
    for (const int end : { 0, 1 }) {
        CDPortComponent* endPort = GetEndPort(end);
        if (auto* circle = dynamic_cast<CDCirclePort*>(endPort))
            circle->SetCenter(QPoint(0, 0));
        endPort->SetProperty(unselectable);
    }
    UpdateShapeEndpoints();
    PlaceEndPorts();
    RecalcRegionQuietly();
    return SetTypeName(IDS_CONNECTOR);
}

bool CDLinkComponent::CreateBetweenPorts(CDPortComponent* source, CDPortComponent* target)
{
    const std::vector<QPoint> points = { source != nullptr ? source->GetLocation() : QPoint(),
        target != nullptr ? target->GetLocation() : QPoint() };
    return CreateWithPoints(&points, source, target);
}

CDPortComponent* CDLinkComponent::GetEndPort(int end) const
{
    return GetOwnPorts()[end].Get();
}

bool CDLinkComponent::IsEndPort(const CDPortComponent* port) const
{
    return port != nullptr && (port == GetEndPort(0) || port == GetEndPort(1));
}

void CDLinkComponent::SetEndFree(CDPortComponent* endPort, bool free)
{
    endPort->SetProperty(CDBoolProperty(PROP_PORT_FREE, free ? 1 : 0));
}

bool CDLinkComponent::IsOwnConnection(const CDConnection* connection) const
{
    const std::vector<SmartPtr<CDConnection>>& own = GetOwnConnections().Items();
    return std::any_of(own.begin(), own.end(), [connection](const auto& listed) { return listed.Get() == connection; });
}

CDConnection* CDLinkComponent::GetEndConnection(int end) const
{
    CCArray_T<CDConnection*> joined;
    GetPortConnections(GetEndPort(end), &joined);
    return joined.IsEmpty() ? nullptr : joined[0];
}

CDPortComponent* CDLinkComponent::GetJoinedPort(int end) const
{
    const CDConnection* connection = GetEndConnection(end);
    if (connection == nullptr)
        return nullptr;
    return connection->GetSource() == GetEndPort(end) ? connection->GetTarget() : connection->GetSource();
}

CDPortComponent* CDLinkComponent::GetSourcePort() const
{
    return GetJoinedPort(0);
}

CDPortComponent* CDLinkComponent::GetTargetPort() const
{
    return GetJoinedPort(1);
}

CDSymbolComponent* CDLinkComponent::GetSourceSymbol() const
{
    const CDPortComponent* port = GetSourcePort();
    return port != nullptr ? port->GetOwner() : nullptr;
}

CDSymbolComponent* CDLinkComponent::GetTargetSymbol() const
{
    const CDPortComponent* port = GetTargetPort();
    return port != nullptr ? port->GetOwner() : nullptr;
}

CDConnection* CDLinkComponent::ConnectSource(CDPortComponent* port)
{
    return Connect(GetEndPort(0), port);
}

CDConnection* CDLinkComponent::ConnectTarget(CDPortComponent* port)
{
    return Connect(GetEndPort(1), port);
}

void CDLinkComponent::DisconnectSource()
{
    RemoveConnection(GetEndConnection(0));
}

void CDLinkComponent::DisconnectTarget()
{
    RemoveConnection(GetEndConnection(1));
}

void CDLinkComponent::UpdateShapeEndpoints()
{
    if (m_shape)
        m_shape->UpdateEndpoints(GetSourcePort(), GetTargetPort());
}

void CDLinkComponent::PlaceEndPorts()
{
    for (const int end : { 0, 1 }) {
        CDPortComponent* endPort = GetEndPort(end);
        if (const CDPortComponent* joined = GetJoinedPort(end))
            endPort->SetLocation(joined->GetLocation());
        else if (m_shape)
            endPort->SetLocation(end == 0 ? m_shape->GetSourcePoint() : m_shape->GetTargetPoint());
    }
}

int CDLinkComponent::CanConnect(CDPortComponent* port, CDPortComponent* other)
{
    const auto isOwn
        = [this](const CDPortComponent* candidate) { return candidate != nullptr && candidate->GetOwner() == this; };
    if (isOwn(port) && isOwn(other))
        return 0;
    for (const int end : { 0, 1 }) {
        const CDPortComponent* endPort = GetEndPort(end);
        if (port == endPort || other == endPort)
            return GetEndConnection(end) != nullptr ? 0 : 1;
    }
    return 1;
}

void CDLinkComponent::OnConnect(CDConnection* connection)
{
    if (!IsOwnConnection(connection))
        return;
    if (CDPortComponent* local = GetLocalEnd(connection); IsEndPort(local))
        SetEndFree(local, false);
    UpdateShapeEndpoints();
    PlaceEndPorts();
}

void CDLinkComponent::OnDisconnect(CDConnection* connection)
{
    if (CDPortComponent* local = GetLocalEnd(connection); IsEndPort(local))
        SetEndFree(local, true);
}

int CDLinkComponent::MovePort(CDPortComponent* port, int dx, int dy)
{
    if (CDSymbolComponent::MovePort(port, dx, dy) == 0)
        return 0;
    const SmartPtr<CDComponent> shape(GetInnerComponent());
    if (IODVertices* vertices = VerticesOf(shape.Get())) {
        if (port == GetEndPort(0))
            vertices->MoveVertex(0, dx, dy);
        else if (port == GetEndPort(1))
            vertices->MoveVertex(vertices->GetVertexCount() - 1, dx, dy);
        UpdateShapeEndpoints();
        PlaceEndPorts();
    }
    return 1;
}

int CDLinkComponent::OnConnectionMoved(CDConnection* connection)
{
    if (!IsOwnConnection(connection))
        return 0;
    UpdateShapeEndpoints();
    PlaceEndPorts();
    RecalcRegionQuietly();
    return 1;
}

bool CDLinkComponent::OnConnectionBroken(CDConnection* connection)
{
    // Held, so the link outlives its own removal until this returns.
    const SmartPtr<CDComponent> self(this);
    if (!IsOwnConnection(connection) || InheritedInt(*this, PROP_LINK_AUTO_REMOVE, 0) != 1)
        return true;
    if (CDComponent* parent = GetParent())
        parent->RemoveChildComponent(this);
    return false;
}

int CDLinkComponent::MoveVertex(int index, int dx, int dy)
{
    return DragOnShape(index, dx, dy, &IODVertices::MoveVertex, &IODLinkShape::UpdateNeighbourVertex);
}

int CDLinkComponent::MoveCtrlPoint(int index, int dx, int dy)
{
    return DragOnShape(index, dx, dy, &IODVertices::MoveCtrlPoint, &IODLinkShape::UpdateControlPoint);
}

int CDLinkComponent::DragOnShape(int index, int dx, int dy, int (IODVertices::*drag)(int, int, int),
    bool (IODLinkShape::*followUp)(int, CDPortComponent*, CDPortComponent*))
{
    const SmartPtr<CDComponent> shape(GetInnerComponent());
    IODVertices* vertices = VerticesOf(shape.Get());
    if (vertices == nullptr)
        return kNotDone;
    const int result = (vertices->*drag)(index, dx, dy);
    if (result != kNotDone && (m_shape.Get()->*followUp)(index, GetSourcePort(), GetTargetPort()))
        PlaceEndPorts();
    RecalcRegionQuietly();
    return result;
}

void CDLinkComponent::GetNodes(IODNode** source, IODNode** target)
{
    *source = GetSourceNode();
    *target = GetTargetNode();
}

IODNode* CDLinkComponent::GetSourceNode()
{
    IODNode* node = QueryFacet<IODNode>(GetSourceSymbol());
    if (node != nullptr)
        node->AddRef();
    return node;
}

IODNode* CDLinkComponent::GetTargetNode()
{
    IODNode* node = QueryFacet<IODNode>(GetTargetSymbol());
    if (node != nullptr)
        node->AddRef();
    return node;
}
