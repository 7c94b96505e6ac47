#include "diagram/commands/CDInsertBkgndCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDBkgndComponent.h"

#include "diagram/core/CommandTypes.h"

using commands::componentsOf;
using commands::drawingOf;
using Common::Rect;

namespace {

// The identity moved by the background's saved origin: where its content was.
void PlaceAtSavedOrigin(CDBkgndComponent* background)
{
    const QPoint origin = background->GetSavedOrigin();
    background->SetTransform(
        std::make_unique<CDTransform>(1.0f, 0.0f, 0.0f, 1.0f, float(origin.x()), float(origin.y())));
}

void SaveOrigin(CDBkgndComponent* background)
{
    const Rect bounds = background->GetBounds();
    background->SetSavedOrigin({ bounds.left, bounds.top });
}

} // namespace

CDInsertBkgndCommand::CDInsertBkgndCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_INSERT_BKGND));
}

CDInsertBkgndCommand::~CDInsertBkgndCommand() = default;

int CDInsertBkgndCommand::GetTypeId() const
{
    return CMDTYPE_INSERT_BKGND;
}

bool CDInsertBkgndCommand::Execute()
{
    CDModel& drawing = drawingOf(*this);
    if (m_background) {
        m_background->RemoveAllChildren();
    } else {
        m_background = new CDBkgndComponent();
        m_background->SetCanContain(true);
    }
    const CDModel::Collection components = componentsOf(*this);
    SaveIndices(components);
    drawing.GroupComponents(&components, m_background.Get(), -1);
    SaveOrigin(m_background.Get());
    Rect canvas = drawing.GetBounds();
    --canvas.right;
    --canvas.bottom;
    m_background->SetBounds(canvas);
    drawing.RemoveComponent(m_background.Get());
    m_previous = drawing.GetBackground();
    drawing.SetBackground(m_background.Get());
    commands::notifyViews(*this);
    return true;
}

bool CDInsertBkgndCommand::Unexecute()
{
    if (m_background) {
        CDModel& drawing = drawingOf(*this);
        drawing.SetBackground(m_previous.Get());
        m_previous = nullptr;
        drawing.InsertChild(m_background.Get(), 0);
        PlaceAtSavedOrigin(m_background.Get());
        if (m_background->GetChildCount() > 0)
            drawing.UngroupComponent(m_background.Get(), &GetIndices());
        commands::notifyViews(*this);
    }
    return true;
}

std::unique_ptr<CDCommand> CDInsertBkgndCommand::Clone() const
{
    auto clone = std::make_unique<CDInsertBkgndCommand>(GetModel());
    clone->AddComponents(GetOwnComponents());
    for (const auto& [component, index] : GetIndices())
        clone->SetIndex(component, index);
    return clone;
}

CDDeleteBkgndCommand::CDDeleteBkgndCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_DELETE_BKGND));
}

CDDeleteBkgndCommand::~CDDeleteBkgndCommand() = default;

int CDDeleteBkgndCommand::GetTypeId() const
{
    return CMDTYPE_DELETE_BKGND;
}

bool CDDeleteBkgndCommand::Execute()
{
    CDModel& drawing = drawingOf(*this);
    if (!m_background) {
        // Only a background made of components can be dissolved into them.
        m_background = dynamic_cast<CDBkgndComponent*>(drawing.GetBackground());
        if (!m_background)
            return false;
    }
    m_fittedBounds = m_background->GetBounds();
    drawing.SetBackground(m_replacement.Get());
    m_replacement = nullptr;
    drawing.InsertChild(m_background.Get(), 0);
    PlaceAtSavedOrigin(m_background.Get());
    ClearIndices();
    CDModel::Collection dissolved;
    dissolved.Add(m_background.Get());
    SaveIndices(dissolved);
    m_formerChildren = m_background->GetChildren().Items();
    drawing.UngroupComponent(m_background.Get(), nullptr);
    commands::notifyViews(*this);
    return true;
}

bool CDDeleteBkgndCommand::Unexecute()
{
    if (!m_background)
        return false;
    CDModel& drawing = drawingOf(*this);
    if (!m_formerChildren.empty()) {
        CDModel::Collection children;
        for (const SmartPtr<CDComponent>& child : m_formerChildren)
            children.Add(child.Get());
        drawing.GroupComponents(&children, m_background.Get(), SavedIndex(m_background.Get()));
        SaveOrigin(m_background.Get());
        m_background->SetBounds(m_fittedBounds);
        drawing.RemoveComponent(m_background.Get());
        m_replacement = drawing.GetBackground();
        drawing.SetBackground(m_background.Get());
    }
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDDeleteBkgndCommand::Clone() const
{
    auto clone = std::make_unique<CDDeleteBkgndCommand>(GetModel());
    clone->AddComponents(GetOwnComponents());
    for (const auto& [component, index] : GetIndices())
        clone->SetIndex(component, index);
    return clone;
}
