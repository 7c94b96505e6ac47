#include "platform/x11/ButtonPressWatch.h"
#include "platform/x11/XDisplay.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/extensions/XI2.h>
#include <X11/extensions/XI2proto.h>

namespace {
constexpr int kXiButtonPress = XI_ButtonPress;
} // namespace
#undef None
#undef Bool
#undef Status

namespace platform::x11 {

namespace {

// The major opcode of the X input extension on Qt's display, 0 without it.
quint8 inputExtensionOpcode()
{
    Display* display = qtDisplay();
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (!display || !XQueryExtension(display, "XInputExtension", &opcode, &event, &error))
        return 0;
    return quint8(opcode);
}

} // namespace

class ButtonPressWatch::Filter : public QAbstractNativeEventFilter
{
public:
    explicit Filter(Handler handler)
        : m_handler(std::move(handler))
        , m_inputOpcode(inputExtensionOpcode())
    { }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const quint8 kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS) {
            const auto* press = static_cast<const xcb_button_press_event_t*>(message);
            report(press->event, press->detail, press->time);
        } else if (kind == XCB_GE_GENERIC && m_inputOpcode != 0) {
            // Every field read here lies in the first 32 bytes, which xcb leaves in place.
            const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
            if (generic->extension != m_inputOpcode || generic->event_type != kXiButtonPress)
                return false;
            const auto* press = static_cast<const xXIDeviceEvent*>(message);
            report(press->event, int(press->detail), press->time);
        }
        return false;
    }

private:
    // One press can arrive more than once: for the master pointer and for the device
    // that made it, or as a core and an input-extension event.
    void report(quintptr window, int button, quint32 time)
    {
        if (window == m_lastWindow && button == m_lastButton && time == m_lastTime)
            return;
        m_lastWindow = window;
        m_lastButton = button;
        m_lastTime = time;
        m_handler(window, button);
    }

    Handler m_handler;
    quint8 m_inputOpcode;
    quintptr m_lastWindow = 0;
    int m_lastButton = 0;
    quint32 m_lastTime = 0;
};

ButtonPressWatch::ButtonPressWatch(Handler handler)
    : m_filter(std::make_unique<Filter>(std::move(handler)))
{
    QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
}

ButtonPressWatch::~ButtonPressWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_filter.get());
}

} // namespace platform::x11
