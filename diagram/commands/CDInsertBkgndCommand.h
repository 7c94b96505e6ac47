#pragma once

#include "diagram/commands/CDIndexedCommand.h"

#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

#include <unordered_map>
#include <vector>

class CDBkgndComponent;

// Makes the components the drawing's background, fitted to the canvas; undo gives back
// the background there was and puts the components back at their old places. The
// background made by the first Execute is reused by every Redo. UI thread only.
class CDInsertBkgndCommand : public CDIndexedCommand
{
public:
    explicit CDInsertBkgndCommand(Common::CMvcModel* model);
    ~CDInsertBkgndCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

private:
    SmartPtr<CDBkgndComponent> m_background;
    SmartPtr<CDComponent> m_previous;
};

// Dissolves the drawing's background back into top-level components at the bottom of
// the drawing; undo makes them the background again. Fails, changing nothing, when the
// drawing has no background made of components. UI thread only.
class CDDeleteBkgndCommand : public CDIndexedCommand
{
public:
    explicit CDDeleteBkgndCommand(Common::CMvcModel* model);
    ~CDDeleteBkgndCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

private:
    SmartPtr<CDBkgndComponent> m_background;
    // The background Undo found in place, put back by Redo.
    SmartPtr<CDComponent> m_replacement;
    std::vector<SmartPtr<CDComponent>> m_formerChildren;
    // Where the background lay while it was the background; undo puts it back there.
    Common::Rect m_fittedBounds;
};
