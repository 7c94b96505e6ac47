#pragma once

#include "diagram/components/CDConnection.h"

#include "diagram/core/SmartPtr.h"

#include <unordered_map>

class CDPortComponent;
class CDSymbolComponent;

// The connections met during one update pass, each with the port at its moved end, or
// null once handled or when both ends move together. Holds a reference to every
// connection it lists; when it goes, the connections between symbols that moved together
// drop their queued events. Lives for one pass. UI thread only.
class CDConnectionMap
{
public:
    CDConnectionMap() = default;
    ~CDConnectionMap();
    CDConnectionMap(const CDConnectionMap&) = delete;
    CDConnectionMap& operator=(const CDConnectionMap&) = delete;

    // Maps every connection of the symbol (its child symbols' included) whose both ends
    // are set to the end inside the symbol; a connection already mapped to another port
    // joins two moved symbols and maps to null.
    void AddSymbolConnections(CDSymbolComponent* symbol);
    // Whether the connection is listed, and its port.
    bool Lookup(CDConnection* connection, CDPortComponent** port) const;
    // Maps the connection to null, listing it when it is new.
    void MarkHandled(CDConnection* connection);
    [[nodiscard]] int GetCount() const { return int(m_entries.size()); }
    // Calls visit(connection, port) for every entry, in no particular order.
    template <class Visit> void ForEachEntry(Visit visit) const
    {
        for (const auto& [key, entry] : m_entries)
            visit(entry.connection.Get(), entry.port);
    }

private:
    struct Entry
    {
        SmartPtr<CDConnection> connection;
        CDPortComponent* port = nullptr;
    };
    std::unordered_map<const CDConnection*, Entry> m_entries;
};
