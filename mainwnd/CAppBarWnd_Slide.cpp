#include "mainwnd/CAppBarWnd.h"

#include "app/RegisteredMessages.h"
#include "app/WindowHelpers.h"
#include "mainwnd/AppBarGeometry.h"
#include "mainwnd/AreaSelectionQuery.h"
#include "platform/x11/WindowHints.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// Window classes of bars that a hiding bar stacks against, its own class excepted.
// Only the main window's: other programs' bars are not known to this one.
const QStringList& stackingClasses()
{
    static const QStringList s_classes = { CAppBarWnd::kMainWindowClass };
    return s_classes;
}

} // namespace

std::vector<CAppBarWnd*>& CAppBarWnd::AppBars()
{
    static std::vector<CAppBarWnd*> s_appBars;
    return s_appBars;
}

void CAppBarWnd::StartAppBarTimer(AppBarTimer id, int periodMs)
{
    m_timers[size_t(id)].start(periodMs, Qt::PreciseTimer, this);
}

void CAppBarWnd::StopAppBarTimer(AppBarTimer id)
{
    m_timers[size_t(id)].stop();
}

bool CAppBarWnd::IsCursorInside() const
{
    return geometry().contains(QCursor::pos());
}

bool CAppBarWnd::IsAreaSelectionActive() const
{
    return ::IsAreaSelectionActive();
}

void CAppBarWnd::OnHoverRedraw()
{
    update();
    OnHoverChanged();
}

void CAppBarWnd::OnHoverChanged() { }

void CAppBarWnd::SlideBack()
{
    const QRect start = appbar::RevealStart(m_hiddenSide, geometry(), m_floatingRect.size());
    setGeometry(start);
    m_hiddenSide = Floating;
    update();
    StartSlideAnimation(Floating, m_floatingRect, start, kSlideBackMs);
}

void CAppBarWnd::SlideAway()
{
    HideToEdge(FindNearestEdge());
}

void CAppBarWnd::KeepOnTop()
{
    raise();
    platform::x11::requestRaise(windowHandle());
}

AppBarEdge CAppBarWnd::FindNearestEdge() const
{
    const QRect window = geometry();
    const QRect work = MonitorWorkAreaAt(window.topLeft());
    const QScreen* screen = work.isEmpty() ? nullptr : QGuiApplication::screenAt(work.center());
    std::optional<appbar::MonitorArea> monitor;
    if (screen)
        monitor = appbar::MonitorArea { screen->geometry(), work };
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect virtualScreen = primary ? primary->virtualGeometry() : window;
    return appbar::NearestEdge(window, virtualScreen, monitor);
}

std::vector<QRect> CAppBarWnd::HiddenNeighbours(AppBarEdge side) const
{
    std::vector<QRect> neighbours;
    for (const QString& windowClass : stackingClasses()) {
        if (windowClass == ClassName())
            continue;
        const auto& bars = AppBars();
        const auto found = std::find_if(bars.begin(), bars.end(),
            [&](const CAppBarWnd* bar) { return bar != this && bar->ClassName() == windowClass; });
        if (found == bars.end())
            continue;
        QRect rect;
        const platform::SendResult answer = platform::sendMessage(
            (*found)->handle(), WM_APPBAR_EDGE_QUERY, 0, reinterpret_cast<platform::LParam>(&rect));
        if (answer.outcome == platform::SendOutcome::Answered && answer.result == side + 1)
            neighbours.push_back(rect);
    }
    return neighbours;
}

void CAppBarWnd::HideToEdge(AppBarEdge side)
{
    const QRect window = geometry();
    const QRect work = MonitorWorkAreaAt(window.topLeft());
    const bool vertical = side == Left || side == Right;
    const int frame = vertical ? m_metrics.frameX : m_metrics.frameY;
    const int step = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const appbar::HiddenPlacement placement
        = appbar::PlaceAtSide(side, window, work, frame, step, HiddenNeighbours(side));
    m_floatingRect = placement.floating;
    StartSlideAnimation(side, placement.hidden, window, kSlideAwayMs);
}

void CAppBarWnd::StartSlideAnimation(AppBarEdge side, const QRect& target, const QRect& start, quint32 durationMs)
{
    m_slide.reset();
    m_slide = std::make_unique<CAnimationSlideThread>(*this, side, target, start, durationMs);
    m_slide->Start();
}

void CAppBarWnd::MoveDuringSlide(const QPoint& topLeft)
{
    move(topLeft);
}

void CAppBarWnd::EndSlide(AppBarEdge side, const QPoint& topLeft)
{
    m_hiddenSide = side;
    move(topLeft);
    // Never above a capture's overlay.
    if (!::IsAreaSelectionActive())
        KeepOnTop();
    update();
}
