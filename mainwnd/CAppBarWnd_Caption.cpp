#include "mainwnd/CAppBarWnd.h"

#include "platform/kit/VisualManager.h"
#include "uikit/CAppToolTipCtrl.h"
#include "uikit/CModernVisualManager.h"

#include <QCursor>
#include <QIcon>
#include <QMetaObject>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kCursorSize = 32;
// The strip of a hidden window without the program's theme.
const QColor kHiddenFrameColor(255, 0, 0);

platform::kit::CaptionGlyph glyphFor(int hit, const QWidget& window, bool& known)
{
    known = true;
    switch (hit) {
    case HTCLOSE_BUTTON:
        return platform::kit::CaptionGlyph::Close;
    case HTMAXIMIZE_BUTTON:
        return window.isMaximized() ? platform::kit::CaptionGlyph::Restore : platform::kit::CaptionGlyph::Maximize;
    case HTMINIMIZE_BUTTON:
        return window.isMinimized() ? platform::kit::CaptionGlyph::Restore : platform::kit::CaptionGlyph::Minimize;
    case HTAUTOHIDE_ON_BUTTON:
        return platform::kit::CaptionGlyph::PinOn;
    case HTAUTOHIDE_OFF_BUTTON:
        return platform::kit::CaptionGlyph::PinOff;
    default:
        known = false;
        return platform::kit::CaptionGlyph::Close;
    }
}

} // namespace

void CAppBarWnd::RefreshMetrics()
{
    const int frame = platform::kit::systemFrameWidth(this);
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    m_metrics.frameX = frame;
    m_metrics.frameY = frame;
    m_metrics.captionHeight = std::max(0, caption - frame);
    m_metrics.smallIcon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    m_metrics.cursorSize = kCursorSize;
    m_metrics.buttonSize = std::max(0, m_metrics.captionHeight - 2);
    appbar::LayoutCaptionButtons(m_captionButtons, size(), m_metrics);
}

QMargins CAppBarWnd::GetFrameSizes() const
{
    return QMargins(m_metrics.frameX, m_metrics.frameY, m_metrics.frameX, m_metrics.frameY);
}

QRect CAppBarWnd::GetCaptionRect() const
{
    return appbar::CaptionRect(size(), m_metrics);
}

int CAppBarWnd::GetCaptionHeight() const
{
    return m_metrics.captionHeight;
}

QString CAppBarWnd::GetTitle() const
{
    return QString();
}

QString CAppBarWnd::GetSystemMenuTip() const
{
    return QStringLiteral("System Menu");
}

int CAppBarWnd::HitTest(const QPoint& point, bool captionIsCaption) const
{
    return appbar::HitTest(point, size(), m_metrics, m_captionButtons, captionIsCaption);
}

bool CAppBarWnd::OnCaptionButton(int hit)
{
    switch (hit) {
    case HTCLOSE_BUTTON:
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return true;
    case HTMAXIMIZE_BUTTON:
        isMaximized() ? showNormal() : showMaximized();
        return true;
    case HTMINIMIZE_BUTTON:
        isMinimized() ? showNormal() : showMinimized();
        return true;
    default:
        return false;
    }
}

bool CAppBarWnd::UpdateCaptionTip(const QPoint& point)
{
    QString text;
    std::optional<int> item;
    for (const CAppCaptionBtn& button : m_captionButtons) {
        if (button.m_rect.contains(point)) {
            text = button.GetToolTip();
            item = button.GetHit();
            break;
        }
    }
    if (!item && appbar::SystemMenuRect(size(), m_metrics).contains(point)) {
        text = GetSystemMenuTip();
        item = -1;
    }
    const bool changed = item != m_captionTipItem || (text.isEmpty() && m_captionTipItem);
    m_captionTip = appbar::CaptionTipText(text);
    if (changed) {
        if (m_toolTip)
            m_toolTip->hide();
        m_tipDelay.stop();
        m_captionTipItem = item;
        if (!m_captionTip.isEmpty())
            m_tipDelay.start(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this), this);
    }
    return !m_captionTip.isEmpty();
}

void CAppBarWnd::ShowCaptionTip()
{
    if (m_captionTip.isEmpty())
        return;
    if (!m_toolTip)
        m_toolTip = new CAppToolTipCtrl(this);
    m_toolTip->setLabel(m_captionTip);
    m_toolTip->showAt(QCursor::pos());
}

void CAppBarWnd::UpdateButtonStates(const QPoint& point, bool pressed)
{
    bool changed = false;
    for (CAppCaptionBtn& button : m_captionButtons) {
        const bool hot = button.m_rect.contains(point);
        const bool down = pressed && hot && button.GetHit() == m_pressedButton;
        changed = changed || hot != button.m_hot || down != button.m_pressed;
        button.m_hot = hot;
        button.m_pressed = down;
    }
    if (changed)
        update();
}

void CAppBarWnd::ApplyRegion()
{
    const std::optional<QRegion> region = platform::kit::visualManager().frameRegion(size(), isMaximized());
    if (region)
        setMask(*region);
    else
        clearMask();
}

void CAppBarWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnPaint(painter);
}

void CAppBarWnd::OnPaint(QPainter& painter)
{
    const auto& manager = platform::kit::visualManager();
    painter.fillRect(appbar::ClientRect(size(), m_metrics), manager.colors().dialogBackground);
    if ((m_features & SlideHide) && m_hiddenSide != Floating) {
        PaintHiddenFrame(painter);
        return;
    }
    const bool active = isActiveWindow();
    manager.drawFrameBorder(painter, rect(), m_metrics.frameX, active);
    const QRect caption = GetCaptionRect();
    manager.drawCaptionBar(painter, caption, active);
    int textLeft = caption.left() + 2;
    if (!windowIcon().isNull()) {
        const int side = m_metrics.smallIcon;
        const QRect icon(caption.left() + 2, caption.top() + (caption.height() - side) / 2, side, side);
        windowIcon().paint(&painter, icon);
        textLeft = icon.right() + 1 + 2;
    }
    int textRight = caption.left() + caption.width();
    for (const CAppCaptionBtn& button : m_captionButtons) {
        bool known = false;
        const auto glyph = glyphFor(button.GetHit(), *this, known);
        if (known) {
            platform::kit::ButtonState state;
            state.hot = button.m_hot;
            state.pressed = button.m_pressed;
            manager.drawCaptionButton(painter, button.m_rect, glyph, state, active);
        }
        textRight = std::min(textRight, button.m_rect.left());
    }
    DrawCaptionText(painter, QRect(textLeft, caption.top(), std::max(0, textRight - textLeft), caption.height()), active);
}

void CAppBarWnd::DrawCaptionText(QPainter& painter, const QRect& rect, bool active)
{
    platform::kit::visualManager().drawCaptionText(painter, rect, windowTitle(), active);
}

void CAppBarWnd::PaintHiddenFrame(QPainter& painter)
{
    const auto& manager = platform::kit::visualManager();
    const auto* modern = dynamic_cast<const CModernVisualManager*>(&manager);
    QRegion frame(rect());
    frame -= QRegion(appbar::ClientRect(size(), m_metrics));
    painter.save();
    painter.setClipRegion(frame);
    painter.fillRect(rect(), modern ? modern->accent() : kHiddenFrameColor);
    painter.restore();
    // A 3-D edge: shadow at the top and left, highlight at the bottom and right.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(manager.colors().shadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QColor(Qt::white));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}
