#pragma once

#include "diagram/core/CDCommand.h"

#include <QString>

#include <unordered_map>

class CDComponent;

// Gives the listed components (not what is inside them) one new name; undo gives each
// its old one. Insert commands also send an empty one as the hint that names changed.
// UI thread only.
class CDNameCommand : public CDCommand
{
public:
    explicit CDNameCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetNewName(const QString& name) { m_newName = name; }
    [[nodiscard]] const QString& GetNewName() const { return m_newName; }

private:
    QString m_newName;
    std::unordered_map<const CDComponent*, QString> m_oldNames;
};
