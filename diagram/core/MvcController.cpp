#include "diagram/core/MvcController.h"

#include <QWidget>

namespace Common {

bool MvcController::PlugIn(CMvcVisualComponent* viewport, void* argument)
{
    if (viewport == nullptr) {
        Unplug();
        return false;
    }
    SetVisual(viewport);
    OnPlugIn(argument);
    return CWindowdPlugIn::PlugIn(dynamic_cast<QWidget*>(viewport));
}

bool MvcController::Create(QWidget* window, CMvcVisualComponent* viewport)
{
    if (viewport == nullptr || window == nullptr) {
        Unplug();
        return false;
    }
    SetVisual(viewport);
    OnPlugIn(nullptr);
    return Attach(window);
}

bool MvcController::IsControllerMessage(MessageId message)
{
    if (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL)
        return true;
    switch (message) {
    case WM_CTLCOLOR:
    case WM_NOTIFY:
    case WM_SETCURSOR:
    case WM_CONTEXTMENU:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_TIMER:
    case WM_MOUSELEAVE:
        return true;
    default:
        return false;
    }
}

bool MvcController::OnWndMsg(const WinMsg& message, LResult* result)
{
    if (!IsControllerMessage(message.message))
        return false;
    return CWindowdPlugIn::OnWndMsg(message, result);
}

void MvcController::OnPlugIn(void*) { }

} // namespace Common
