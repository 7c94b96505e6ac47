#include "mainwnd/HotKeyDispatch.h"

#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/AreaSelectionQuery.h"
#include "mainwnd/CommandEnabling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace {

quint32 systemMilliseconds()
{
    QElapsedTimer timer;
    timer.start();
    // The monotonic reference is the system's start, so this is a tick count that wraps.
    return static_cast<quint32>(timer.msecsSinceReference());
}

} // namespace

HotKeyDispatch::HotKeyDispatch(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(systemMilliseconds))
{
}

int HotKeyDispatch::CommandOfHotKey(quint32 hotKeyId)
{
    switch (hotKeyId) {
    case OPT_HOTKEY_FULLSCREEN:
        return ID_CAPTURE_FULLSCREEN;
    case OPT_HOTKEY_RECT_AREA:
        return ID_CAPTURE_RECT;
    case OPT_HOTKEY_WINDOW:
        return ID_CAPTURE_WINDOW;
    default:
        return 0;
    }
}

int HotKeyDispatch::OnHotKey(quint32 hotKeyId)
{
    if (IsAreaSelectionActive() || IsCountdownActive())
        return 0;
    if (IsModalDialogActive(true))
        return 0;
    const quint32 now = m_clock();
    if (now - m_lastAccepted < kRepeatInterval)
        return 0;
    m_lastAccepted = now;
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return CommandOfHotKey(hotKeyId);
}
