#pragma once

#include "diagram/core/CommandTypes.h"

// What a broadcast tells the views to redraw, besides UPDATE_HINT_COMPONENTS (1).
inline constexpr int UPDATE_HINT_BACKGROUND = 0;
inline constexpr int UPDATE_HINT_GEOMETRY = 2;
inline constexpr int UPDATE_HINT_CANVAS = 3;
inline constexpr int UPDATE_HINT_NEW_DRAWING = 5;
inline constexpr int UPDATE_HINT_SELECTION = 7;
inline constexpr int UPDATE_HINT_SCROLLED = 14;
inline constexpr int UPDATE_HINT_ZOOMED = 15;
