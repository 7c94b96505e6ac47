#pragma once

#include <cstdint>

// Feature bits of an app-bar window, fixed by the subclass in its constructor.
enum AppBarFeatures : std::uint32_t {
    DockLeftRight = 0x1,
    DockTopBottom = 0x2,
    Float = 0x4,
    AutoHide = 0x10,
    ForceTopmost = 0x20,
    OwnCaption = 0x100,
    SlideHide = 0x200,
    TranslucentWhenIdle = 0x400,
};

// Screen edges by the shell's numbers; Floating is "at no edge".
enum AppBarEdge : int { Floating = -2, Left = 0, Top = 1, Right = 2, Bottom = 3 };

// Timers of the app-bar window. 1 to 3 belong to a docked window's auto-hide, which no
// window of the program uses.
enum AppBarTimer : int {
    TIMER_APPBAR_HOVER_POLL = 4,
    TIMER_APPBAR_SLIDE_DELAY = 5,
    TIMER_APPBAR_KEEP_TOPMOST = 6,
    TIMER_APPBAR_ARM_SLIDE = 7,
};

inline constexpr int kHoverPollMs = 100;
inline constexpr int kSlideDelayMs = 350;
inline constexpr int kKeepTopmostMs = 500;
inline constexpr int kArmSlideMs = 2000;
inline constexpr int kSlideAwayMs = 400;
inline constexpr int kSlideBackMs = 200;
