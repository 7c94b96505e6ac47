#include "capture/selection/CSelFloaty.h"

#include "capture/selection/AreaCommands.h"
#include "uikit/CModernVisualManager.h"

#include <QPainter>

#include <algorithm>
#include <array>

using capture::TrackRect;

namespace {

struct ButtonTip
{
    const char* text;
    const char* description;
};
constexpr std::array<ButtonTip, CSelFloaty::kButtonCount> kTips { {
    { "Apply (Enter)", "Apply the selected area" },
    { "Reset (F5)", "Reset the selected area" },
    { "Cancel (Esc)", "Cancel the area selection" },
} };
constexpr std::array<int, CSelFloaty::kButtonCount> kCommands { ID_AREA_APPLY, ID_AREA_RESET, ID_AREA_CANCEL };

// Below this opacity the panel is not drawn; above the other it casts a shadow.
constexpr double kHiddenOpacity = 0.05;
constexpr double kShadowOpacity = 0.55;

} // namespace

CSelFloaty::CSelFloaty(capture::TrackerHost& owner, int smallIconWidth, int cursorHeight, const QImage& strip)
    : CGrabTrackerObj(owner, smallIconWidth)
    , m_strip(strip)
    , m_iconSize(strip.isNull() ? 16 : std::min(strip.width(), strip.height()))
    , m_cursorHeight(cursorHeight)
{
}

int CSelFloaty::StripResource(int smallIconWidth)
{
    if (smallIconWidth < 20)
        return 238;
    if (smallIconWidth < 24)
        return 239;
    return 240;
}

double CSelFloaty::FadeOpacity(int distance, int cursorHeight)
{
    struct Step
    {
        int heights;
        double opacity;
    };
    constexpr std::array<Step, 6> kSteps { { { 1, 0.75 }, { 2, 0.5 }, { 3, 0.35 }, { 4, 0.25 }, { 6, 0.2 },
        { 12, 0.1 } } };
    for (const Step& step : kSteps)
        if (distance < step.heights * cursorHeight)
            return step.opacity;
    return 0.0;
}

TrackRect CSelFloaty::PlacementFor(QPoint point, QSize panel, int cursorHeight, const TrackRect& area)
{
    int top = point.y() - cursorHeight - panel.height();
    if (top < area.top)
        top = point.y() + cursorHeight;
    int left = point.x() - panel.width() / 2;
    left = std::min(std::max(left, area.left), area.right - panel.width());
    return { left, top, left + panel.width(), top + panel.height() };
}

QSize CSelFloaty::PanelSize() const
{
    return { kButtonCount * CellSize() + (kButtonCount + 1) * Margin(), CellSize() + 2 * Margin() };
}

TrackRect CSelFloaty::ButtonRect(int button) const
{
    const TrackRect panel = m_rect.normalized();
    const int g = Margin();
    const int c = CellSize();
    const int left = panel.left + g + button * (g + c);
    return { left, panel.top + g, left + c, panel.bottom - g };
}

int CSelFloaty::ButtonAt(QPoint point) const
{
    for (int button = 0; button < kButtonCount; ++button) {
        const TrackRect cell = ButtonRect(button);
        if (point.x() >= cell.left && point.x() <= cell.right && point.y() >= cell.top && point.y() <= cell.bottom)
            return button;
    }
    return -1;
}

void CSelFloaty::Place(QPoint point)
{
    SetTrackRect(PlacementFor(point, PanelSize(), m_cursorHeight, m_owner.VirtualScreen()));
    Redraw();
}

void CSelFloaty::UpdateHover(QPoint point)
{
    const TrackRect panel = m_rect.normalized();
    double opacity = m_opacity;
    int hot = m_hot;
    if (panel.contains(point)) {
        opacity = 1.0;
        const int button = ButtonAt(point);
        if (button >= 0)
            hot = button;
    } else {
        hot = -1;
        auto axis = [](int value, int low, int high) { return value < low ? low - value : value > high ? value - high : 0; };
        const int distance
            = std::max(axis(point.x(), panel.left, panel.right), axis(point.y(), panel.top, panel.bottom));
        opacity = FadeOpacity(distance, m_cursorHeight);
    }
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_opacity && hot == m_hot)
        return;
    m_opacity = opacity;
    m_hot = hot;
    RedrawIfVisible();
}

bool CSelFloaty::OnClick(QPoint point, int& command) const
{
    if (!m_rect.normalized().contains(point))
        return false;
    const int button = ButtonAt(point);
    command = button >= 0 ? kCommands[std::size_t(button)] : ID_AREA_RESET;
    return true;
}

bool CSelFloaty::GetButtonToolTip(QPoint point, QString& text, QString& description) const
{
    const int button = ButtonAt(point);
    if (button < 0) {
        text.clear();
        description.clear();
        return false;
    }
    text = QString::fromLatin1(kTips[std::size_t(button)].text);
    description = QString::fromLatin1(kTips[std::size_t(button)].description);
    return true;
}

void CSelFloaty::SetPressed(int button)
{
    if (m_pressed == button)
        return;
    m_pressed = button;
    RedrawIfVisible();
}

void CSelFloaty::RedrawIfVisible()
{
    if (m_visible)
        Redraw();
}

void CSelFloaty::DrawPanel(QPainter& painter) const
{
    const auto* manager = dynamic_cast<const CModernVisualManager*>(&platform::kit::visualManager());
    if (!m_visible || m_opacity < kHiddenOpacity || !manager)
        return;
    const platform::kit::KitColors& colors = manager->colors();
    const TrackRect r = m_rect.normalized();
    const QRect panel(r.left, r.top, r.width(), r.height());
    const int g = Margin();
    const double o = m_opacity;
    auto faded = [o](QColor colour) {
        colour.setAlphaF(float(colour.alphaF() * o));
        return colour;
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (o > kShadowOpacity) {
        // A soft shadow to the lower right, then the panel's black ground.
        for (int step = g; step > 0; --step)
            painter.fillRect(panel.translated(g, g).adjusted(-step, -step, step, step), QColor(0, 0, 0, 12));
        painter.fillRect(panel, Qt::black);
    }
    painter.fillRect(panel, faded(colors.face));
    painter.setPen(faded(colors.shadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel.adjusted(0, 0, -1, -1));

    for (int button = 0; button < kButtonCount; ++button) {
        const TrackRect c = ButtonRect(button);
        const QRect cell(c.left, c.top, c.width() + 1, c.height() + 1);
        if (button == m_pressed)
            painter.fillRect(cell, faded(manager->accent()));
        else if (button == m_hot)
            painter.fillRect(cell, faded(colors.highlight));
        if (!m_strip.isNull()) {
            const bool across = m_strip.width() >= m_strip.height();
            const QRect icon = across ? QRect(button * m_iconSize, 0, m_iconSize, m_iconSize)
                                      : QRect(0, button * m_iconSize, m_iconSize, m_iconSize);
            painter.setOpacity(o);
            painter.drawImage(QRect(cell.left() + g, cell.top() + g, m_iconSize, m_iconSize), m_strip, icon);
            painter.setOpacity(1.0);
        }
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}
