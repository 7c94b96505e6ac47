#pragma once

#include "diagram/commands/CDPropertyCommand.h"
#include "diagram/commands/TextRefit.h"

// A property command for the font that fits every changed text to its new size, measured
// at the view's scale, and gives back the old text frames on undo before the old font.
// UI thread only.
class CDFontCommand : public CDPropertyCommand
{
public:
    explicit CDFontCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    // The views are told before the texts are refitted, and not again after.
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetViewMapping(const commands::ViewMapping& mapping) { m_mapping = mapping; }
    [[nodiscard]] const commands::ViewMapping& GetViewMapping() const { return m_mapping; }

private:
    void SaveTextFrames(CDComponent* component);
    void RestoreTextFrames(CDComponent* component);

    commands::TextFrames m_oldTextFrames;
    commands::ViewMapping m_mapping;
};
