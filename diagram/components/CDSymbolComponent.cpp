#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/ComponentIndex.h"
#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/PropertyIds.h"

#include <limits>

using namespace Common;

namespace {

constexpr int IDS_SYMBOL = 12521;
constexpr int kCenter = 8;
constexpr int kCenterPortAttach = 1;

// A port the connector tools marked as taken.
bool IsTaken(const CDPortComponent& port)
{
    int free = 1;
    return port.GetIntValue(PROP_PORT_FREE, &free) && free == 0;
}

// Right and bottom edges excluded, in 64 bits so a tolerance never wraps.
bool IsInGrownRect(QPoint point, const Rect& rect, int tolerance)
{
    return point.x() >= qint64(rect.left) - tolerance && point.x() < qint64(rect.right) + tolerance
        && point.y() >= qint64(rect.top) - tolerance && point.y() < qint64(rect.bottom) + tolerance;
}

int DistanceTo(QPoint point, const CDPortComponent& port)
{
    const QPoint location = port.GetLocation();
    return GetDistance(point.x(), point.y(), location.x(), location.y());
}

} // namespace

const platform::RuntimeClass CDSymbolComponent::s_runtimeClass("CDSymbolComponent", kSchema, true,
    &CDComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDSymbolComponent>);

CDSymbolComponent::CDSymbolComponent()
    : m_ownerLink(std::make_shared<CDSymbolComponent*>(this))
{
    CreateCenterPort();
    SetProperty(CDIntProperty(PROP_ATTACH_AT_PERIMETER, 0));
}

CDSymbolComponent::CDSymbolComponent(const CDSymbolComponent& source)
    : CDComponent(source)
    , m_ownerLink(std::make_shared<CDSymbolComponent*>(this))
{
    CreateCenterPort();
    CopySymbolParts(source);
}

CDSymbolComponent::~CDSymbolComponent()
{
    RemoveAllConnections();
    RemovePorts();
    ReleaseCenterPort();
    while (!m_labels.IsEmpty())
        RemoveLabel(0);
    // Labels and their clones that still name this symbol read null from now on.
    *m_ownerLink = nullptr;
}

bool CDSymbolComponent::QueryGuid(const Guid& id, void** facet)
{
    if (CDComponent::QueryGuid(id, facet))
        return true;
    if (id == IID_IODConnectionEventListener)
        return AnswerFacet<IODConnectionEventListener>(this, facet);
    if (id == IID_IEventListener)
        return AnswerFacet<IEventListener>(this, facet);
    if (id == IID_IODNode)
        return AnswerFacet<IODNode>(this, facet);
    if (id == IID_IODCtrlHandles)
        return AnswerFacet<IODCtrlHandles>(this, facet);
    if (id == IID_IODPoints || id == IID_IODVertices)
        return AnswerFacet<IODVertices>(this, facet);
    return false;
}

const CPropertyDescriptorMap& CDSymbolComponent::GetClassDescriptors() const
{
    if (const CDComponent* inner = GetInnerComponent())
        return inner->GetDescriptorMap();
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(map, [](CPropertyRegistration& run) { return run.Add(PROP_ATTACH_AT_PERIMETER); });
}

CDComponent* CDSymbolComponent::Clone() const
{
    return new CDSymbolComponent(*this);
}

void CDSymbolComponent::CopyFrom(const CDComponent& source)
{
    CDComponent::CopyFrom(source);
    if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(&source); symbol != nullptr && symbol != this)
        CopySymbolParts(*symbol);
}

void CDSymbolComponent::CopySymbolParts(const CDSymbolComponent& source)
{
    m_schema = source.m_schema;
    if (source.m_centerPort) {
        ReleaseCenterPort();
        m_centerPort = static_cast<CDCirclePort*>(source.m_centerPort->Clone());
        m_centerPort->SetOwner(this);
    }
    RemovePorts();
    RemoveLabels();
    for (const SmartPtr<CDPortComponent>& port : source.m_ports.Items())
        AddPort(static_cast<CDPortComponent*>(port->Clone()));
    for (const SmartPtr<CDLabelComponent>& label : source.m_labels.Items())
        AddLabel(static_cast<CDLabelComponent*>(label->Clone()));
}

int CDSymbolComponent::GetTypeId() const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->GetTypeId() : 2;
}

bool CDSymbolComponent::IsGroup() const
{
    return CanContain() && GetChildCount() > 1;
}

CDComponent* CDSymbolComponent::GetInnerComponent() const
{
    if (GetChildCount() == 0 || CanContain())
        return nullptr;
    return GetChild(0);
}

bool CDSymbolComponent::IsEditingText() const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->IsEditingText() : CDComponent::IsEditingText();
}

void CDSymbolComponent::CreateCenterPort()
{
    m_centerPort = new CDCirclePort(this);
    m_centerPort->SetAttachAtPerimeter(kCenterPortAttach);
}

CDCirclePort* CDSymbolComponent::GetCenterPort() const
{
    return m_centerPort.Get();
}

void CDSymbolComponent::ReleaseCenterPort()
{
    if (m_centerPort)
        m_centerPort->SetOwner(nullptr);
    m_centerPort = nullptr;
}

void CDSymbolComponent::ResetCenterPort()
{
    if (m_centerPort)
        m_centerPort->SetCenter(QPoint(0, 0));
    RecalcRegionQuietly();
    SetTypeName(IDS_SYMBOL);
}

bool CDSymbolComponent::AddPort(CDPortComponent* port, int index)
{
    if (port == nullptr || IndexOf(m_ports, port) >= 0)
        return false;
    if (index >= 0 && index < m_ports.GetSize())
        m_ports.InsertAt(index, SmartPtr<CDPortComponent>(port));
    else
        m_ports.Add(SmartPtr<CDPortComponent>(port));
    port->SetOwner(this);
    if (ComponentIndex* index = GetPortIndex())
        index->AddComponent(port);
    UpdateCenterPort();
    return true;
}

bool CDSymbolComponent::RemovePort(int index)
{
    const SmartPtr<CDPortComponent> port = m_ports[index];
    if (!port)
        return false;
    if (ComponentIndex* portIndex = GetPortIndex())
        portIndex->RemoveComponent(port.Get());
    m_ports.RemoveAt(index);
    port->SetOwner(nullptr);
    UpdateCenterPort();
    return true;
}

void CDSymbolComponent::RemovePorts()
{
    while (!m_ports.IsEmpty()) {
        if (!RemovePort(0))
            m_ports.RemoveAt(0);
    }
}

int CDSymbolComponent::GetPortCount() const
{
    int count = m_ports.GetSize();
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(child.Get()))
            count += symbol->GetPortCount();
    }
    return count;
}

void CDSymbolComponent::GetPorts(CCArray_T<CDPortComponent*>* ports) const
{
    for (const SmartPtr<CDPortComponent>& port : m_ports.Items())
        ports->Add(port.Get());
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(child.Get()))
            symbol->GetPorts(ports);
    }
}

CDPortComponent* CDSymbolComponent::GetPort(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_ports.GetSize())
        return m_ports[index].Get();
    index -= m_ports.GetSize();
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        const auto* symbol = dynamic_cast<const CDSymbolComponent*>(child.Get());
        if (symbol == nullptr)
            continue;
        const int count = symbol->GetPortCount();
        if (index < count)
            return symbol->GetPort(index);
        index -= count;
    }
    return nullptr;
}

CDPortComponent* CDSymbolComponent::FindPortAt(QPoint point, int tolerance, bool includeCenter) const
{
    CDPortComponent* found = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const SmartPtr<CDPortComponent>& port : m_ports.Items()) {
        if (IsTaken(*port) || !IsInGrownRect(point, port->GetBounds(), tolerance))
            continue;
        // The first of equally near ports wins.
        if (const int distance = DistanceTo(point, *port); distance < best) {
            best = distance;
            found = port.Get();
        }
    }
    const CDComponent* parent = GetParent();
    if (includeCenter && m_centerPort && parent != nullptr && dynamic_cast<const CDSymbolComponent*>(parent) == nullptr
        && !IsTaken(*m_centerPort)) {
        if (found == nullptr && IsPointInBounds(point))
            found = m_centerPort.Get();
        else if (IsInGrownRect(point, m_centerPort->GetBounds(), tolerance) && DistanceTo(point, *m_centerPort) < best)
            found = m_centerPort.Get();
    }
    if (found != nullptr)
        return found;
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(child.Get())) {
            if (CDPortComponent* port = symbol->FindPortAt(point, tolerance, includeCenter))
                return port;
        }
    }
    return nullptr;
}

bool CDSymbolComponent::AddLabel(CDLabelComponent* label)
{
    if (label == nullptr || IndexOf(m_labels, label) >= 0)
        return false;
    m_labels.Add(SmartPtr<CDLabelComponent>(label));
    label->SetOwner(this);
    CDComponent* parent = GetParent();
    if (parent != nullptr && parent->IndexOfChild(label) < 0) {
        if (const int index = parent->IndexOfChild(this); index >= 0)
            parent->InsertChild(label, index + m_labels.GetSize());
    }
    return true;
}

bool CDSymbolComponent::RemoveLabel(int index)
{
    const SmartPtr<CDLabelComponent> label = m_labels[index];
    if (!label)
        return false;
    m_labels.RemoveAt(index);
    label->SetOwner(nullptr);
    if (CDComponent* parent = GetParent())
        parent->RemoveChildComponent(label.Get());
    return true;
}

void CDSymbolComponent::RemoveLabels()
{
    while (!m_labels.IsEmpty()) {
        if (!RemoveLabel(0))
            m_labels.RemoveAt(0);
    }
}

CDLabelComponent* CDSymbolComponent::CreateLabel(int controlPoint)
{
    return new CDLabelComponent(controlPoint);
}

CDLabelComponent* CDSymbolComponent::AddLabelAt(const QString& text, int controlPoint, CGraphicsContext* context)
{
    // Held here, so a label that cannot size itself is freed on return.
    const SmartPtr<CDLabelComponent> label(CreateLabel(controlPoint));
    label->SetStringValue(PROP_TEXT, text);
    if (!label->AutoSize(context))
        return nullptr;
    AddLabel(label.Get());
    label->SetIntValue(PROP_ENABLE_ORIENTATION, 1);
    label->SetIntValue(PROP_CONTROL_POINT, controlPoint);
    return label.Get();
}

CDLabelComponent* CDSymbolComponent::AddLabelText(const QString& text, CGraphicsContext* context)
{
    return AddLabelAt(text, kCenter, context);
}

void CDSymbolComponent::OnTransfer(CDComponent* root)
{
    for (int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->OnTransfer(root);
}

void CDSymbolComponent::OnAttach(CDComponent* parent)
{
    if (parent != nullptr) {
        const int index = parent->IndexOfChild(this);
        for (int i = 0; i < m_labels.GetSize() && index >= 0; ++i) {
            CDLabelComponent* label = m_labels[i].Get();
            if (parent->IndexOfChild(label) < 0)
                parent->InsertChild(label, index + i + 1);
        }
    }
    // A copy: attaching may change the list.
    const Connections connections = m_connections;
    for (const SmartPtr<CDConnection>& connection : connections.Items())
        AttachConnection(connection.Get());
}
