#pragma once

#include "diagram/commands/PositionRestoringCommand.h"

// Spaces the components along each axis by a gap, or evenly between the outer ones.
// UI thread only.
class CDSpacingCommand : public PositionRestoringCommand
{
public:
    // Per axis: nothing, the given gap, or evenly.
    enum Mode { None = 0, WithGap = 1, Evenly = 2 };

    explicit CDSpacingCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    // The clone saves the positions the components have when it is made.
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetHorizontal(int mode, int gap);
    void SetVertical(int mode, int gap);

private:
    int m_horizontalMode = None;
    int m_verticalMode = None;
    int m_horizontalGap = 0;
    int m_verticalGap = 0;
};
