#include "mainwnd/CAppBarWnd.h"

#include "app/RegisteredMessages.h"
#include "app/WindowHelpers.h"
#include "mainwnd/AppBarGeometry.h"
#include "platform/x11/DockWindow.h"
#include "platform/x11/WindowHints.h"
#include "uikit/CAppToolTipCtrl.h"
#include "uikit/MainWindowLink.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>

CAppBarWnd::CAppBarWnd(std::uint32_t features)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_features(features)
    , m_slideHide(*this, features)
{
    setMouseTracking(true);
    if (m_features & ForceTopmost)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    AppBars().push_back(this);
    RefreshMetrics();
    // A changed screen layout puts the window back to its floating place.
    const auto floatAgain = [this] { DockToEdge(m_edge); };
    connect(qApp, &QGuiApplication::screenAdded, this, floatAgain);
    connect(qApp, &QGuiApplication::screenRemoved, this, floatAgain);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, floatAgain);
}

CAppBarWnd::~CAppBarWnd()
{
    std::erase(AppBars(), this);
    m_slideHide.OnDestroy();
    m_slide.reset();
}

void CAppBarWnd::RefreshCaptionButtons(bool) { }

void CAppBarWnd::ShowWidgetMenu(int, int) { }

bool CAppBarWnd::CreateAppBar(const QString& title, const QRect& rect, QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags());
    setWindowTitle(title.isEmpty() ? GetTitle() : title);
    setGeometry(rect);
    m_floatingRect = rect;
    create();
    // A dock may stand partly off the screen and stays above normal windows; see
    // docs/mainwnd.md for why the bar is a managed dock rather than a bypassing window.
    platform::x11::setDockWindowType(windowHandle());
    if (!m_removeFromTaskbar)
        ShowInTaskbar(this, false);
    RefreshCaptionButtons(false);
    appbar::LayoutCaptionButtons(m_captionButtons, size(), m_metrics);
    return true;
}

void CAppBarWnd::DockToEdge(AppBarEdge)
{
    // The window is never registered as a shell bar, so it can only float.
    m_edge = Floating;
    FloatAppBar(false);
}

bool CAppBarWnd::FloatAppBar(bool show)
{
    if (!(m_features & Float))
        return false;
    if (m_features & SlideHide) {
        // A slide still under way would end by hiding the window again.
        m_slide.reset();
        m_hiddenSide = Floating;
        m_slideHide.ArmSlide();
    }
    m_edge = Floating;
    if (m_floatingRect.isValid())
        setGeometry(m_floatingRect);
    if (show && !isVisible())
        ShowAppBar(true, true);
    update();
    return true;
}

bool CAppBarWnd::CanAutoHide() const
{
    return true;
}

void CAppBarWnd::SetAlwaysOnTop(bool on)
{
    if (m_features & ForceTopmost)
        on = true;
    else
        m_alwaysOnTop = on;
    if (!windowHandle()) {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        return;
    }
    platform::x11::setKeepAbove(windowHandle(), on);
    if (on)
        raise();
}

bool CAppBarWnd::SetAutoHide(bool on)
{
    if (!(m_features & AutoHide))
        return false;
    m_autoHide = on;
    if (m_features & SlideHide) {
        RefreshCaptionButtons(true);
        appbar::LayoutCaptionButtons(m_captionButtons, size(), m_metrics);
        update();
        if (!on && m_hiddenSide != Floating)
            FloatAppBar(false);
        m_slideHide.ArmSlide();
    }
    return false; // never registered with the shell
}

void CAppBarWnd::SetRemoveFromTaskbar(bool remove)
{
    if (remove == m_removeFromTaskbar)
        return;
    m_removeFromTaskbar = remove;
    ShowInTaskbar(this, remove);
}

void CAppBarWnd::ShowAppBar(bool show, bool noActivate)
{
    if (!show) {
        m_minimizedAtHide = isMinimized();
        hide();
        return;
    }
    setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    showNormal();
    if (!noActivate)
        activateWindow();
    if (m_minimizedAtHide)
        showMinimized();
}

bool CAppBarWnd::IsInUse() const
{
    const QWidget* main = MainWindowWidget();
    if (!main || !main->isVisible() || main->isMinimized() || !main->isActiveWindow())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

int CAppBarWnd::OnEdgeQuery(QRect* rect) const
{
    if (!(m_features & SlideHide))
        return -1;
    if (m_hiddenSide == Floating)
        return -2;
    if (rect)
        *rect = geometry();
    return m_hiddenSide + 1;
}

platform::LResult CAppBarWnd::handleMessage(platform::MessageId id, platform::WParam, platform::LParam lParam)
{
    // Messages never leave the process, so the rectangle is ours to write.
    if (id == WM_APPBAR_EDGE_QUERY)
        return OnEdgeQuery(reinterpret_cast<QRect*>(lParam));
    return 0;
}

bool CAppBarWnd::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && m_dragging)
        EndDrag(true);
    return QWidget::event(event);
}

void CAppBarWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_slideHide.OnShown();
}

void CAppBarWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_slideHide.OnHidden();
}

void CAppBarWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    appbar::LayoutCaptionButtons(m_captionButtons, size(), m_metrics);
    ApplyRegion();
}

void CAppBarWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_tipDelay.timerId()) {
        m_tipDelay.stop();
        ShowCaptionTip();
        return;
    }
    for (int id = TIMER_APPBAR_HOVER_POLL; id <= TIMER_APPBAR_ARM_SLIDE; ++id) {
        if (event->timerId() == m_timers[size_t(id)].timerId()) {
            m_slideHide.OnTimer(AppBarTimer(id), m_dragging);
            return;
        }
    }
    QWidget::timerEvent(event);
}

void CAppBarWnd::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        RefreshMetrics();
        update();
    }
}

void CAppBarWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_hiddenSide != Floating && (m_features & SlideHide)) {
        // A click on the visible strip brings the window back at once.
        FloatAppBar(false);
        return;
    }
    const int hit = HitTest(point, true);
    if (event->button() == Qt::RightButton) {
        const bool onButton = std::any_of(m_captionButtons.begin(), m_captionButtons.end(),
            [hit](const CAppCaptionBtn& b) { return b.GetHit() == hit; });
        if (!onButton && point.y() < appbar::ClientRect(size(), m_metrics).top()) {
            const QPoint global = event->globalPosition().toPoint();
            ShowWidgetMenu(global.x(), global.y());
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    for (const CAppCaptionBtn& button : m_captionButtons) {
        if (button.GetHit() == hit) {
            m_pressedButton = hit;
            UpdateButtonStates(point, true);
            return;
        }
    }
    if (hit == HTSYSMENU) {
        const QRect icon = appbar::SystemMenuRect(size(), m_metrics);
        const QPoint at = mapToGlobal(icon.bottomLeft() + QPoint(0, 1));
        ShowWidgetMenu(at.x(), at.y());
        return;
    }
    m_dragging = true;
    m_dragGrab = point;
    setCursor(Qt::SizeAllCursor);
}

void CAppBarWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        if ((m_features & Float) && !(m_features & (DockLeftRight | DockTopBottom))) {
            const int captionMiddle = m_metrics.frameY + m_metrics.captionHeight / 2;
            m_floatingRect
                = appbar::DraggedRect(geometry(), m_dragGrab, event->globalPosition().toPoint(), captionMiddle);
            move(m_floatingRect.topLeft());
        }
        return;
    }
    UpdateButtonStates(point, event->buttons() & Qt::LeftButton);
    UpdateCaptionTip(point);
}

void CAppBarWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        EndDrag(false);
        return;
    }
    if (m_pressedButton && event->button() == Qt::LeftButton) {
        const int pressed = m_pressedButton;
        m_pressedButton = 0;
        UpdateButtonStates(event->position().toPoint(), false);
        if (HitTest(event->position().toPoint(), true) == pressed)
            OnCaptionButton(pressed);
    }
}

void CAppBarWnd::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    UpdateButtonStates(QPoint(-1, -1), false);
    UpdateCaptionTip(QPoint(-1, -1));
}

void CAppBarWnd::keyPressEvent(QKeyEvent* event)
{
    if (m_dragging && event->key() == Qt::Key_Escape) {
        EndDrag(true);
        return;
    }
    // The window menu key opens the widget menu below the caption icon.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        const QRect icon = appbar::SystemMenuRect(size(), m_metrics);
        const QPoint at = mapToGlobal(icon.bottomLeft() + QPoint(0, 1));
        ShowWidgetMenu(at.x(), at.y());
        return;
    }
    QWidget::keyPressEvent(event);
}

void CAppBarWnd::EndDrag(bool cancelled)
{
    m_dragging = false;
    unsetCursor();
    if (cancelled) {
        setGeometry(m_floatingRect);
        return;
    }
    FloatAppBar(false);
}
