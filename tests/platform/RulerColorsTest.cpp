#include "platform/RulerColors.h"

#include "platform/gdi/GdiTypes.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(RulerColorsTest, StartAsThePaletteColoursUntilAThemeSetsThem)
{
    const QPalette palette = QGuiApplication::palette();
    const quint32 text = platform::gdi::fromQColor(palette.color(QPalette::WindowText));
    EXPECT_EQ(platform::GetRulerColors(),
        (platform::RulerColors { platform::gdi::fromQColor(palette.color(QPalette::Button)),
            platform::gdi::fromQColor(palette.color(QPalette::Base)), text, text, text }));
    const platform::RulerColors themed { 1, 2, 0x7D491F, 4, 5 };
    platform::SetRulerColors(themed);
    EXPECT_EQ(platform::GetRulerColors(), themed);
}

} // namespace
