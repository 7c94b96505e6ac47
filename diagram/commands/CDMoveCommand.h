#pragma once

#include "diagram/model/CDModel.h"

#include "diagram/core/CDCommand.h"

// Moves the components by an offset that the canvas may shorten; the offset kept is the
// one applied, so undo moves back exactly that far. UI thread only.
class CDMoveCommand : public CDCommand
{
public:
    explicit CDMoveCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    // The components and what is connected to the symbols among them.
    void GetComponents(ComponentArray& out) const override;

    void SetOffset(int dx, int dy);
    [[nodiscard]] int GetDx() const { return m_dx; }
    [[nodiscard]] int GetDy() const { return m_dy; }

protected:
    // What the offset is applied through; the move-port command moves ports instead.
    virtual void MoveBy(CDModel& drawing, const CDModel::Collection& components, int dx, int dy);
    // A command of the same class on the same drawing, with no components and no offset.
    [[nodiscard]] virtual std::unique_ptr<CDMoveCommand> MakeSameKind() const;

private:
    int m_dx = 0;
    int m_dy = 0;
};
