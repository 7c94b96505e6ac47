#include "uikit/CButtonsMenuObject.h"

#include "platform/CommandUpdate.h"
#include "platform/kit/VisualManager.h"
#include "uikit/CommandImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

class QtRepeatTimer : public ButtonsMenuRepeatTimer
{
public:
    void Start(int milliseconds, std::function<void()> tick) override
    {
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
        m_timer.start(milliseconds);
    }
    void Stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

// Faces of the fixed styles 1 to 5; each runs to white, the border takes the same colour.
constexpr std::array<QRgb, 5> kStyleFaces = {
    qRgb(176, 196, 222), qRgb(143, 188, 143), qRgb(192, 192, 192), qRgb(47, 79, 79), qRgb(192, 192, 192)};

// Opacity 0.1 of the shadow's colours.
constexpr int kShadowAlpha = 26;

bool IsSkippedCommand(int id)
{
    return id == 0 || (id >= 0xF000 && id <= 0xF1EF) || id >= 0xFF00;
}

} // namespace

int ButtonsMenuKeyIndex(int qtKey, bool keypad)
{
    struct KeyIndex
    {
        int key;
        int digit;
    };
    static constexpr std::array<KeyIndex, 9> kKeys = {{{Qt::Key_Up, Qt::Key_8},
                                                       {Qt::Key_Home, Qt::Key_7},
                                                       {Qt::Key_Left, Qt::Key_4},
                                                       {Qt::Key_PageUp, Qt::Key_9},
                                                       {Qt::Key_Down, Qt::Key_2},
                                                       {Qt::Key_PageDown, Qt::Key_3},
                                                       {Qt::Key_Right, Qt::Key_6},
                                                       {Qt::Key_End, Qt::Key_1},
                                                       {Qt::Key_Clear, Qt::Key_5}}};
    for (int i = 0; i < static_cast<int>(kKeys.size()); ++i) {
        if (qtKey == kKeys[i].key || (keypad && qtKey == kKeys[i].digit))
            return i;
    }
    return -1;
}

CButtonsMenuObject::CButtonsMenuObject()
    : m_repeatTimer(std::make_unique<QtRepeatTimer>())
{
    SetColorTheme(3);
}

CButtonsMenuObject::~CButtonsMenuObject() = default;

void CButtonsMenuObject::AddItem(int commandId, int imageIndex)
{
    m_items.push_back(std::make_unique<CButtonsMenuItem>(commandId, imageIndex));
    m_layoutDirty = true;
}

void CButtonsMenuObject::SetItemText(int commandId, const QString& text)
{
    for (auto& item : m_items) {
        if (item->commandId == commandId) {
            item->label = text;
            return;
        }
    }
}

void CButtonsMenuObject::SetColorTheme(int style)
{
    const platform::kit::KitColors& theme = platform::kit::visualManager().colors();
    m_themeColors = style == 0;
    m_colors.hover = theme.hot;
    m_colors.pressed = theme.pressed;
    if (style == 0) {
        m_colors.face = theme.face;
        m_colors.faceGradientEnd = theme.hot == theme.pressed ? QColor() : QColor(Qt::white);
        m_colors.border = theme.activeBorder;
    } else {
        const QColor face = QColor::fromRgb(kStyleFaces.at(std::clamp(style, 1, 5) - 1));
        m_colors.face = face;
        m_colors.faceGradientEnd = Qt::white;
        m_colors.border = face;
    }
    Redraw();
}

void CButtonsMenuObject::SetRect(const QRectF& rect)
{
    m_rect = rect;
    m_layoutDirty = true;
}

void CButtonsMenuObject::SetStartAngle(double degrees)
{
    m_startAngle = degrees;
    m_layoutDirty = true;
}

void CButtonsMenuObject::SetCentreButton(bool on)
{
    m_centreButton = on;
    m_layoutDirty = true;
}

void CButtonsMenuObject::SetShadowSize(int size)
{
    if (size == m_shadowSize)
        return;
    m_shadowSize = size;
    m_layoutDirty = true;
}

void CButtonsMenuObject::SetRepeatTimer(std::unique_ptr<ButtonsMenuRepeatTimer> timer)
{
    StopRepeat();
    m_repeatTimer = std::move(timer);
}

QBrush CButtonsMenuObject::FaceBrush(const QRectF& area) const
{
    if (!m_colors.faceGradientEnd.isValid())
        return QBrush(m_colors.face);
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, m_colors.face);
    gradient.setColorAt(1.0, m_colors.faceGradientEnd);
    return QBrush(gradient);
}

QBrush CButtonsMenuObject::ShadowBrush(const QRectF& area)
{
    // A diagonal fade from near black to white, both faint.
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, QColor(25, 25, 25, kShadowAlpha));
    gradient.setColorAt(1.0, QColor(255, 255, 255, kShadowAlpha));
    return QBrush(gradient);
}

std::optional<CommandStrings> CButtonsMenuObject::ToolTipAt(const QPointF& point) const
{
    const int index = HitTestItem(point);
    if (index < 0 || index >= ItemCount())
        return std::nullopt;
    return CommandStrings{m_items[index]->label, m_items[index]->description};
}

void CButtonsMenuObject::OnMouseDown(const QPointF& point)
{
    const int hit = HitTestItem(point);
    m_pressedItem = (hit >= 0 && !m_items[hit]->disabled) ? hit : -1;
    if (m_pressedItem < 0)
        return;
    Redraw();
    if (m_repeatInterval > 0 && m_repeatTimer) {
        m_repeating = true;
        m_repeatTimer->Start(m_repeatInterval, [this] {
            if (m_pressedItem >= 0 && m_pressedItem == m_hotItem)
                PostCommand(m_pressedItem);
        });
    }
}

void CButtonsMenuObject::OnMouseUp(const QPointF& point)
{
    (void)point;
    StopRepeat();
    if (m_pressedItem >= 0 && m_pressedItem == m_hotItem && m_pressedItem < ItemCount())
        PostCommand(m_pressedItem);
    m_hotItem = -1;
    m_pressedItem = -1;
    Redraw();
}

void CButtonsMenuObject::OnMouseMove(const QPointF& point)
{
    int hot = HitTestItem(point);
    if (hot >= 0 && (m_items[hot]->disabled || (m_pressedItem >= 0 && m_pressedItem != hot)))
        hot = -1;
    if (hot == m_hotItem)
        return;
    m_hotItem = hot;
    Redraw();
}

void CButtonsMenuObject::OnMouseLeave()
{
    if (m_hotItem < 0)
        return;
    m_hotItem = -1;
    Redraw();
}

void CButtonsMenuObject::OnCancelMode()
{
    const bool wasSet = m_hotItem >= 0 || m_pressedItem >= 0;
    m_hotItem = -1;
    m_pressedItem = -1;
    if (wasSet)
        Redraw();
    StopRepeat();
}

bool CButtonsMenuObject::OnKeyDown(int qtKey, bool keypad)
{
    const int index = ButtonsMenuKeyIndex(qtKey, keypad);
    if (index < 0 || index >= ItemCount())
        return false;
    if (m_items[index]->disabled)
        return true;
    m_hotItem = index;
    m_pressedItem = index;
    Redraw();
    PostCommand(index);
    m_hotItem = -1;
    m_pressedItem = -1;
    Redraw();
    return true;
}

bool CButtonsMenuObject::UpdateCommandUI(const std::function<void(platform::CommandUpdate&)>& handler,
                                         bool disableIfNoHandler)
{
    bool changed = false;
    for (auto& item : m_items) {
        if (IsSkippedCommand(item->commandId))
            continue;
        platform::CommandUpdate update(item->commandId);
        if (handler)
            handler(update);
        if (!update.isHandled()) {
            if (!disableIfNoHandler)
                continue;
            update.enable(false);
        }
        const bool disabled = !update.isEnabled();
        const QString text = update.text().value_or(item->text);
        if (disabled != item->disabled || update.check() != item->checked || text != item->text) {
            item->disabled = disabled;
            item->checked = update.check();
            item->text = text;
            changed = true;
        }
    }
    if (changed)
        Redraw();
    return changed;
}

void CButtonsMenuObject::Draw(QPainter& painter, bool windowEnabled)
{
    if (m_layoutDirty) {
        LayoutItems();
        m_layoutDirty = false;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBackground(painter);
    const QPen border(m_colors.border, 1.0);
    for (int i = 0; i < ItemCount(); ++i) {
        CButtonsMenuItem& item = *m_items[i];
        if (i == m_hotItem) {
            const QColor fill = i == m_pressedItem ? m_colors.pressed : m_colors.hover;
            painter.fillPath(item.shape, fill.isValid() ? QBrush(fill) : FaceBrush(m_rect));
        }
        DrawIcon(painter, item, windowEnabled);
        painter.strokePath(item.shape, border);
    }
    DrawForeground(painter);
    painter.restore();
}

void CButtonsMenuObject::DrawIcon(QPainter& painter, CButtonsMenuItem& item, bool windowEnabled) const
{
    if (item.iconCentre.x() < 0 && item.iconCentre.y() < 0)
        return;
    QPixmap picture;
    int side = m_iconSize;
    if (item.imageIndex >= 0) {
        if (m_imageStrip.isNull())
            return;
        picture = m_imageStrip.copy(item.imageIndex * m_iconSize, 0, m_iconSize, m_iconSize);
    } else {
        if (!item.iconTaken) {
            item.icon = CommandImage(item.commandId);
            item.iconTaken = true;
        }
        if (item.icon.isNull())
            return;
        side = kCommandIconSide;
        picture = item.icon.width() == side ? item.icon
                                            : item.icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QPoint topLeft(static_cast<int>(std::round(item.iconCentre.x() - side / 2.0)),
                         static_cast<int>(std::round(item.iconCentre.y() - side / 2.0)));
    painter.save();
    painter.setOpacity(!windowEnabled || item.disabled ? 0.4 : 1.0);
    painter.drawPixmap(topLeft, picture);
    painter.restore();
}

void CButtonsMenuObject::StopRepeat()
{
    if (m_repeating && m_repeatTimer)
        m_repeatTimer->Stop();
    m_repeating = false;
}

void CButtonsMenuObject::PostCommand(int index)
{
    if (m_commandSink)
        m_commandSink(m_items[index]->commandId);
}

void CButtonsMenuObject::Redraw()
{
    if (m_redraw)
        m_redraw();
}
