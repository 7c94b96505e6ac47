#pragma once

#include "platform/Message.h"

// Messages between the program's windows and threads, registered from fixed GUID
// names. Payloads that carry a pointer stay inside the process; an atom in wParam
// belongs to the receiver, which reads and deletes it.

// wParam: atom of a command line or 0. Main window.
inline const platform::MessageId WM_PROCESS_COMMAND_LINE = platform::registerMessage(QStringLiteral("4252127E-663E-4BF6-8746-754B1840D974"));
// wParam: notification id. From a directory watcher.
inline const platform::MessageId WM_FILE_WATCH_NOTIFY = platform::registerMessage(QStringLiteral("FBB2ABD7-D664-4CDF-B6C1-B8134C1934F7"));
// "Config.xml" changed on disk.
inline const platform::MessageId WM_CONFIG_FILE_CHANGED = platform::registerMessage(QStringLiteral("C64313BD-D740-4E36-A8D5-83BCA4F7F8F4"));
// Sent after another profile became current.
inline const platform::MessageId WM_PROFILE_LOADED = platform::registerMessage(QStringLiteral("D45313CA-CBCD-4C2F-BDBD-B10DB84E74AF"));
// Sent when the current profile's name or the list changed.
inline const platform::MessageId WM_PROFILE_NAME_CHANGED = platform::registerMessage(QStringLiteral("B0C07E4F-A53E-4FC4-AD2C-21C54F671455"));
// wParam: icon id, lParam: mouse message.
inline const platform::MessageId WM_TRAY_NOTIFY = platform::registerMessage(QStringLiteral("7765818F-F50F-4740-B8A2-4D9CFA8A0FFC"));
// lParam: rectangle pointer; same process only.
inline const platform::MessageId WM_APPBAR_EDGE_QUERY = platform::registerMessage(QStringLiteral("CB9C1B99-2D86-465A-92FA-22B44A6AB3AE"));
// wParam: key code, lParam: scan code << 16 | hook flags.
inline const platform::MessageId WM_KEYBOARD_HOOK_EVENT = platform::registerMessage(QStringLiteral("54A59572-4A90-4070-8447-666D38021CDF"));
// Start the pending capture.
inline const platform::MessageId WM_CAPTURE_NOW = platform::registerMessage(QStringLiteral("14CCCF55-1445-4492-A6D2-6083863B5F75"));
// lParam: selection rectangle pointer or 0.
inline const platform::MessageId WM_AREA_SELECTED = platform::registerMessage(QStringLiteral("A23DF60A-4524-4377-8F5C-3A4BF32A27D2"));
// lParam: selection rectangle pointer.
inline const platform::MessageId WM_AREA_CANCELLED = platform::registerMessage(QStringLiteral("B7DE7F23-34BE-44C6-927D-5C349A0861E3"));
// From a session before its grab.
inline const platform::MessageId WM_CAPTURE_STARTED = platform::registerMessage(QStringLiteral("E4DC128F-0BF6-4712-8EB4-926B6A55E07F"));
// From a session after its grab.
inline const platform::MessageId WM_CAPTURE_GRABBED = platform::registerMessage(QStringLiteral("0FDC83FB-53F9-491E-8898-F630E7D254CA"));
// wParam: atom of the output path (0 when empty), deleted by the receiver.
inline const platform::MessageId WM_CAPTURE_FINISHED = platform::registerMessage(QStringLiteral("9F999A79-FD7A-49E4-9897-F7EFFEF5F16E"));
// From a session after an error.
inline const platform::MessageId WM_CAPTURE_FAILED = platform::registerMessage(QStringLiteral("D2A5E459-0EAB-41AF-A5F7-C2F467241558"));
// A capture was cancelled.
inline const platform::MessageId WM_CAPTURE_CANCELLED = platform::registerMessage(QStringLiteral("802F1A8E-89C9-490B-9ABA-165CE929CED3"));
// lParam: the session; its last act, to the engine.
inline const platform::MessageId WM_CAPTURE_SESSION_DONE = platform::registerMessage(QStringLiteral("0926C8C9-A790-470E-BA8D-02B9846D1C77"));
// lParam: the session; answers the preview window or 0.
inline const platform::MessageId WM_CREATE_PREVIEW = platform::registerMessage(QStringLiteral("2E2E8102-3C64-4A61-9B85-46BCA9E1C1F2"));
// lParam: the session; non-zero = go on, 0 = cancelled.
inline const platform::MessageId WM_QUERY_OUTPUT_FILE = platform::registerMessage(QStringLiteral("F7CAD4D8-E2E7-492F-8168-0B8F38108445"));
// lParam: the window to bring to the foreground.
inline const platform::MessageId WM_BRING_TO_FRONT = platform::registerMessage(QStringLiteral("7A25C387-D26E-49DD-B134-B9DEF17A58D1"));
// wParam: the full-screen window.
inline const platform::MessageId WM_FULLSCREEN_PREVIEW_CLOSED = platform::registerMessage(QStringLiteral("F27547B4-3D75-4817-982E-21E72C84D8DE"));
// lParam: folder path pointer.
inline const platform::MessageId WM_RECENT_FOLDER_CHOSEN = platform::registerMessage(QStringLiteral("8B14073A-8CA9-4F60-84C9-07826F12E767"));
// History window and options list.
inline const platform::MessageId WM_TAKE_FOCUS = platform::registerMessage(QStringLiteral("0E884A03-1318-4FA8-8DE2-5FAE7FBF36E1"));
// wParam: command id. Info window.
inline const platform::MessageId WM_INFO_COMMAND = platform::registerMessage(QStringLiteral("3D75F05D-B87D-4019-B513-2850007306AB"));
// The options list reports a changed option: wParam the option id, lParam the option.
inline const platform::MessageId BCGM_PROPERTYCHANGED = platform::registerMessage(QStringLiteral("BCGM_PROPERTYCHANGED"));
// wParam: the hot key's id (its option id). From the key hook or a system hot key.
inline const platform::MessageId WM_HOTKEY = platform::registerMessage(QStringLiteral("WM_HOTKEY"));
