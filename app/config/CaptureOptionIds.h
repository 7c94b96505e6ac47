#pragma once

#include "app/options/OptionClassIds.h"

#include <QtGlobal>

// Option ids of the capture settings ("Config.xml"). Ids are unique within that file
// only; in the file an option is found by its element and name, never by its id.

// Preferences
inline constexpr quint32 OPT_GROUP_PREFERENCES = 10000;
inline constexpr quint32 OPT_RUN_AT_STARTUP = 10001;
inline constexpr quint32 OPT_UI_COLOR_SCHEME = 10002;
// OPT_UI_ACCENT_COLOR = 10003: app/options/OptionClassIds.h
inline constexpr quint32 OPT_SHOW_WIDGET = 10004;
inline constexpr quint32 OPT_AUTOHIDE_WIDGET = 10005;
// Asked for by the main window but never declared: readers get their defaults.
inline constexpr quint32 OPT_WIDGET_POSITION = 10006;
inline constexpr quint32 OPT_REMOVE_FROM_TASKBAR = 10007;
inline constexpr quint32 OPT_SHOW_NOTIFICATIONS = 10009;
inline constexpr quint32 OPT_HIDE_WHEN_CAPTURING = 10010;
inline constexpr quint32 OPT_SHOW_COUNTDOWN = 10011;
inline constexpr quint32 OPT_COUNTDOWN_SECONDS = 10012;
inline constexpr quint32 OPT_SHUTTER_SOUND = 10013;
inline constexpr quint32 OPT_RECENT_RECT = 10014;

// Hot keys
inline constexpr quint32 OPT_GROUP_HOTKEYS = 1000;
inline constexpr quint32 OPT_HOTKEY_FULLSCREEN = 1002;
inline constexpr quint32 OPT_HOTKEY_RECT_AREA = 1003;
inline constexpr quint32 OPT_HOTKEY_WINDOW = 1004;

// Image
inline constexpr quint32 OPT_GROUP_IMAGE = 4500;
inline constexpr quint32 OPT_CAPTURE_DISPLAY = 2001;
inline constexpr quint32 OPT_CAPTURE_REGION = 2003;
inline constexpr quint32 OPT_CAPTURE_CURSOR = 5001;
inline constexpr quint32 OPT_USE_CURSOR_FILE = 5002;
// OPT_CURSOR_FILE = 5003: app/options/OptionClassIds.h
inline constexpr quint32 OPT_GRAYSCALE = 4501;
inline constexpr quint32 OPT_RESIZE_IMAGE = 4502;
inline constexpr quint32 OPT_KEEP_ASPECT_RATIO = 4503;
inline constexpr quint32 OPT_RESIZE_WIDTH = 4504;
inline constexpr quint32 OPT_RESIZE_HEIGHT = 4505;
inline constexpr quint32 OPT_ADD_WATERMARK = 4507;
// OPT_WATERMARK_FORMAT = 4508: app/options/OptionClassIds.h
inline constexpr quint32 OPT_ADD_SHADOW = 4509;
inline constexpr quint32 OPT_SHADOW_FORMAT = 4510;

// Post-capture
inline constexpr quint32 OPT_GROUP_POST_CAPTURE = 3000;
inline constexpr quint32 OPT_PREVIEW_CAPTURE = 7002;
inline constexpr quint32 OPT_PREVIEW_TO_FOREGROUND = 7003;
inline constexpr quint32 OPT_COPY_TO_CLIPBOARD = 3001;
inline constexpr quint32 OPT_GROUP_CLIPBOARD_FORMATS = 3002;
inline constexpr quint32 OPT_CLIPBOARD_METAFILE = 3003;
inline constexpr quint32 OPT_CLIPBOARD_BITMAP = 3004;
inline constexpr quint32 OPT_CLIPBOARD_DIB = 3005;
inline constexpr quint32 OPT_CLIPBOARD_DIBV5 = 3006;
inline constexpr quint32 OPT_CLIPBOARD_BKGND = 3007;
inline constexpr quint32 OPT_SAVE_TO_FILE = 3008;
inline constexpr quint32 OPT_IMAGE_FORMAT = 3009;
inline constexpr quint32 OPT_SEND_EMAIL = 3010;
inline constexpr quint32 OPT_FILE_NAMING = 3011;
// OPT_CAPTURE_FOLDER = 3013: app/options/OptionClassIds.h
inline constexpr quint32 OPT_FILE_NAME_TEMPLATE = 3014;
inline constexpr quint32 OPT_GROUP_FILE_OPTIONS = 3015;
inline constexpr quint32 OPT_CACHE_NAME = 3016;
inline constexpr quint32 OPT_SEND_TO_PRINTER = 3017;
inline constexpr quint32 OPT_PRINT_SETUP = 3018;
inline constexpr quint32 OPT_CUSTOM_ACTION = 7007;
