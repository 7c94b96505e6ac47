#pragma once

#include "diagram/core/CDCommand.h"

// A command that changes nothing: its maker fills in the hint and the components and
// broadcasts it to the model's observers so that views redraw. UI thread only.
class CDUpdateCommand : public CDCommand
{
public:
    explicit CDUpdateCommand(Common::CMvcModel* model);

    int GetTypeId() const override;

    [[nodiscard]] int GetHintArgument() const { return m_hintArgument; }
    void SetHintArgument(int argument) { m_hintArgument = argument; }

    // A new update command on the same model with the same components, each with a
    // reference of its own.
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

private:
    int m_hintArgument = 0;
};
