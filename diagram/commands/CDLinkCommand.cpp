#include "diagram/commands/CDLinkCommand.h"

#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CommandSupport.h"

#include "diagram/shapes/CD1DShapeComponent.h"
#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/components/IODVertices.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

#include <stdexcept>

using commands::componentsOf;
using commands::drawingOf;

namespace {

void AddOwnerOnce(CDPortComponent* port, CDCommand::ComponentArray& out)
{
    if (port != nullptr && port->GetOwner() != nullptr && out.Find(port->GetOwner()) < 0)
        out.Add(port->GetOwner());
}

} // namespace

CDLinkCommand::CDLinkCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_LINK));
}

CDLinkCommand::~CDLinkCommand() = default;

int CDLinkCommand::GetTypeId() const
{
    return CMDTYPE_LINK;
}

void CDLinkCommand::SetPorts(CDPortComponent* source, CDPortComponent* target)
{
    m_sourcePort = source;
    m_targetPort = target;
}

void CDLinkCommand::SetEndpointStyles(int source, int target)
{
    m_sourceEndpoint = source;
    m_targetEndpoint = target;
}

CDLinkComponent* CDLinkCommand::CreateLink()
{
    auto* link = new CDLinkComponent();
    link->CreateWithPoints(&m_points, nullptr, nullptr);
    if (CD1DShapeComponent* shape = link->GetShapeComponent()) {
        shape->SetSourceEndpoint(m_sourceEndpoint);
        shape->SetTargetEndpoint(m_targetEndpoint);
    }
    return link;
}

bool CDLinkCommand::Execute()
{
    if (GetOwnComponents().IsEmpty()) {
        const SmartPtr<CDComponent> made(CreateLink());
        AddComponent(made.Get());
    }
    const CDModel::Collection components = componentsOf(*this);
    auto* link = components.IsEmpty() ? nullptr : dynamic_cast<CDLinkComponent*>(components[0]);
    if (link == nullptr)
        throw std::invalid_argument("link command without a link");
    if (IODVertices* vertices = Common::QueryFacet<IODVertices>(link))
        vertices->SetVerticesFrom(m_points.data(), int(m_points.size()));
    if (m_sourcePort)
        link->ConnectSource(m_sourcePort.Get());
    if (m_targetPort)
        link->ConnectTarget(m_targetPort.Get());
    link->UpdateShapeEndpoints();
    link->PlaceEndPorts();
    CDRgn region;
    link->RecalcRegion(&region, false);
    drawingOf(*this).AppendChild(link);
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDLinkCommand::CreateInverse()
{
    if (GetOwnComponents().GetSize() != 1)
        return nullptr;
    auto inverse = std::make_unique<CDDeleteCommand>(GetModel());
    inverse->AddComponents(GetOwnComponents());
    return inverse;
}

std::unique_ptr<CDCommand> CDLinkCommand::Clone() const
{
    auto clone = std::make_unique<CDLinkCommand>(GetModel());
    if (!GetOwnComponents().IsEmpty())
        clone->AddComponent(GetOwnComponents()[0]);
    clone->SetPorts(m_sourcePort.Get(), m_targetPort.Get());
    clone->m_points = m_points;
    return clone;
}

void CDLinkCommand::GetComponents(ComponentArray& out) const
{
    CDCommand::GetComponents(out);
    AddOwnerOnce(m_sourcePort.Get(), out);
    AddOwnerOnce(m_targetPort.Get(), out);
}

CDMoveLinksPortCommand::CDMoveLinksPortCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_MOVE_LINKS_PORT));
}

CDMoveLinksPortCommand::~CDMoveLinksPortCommand() = default;

int CDMoveLinksPortCommand::GetTypeId() const
{
    return CMDTYPE_MOVE_LINKS_PORT;
}

void CDMoveLinksPortCommand::SetOffset(int dx, int dy)
{
    m_dx = dx;
    m_dy = dy;
}

CDLinkComponent* CDMoveLinksPortCommand::LinkOf(const CDPortComponent* port) const
{
    return port != nullptr ? dynamic_cast<CDLinkComponent*>(port->GetOwner()) : nullptr;
}

CDPortComponent* CDMoveLinksPortCommand::EndPort() const
{
    const CDModel::Collection components = componentsOf(*this);
    auto* port = components.GetSize() == 1 ? dynamic_cast<CDPortComponent*>(components[0]) : nullptr;
    return LinkOf(port) != nullptr ? port : nullptr;
}

bool CDMoveLinksPortCommand::Execute()
{
    int result = 0;
    if (CDPortComponent* port = EndPort()) {
        CDLinkComponent* link = LinkOf(port);
        m_previousPartners.clear();
        m_joinedTarget = false;
        Common::CCArray_T<CDConnection*> connections;
        link->GetPortConnections(port, &connections);
        for (CDConnection* connection : connections.Items()) {
            for (CDPortComponent* end : { connection->GetSource(), connection->GetTarget() }) {
                if (end != nullptr && end->GetOwner() != link && !link->Contains(end->GetOwner()))
                    m_previousPartners.emplace_back(end);
            }
        }
        result = link->MovePort(port, m_dx, m_dy);
        if (result != 0) {
            if (m_targetPort != nullptr && m_targetPort->GetOwner() != nullptr)
                m_joinedTarget = link->Connect(port, m_targetPort) != nullptr;
            CDRgn region;
            link->RecalcRegion(&region, false);
        }
    }
    commands::notifyViews(*this);
    return result != 0;
}

bool CDMoveLinksPortCommand::Unexecute()
{
    int result = 0;
    if (CDPortComponent* port = EndPort()) {
        CDLinkComponent* link = LinkOf(port);
        // The end leaves the port it was dropped on, or it could not go back to its partners.
        if (m_joinedTarget)
            link->Disconnect(port, m_targetPort);
        result = link->MovePort(port, -m_dx, -m_dy);
        if (result != 0) {
            for (const SmartPtr<CDPortComponent>& partner : m_previousPartners)
                link->Connect(port, partner.Get());
            CDRgn region;
            link->RecalcRegion(&region, false);
        }
    }
    commands::notifyViews(*this);
    return result != 0;
}

std::unique_ptr<CDCommand> CDMoveLinksPortCommand::Clone() const
{
    auto clone = std::make_unique<CDMoveLinksPortCommand>(GetModel());
    clone->SetOffset(m_dx, m_dy);
    clone->m_targetPort = m_targetPort;
    clone->AddComponents(GetOwnComponents());
    return clone;
}

void CDMoveLinksPortCommand::GetComponents(ComponentArray& out) const
{
    if (CDPortComponent* port = EndPort())
        out.Add(LinkOf(port));
    AddOwnerOnce(m_targetPort, out);
}
