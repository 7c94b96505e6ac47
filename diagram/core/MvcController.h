#pragma once

#include "diagram/core/CMvcController.h"
#include "diagram/core/CMvcModel.h"
#include "diagram/core/CMvcVisualComponent.h"
#include "diagram/core/CWindowdPlugIn.h"

namespace Common {

// The base of the view controllers: a window plug-in on its viewport's window and a
// router for the viewport's listeners. Only input messages (mouse, keys, characters,
// cursor, context menu, commands, control notifications, timers and control colours)
// reach its message map; everything else stays with the viewport. Created and owned by
// its viewport.
// UI thread only.
class MvcController : public CWindowdPlugIn, public CMvcController<CMvcModel, CMvcVisualComponent>
{
public:
    using CWindowdPlugIn::PlugIn;

    // Serves `viewport`, which is its own window (a widget): stores it as the visual part,
    // calls OnPlugIn with `argument`, then takes the viewport's messages. False for a null
    // viewport or one that is not a widget.
    bool PlugIn(CMvcVisualComponent* viewport, void* argument);
    // Serves `viewport`, which draws in `window` and routes that window's messages to
    // OnWndMsg itself: stores the viewport, calls OnPlugIn with null and attaches to the
    // window without filtering it. False for a null viewport or window.
    virtual bool Create(QWidget* window, CMvcVisualComponent* viewport);

    bool OnWndMsg(const WinMsg& message, LResult* result) override;

    // Whether a message may reach the controller's message map.
    [[nodiscard]] static bool IsControllerMessage(MessageId message);

protected:
    // Set-up the concrete controller does when it is plugged in.
    virtual void OnPlugIn(void* argument);
};

} // namespace Common
