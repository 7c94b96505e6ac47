#pragma once

#include "diagram/core/CCArray_T.h"
#include "diagram/core/CMvcCommand.h"
#include "diagram/core/CMvcVisualComponent.h"

#include <QString>

#include <memory>
#include <unordered_set>

// The base of the diagram's edit commands: the model it changes (not owned), the set of
// components it touches, each held by one reference for as long as the command lives,
// the update hint observers read, and the undo caption. Components are held through their
// visual base, whose counting the component class provides. UI thread only.
class CDCommand : public Common::CMvcCommand
{
public:
    using ComponentArray = Common::CCArray_T<Common::CMvcVisualComponent*>;

    explicit CDCommand(Common::CMvcModel* model);
    ~CDCommand() override;

    [[nodiscard]] Common::CMvcModel* GetModel() const { return m_model; }

    // Undoes by executing the inverse command, when there is one; succeeds either way.
    bool Unexecute() override;
    // The command that takes this one back; the base has none.
    virtual std::unique_ptr<CDCommand> CreateInverse();
    // A new command of the same kind doing the same again, with references of its own to
    // the components; null for a command that cannot be copied (the base).
    [[nodiscard]] virtual std::unique_ptr<CDCommand> Clone() const;

    [[nodiscard]] int GetUpdateHint() const { return m_updateHint; }
    void SetUpdateHint(int hint) { m_updateHint = hint; }

    [[nodiscard]] const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& text) { m_description = text; }
    // Loads the caption from the string table.
    void SetDescription(int stringId);

    // Appends the components observers should redraw to `out`: the command's own, unless
    // a kind lists what moves along with them.
    virtual void GetComponents(ComponentArray& out) const;
    // Adds a reference to a component not yet in the set; null and repeats are ignored.
    virtual void AddComponent(Common::CMvcVisualComponent* component);
    // AddComponent for each, first to last.
    virtual void AddComponents(const ComponentArray& components);
    // Drops the component from the set and releases the command's reference.
    virtual void RemoveComponent(Common::CMvcVisualComponent* component);
    virtual void RemoveAllComponents();
    // The command's own components, whatever GetComponents lists.
    [[nodiscard]] const ComponentArray& GetOwnComponents() const { return m_components; }

private:
    Common::CMvcModel* m_model;
    ComponentArray m_components;
    // The same components, so that a command over thousands of them checks for repeats
    // in constant time.
    std::unordered_set<const Common::CMvcVisualComponent*> m_componentSet;
    int m_updateHint;
    QString m_description;
};
