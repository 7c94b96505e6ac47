#include "diagram/commands/CommandSupport.h"

#include "diagram/commands/CDNameCommand.h"

#include "diagram/model/UniqueNames.h"

#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CDCommand.h"
#include "diagram/core/PropertyIds.h"

#include <algorithm>

namespace commands {

CDModel& drawingOf(const CDCommand& command)
{
    auto* drawing = dynamic_cast<CDModel*>(command.GetModel());
    Q_ASSERT(drawing != nullptr);
    return *drawing;
}

CDModel::Collection componentsOf(const CDCommand& command)
{
    CDModel::Collection components;
    for (Common::CMvcVisualComponent* visual : command.GetOwnComponents().Items()) {
        if (auto* component = dynamic_cast<CDComponent*>(visual))
            components.Add(component);
    }
    return components;
}

void notifyViews(CDCommand& command)
{
    drawingOf(command).NotifyObservers(nullptr, &command);
}

void appendWithConnected(const CDCommand& command, Common::CCArray_T<Common::CMvcVisualComponent*>& out)
{
    const int first = out.GetSize();
    out.Append(command.GetOwnComponents());
    const auto addOnce = [&out, first](Common::CMvcVisualComponent* component) {
        const auto& items = out.Items();
        if (component != nullptr && std::find(items.begin() + first, items.end(), component) == items.end())
            out.Add(component);
    };
    const CDModel::Collection listed = componentsOf(command);
    for (CDComponent* component : listed.Items()) {
        auto* symbol = dynamic_cast<CDSymbolComponent*>(component);
        if (symbol == nullptr)
            continue;
        Common::CCArray_T<CDConnection*> connections;
        symbol->GetConnections(&connections);
        for (CDConnection* connection : connections.Items()) {
            if (CDPortComponent* farEnd = symbol->GetRemoteEnd(connection))
                addOnce(farEnd->GetOwner());
        }
    }
}

void addComponentsReversed(const CDCommand& command, CDCommand& inverse)
{
    const auto& components = command.GetOwnComponents().Items();
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        inverse.AddComponent(*it);
}

void giveUniqueNames(const CDCommand& command)
{
    CDModel& drawing = drawingOf(command);
    const CDModel::Collection listed = componentsOf(command);
    UniqueNames names(drawing);
    for (CDComponent* component : listed.Items()) {
        QString type;
        component->GetStringValue(Common::PROP_TYPE, &type);
        names.Give(*component, names.Next(type));
    }
    CDNameCommand renamed(&drawing);
    drawing.NotifyObservers(nullptr, &renamed);
}

} // namespace commands
