#include "diagram/components/CDConnectionMap.h"

#include "diagram/components/CDSymbolComponent.h"

CDConnectionMap::~CDConnectionMap()
{
    for (auto& [key, entry] : m_entries) {
        if (entry.port == nullptr)
            entry.connection->ClearEvents();
    }
}

void CDConnectionMap::AddSymbolConnections(CDSymbolComponent* symbol)
{
    Common::CCArray_T<CDConnection*> connections;
    symbol->GetConnections(&connections);
    for (CDConnection* connection : connections.Items()) {
        if (connection->GetSource() == nullptr || connection->GetTarget() == nullptr)
            continue;
        CDPortComponent* local = symbol->GetLocalEnd(connection);
        if (local == nullptr)
            continue;
        const auto [it, added] = m_entries.try_emplace(connection, Entry { SmartPtr<CDConnection>(connection), local });
        if (!added && it->second.port != local)
            it->second.port = nullptr;
    }
}

bool CDConnectionMap::Lookup(CDConnection* connection, CDPortComponent** port) const
{
    const auto it = m_entries.find(connection);
    if (it == m_entries.end())
        return false;
    *port = it->second.port;
    return true;
}

void CDConnectionMap::MarkHandled(CDConnection* connection)
{
    m_entries.insert_or_assign(connection, Entry { SmartPtr<CDConnection>(connection), nullptr });
}
