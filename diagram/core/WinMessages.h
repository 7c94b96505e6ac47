#pragma once

#include "platform/Message.h"

#include <QPoint>

// The window-message model the diagram views speak: message numbers, flag values, the
// 16-bit word packing of wParam and lParam, and the 32-bit packing of points. Qt events reach it through
// Common::TranslateEvent.
namespace Common {

using platform::LParam;
using platform::LResult;
using platform::MessageId;
using platform::WParam;

struct WinMsg
{
    MessageId message = 0;
    WParam wParam = 0;
    LParam lParam = 0;

    friend bool operator==(const WinMsg&, const WinMsg&) = default;
};

inline constexpr MessageId WM_CREATE = 0x0001;
inline constexpr MessageId WM_DESTROY = 0x0002;
inline constexpr MessageId WM_SIZE = 0x0005;
inline constexpr MessageId WM_PAINT = 0x000F;
inline constexpr MessageId WM_ERASEBKGND = 0x0014;
inline constexpr MessageId WM_CTLCOLOR = 0x0019;
inline constexpr MessageId WM_SETCURSOR = 0x0020;
inline constexpr MessageId WM_NOTIFY = 0x004E;
inline constexpr MessageId WM_CONTEXTMENU = 0x007B;
inline constexpr MessageId WM_KEYDOWN = 0x0100;
inline constexpr MessageId WM_KEYUP = 0x0101;
inline constexpr MessageId WM_CHAR = 0x0102;
inline constexpr MessageId WM_DEADCHAR = 0x0103;
inline constexpr MessageId WM_SYSKEYDOWN = 0x0104;
inline constexpr MessageId WM_SYSKEYUP = 0x0105;
inline constexpr MessageId WM_SYSCHAR = 0x0106;
inline constexpr MessageId WM_SYSDEADCHAR = 0x0107;
inline constexpr MessageId WM_COMMAND = 0x0111;
inline constexpr MessageId WM_TIMER = 0x0113;
inline constexpr MessageId WM_HSCROLL = 0x0114;
inline constexpr MessageId WM_VSCROLL = 0x0115;
inline constexpr MessageId WM_MOUSEMOVE = 0x0200;
inline constexpr MessageId WM_LBUTTONDOWN = 0x0201;
inline constexpr MessageId WM_LBUTTONUP = 0x0202;
inline constexpr MessageId WM_LBUTTONDBLCLK = 0x0203;
inline constexpr MessageId WM_RBUTTONDOWN = 0x0204;
inline constexpr MessageId WM_RBUTTONUP = 0x0205;
inline constexpr MessageId WM_RBUTTONDBLCLK = 0x0206;
inline constexpr MessageId WM_MBUTTONDOWN = 0x0207;
inline constexpr MessageId WM_MBUTTONUP = 0x0208;
inline constexpr MessageId WM_MBUTTONDBLCLK = 0x0209;
inline constexpr MessageId WM_MOUSEWHEEL = 0x020A;
inline constexpr MessageId WM_MOUSELEAVE = 0x02A3;

// Key-state flags of mouse messages (wParam).
inline constexpr WParam MK_LBUTTON = 0x0001;
inline constexpr WParam MK_RBUTTON = 0x0002;
inline constexpr WParam MK_SHIFT = 0x0004;
inline constexpr WParam MK_CONTROL = 0x0008;
inline constexpr WParam MK_MBUTTON = 0x0010;

// A child control's notifications. WM_COMMAND carries MakeLong(control id, code) in
// wParam and the control's window handle in lParam; WM_NOTIFY carries the control id in
// wParam and the code in lParam.
inline constexpr int EN_CHANGE = 0x0300;

// Size types of WM_SIZE (wParam).
inline constexpr WParam SIZE_RESTORED = 0;
inline constexpr WParam SIZE_MINIMIZED = 1;
inline constexpr WParam SIZE_MAXIMIZED = 2;

// Hit-test code of WM_SETCURSOR for the client area.
inline constexpr int HTCLIENT = 1;

// Bits of the key flags, the high word of a key message's lParam.
inline constexpr int KF_EXTENDED = 0x0100;
inline constexpr int KF_ALTDOWN = 0x2000;
inline constexpr int KF_REPEAT = 0x4000;
inline constexpr int KF_UP = 0x8000;

// Wheel distance of one notch (high word of WM_MOUSEWHEEL's wParam).
inline constexpr int WHEEL_DELTA = 120;

constexpr quint16 LoWord(quint64 value)
{
    return quint16(value & 0xFFFF);
}

constexpr quint16 HiWord(quint64 value)
{
    return quint16((value >> 16) & 0xFFFF);
}

// Two 16-bit halves in one 32-bit parameter; each half is cut to 16 bits.
constexpr quint32 MakeLong(int low, int high)
{
    return quint32(quint16(low)) | quint32(quint16(high)) << 16;
}

// The point of a mouse, wheel or context-menu message: x in the low 32 bits of lParam,
// y in the high 32 bits, both signed, so points left of or above a view stay negative.
static_assert(sizeof(LParam) == 8, "a point needs two 32-bit halves");
constexpr LParam MakePointParam(int x, int y)
{
    return LParam(quint64(quint32(x)) | quint64(quint32(y)) << 32);
}

constexpr QPoint PointFromParam(LParam lParam)
{
    return { qint32(quint32(quint64(lParam) & 0xFFFFFFFFu)), qint32(quint32(quint64(lParam) >> 32)) };
}

} // namespace Common
