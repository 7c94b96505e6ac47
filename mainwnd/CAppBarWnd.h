#pragma once

#include "mainwnd/AppBarCaption.h"
#include "mainwnd/AppBarSlideHide.h"
#include "mainwnd/AppBarTypes.h"
#include "mainwnd/CAnimationSlideThread.h"
#include "platform/MessageTarget.h"

#include <QBasicTimer>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CAppToolTipCtrl;

// A small frameless tool window that floats on the desktop and, by its feature bits,
// drags by its client area, stays on top, and slides away to the nearest screen edge
// when the cursor leaves it, leaving its frame visible, and back when the cursor touches
// that strip. Draws its own caption with buttons and tooltips. Base of the main window;
// UI thread only.
class CAppBarWnd : public QWidget, public platform::MessageTarget, public AppBarSlideHideHost, public SlideOwner
{
    Q_OBJECT
public:
    static constexpr std::uint32_t kDefaultFeatures = DockLeftRight | DockTopBottom | Float | AutoHide;
    static constexpr int kAlpha = 196;
    // The window class of the base; the main window has its own.
    static inline const QString kAppBarClass = QStringLiteral("69F3CBC5-C875-4C88-8DAB-504E6E1C4E27");
    static inline const QString kMainWindowClass = QStringLiteral("624E7838-66B2-4D53-8C2E-FD8E82ABE106");

    explicit CAppBarWnd(std::uint32_t features = kDefaultFeatures);
    ~CAppBarWnd() override;

    [[nodiscard]] std::uint32_t Features() const { return m_features; }
    [[nodiscard]] virtual QString ClassName() const { return kAppBarClass; }

    virtual void RefreshCaptionButtons(bool redraw);
    virtual bool OnCaptionButton(int hit);
    virtual void ShowWidgetMenu(int x, int y);
    virtual bool CreateAppBar(const QString& title, const QRect& rect, QWidget* parent);
    virtual void DockToEdge(AppBarEdge edge);
    virtual bool FloatAppBar(bool show);
    [[nodiscard]] bool CanAutoHide() const override;
    virtual void SetAlwaysOnTop(bool on);
    virtual bool SetAutoHide(bool on);
    virtual void SetRemoveFromTaskbar(bool remove);
    virtual void ShowAppBar(bool show, bool noActivate);
    [[nodiscard]] bool IsInUse() const override;
    virtual bool UpdateCaptionTip(const QPoint& point);
    [[nodiscard]] virtual QMargins GetFrameSizes() const;
    [[nodiscard]] virtual QRect GetCaptionRect() const;
    [[nodiscard]] virtual int GetCaptionHeight() const;
    [[nodiscard]] virtual QString GetTitle() const;
    [[nodiscard]] virtual QString GetSystemMenuTip() const;
    virtual void RefreshMetrics();
    [[nodiscard]] virtual int HitTest(const QPoint& point, bool captionIsCaption) const;
    [[nodiscard]] virtual bool IsFloating() const { return true; }
    virtual void OnHoverChanged();

    void HideToEdge(AppBarEdge side);
    [[nodiscard]] AppBarEdge FindNearestEdge() const;
    // The answer to WM_APPBAR_EDGE_QUERY: -1 without slide-hide, -2 when not hidden,
    // else the hidden side + 1 with the window rectangle in `rect`.
    [[nodiscard]] int OnEdgeQuery(QRect* rect) const;
    void StartSlideAnimation(AppBarEdge side, const QRect& target, const QRect& start, quint32 durationMs);

    [[nodiscard]] AppBarEdge HiddenSide() const override { return m_hiddenSide; }
    [[nodiscard]] AppBarEdge Edge() const { return m_edge; }
    [[nodiscard]] QRect FloatingRect() const { return m_floatingRect; }
    // Where the next FloatAppBar puts the window.
    void SetFloatingRect(const QRect& rect) { m_floatingRect = rect; }
    [[nodiscard]] bool Hover() const { return m_slideHide.Hover(); }
    [[nodiscard]] bool IsAutoHideOn() const override { return m_autoHide; }
    [[nodiscard]] bool IsAlwaysOnTop() const { return m_alwaysOnTop; }
    [[nodiscard]] bool IsRemovedFromTaskbar() const { return m_removeFromTaskbar; }
    [[nodiscard]] bool IsSliding() const { return m_slide && m_slide->IsRunning(); }
    [[nodiscard]] const std::vector<CAppCaptionBtn>& CaptionButtons() const { return m_captionButtons; }
    [[nodiscard]] QString CaptionTipText() const { return m_captionTip; }
    [[nodiscard]] appbar::CaptionMetrics Metrics() const { return m_metrics; }

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

protected:
    // The buttons the caption shows, right to left; the subclass fills them in
    // RefreshCaptionButtons.
    std::vector<CAppCaptionBtn> m_captionButtons;

    // AppBarSlideHideHost
    void StartAppBarTimer(AppBarTimer id, int periodMs) override;
    void StopAppBarTimer(AppBarTimer id) override;
    [[nodiscard]] bool IsCursorInside() const override;
    [[nodiscard]] bool IsAreaSelectionActive() const override;
    void OnHoverRedraw() override;
    void SlideBack() override;
    void SlideAway() override;
    void KeepOnTop() override;

    // SlideOwner
    void MoveDuringSlide(const QPoint& topLeft) override;
    void EndSlide(AppBarEdge side, const QPoint& topLeft) override;

    // The caption's text in `rect`: the window title in the caption colours.
    virtual void DrawCaptionText(QPainter& painter, const QRect& rect, bool active);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnPaint(QPainter& painter);
    void PaintHiddenFrame(QPainter& painter);
    void UpdateButtonStates(const QPoint& point, bool pressed);
    void EndDrag(bool cancelled);
    void ApplyRegion();
    void ShowCaptionTip();
    [[nodiscard]] std::vector<QRect> HiddenNeighbours(AppBarEdge side) const;
    // Live app-bar windows of this process in creation order: where a hiding window
    // looks for other bars hidden at the same side.
    static std::vector<CAppBarWnd*>& AppBars();

    std::uint32_t m_features;
    bool m_autoHide = false;
    bool m_alwaysOnTop = false;
    bool m_removeFromTaskbar = false;
    bool m_minimizedAtHide = false;
    AppBarEdge m_edge = Floating;
    AppBarEdge m_hiddenSide = Floating;
    QRect m_floatingRect;
    bool m_dragging = false;
    QPoint m_dragGrab;
    appbar::CaptionMetrics m_metrics;
    QString m_captionTip;
    std::optional<int> m_captionTipItem;
    int m_pressedButton = 0;
    AppBarSlideHide m_slideHide;
    std::unique_ptr<CAnimationSlideThread> m_slide;
    std::array<QBasicTimer, TIMER_APPBAR_ARM_SLIDE + 1> m_timers;
    QBasicTimer m_tipDelay;
    QPointer<CAppToolTipCtrl> m_toolTip;
};
