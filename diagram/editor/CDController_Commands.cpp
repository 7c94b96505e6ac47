// The selection list and how it follows executed, undone and redone commands.
#include "diagram/editor/CDController.h"

#include "diagram/commands/CDGroupCommand.h"
#include "diagram/commands/CDInsertPortCommand.h"
#include "diagram/commands/CDUngroupCommand.h"
#include "diagram/commands/CommandSupport.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CDUpdateCommand.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

namespace {

constexpr int IDS_UPDATE_OBJECTS = 11200;
constexpr int UPDATE_HINT_SELECTION = 7;
// Undone, these two kinds give back their components as the selection; no command of
// ours has them.
constexpr int CMDTYPE_UNDO_SELECTS_18 = 18;
constexpr int CMDTYPE_UNDO_SELECTS_19 = 19;

void AddOnce(CDController::Collection& list, CDComponent* component)
{
    if (component != nullptr && list.Find(component) < 0)
        list.Add(component);
}

void AddAllOnce(CDController::Collection& list, const CDController::Collection& more)
{
    for (CDComponent* component : more.Items())
        AddOnce(list, component);
}

CDController::Collection Without(const CDController::Collection& list, const CDController::Collection& removed)
{
    CDController::Collection rest;
    for (CDComponent* component : list.Items()) {
        if (removed.Find(component) < 0)
            rest.Add(component);
    }
    return rest;
}

// The component a command leaves selected alone: the new group, or the symbol whose
// snap points changed.
CDComponent* TargetOf(CDCommand& command)
{
    if (auto* group = dynamic_cast<CDGroupCommand*>(&command))
        return group->GetGroup();
    if (auto* insert = dynamic_cast<CDInsertPortCommand*>(&command))
        return insert->GetSymbol();
    if (auto* remove = dynamic_cast<CDDeletePortCommand*>(&command))
        return remove->GetSymbol();
    return nullptr;
}

} // namespace

void CDController::RemoveFromSelection(CDComponent* component)
{
    m_selection.RemoveElement(component);
    if (m_focusComponent == component)
        m_focusComponent = nullptr;
}

void CDController::EmptySelection()
{
    m_selection.RemoveAll();
    m_focusComponent = nullptr;
}

std::unique_ptr<CDController::Collection> CDController::GetSelectedComponents() const
{
    auto editable = std::make_unique<Collection>();
    if (CDModel* model = GetDrawing())
        model->CollectEditable(editable.get(), &m_selection);
    return editable;
}

void CDController::NotifySelectionChanged(Collection& changed)
{
    if (m_controlPointsMode != 0) {
        m_controlPointsMode = 0;
        AddAllOnce(changed, m_selection);
    }
    m_focusComponent = nullptr;
    if (m_selection.GetSize() > 0) {
        CDComponent* last = m_selection.Items().back();
        int tabStop = 0;
        if (last->GetIntValue(Common::PROP_TABSTOP, &tabStop) && tabStop != 0)
            m_focusComponent = last;
    }
    m_view.InvalidateSelection(changed);
    if (CDModel* model = GetDrawing()) {
        // Tells the other views of the drawing; this view has redrawn already.
        CDUpdateCommand update(model);
        update.SetDescription(IDS_UPDATE_OBJECTS);
        update.SetUpdateHint(UPDATE_HINT_SELECTION);
        for (CDComponent* component : m_selection.Items())
            update.AddComponent(component);
        void* observer = nullptr;
        m_view.QueryGuid(Common::IID_IObserver, &observer);
        model->NotifyObservers(static_cast<Common::IObserver*>(observer), &update);
    }
    m_selPropsAccessor.Invalidate();
    m_view.ReportSelectionRect(m_selection);
}

void CDController::OnCommandExecuted(CDCommand* command)
{
    if (command == nullptr)
        return;
    const Collection old = m_selection;
    const Collection listed = commands::componentsOf(*command);
    Collection changed;
    switch (command->GetTypeId()) {
    case CMDTYPE_LINK:
    case CMDTYPE_INSERT:
        m_selection = listed;
        changed = old;
        AddAllOnce(changed, m_selection);
        break;
    case CMDTYPE_DELETE:
        m_selection = Without(old, listed);
        changed = listed;
        break;
    case CMDTYPE_GROUP:
    case CMDTYPE_INSERT_PORT:
    case CMDTYPE_DELETE_PORT: {
        m_selection.RemoveAll();
        CDComponent* target = TargetOf(*command);
        if (target != nullptr)
            m_selection.Add(target);
        changed = old;
        AddOnce(changed, target);
        break;
    }
    case CMDTYPE_UNGROUP:
        m_selection.RemoveAll();
        if (auto* ungroup = dynamic_cast<CDUngroupCommand*>(command)) {
            for (CDComponent* group : listed.Items()) {
                for (CDComponent* child : ungroup->GetFormerChildren(group))
                    AddOnce(m_selection, child);
            }
        }
        changed = old;
        AddAllOnce(changed, m_selection);
        break;
    default:
        break;
    }
    OnSelectionFollowedCommand(*command, changed);
}

void CDController::OnCommandUndone(CDCommand* command)
{
    if (command == nullptr)
        return;
    const Collection old = m_selection;
    const Collection listed = commands::componentsOf(*command);
    Collection changed;
    switch (command->GetTypeId()) {
    case CMDTYPE_INSERT:
        m_selection = Without(old, listed);
        changed = listed;
        break;
    case CMDTYPE_DELETE:
    case CMDTYPE_GROUP:
    case CMDTYPE_UNGROUP:
    case CMDTYPE_UNDO_SELECTS_18:
    case CMDTYPE_UNDO_SELECTS_19:
        m_selection = listed;
        changed = old;
        AddAllOnce(changed, m_selection);
        break;
    default:
        break;
    }
    OnSelectionFollowedCommand(*command, changed);
}

void CDController::OnSelectionFollowedCommand(CDCommand& command, Collection& changed)
{
    if (changed.GetSize() > 0) {
        NotifySelectionChanged(changed);
    } else {
        m_selPropsAccessor.Invalidate();
        OnSelectionUnchanged();
        m_view.ReportSelectionRect(m_selection);
    }
    if (command.GetTypeId() == CMDTYPE_THEME_COLORS)
        m_view.Invalidate(true, true);
}

CDCommand* CDController::ExecuteCommand(CDCommand* command)
{
    std::unique_ptr<CDCommand> owned(command);
    CDModel* model = GetDrawing();
    if (owned == nullptr || model == nullptr)
        return nullptr;
    // The command may take the edited text away: what was typed is stored first.
    EndTextEdit();
    if (!model->Do(owned.get()))
        return nullptr;
    // The model's history owns it now.
    OnCommandExecuted(owned.release());
    return command;
}

bool CDController::UndoCommand()
{
    EndTextEdit();
    CDModel* model = GetDrawing();
    auto* command = model != nullptr ? dynamic_cast<CDCommand*>(model->Undo()) : nullptr;
    if (command == nullptr)
        return false;
    OnCommandUndone(command);
    return true;
}

bool CDController::RedoCommand()
{
    EndTextEdit();
    CDModel* model = GetDrawing();
    auto* command = model != nullptr ? dynamic_cast<CDCommand*>(model->Redo()) : nullptr;
    if (command == nullptr)
        return false;
    OnCommandExecuted(command);
    return true;
}

void CDController::ApplyDefaultProperties(CDComponent* component)
{
    if (m_defaultPropertiesEnabled != 0)
        m_view.ApplyDefaultProperties(component);
}
