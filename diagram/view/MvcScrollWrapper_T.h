#pragma once

#include "diagram/view/MvcWrapper_T.h"

#include "diagram/core/WinMessages.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <atomic>

namespace Common {

// Scroll-bar codes of WM_HSCROLL and WM_VSCROLL (low word of wParam).
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;

// A scroll bar's state as the view reasons about it: the range includes the page, so the
// last position is max - page + 1. Qt's range does not; ApplyTo is the one conversion.
struct ScrollBarState
{
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;

    void ApplyTo(QScrollBar& bar) const
    {
        const QSignalBlocker quiet(&bar);
        bar.setRange(min, std::max(min, max - std::max(page, 1) + 1));
        bar.setPageStep(page);
        bar.setValue(pos);
    }
};

// A view with a horizontal and a vertical scroll bar and a corner box as children of its
// window. It keeps the virtual area (the logical area plus margins) in step with the bars,
// centres a logical area smaller than the view and scrolls by bar and wheel. Its own
// margins leave room for the visible bars. Owns the bar widgets through their parent
// window. UI thread only.
template <class View> class MvcScrollWrapper_T : public MvcWrapper_T<View>
{
    using Base = MvcWrapper_T<View>;

public:
    using Base::Base;
    ~MvcScrollWrapper_T() override
    {
        delete m_horz;
        delete m_vert;
        delete m_sizeBox;
    }

    [[nodiscard]] QScrollBar* GetHorzBar() const { return m_horz; }
    [[nodiscard]] QScrollBar* GetVertBar() const { return m_vert; }
    [[nodiscard]] const ScrollBarState& GetHorzState() const { return m_horzState; }
    [[nodiscard]] const ScrollBarState& GetVertState() const { return m_vertState; }
    [[nodiscard]] bool IsHorzShown() const { return m_horzShown; }
    [[nodiscard]] bool IsVertShown() const { return m_vertShown; }
    [[nodiscard]] int GetLineStep() const { return m_lineStep; }

    virtual void CreateScrollBars()
    {
        QWidget* window = this->GetWnd();
        if (window == nullptr || m_horz != nullptr)
            return;
        m_sizeBox = new QWidget(window);
        m_sizeBox->setEnabled(false);
        // Filled: the view's buffer under it holds the drawing.
        m_sizeBox->setAutoFillBackground(true);
        m_sizeBox->setBackgroundRole(QPalette::Button);
        m_horz = new QScrollBar(Qt::Horizontal, window);
        m_vert = new QScrollBar(Qt::Vertical, window);
        for (QWidget* made : { m_sizeBox, static_cast<QWidget*>(m_horz), static_cast<QWidget*>(m_vert) })
            made->setObjectName(QStringLiteral("ScrollBar%1").arg(NextScrollBarId()));
        for (QScrollBar* bar : { m_horz, m_vert }) {
            bar->setUpdatesEnabled(m_barRedraw);
            QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar](int action) {
                OnBarAction(bar, action);
            });
        }
        m_sizeBox->setVisible(m_horzShown && m_vertShown);
        m_horz->setVisible(m_horzShown);
        m_vert->setVisible(m_vertShown);
    }
    virtual void UpdateScrollRange()
    {
        const QPoint origin = this->GetLogicalAreaOrigin();
        const QSize size = this->GetLogicalAreaSize();
        const QSize margins = this->GetLogicalMargins();
        m_horzState.min = origin.x() - margins.width();
        m_horzState.max = origin.x() + size.width() + margins.width() - 1;
        m_vertState.min = origin.y() - margins.height();
        m_vertState.max = origin.y() + size.height() + margins.height() - 1;
        ApplyBars();
    }
    virtual void UpdateScrollPage()
    {
        QSize visible = this->GetSize();
        this->DeviceToLogicalSize(visible);
        const QSize virtualSize = this->GetVirtualSize();
        const QSize margins = this->GetMargins();
        const QSize minimum = this->GetMinMargins();
        m_horzState.page = margins.width() > minimum.width() ? virtualSize.width() : std::abs(visible.width());
        m_vertState.page = std::abs(margins.height() > minimum.height() ? virtualSize.height() : visible.height());
        ApplyBars();
    }
    // A bar shows exactly when its page is smaller than its range; true when one changed.
    virtual bool UpdateScrollBarVisibility()
    {
        return ShowScrollBars(NeedsBar(m_horzState), NeedsBar(m_vertState));
    }
    virtual void LayoutScrollBars(int dx, int dy)
    {
        if (m_horz == nullptr)
            return;
        const Rect area = this->GetWholeArea();
        const int left = area.left - dx;
        const int top = area.top - dy;
        const int right = area.right - dx;
        const int bottom = area.bottom - dy;
        const int vertMargin = m_vertShown ? BarExtent() : 0;
        const int horzMargin = m_horzShown ? BarExtent() : 0;
        m_horz->setGeometry(left, bottom - BarExtent(), right - vertMargin - left, BarExtent());
        m_vert->setGeometry(right - vertMargin, top, vertMargin, bottom - horzMargin - top);
        if (m_horzShown && m_vertShown)
            m_sizeBox->setGeometry(right - vertMargin, bottom - BarExtent(), BarExtent(), BarExtent());
        else
            m_sizeBox->setGeometry(0, 0, 0, 0);
    }
    virtual void UpdateScrollPositions()
    {
        const QPoint origin = this->GetLogicalOrigin();
        m_horzState.pos = origin.x();
        if (this->GetYDirection() == -1) {
            const int areaY = this->GetLogicalAreaOrigin().y();
            m_vertState.pos = std::abs(this->GetVirtualSize().height() + areaY - origin.y()) + areaY;
        } else {
            m_vertState.pos = origin.y();
        }
        ApplyBars();
    }
    virtual void RedrawAfterScroll(bool updateNow) { this->InvalidateVisual(this, true, updateNow); }
    // Ids of the bar windows, one process-wide series.
    static int NextScrollBarId()
    {
        static std::atomic<int> next { 2561 };
        return next++;
    }
    // Off, the bars take their new state without painting it until it is on again.
    void SetBarRedraw(bool on)
    {
        m_barRedraw = on;
        for (QScrollBar* bar : { m_horz, m_vert })
            if (bar != nullptr)
                bar->setUpdatesEnabled(on);
    }

    virtual bool OnHScroll(int code, int, QScrollBar* bar)
    {
        if (bar == nullptr || bar != m_horz)
            return false;
        ScrollAndRedraw(ScrollAmount(code, m_horzState, *bar), 0);
        return true;
    }
    virtual bool OnVScroll(int code, int, QScrollBar* bar)
    {
        if (bar == nullptr || bar != m_vert)
            return false;
        ScrollAndRedraw(0, ScrollAmount(code, m_vertState, *bar) * this->GetYDirection());
        return true;
    }
    // Ctrl, or a hidden vertical bar: sideways; otherwise up and down.
    virtual bool OnMouseWheel(int keys, int delta, QPoint)
    {
        const int notches = TakeNotches(delta);
        if (notches == 0)
            return true;
        if ((keys & MK_CONTROL) != 0 || !m_vertShown) {
            if (m_horzShown)
                ScrollAndRedraw(-notches * m_lineStep, 0);
        } else {
            ScrollAndRedraw(0, -notches * m_lineStep * this->GetYDirection());
        }
        return true;
    }
    // Pulls the visible rectangle back inside the virtual area.
    virtual void CenterIfSmaller()
    {
        if (std::exchange(m_busy, true))
            return;
        const Rect visible = this->GetVisibleLogicalRect();
        const QPoint virtualOrigin = this->GetVirtualOrigin();
        const QSize virtualSize = this->GetVirtualSize();
        const int overX = visible.right - (virtualOrigin.x() + virtualSize.width());
        const int overY = visible.bottom - (virtualOrigin.y() + virtualSize.height());
        if (overX > 0 || overY > 0)
            this->ScrollBy(overX > 0 ? -overX : 0, overY > 0 ? -overY : 0);
        m_busy = false;
    }
    // Margins that centre a logical area smaller than the view.
    virtual void AdjustMargins()
    {
        const QSize minimum = this->GetMinMargins();
        if (minimum.isNull())
            return;
        QSize area = this->GetLogicalAreaSize();
        this->LogicalToDeviceSize(area);
        const QSize view = this->GetSize();
        // An area that fits is centred with whatever room is left, so nothing scrolls;
        // only a larger one gets the minimum margins to scroll into.
        const auto margin = [](int a, int v, int min) { return a <= v ? (v - a) / 2 : min; };
        const QSize old = this->GetMargins();
        const QSize margins(margin(std::abs(area.width()), view.width(), minimum.width()),
                            margin(std::abs(area.height()), view.height(), minimum.height()));
        if (margins == old)
            return;
        this->SetMargins(margins);
        QSize shift = old - margins;
        this->DeviceToLogicalSize(shift);
        this->ScrollBy(shift.width(), shift.height());
    }

    bool OnWndMsg(MessageId message, WParam wParam, LParam lParam, LResult* result) override
    {
        if (message == WM_HSCROLL || message == WM_VSCROLL) {
            QScrollBar* bar = message == WM_HSCROLL ? m_horz : m_vert;
            const bool handled = message == WM_HSCROLL ? OnHScroll(LoWord(wParam), HiWord(wParam), bar)
                                                      : OnVScroll(LoWord(wParam), HiWord(wParam), bar);
            if (result != nullptr)
                *result = handled ? 1 : 0;
            return handled;
        }
        if (message == WM_MOUSEWHEEL) {
            OnMouseWheel(LoWord(wParam), qint16(HiWord(wParam)), PointFromParam(lParam));
            if (result != nullptr)
                *result = 1;
            return true;
        }
        return View::OnWndMsg(message, wParam, lParam, result);
    }
    void OnInitialUpdate() override
    {
        View::OnInitialUpdate();
        if (m_created)
            return;
        CreateScrollBars();
        FullUpdate();
        LayoutScrollBars(0, 0);
        UpdateScrollPositions();
        m_created = true;
    }
    QSize SetScale(float x, float y) override
    {
        const QSize previous = View::SetScale(x, y);
        FullUpdate();
        RedrawAfterScroll(false);
        return previous;
    }
    QSize SetSize(int cx, int cy) override
    {
        const QSize previous = Base::SetSize(cx, cy);
        LayoutScrollBars(0, 0);
        FullUpdate();
        return previous;
    }
    QPoint SetOrigin(int x, int y) override
    {
        const QPoint previous = Base::SetOrigin(x, y);
        UpdateScrollPositions();
        return previous;
    }
    void SetLogicalAreaOrigin(int x, int y) override
    {
        View::SetLogicalAreaOrigin(x, y);
        FullUpdate();
        UpdateScrollPositions();
    }
    using View::SetLogicalAreaSize;
    void SetLogicalAreaSize(int cx, int cy) override
    {
        View::SetLogicalAreaSize(cx, cy);
        FullUpdate();
        UpdateScrollPositions();
    }
    // A new mapping is a new scale: the centring margins, what the bars span and how
    // much of it shows all follow, as after a zoom.
    QSize SetWindowExt(int cx, int cy) override
    {
        const QSize previous = View::SetWindowExt(cx, cy);
        FullUpdate();
        return previous;
    }
    QSize SetViewportExt(int cx, int cy) override
    {
        const QSize previous = View::SetViewportExt(cx, cy);
        LayoutScrollBars(0, 0);
        FullUpdate();
        return previous;
    }
    // Every scroll and zoom moves the origin through here.
    QPoint SetLogOrigin(int x, int y) override
    {
        const QPoint previous = View::SetLogOrigin(x, y);
        if (m_horz != nullptr) {
            CenterIfSmaller();
            UpdateScrollPositions();
        }
        return previous;
    }

protected:
    // Gives the view the room of its bars; the next full update shows those still needed.
    void HideScrollBars()
    {
        if (m_horz != nullptr && ShowScrollBars(false, false))
            LayoutScrollBars(0, 0);
    }
    // Whole notches of the wheel. Touchpads send parts of a notch: they are summed until
    // they make one, so small deltas scroll as often as the wheel's.
    int TakeNotches(int delta)
    {
        m_wheelRest += delta;
        const int notches = m_wheelRest / WHEEL_DELTA;
        m_wheelRest -= notches * WHEEL_DELTA;
        return notches;
    }
    void ScrollAndRedraw(int dx, int dy)
    {
        if (dx == 0 && dy == 0)
            return;
        const Rect before = this->GetVisibleLogicalRect();
        this->ScrollBy(dx, dy);
        if (!(this->GetVisibleLogicalRect() == before))
            RedrawAfterScroll(true);
    }
    // AdjustMargins, the range, CenterIfSmaller, the page and the layout when a bar's
    // visibility changed; only once the bars exist.
    void FullUpdate()
    {
        if (m_horz == nullptr)
            return;
        // Showing or hiding a bar resizes the view, which moves the centring margins.
        for (int pass = 0; pass < 2; ++pass) {
            UpdateScrollState();
            if (!UpdateScrollBarVisibility())
                break;
            LayoutScrollBars(0, 0);
        }
        // Bars shown take the room that keeps them needed: an area that fits the view
        // without them needs none.
        if ((m_horzShown || m_vertShown) && FitsWithoutBars()) {
            (void)ShowScrollBars(false, false);
            LayoutScrollBars(0, 0);
            UpdateScrollState();
        }
    }
    // The room the view has without its bars.
    [[nodiscard]] QSize GetSizeWithoutBars() const
    {
        return this->GetSize() + QSize(m_vertShown ? BarExtent() : 0, m_horzShown ? BarExtent() : 0);
    }
    [[nodiscard]] bool FitsWithoutBars()
    {
        QSize area = this->GetLogicalAreaSize();
        this->LogicalToDeviceSize(area);
        const QSize room = GetSizeWithoutBars();
        return std::abs(area.width()) <= room.width() && std::abs(area.height()) <= room.height();
    }
    void UpdateScrollState()
    {
        AdjustMargins();
        UpdateScrollRange();
        CenterIfSmaller();
        UpdateScrollPage();
    }

private:
    static int BarExtent() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }
    [[nodiscard]] int ScrollAmount(int code, const ScrollBarState& state, const QScrollBar& bar) const
    {
        switch (code) {
        case SB_LINELEFT:
            return -m_lineStep;
        case SB_LINERIGHT:
            return m_lineStep;
        case SB_PAGELEFT:
            return -state.page;
        case SB_PAGERIGHT:
            return state.page;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return bar.sliderPosition() - state.pos;
        default:
            return 0;
        }
    }
    void OnBarAction(QScrollBar* bar, int action)
    {
        int code = -1;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINELEFT; break;
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINERIGHT; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGELEFT; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGERIGHT; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        if (bar == m_horz)
            OnHScroll(code, 0, bar);
        else
            OnVScroll(code, 0, bar);
        bar->setSliderPosition((bar == m_horz ? m_horzState : m_vertState).pos);
    }
    static bool NeedsBar(const ScrollBarState& state) { return state.page < state.max - state.min + 1; }
    bool ShowScrollBars(bool horizontal, bool vertical)
    {
        const bool changed = horizontal != m_horzShown || vertical != m_vertShown;
        m_horzShown = horizontal;
        m_vertShown = vertical;
        if (m_horz != nullptr) {
            m_horz->setVisible(horizontal);
            m_vert->setVisible(vertical);
            m_sizeBox->setVisible(horizontal && vertical);
        }
        Base::SetInnerRect({ 0, 0, vertical ? BarExtent() : 0, horizontal ? BarExtent() : 0 });
        return changed;
    }
    void ApplyBars()
    {
        if (m_horz == nullptr)
            return;
        m_horzState.ApplyTo(*m_horz);
        m_vertState.ApplyTo(*m_vert);
    }

    QScrollBar* m_horz = nullptr;
    QScrollBar* m_vert = nullptr;
    QWidget* m_sizeBox = nullptr;
    ScrollBarState m_horzState;
    ScrollBarState m_vertState;
    int m_lineStep = 10;
    bool m_created = false;
    bool m_busy = false;
    bool m_barRedraw = true;
    bool m_horzShown = true;
    bool m_vertShown = true;
    int m_wheelRest = 0;
};

} // namespace Common
