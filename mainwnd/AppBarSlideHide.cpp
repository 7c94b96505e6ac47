#include "mainwnd/AppBarSlideHide.h"

AppBarSlideHide::AppBarSlideHide(AppBarSlideHideHost& host, std::uint32_t features)
    : m_host(host)
    , m_features(features)
{ }

void AppBarSlideHide::OnShown()
{
    if (m_features & (SlideHide | TranslucentWhenIdle))
        m_host.StartAppBarTimer(TIMER_APPBAR_HOVER_POLL, kHoverPollMs);
}

void AppBarSlideHide::OnHidden()
{
    m_host.StopAppBarTimer(TIMER_APPBAR_HOVER_POLL);
}

void AppBarSlideHide::OnDestroy()
{
    m_host.StopAppBarTimer(TIMER_APPBAR_HOVER_POLL);
    m_host.StopAppBarTimer(TIMER_APPBAR_SLIDE_DELAY);
    m_host.StopAppBarTimer(TIMER_APPBAR_KEEP_TOPMOST);
}

void AppBarSlideHide::ArmSlide()
{
    m_host.StopAppBarTimer(TIMER_APPBAR_SLIDE_DELAY);
    if (m_armed) {
        m_host.StartAppBarTimer(TIMER_APPBAR_SLIDE_DELAY, kSlideDelayMs);
    } else {
        m_host.StopAppBarTimer(TIMER_APPBAR_ARM_SLIDE);
        m_host.StartAppBarTimer(TIMER_APPBAR_ARM_SLIDE, kArmSlideMs);
    }
}

void AppBarSlideHide::OnTimer(AppBarTimer id, bool dragging)
{
    if (dragging)
        return;
    switch (id) {
    case TIMER_APPBAR_HOVER_POLL:
        PollHover();
        break;
    case TIMER_APPBAR_SLIDE_DELAY:
        OnSlideDelay();
        break;
    case TIMER_APPBAR_KEEP_TOPMOST:
        OnKeepTopmost();
        break;
    case TIMER_APPBAR_ARM_SLIDE:
        OnArmed();
        break;
    }
}

void AppBarSlideHide::PollHover()
{
    // While a capture's overlay covers the screen the bar stays where it is: sliding
    // back would end with it raised above the overlay.
    if (m_host.IsAreaSelectionActive())
        return;
    const bool hover = m_host.IsCursorInside() || m_host.IsInUse() || (m_hover && !m_host.CanAutoHide());
    if (hover == m_hover)
        return;
    m_hover = hover;
    m_host.OnHoverRedraw();
    if (m_features & SlideHide)
        ArmSlide();
}

void AppBarSlideHide::OnSlideDelay()
{
    m_host.StopAppBarTimer(TIMER_APPBAR_SLIDE_DELAY);
    if (m_hover && m_host.HiddenSide() != Floating)
        m_host.SlideBack();
    if (!m_hover && m_host.HiddenSide() == Floating && m_host.IsAutoHideOn()) {
        m_host.SlideAway();
        m_host.StartAppBarTimer(TIMER_APPBAR_KEEP_TOPMOST, kKeepTopmostMs);
    }
}

void AppBarSlideHide::OnKeepTopmost()
{
    if (m_host.HiddenSide() == Floating) {
        m_host.StopAppBarTimer(TIMER_APPBAR_KEEP_TOPMOST);
        return;
    }
    if (!m_host.IsAreaSelectionActive())
        m_host.KeepOnTop();
}

void AppBarSlideHide::OnArmed()
{
    m_host.StopAppBarTimer(TIMER_APPBAR_ARM_SLIDE);
    m_armed = true;
    m_host.StartAppBarTimer(TIMER_APPBAR_SLIDE_DELAY, kSlideDelayMs);
}
