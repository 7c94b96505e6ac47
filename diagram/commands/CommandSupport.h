#pragma once

#include "diagram/model/CDModel.h"

#include "diagram/core/CCArray_T.h"

class CDCommand;

namespace Common {
class CMvcVisualComponent;
}

// What the diagram commands share. UI thread only.
namespace commands {

// The drawing a diagram command works on.
[[nodiscard]] CDModel& drawingOf(const CDCommand& command);
// The command's own components that are drawing components, in order.
[[nodiscard]] CDModel::Collection componentsOf(const CDCommand& command);
// Tells every view of the drawing that the command changed it.
void notifyViews(CDCommand& command);
// The command's own components, then for each symbol among them the components at the
// far ends of its connections, each once: what a view repaints when symbols move.
void appendWithConnected(const CDCommand& command, Common::CCArray_T<Common::CMvcVisualComponent*>& out);
// Adds the components of `command` to `inverse` last to first, as inverses list them.
void addComponentsReversed(const CDCommand& command, CDCommand& inverse);
// Names each of the command's components after its type with the lowest free counter,
// then tells the views that names changed.
void giveUniqueNames(const CDCommand& command);

} // namespace commands
