#pragma once

#include "diagram/core/WinMessages.h"

#include <QEvent>

class QWidget;

namespace Common {

// A window message that a child control sends to its parent window (an edit control's
// notifications); the parent's EventTranslator hands it on unchanged. UI thread only.
class WindowMessageEvent : public QEvent
{
public:
    explicit WindowMessageEvent(const WinMsg& message);

    [[nodiscard]] static QEvent::Type EventType();
    [[nodiscard]] const WinMsg& Message() const { return m_message; }

private:
    WinMsg m_message;
};

// Delivers `message` to `window` at once, through the window's event filters. False
// without a window or when nobody took it.
bool SendWindowMessage(QWidget* window, const WinMsg& message);

} // namespace Common
