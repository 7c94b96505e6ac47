#pragma once

#include "diagram/commands/CDIndexedCommand.h"

#include "diagram/core/SmartPtr.h"

class CDPortComponent;
class CDSymbolComponent;

// Gives a symbol new ports, each staying where it is on the drawing, and names them.
// Undone by deleting the ports again. Holds a reference to the symbol. UI thread only.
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

private:
    SmartPtr<CDSymbolComponent> m_symbol;
};

// Takes ports off their symbol (the first port's owner unless one is given), each
// staying where it is on the drawing. Undone by inserting them again. UI thread only.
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
};
