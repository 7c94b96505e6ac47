#pragma once

#include "mainwnd/AppBarTypes.h"

#include <cstdint>

// What the slide-hide rules ask of and do to their window.
class AppBarSlideHideHost
{
public:
    virtual ~AppBarSlideHideHost() = default;
    virtual void StartAppBarTimer(AppBarTimer id, int periodMs) = 0;
    virtual void StopAppBarTimer(AppBarTimer id) = 0;
    [[nodiscard]] virtual bool IsCursorInside() const = 0;
    [[nodiscard]] virtual bool IsInUse() const = 0;
    [[nodiscard]] virtual bool CanAutoHide() const = 0;
    [[nodiscard]] virtual bool IsAutoHideOn() const = 0;
    [[nodiscard]] virtual AppBarEdge HiddenSide() const = 0;
    // A capture's area-selection overlay is open over the screen.
    [[nodiscard]] virtual bool IsAreaSelectionActive() const = 0;
    // The hover flag changed: redraw.
    virtual void OnHoverRedraw() = 0;
    // Slide back from the hidden side to the floating rectangle.
    virtual void SlideBack() = 0;
    // Slide away to the nearest edge.
    virtual void SlideAway() = 0;
    // Put the window on top of the others again.
    virtual void KeepOnTop() = 0;
};

// The hover poll and the timers by which an app bar slides away when the cursor leaves
// it and back when the cursor returns. Never slides before the first arming delay has
// passed; afterwards the slide delay follows each change of the hover flag. Owned by
// the window; UI thread only.
class AppBarSlideHide
{
public:
    AppBarSlideHide(AppBarSlideHideHost& host, std::uint32_t features);

    [[nodiscard]] bool Hover() const { return m_hover; }
    [[nodiscard]] bool Armed() const { return m_armed; }

    // The window was shown or hidden; the hover poll runs while it is shown.
    void OnShown();
    void OnHidden();
    // Stops every timer that may run.
    void OnDestroy();

    // Stops a pending slide and schedules the next: after the slide delay once armed,
    // else after the arming delay.
    void ArmSlide();

    // One timer period. Timers do nothing during a drag.
    void OnTimer(AppBarTimer id, bool dragging);

private:
    void PollHover();
    void OnSlideDelay();
    void OnKeepTopmost();
    void OnArmed();

    AppBarSlideHideHost& m_host;
    std::uint32_t m_features;
    bool m_hover = false;
    bool m_armed = false;
};
