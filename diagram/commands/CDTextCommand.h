#pragma once

#include "diagram/commands/TextRefit.h"

#include "diagram/core/CDCommand.h"

#include <QString>

#include <unordered_map>

class CDComponent;

// Sets the text of the components that carry one and fits them to it at the view's
// scale; undo gives back the old texts and text frames. The drawing counts as changed
// even when no component carries text. UI thread only.
class CDTextCommand : public CDCommand
{
public:
    explicit CDTextCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetNewText(const QString& text) { m_newText = text; }
    [[nodiscard]] const QString& GetNewText() const { return m_newText; }
    void SetViewMapping(const commands::ViewMapping& mapping) { m_mapping = mapping; }

private:
    QString m_newText;
    std::unordered_map<const CDComponent*, QString> m_oldTexts;
    commands::TextFrames m_oldTextFrames;
    commands::ViewMapping m_mapping;
};
