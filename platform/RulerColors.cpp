#include "platform/RulerColors.h"

#include "platform/gdi/GdiTypes.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace platform {

namespace {

std::optional<RulerColors>& themeColors()
{
    static std::optional<RulerColors> s_colors;
    return s_colors;
}

} // namespace

RulerColors GetRulerColors()
{
    if (themeColors())
        return *themeColors();
    const QPalette palette = QGuiApplication::palette();
    const quint32 text = gdi::fromQColor(palette.color(QPalette::WindowText));
    return { gdi::fromQColor(palette.color(QPalette::Button)), gdi::fromQColor(palette.color(QPalette::Base)), text,
        text, text };
}

void SetRulerColors(const RulerColors& colors)
{
    themeColors() = colors;
}

} // namespace platform
