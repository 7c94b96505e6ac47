#pragma once

#include "diagram/commands/PositionRestoringCommand.h"

// Gives the components one width, one height or both (-1 leaves that side). UI thread
// only.
class CDSizeCommand : public PositionRestoringCommand
{
public:
    explicit CDSizeCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    // The clone saves the positions the components have when it is made.
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetSize(int width, int height);
    [[nodiscard]] int GetWidth() const { return m_width; }
    [[nodiscard]] int GetHeight() const { return m_height; }

private:
    int m_width = -1;
    int m_height = -1;
    // Handed to the drawing's size operations unchanged.
    int m_passOn = 0;
};
