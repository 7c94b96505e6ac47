#include "uikit/CModernVisualManager.h"

#include "app/StaticGlobals.h"
#include "platform/RulerColors.h"
#include "platform/gdi/GdiTypes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

using platform::kit::ButtonState;
using platform::kit::ColorScheme;

namespace {

struct AccentRow
{
    const char* name;
    QColor color;
};

const AccentRow kAccents[] = {
    {"Blue", QColor(43, 87, 154)},   {"Brown", QColor(161, 53, 55)},   {"Green", QColor(33, 115, 70)},
    {"Lime", QColor(137, 164, 48)},  {"Magenta", QColor(216, 0, 115)}, {"Orange", QColor(208, 69, 37)},
    {"Pink", QColor(230, 113, 184)}, {"Purple", QColor(126, 56, 120)}, {"Red", QColor(229, 20, 0)},
    {"Teal", QColor(7, 114, 101)},
};

TEST(CModernVisualManagerTest, EverySchemeAndAccentGivesItsSelectionAndPalette)
{
    ASSERT_EQ(AppStrings::AccentColorNames.size(), CModernVisualManager::kAccentCount);
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        for (int i = 0; i < CModernVisualManager::kAccentCount; ++i) {
            SCOPED_TRACE(std::string(kAccents[i].name) + (scheme == ColorScheme::Dark ? " dark" : " light"));
            EXPECT_EQ(AppStrings::AccentColorNames[i], QString::fromLatin1(kAccents[i].name));
            ApplyTheme(scheme, i);
            const auto& manager = platform::kit::visualManager();
            QColor selection = kAccents[i].color;
            if (i == 3 && scheme == ColorScheme::Light)
                selection.setBlue(0x81);
            EXPECT_EQ(manager.accent(), kAccents[i].color);
            EXPECT_EQ(manager.colors().highlight, selection);
            // Lime's light-scheme selection is light by the rule, so its text is black.
            const bool lightSelection = i == 3 && scheme == ColorScheme::Light;
            EXPECT_EQ(CModernVisualManager::IsLightColor(selection), lightSelection);
            EXPECT_EQ(manager.colors().highlightedText, lightSelection ? QColor(Qt::black) : QColor(Qt::white));
            const QPalette palette = QApplication::palette();
            EXPECT_EQ(palette.color(QPalette::Highlight), selection);
            const bool darkWindow = palette.color(QPalette::Window).lightness() < 128;
            EXPECT_EQ(darkWindow, scheme == ColorScheme::Dark);
            EXPECT_EQ(palette.color(QPalette::WindowText).lightness() > 128, scheme == ColorScheme::Dark);
            const auto ref = [](const QColor& c) { return platform::gdi::RGB(c.red(), c.green(), c.blue()); };
            const quint32 text = ref(manager.colors().text);
            EXPECT_EQ(platform::GetRulerColors(),
                (platform::RulerColors { ref(manager.colors().face), ref(manager.colors().window), 0x7D491F, text, text }));
        }
    }
    ApplyTheme(ColorScheme::Light, 0);
}

TEST(CModernVisualManagerTest, AccentOutOfRangeKeepsTheCurrentOne)
{
    CModernVisualManager manager;
    manager.SetColors(ColorScheme::Light, 8);
    manager.SetColors(ColorScheme::Dark, 10);
    EXPECT_EQ(manager.accent(), QColor(229, 20, 0));
    manager.SetColors(ColorScheme::Dark, -1);
    EXPECT_EQ(manager.accent(), QColor(229, 20, 0));
}

TEST(CModernVisualManagerTest, LightnessRuleAndLabelColours)
{
    EXPECT_TRUE(CModernVisualManager::IsLightColor(QColor(129, 129, 129)));
    EXPECT_FALSE(CModernVisualManager::IsLightColor(QColor(128, 255, 255)));
    const QColor labels[] = {{201, 89, 156}, {255, 157, 0},   {242, 203, 29}, {73, 163, 73},
                             {128, 181, 196}, {114, 163, 224}, {147, 94, 211}};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(CModernVisualManager::LabelColor(i), labels[i - 1]) << i;
    EXPECT_FALSE(CModernVisualManager::LabelColor(0).isValid());
    EXPECT_FALSE(CModernVisualManager::LabelColor(8).isValid());
}

TEST(CModernVisualManagerTest, PushButtonFrameFillAndText)
{
    CModernVisualManager manager;
    manager.SetColors(ColorScheme::Light, 0);
    const auto draw = [&](const ButtonState& state, QColor* text) {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        *text = manager.drawPushButton(painter, image.rect(), state);
        return image;
    };
    struct Row
    {
        const char* name;
        ButtonState state;
        QColor border;
        QColor fill;
        QColor text;
    };
    const auto& c = manager.colors();
    const Row rows[] = {
        {"default enabled", {.isDefault = true}, c.activeBorder, c.face, c.text},
        {"default disabled", {.isDefault = true, .enabled = false}, c.lightShadow, c.face, c.text},
        {"hot", {.hot = true}, c.lightShadow, c.hot, c.text},
        {"pressed in the light scheme", {.pressed = true}, c.lightShadow, c.pressed, c.highlightedText},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QColor text;
        const QImage image = draw(row.state, &text);
        EXPECT_EQ(image.pixelColor(0, 0), row.border);
        EXPECT_EQ(image.pixelColor(5, 5), row.fill);
        EXPECT_EQ(text, row.text);
    }
    EXPECT_EQ(manager.frameWidth(nullptr), 3);
}

TEST(CModernVisualManagerTest, ExpandBoxIsSevenPixelsWithAPlusWhenCollapsed)
{
    CModernVisualManager manager;
    QImage image(21, 21, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        manager.DrawExpandBox(painter, image.rect(), false);
    }
    // Box from 7 to 13, the vertical bar of the plus through the centre.
    EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(13, 13), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(14, 14), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 9), QColor(Qt::black));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        manager.DrawExpandBox(painter, image.rect(), true);
    }
    EXPECT_EQ(image.pixelColor(10, 9), QColor(Qt::white)) << "expanded: minus only";
    EXPECT_EQ(image.pixelColor(9, 10), QColor(Qt::black));
}

} // namespace
