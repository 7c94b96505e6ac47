#include "platform/kit/VisualManager.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform::kit {

namespace {

std::unique_ptr<VisualManager>& defaultManager()
{
    static std::unique_ptr<VisualManager> s_manager;
    return s_manager;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    const auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Routes the style's button and frame drawing through the default visual manager,
// so Qt's stock widgets look like the kit's.
class KitStyle : public QProxyStyle
{
public:
    KitStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand) {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            ButtonState state;
            state.pressed = option->state & State_Sunken;
            state.hot = option->state & State_MouseOver;
            state.focused = option->state & State_HasFocus;
            state.on = option->state & State_On;
            state.enabled = option->state & State_Enabled;
            state.isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
            visualManager().drawPushButton(*painter, option->rect, state);
            return;
        }
        if (element == PE_FrameFocusRect)
            return; // the hot fill already marks the focused button
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Button boxes show text only, like the message box's buttons.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButtonLabel) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                ButtonState state;
                state.pressed = option->state & State_Sunken;
                QStyleOptionButton copy(*button);
                if (option->state & State_Enabled)
                    copy.palette.setColor(QPalette::ButtonText, visualManager().pushButtonTextColor(state));
                QProxyStyle::drawControl(element, &copy, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

VisualManager::VisualManager()
{
    setScheme(ColorScheme::Light, QColor(43, 87, 154));
}

VisualManager::~VisualManager() = default;

void VisualManager::setScheme(ColorScheme scheme, QColor accent)
{
    m_scheme = scheme;
    m_accent = accent;
    KitColors& c = m_colors;
    if (scheme == ColorScheme::Dark) {
        c.window = QColor(37, 37, 38);
        c.face = QColor(45, 45, 48);
        c.dialogBackground = QColor(45, 45, 48);
        c.text = QColor(241, 241, 241);
        c.disabledText = QColor(110, 110, 110);
        c.hot = QColor(62, 62, 64);
        c.caption = QColor(45, 45, 48);
        c.inactiveBorder = QColor(63, 63, 70);
        c.shadow = QColor(27, 27, 28);
        c.lightShadow = QColor(67, 67, 70);
        c.toolTip = QColor(37, 37, 38);
        c.toolTipText = c.text;
        c.toolTipBorder = QColor(104, 104, 110);
    } else {
        c.window = QColor(255, 255, 255);
        c.face = QColor(238, 238, 242);
        c.dialogBackground = QColor(245, 245, 247);
        c.text = QColor(30, 30, 30);
        c.disabledText = QColor(162, 164, 165);
        c.hot = mix(accent, Qt::white, 0.8);
        c.caption = QColor(238, 238, 242);
        c.inactiveBorder = QColor(204, 206, 219);
        c.shadow = QColor(160, 160, 160);
        c.lightShadow = QColor(204, 206, 219);
        c.toolTip = QColor(255, 255, 255);
        c.toolTipText = QColor(30, 30, 30);
        c.toolTipBorder = QColor(160, 160, 160);
    }
    c.highlight = accent;
    c.highlightedText = isLightColor(accent) ? Qt::black : Qt::white;
    c.pressed = accent;
    c.activeBorder = accent;
}

int VisualManager::frameWidth(const QWidget*) const
{
    return 1;
}

QColor VisualManager::drawPushButton(QPainter& painter, const QRect& rect, const ButtonState& state) const
{
    const QColor fill = state.pressed ? m_colors.pressed : (state.hot || state.focused || state.on) ? m_colors.hot : m_colors.face;
    painter.fillRect(rect, fill);
    painter.setPen(state.isDefault && state.enabled ? m_colors.activeBorder : m_colors.lightShadow);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    return pushButtonTextColor(state);
}

QColor VisualManager::pushButtonTextColor(const ButtonState& state) const
{
    return state.pressed ? m_colors.highlightedText : m_colors.text;
}

QColor VisualManager::fillComboItem(QPainter& painter, const QRect& rect, bool selected) const
{
    painter.fillRect(rect, selected ? m_colors.highlight : m_colors.window);
    return selected ? m_colors.highlightedText : m_colors.text;
}

void VisualManager::drawWindowFrame(QPainter& painter, const QRect& rect, int width, bool active) const
{
    for (int i = 0; i < width; ++i)
        painter.setPen(m_colors.dialogBackground), painter.drawRect(rect.adjusted(i, i, -1 - i, -1 - i));
    painter.setPen(active ? m_colors.activeBorder : m_colors.inactiveBorder);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

std::optional<QRegion> VisualManager::frameRegion(const QSize&, bool) const
{
    return std::nullopt;
}

void VisualManager::drawFrameBorder(QPainter& painter, const QRect& rect, int width, bool active) const
{
    QRegion frame(rect);
    frame -= QRegion(rect.adjusted(width, width, -width, -width));
    painter.save();
    painter.setClipRegion(frame);
    painter.fillRect(rect, m_colors.face);
    painter.restore();
    painter.setPen(active ? m_colors.activeBorder : m_colors.inactiveBorder);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void VisualManager::drawCaptionBar(QPainter& painter, const QRect& caption, bool active) const
{
    painter.fillRect(caption, m_colors.caption);
    painter.setPen(active ? m_colors.activeBorder : m_colors.inactiveBorder);
    painter.drawRect(caption.adjusted(0, 0, -1, -1));
}

void VisualManager::drawCaptionText(QPainter& painter, const QRect& text, const QString& title, bool active) const
{
    painter.save();
    QFont font = painter.font();
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(active ? m_colors.text : m_colors.disabledText);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, text.width()));
    painter.restore();
}

QColor VisualManager::drawButtonFace(QPainter& painter, const QRect& rect, const ButtonState& state) const
{
    const QColor fill = state.pressed ? m_colors.pressed : (state.hot || state.on) ? m_colors.hot : m_colors.face;
    painter.fillRect(rect, fill);
    painter.setPen(m_colors.lightShadow);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    return pushButtonTextColor(state);
}

QColor VisualManager::captionGlyphColor(const ButtonState& state, bool active) const
{
    if (!active)
        return m_colors.disabledText;
    return state.pressed ? m_colors.highlightedText : m_colors.text;
}

void VisualManager::drawCaptionButton(QPainter& painter, const QRect& rect, CaptionGlyph glyph,
                                      const ButtonState& state, bool active) const
{
    if (state.hot || state.pressed)
        drawButtonFace(painter, rect, state);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(captionGlyphColor(state, active), 1));
    // Glyphs are drawn on a square of odd side centred in the button.
    const int side = std::max(3, (std::min(rect.width(), rect.height()) / 2) | 1);
    const QRect g(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    switch (glyph) {
    case CaptionGlyph::Close:
        painter.drawLine(g.topLeft(), g.bottomRight());
        painter.drawLine(g.bottomLeft(), g.topRight());
        break;
    case CaptionGlyph::Maximize:
        painter.drawRect(g.adjusted(0, 0, -1, -1));
        painter.drawLine(g.left(), g.top() + 1, g.right() - 1, g.top() + 1);
        break;
    case CaptionGlyph::Minimize:
        painter.drawLine(g.left(), g.bottom(), g.right(), g.bottom());
        break;
    case CaptionGlyph::Restore:
        painter.drawRect(g.adjusted(0, 2, -3, -1));
        painter.drawPolyline(QPolygon({QPoint(g.left() + 2, g.top() + 1), QPoint(g.left() + 2, g.top()),
                                       QPoint(g.right(), g.top()), QPoint(g.right(), g.bottom() - 2),
                                       QPoint(g.right() - 2, g.bottom() - 2)}));
        break;
    case CaptionGlyph::PinOn: {
        // The pin lying on its side.
        const int y = g.center().y();
        painter.drawLine(g.left(), y, g.left() + side / 3, y);
        painter.drawRect(g.left() + side / 3, y - side / 4, side - side / 3 - 1, 2 * (side / 4));
        painter.drawLine(g.left() + side / 3, y - side / 3, g.left() + side / 3, y + side / 3);
        break;
    }
    case CaptionGlyph::PinOff: {
        // The pin upright.
        const int x = g.center().x();
        painter.drawLine(x, g.bottom() - side / 3, x, g.bottom());
        painter.drawRect(x - side / 4, g.top(), 2 * (side / 4), side - side / 3 - 1);
        painter.drawLine(x - side / 3, g.bottom() - side / 3, x + side / 3, g.bottom() - side / 3);
        break;
    }
    }
    painter.restore();
}

QPalette VisualManager::palette() const
{
    const KitColors& c = m_colors;
    QPalette p;
    p.setColor(QPalette::Window, c.dialogBackground);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Base, c.window);
    p.setColor(QPalette::AlternateBase, c.face);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::Button, c.face);
    p.setColor(QPalette::ButtonText, c.text);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::ToolTipBase, c.toolTip);
    p.setColor(QPalette::ToolTipText, c.toolTipText);
    p.setColor(QPalette::Light, c.window);
    p.setColor(QPalette::Midlight, c.lightShadow);
    p.setColor(QPalette::Mid, c.shadow);
    p.setColor(QPalette::Dark, c.shadow);
    p.setColor(QPalette::Shadow, c.shadow);
    p.setColor(QPalette::PlaceholderText, c.disabledText);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    return p;
}

int systemFrameWidth(const QWidget* window)
{
    const QStyle* style = window ? window->style() : QApplication::style();
    return style ? style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window) : 4;
}

bool isLightColor(const QColor& color)
{
    return color.red() > 128 && color.green() > 128 && color.blue() > 128;
}

void setDefaultVisualManager(std::unique_ptr<VisualManager> manager)
{
    defaultManager() = std::move(manager);
    if (!qApp)
        return;
    if (!dynamic_cast<KitStyle*>(QApplication::style()))
        QApplication::setStyle(new KitStyle);
    QFont font(QStringLiteral("Liberation Sans"), 9);
    QApplication::setFont(font);
    QApplication::setPalette(defaultManager()->palette());
}

VisualManager& visualManager()
{
    if (!defaultManager())
        defaultManager() = std::make_unique<VisualManager>();
    return *defaultManager();
}

} // namespace platform::kit
