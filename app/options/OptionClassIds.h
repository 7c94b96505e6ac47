#pragma once

#include <QtGlobal>

// The ids of the capture settings that option classes carry themselves; the rest of
// that file's ids are in app/config/CaptureOptionIds.h, which includes these.
inline constexpr quint32 OPT_UI_ACCENT_COLOR = 10003;
inline constexpr quint32 OPT_WATERMARK_FORMAT = 4508;
inline constexpr quint32 OPT_CURSOR_FILE = 5003;
inline constexpr quint32 OPT_CAPTURE_FOLDER = 3013;
