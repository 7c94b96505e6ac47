#include "uikit/CModernVisualManager.h"

#include "platform/RulerColors.h"
#include "platform/gdi/GdiTypes.h"
#include "uikit/MainWindowLink.h"

#include <QPainter>
#include <QWidget>

#include <array>
#include <cmath>

namespace {

constexpr std::array<QRgb, CModernVisualManager::kAccentCount> kAccents = {
    qRgb(43, 87, 154),  qRgb(161, 53, 55),  qRgb(33, 115, 70), qRgb(137, 164, 48), qRgb(216, 0, 115),
    qRgb(208, 69, 37),  qRgb(230, 113, 184), qRgb(126, 56, 120), qRgb(229, 20, 0),  qRgb(7, 114, 101)};
constexpr int kLimeAccent = 3;

constexpr std::array<QRgb, 7> kLabels = {qRgb(201, 89, 156), qRgb(255, 157, 0),  qRgb(242, 203, 29), qRgb(73, 163, 73),
                                         qRgb(128, 181, 196), qRgb(114, 163, 224), qRgb(147, 94, 211)};
constexpr int kExpandBoxSide = 7;

} // namespace

QColor CModernVisualManager::AccentColor(int index)
{
    return index >= 0 && index < kAccentCount ? QColor(kAccents[size_t(index)]) : QColor();
}

bool CModernVisualManager::IsLightColor(const QColor& color)
{
    return platform::kit::isLightColor(color);
}

QColor CModernVisualManager::LabelColor(int index)
{
    return index >= 1 && index <= 7 ? QColor(kLabels[size_t(index - 1)]) : QColor();
}

void CModernVisualManager::SetColors(platform::kit::ColorScheme scheme, int accentIndex)
{
    const QColor accent = AccentColor(accentIndex);
    setScheme(scheme, accent.isValid() ? accent : this->accent());
}

void CModernVisualManager::setScheme(platform::kit::ColorScheme scheme, QColor accent)
{
    platform::kit::VisualManager::setScheme(scheme, accent);
    if (accent == AccentColor(kLimeAccent) && scheme != platform::kit::ColorScheme::Dark)
        m_colors.highlight.setBlue(0x81);
    m_colors.highlightedText = IsLightColor(m_colors.highlight) ? Qt::black : Qt::white;
}

int CModernVisualManager::frameWidth(const QWidget* window) const
{
    if (window && window == MainWindowWidget())
        return platform::kit::systemFrameWidth(window);
    return kFrameWidth;
}

std::optional<QRegion> CModernVisualManager::frameRegion(const QSize& window, bool maximized) const
{
    if (maximized)
        return std::nullopt;
    return QRegion(0, 0, window.width() + 1, window.height() + 1);
}

QColor CModernVisualManager::captionGlyphColor(const platform::kit::ButtonState& state, bool active) const
{
    if (!active)
        return QColor(192, 192, 192);
    return scheme() == platform::kit::ColorScheme::Dark || state.pressed ? Qt::white : Qt::black;
}

QColor CModernVisualManager::pushButtonTextColor(const platform::kit::ButtonState& state) const
{
    if (state.pressed && scheme() == platform::kit::ColorScheme::Light && !IsLightColor(m_colors.pressed))
        return m_colors.highlightedText;
    return m_colors.text;
}

QColor CModernVisualManager::fillComboItem(QPainter& painter, const QRect& rect, bool selected) const
{
    return FillListItem(painter, rect, selected);
}

QColor CModernVisualManager::FillListItem(QPainter& painter, const QRect& item, bool selected) const
{
    const QRect inner = item.adjusted(1, 0, -1, 0);
    painter.fillRect(item, m_colors.window);
    if (selected) {
        painter.fillRect(inner, m_colors.highlight);
        return IsLightColor(m_colors.highlight) ? Qt::black : Qt::white;
    }
    return m_colors.text;
}

void CModernVisualManager::DrawExpandBox(QPainter& painter, const QRect& item, bool expanded, double dpiFactor) const
{
    const int side = dpiFactor == 1.0 ? kExpandBoxSide : int(std::lround(kExpandBoxSide * dpiFactor));
    const QRect box(item.center().x() - side / 2, item.center().y() - side / 2, side, side);
    painter.save();
    painter.setPen(QPen(scheme() == platform::kit::ColorScheme::Dark ? Qt::white : Qt::black, 1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QPoint c = box.center();
    painter.drawLine(box.left() + 2, c.y(), box.right() - 2, c.y());
    if (!expanded)
        painter.drawLine(c.x(), box.top() + 2, c.x(), box.bottom() - 2);
    painter.restore();
}

void ApplyTheme(platform::kit::ColorScheme scheme, int accentIndex)
{
    auto manager = std::make_unique<CModernVisualManager>();
    manager->SetColors(scheme, accentIndex);
    const platform::kit::KitColors colors = manager->colors();
    platform::kit::setDefaultVisualManager(std::move(manager));
    // The diagram's rulers follow the theme: face and window behind, a fixed dark blue
    // for the numbers, the text colour for ticks and baseline.
    const quint32 text = platform::gdi::fromQColor(colors.text);
    platform::SetRulerColors({ platform::gdi::fromQColor(colors.face), platform::gdi::fromQColor(colors.window),
        platform::gdi::RGB(31, 73, 125), text, text });
}
