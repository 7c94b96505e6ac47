#pragma once

#include "diagram/core/TranslateEvent.h"
#include "diagram/core/WinMessages.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <exception>

class QWidget;

namespace Common {

// Takes the messages of a window it does not own: plugged into a widget, it filters
// the widget's events, turns them into window messages and runs them through its
// message map (OnMessage). A handled message consumes the Qt event unless the handler
// asked for default processing; an unhandled one leaves it to the widget. No exception
// of a handler leaves the filter or OnCmdMsg: the gesture is ended (OnHandlerException)
// and the event counts as consumed. The widget survives the plug-in. Owned by its
// creator. UI thread only.
class CWindowdPlugIn : public QObject
{
public:
    CWindowdPlugIn() = default;
    ~CWindowdPlugIn() override;

    // Makes the current dispatch return `result` instead of the message map's.
    void SetResult(LResult result);
    // Starts taking `window`'s messages; false for a null window.
    bool PlugIn(QWidget* window);
    // Takes `window`'s messages without filtering its events: the window's owner hands
    // them to OnWndMsg. False for a null window.
    bool Attach(QWidget* window);
    void Unplug();
    [[nodiscard]] bool IsPluggedIn() const { return m_pluggedIn; }
    [[nodiscard]] QWidget* GetWindow() const { return m_window; }

    // Runs one message through the message map while plugged in. True when a handler
    // took it; `result` then holds its answer, or the one given to SetResult.
    virtual bool OnWndMsg(const WinMsg& message, LResult* result);
    // Runs a command through the message map while plugged in. An exception of the
    // handler stops here as in the event filter; the command then counts as handled.
    bool OnCmdMsg(int commandId, int notifyCode);

protected:
    // The message map: returns true when it has a handler for the message.
    virtual bool OnMessage(const WinMsg& message, LResult& result);
    // Asks that the window go on to its own processing of the current message.
    void Default() { m_callDefault = true; }
    // Called when a handler threw, after the message's dispatch stopped: ends the gesture
    // under way as Esc would. The base releases a mouse grab of the window; controllers
    // also drop their feedback and tracking copies, and may report `error`. Must not
    // throw (what it throws is dropped).
    virtual void OnHandlerException(std::exception_ptr error);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FilterEvent(QEvent& event);
    void EndGestureAfter(std::exception_ptr error);

    QPointer<QWidget> m_window;
    EventTranslator m_translator;
    bool m_pluggedIn = false;
    bool m_handled = false;
    bool m_callDefault = false;
    bool m_forcedResult = false;
    LResult m_result = 0;
};

} // namespace Common
