#pragma once

#include "diagram/core/CCArray_T.h"

#include <memory>

class CDCommand;
class CDComponent;
class CDModel;
class CDProperty;
class CDViewport;

// What the selection property accessor asks of the controller it is bound to. The editor's
// controller implements it. UI thread only.
class ISelPropsController
{
public:
    using Collection = Common::CCArray_T<CDComponent*>;

    virtual ~ISelPropsController() = default;

    // The editable components of the selection, in selection order, in a new collection.
    [[nodiscard]] virtual std::unique_ptr<Collection> GetSelectedComponents() const = 0;
    // The drawing and its view; either may be null.
    [[nodiscard]] virtual CDModel* GetDrawing() const = 0;
    [[nodiscard]] virtual CDViewport* GetViewport() const = 0;
    // Takes the command: runs it through the drawing's undo history and answers it, or
    // deletes a refused one and answers null.
    virtual CDCommand* ExecuteCommand(CDCommand* command) = 0;
    // A default value of the accessor changed after a change was built from it.
    virtual void OnDefaultPropertyChanged(CDProperty* property) = 0;
};
