#pragma once

#include "diagram/core/CDCommand.h"

// Switches the drawing to another row of the theme colour table; undo goes back to the
// row in force before the first Execute. An index past the table changes nothing but is
// still kept for undo. UI thread only.
class CDThemeColorsCmd : public CDCommand
{
public:
    explicit CDThemeColorsCmd(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetNewIndex(int index) { m_newIndex = index; }
    [[nodiscard]] int GetNewIndex() const { return m_newIndex; }
    [[nodiscard]] int GetOldIndex() const { return m_oldIndex; }

private:
    int m_newIndex = 0;
    int m_oldIndex = -1;
};
