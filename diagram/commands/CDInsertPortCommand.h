#pragma once

#include "diagram/commands/CDIndexedCommand.h"

#include "diagram/core/SmartPtr.h"

#include <unordered_map>
#include <utility>
#include <vector>

class CDPortComponent;
class CDSymbolComponent;

// Where a deleted port was: its owner, its place among the owner's own ports, and the
// connections that joined it (source and target port each).
struct CDPortPlace
{
    SmartPtr<CDSymbolComponent> owner;
    int index = -1;
    std::vector<std::pair<SmartPtr<CDPortComponent>, SmartPtr<CDPortComponent>>> joints;
};
using CDPortPlaces = std::unordered_map<const CDPortComponent*, CDPortPlace>;

// Gives a symbol new ports, each staying where it is on the drawing, and names them.
// A port with a place (the undo of a delete) goes back to its owner at its place there
// and is joined again as it was. Undone by deleting the ports again. Holds a reference
// to the symbol. UI thread only.
class CDInsertPortCommand : public CDIndexedCommand
{
public:
    explicit CDInsertPortCommand(Common::CMvcModel* model);
    ~CDInsertPortCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    virtual void MakeUniqueNames();

    void SetSymbol(CDSymbolComponent* symbol);
    [[nodiscard]] CDSymbolComponent* GetSymbol() const { return m_symbol.Get(); }
    void SetPlaces(const CDPortPlaces& places);

private:
    SmartPtr<CDSymbolComponent> m_symbol;
    CDPortPlaces m_places;
};

// Takes ports off their symbol (the first port's owner unless one is given), each
// staying where it is on the drawing, and ends the connections that joined them. Undone
// by inserting them again where they were. UI thread only.
class CDDeletePortCommand : public CDIndexedCommand
{
public:
    explicit CDDeletePortCommand(Common::CMvcModel* model);
    ~CDDeletePortCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetSymbol(CDSymbolComponent* symbol);
    [[nodiscard]] CDSymbolComponent* GetSymbol() const { return m_symbol.Get(); }

private:
    void RemovePort(CDPortComponent* port);

    SmartPtr<CDSymbolComponent> m_symbol;
    CDPortPlaces m_places;
};
