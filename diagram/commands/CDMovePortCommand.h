#pragma once

#include "diagram/commands/CDMoveCommand.h"

// Moves ports on their symbols by an offset that the canvas may shorten; the links joined
// to them follow. Views repaint the ports alone. UI thread only.
class CDMovePortCommand : public CDMoveCommand
{
public:
    explicit CDMovePortCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    void GetComponents(ComponentArray& out) const override;

protected:
    void MoveBy(CDModel& drawing, const CDModel::Collection& ports, int dx, int dy) override;
    [[nodiscard]] std::unique_ptr<CDMoveCommand> MakeSameKind() const override;
};
