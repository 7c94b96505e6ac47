#pragma once

#include "diagram/core/EventInterfaces.h"
#include "diagram/core/SmartPtr.h"

namespace Common {

// Turns a view's window messages into event objects for its listeners. A view keeps one
// factory; subclasses narrow what it accepts. UI thread only.
class CEventFactory
{
public:
    virtual ~CEventFactory() = default;

    // Whether a message may become an event; the base accepts all.
    virtual bool AcceptWindowMessage(MessageId message, WParam wParam, LParam lParam);
    // A new event holding the caller's reference, or null when the message is refused or
    // has no event class.
    virtual SmartPtr<IWinEvent> CreateWindowEvent(MessageId message, WParam wParam, LParam lParam);
    // Whether a command may become an event; the base accepts all.
    virtual bool AcceptCommand(int commandId, int notifyCode);
    // A WM_COMMAND event, or null when the command is refused.
    virtual SmartPtr<ICommandEvent> CreateCommandEvent(int commandId, int notifyCode);
    virtual SmartPtr<ICommandQueryEvent> CreateCommandQueryEvent(int commandId);
};

} // namespace Common
