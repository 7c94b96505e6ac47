#pragma once

#include "diagram/commands/CDMacroCommand.h"

// Lines the components up with the last one listed (the dominant one) through one move
// command per component; each move clamps to the canvas and tells the views itself.
// UI thread only.
class CDAlignCommand : public CDMacroCommand
{
public:
    enum Mode { Top = 0, HorizontalCentres = 1, Bottom = 2, Left = 3, VerticalCentres = 4, Right = 5 };

    explicit CDAlignCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    // Each new component comes with a move command of its own.
    void AddComponent(Common::CMvcVisualComponent* component) override;
    void RemoveComponent(Common::CMvcVisualComponent* component) override;

    void SetMode(int mode) { m_mode = mode; }
    [[nodiscard]] int GetMode() const { return m_mode; }

private:
    int m_mode = Left;
};
