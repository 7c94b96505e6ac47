#pragma once

#include "diagram/commands/CDIndexedCommand.h"

// Takes top-level components out of the drawing, keeping them alive for undo, which puts
// them back at their old z-order places. Components inside others are left alone. UI
// thread only.
class CDDeleteCommand : public CDIndexedCommand
{
public:
    explicit CDDeleteCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    // Inserts them again in ascending order of their old indices, so each lands where it
    // was whatever order they were listed in.
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
};
