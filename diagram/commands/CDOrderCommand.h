#pragma once

#include "diagram/commands/CDIndexedCommand.h"

// Brings the components to the front or back or one step either way (the codes of
// CDModel::ChangeOrder); undo puts each back at its saved z-order index. UI thread only.
class CDOrderCommand : public CDIndexedCommand
{
public:
    enum Action { BringToFront = 0, SendToBack = 1, BringForward = 2, SendBackward = 3 };

    explicit CDOrderCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    // Puts each component back at its saved index by reordering the drawing's children in
    // place: nothing is detached or attached again.
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetAction(int action) { m_action = action; }
    [[nodiscard]] int GetAction() const { return m_action; }

private:
    int m_action = BringToFront;
};
