#include "diagram/commands/CDInsertPortCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDConnection.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CommandTypes.h"

#include <algorithm>
#include <vector>

using commands::componentsOf;
using Common::CCArray_T;

namespace {

// The ports among the command's components, in order.
std::vector<CDPortComponent*> PortsOf(const CDCommand& command)
{
    std::vector<CDPortComponent*> ports;
    const CDModel::Collection listed = componentsOf(command);
    for (CDComponent* component : listed.Items()) {
        if (auto* port = dynamic_cast<CDPortComponent*>(component))
            ports.push_back(port);
    }
    return ports;
}

template <class Command>
void CopyPortCommand(const CDIndexedCommand& from, CDSymbolComponent* symbol, Command& to, bool reversed)
{
    to.SetSymbol(symbol);
    if (reversed)
        commands::addComponentsReversed(from, to);
    else
        to.AddComponents(from.GetOwnComponents());
    for (const auto& [component, index] : from.GetIndices())
        to.SetIndex(component, index);
}

} // namespace

CDInsertPortCommand::CDInsertPortCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_INSERT_PORT));
}

CDInsertPortCommand::~CDInsertPortCommand() = default;

int CDInsertPortCommand::GetTypeId() const
{
    return CMDTYPE_INSERT_PORT;
}

void CDInsertPortCommand::SetSymbol(CDSymbolComponent* symbol)
{
    m_symbol = symbol;
}

void CDInsertPortCommand::SetPlaces(const CDPortPlaces& places)
{
    m_places = places;
}

bool CDInsertPortCommand::Execute()
{
    std::vector<const CDPortPlace*> rejoin;
    for (CDPortComponent* port : PortsOf(*this)) {
        const auto place = m_places.find(port);
        CDSymbolComponent* owner = place != m_places.end() ? place->second.owner.Get() : m_symbol.Get();
        if (owner == nullptr)
            continue;
        const QPoint world = port->GetLocation();
        owner->AddPort(port, place != m_places.end() ? place->second.index : -1);
        port->SetLocation(world);
        CDRgn region;
        owner->RecalcRegion(&region, false);
        if (place != m_places.end())
            rejoin.push_back(&place->second);
    }
    // Joined once every port is back, since a connection may join two of them.
    for (const CDPortPlace* place : rejoin) {
        for (const auto& [source, target] : place->joints) {
            if (CDSymbolComponent* sourceOwner = source->GetOwner())
                sourceOwner->Connect(source.Get(), target.Get());
        }
    }
    MakeUniqueNames();
    commands::notifyViews(*this);
    return true;
}

void CDInsertPortCommand::MakeUniqueNames()
{
    commands::giveUniqueNames(*this);
}

std::unique_ptr<CDCommand> CDInsertPortCommand::CreateInverse()
{
    auto inverse = std::make_unique<CDDeletePortCommand>(GetModel());
    CopyPortCommand(*this, m_symbol.Get(), *inverse, true);
    return inverse;
}

std::unique_ptr<CDCommand> CDInsertPortCommand::Clone() const
{
    auto clone = std::make_unique<CDInsertPortCommand>(GetModel());
    CopyPortCommand(*this, m_symbol.Get(), *clone, false);
    clone->SetPlaces(m_places);
    return clone;
}

CDDeletePortCommand::CDDeletePortCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_DELETE_PORT));
}

CDDeletePortCommand::~CDDeletePortCommand() = default;

int CDDeletePortCommand::GetTypeId() const
{
    return CMDTYPE_DELETE_PORT;
}

void CDDeletePortCommand::SetSymbol(CDSymbolComponent* symbol)
{
    m_symbol = symbol;
}

bool CDDeletePortCommand::Execute()
{
    ClearIndices();
    SaveIndices(componentsOf(*this));
    m_places.clear();
    for (CDPortComponent* port : PortsOf(*this)) {
        if (!m_symbol)
            m_symbol = port->GetOwner();
        if (m_symbol)
            RemovePort(port);
    }
    commands::notifyViews(*this);
    return true;
}

void CDDeletePortCommand::RemovePort(CDPortComponent* port)
{
    bool listed = false;
    for (int i = 0; i < m_symbol->GetPortCount() && !listed; ++i)
        listed = m_symbol->GetPort(i) == port;
    CDSymbolComponent* owner = port->GetOwner();
    if (!listed || owner == nullptr)
        return;
    const QPoint world = port->GetLocation();
    const SmartPtr<CDPortComponent> held(port);
    // A connection to a port that is gone would leave its link joined to nothing.
    CDPortPlace& place = m_places[port];
    place.owner = owner;
    CCArray_T<CDConnection*> joined;
    owner->GetPortConnections(port, &joined);
    const std::vector<SmartPtr<CDConnection>> connections(joined.Items().begin(), joined.Items().end());
    for (const SmartPtr<CDConnection>& connection : connections) {
        // A connection listed twice was ended at its first listing.
        if (connection->GetSource() == nullptr)
            continue;
        place.joints.emplace_back(connection->GetSource(), connection->GetTarget());
        owner->RemoveConnection(connection.Get());
    }
    // A child symbol's port leaves that symbol's own list.
    const auto& own = owner->GetOwnPorts().Items();
    place.index = int(std::find(own.begin(), own.end(), port) - own.begin());
    owner->RemovePort(place.index);
    if (CDComponent* parent = port->GetParent()) {
        parent->RemoveChild(parent->IndexOfChild(port));
        port->SetParent(nullptr, false);
    }
    port->SetLocation(world);
}

std::unique_ptr<CDCommand> CDDeletePortCommand::CreateInverse()
{
    auto inverse = std::make_unique<CDInsertPortCommand>(GetModel());
    CopyPortCommand(*this, m_symbol.Get(), *inverse, true);
    inverse->SetPlaces(m_places);
    return inverse;
}

std::unique_ptr<CDCommand> CDDeletePortCommand::Clone() const
{
    auto clone = std::make_unique<CDDeletePortCommand>(GetModel());
    CopyPortCommand(*this, m_symbol.Get(), *clone, false);
    return clone;
}
