#include "platform/kit/VisualManager.h"
#include "uikit/CModernVisualManager.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using platform::kit::ButtonState;
using platform::kit::CaptionGlyph;
using platform::kit::ColorScheme;

namespace {

ButtonState stateOf(bool hot, bool pressed)
{
    ButtonState state;
    state.hot = hot;
    state.pressed = pressed;
    return state;
}

TEST(CaptionThemeTest, GlyphColourFollowsSchemePressAndActivation)
{
    struct Row
    {
        const char* name;
        ColorScheme scheme;
        bool pressed;
        bool active;
        QColor expected;
    };
    const Row rows[] = {
        { "light", ColorScheme::Light, false, true, Qt::black },
        { "light pressed", ColorScheme::Light, true, true, Qt::white },
        { "dark", ColorScheme::Dark, false, true, Qt::white },
        { "dark pressed", ColorScheme::Dark, true, true, Qt::white },
        { "inactive light", ColorScheme::Light, false, false, QColor(192, 192, 192) },
        { "inactive dark pressed", ColorScheme::Dark, true, false, QColor(192, 192, 192) },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CModernVisualManager manager;
        manager.SetColors(r.scheme, 0);
        EXPECT_EQ(manager.captionGlyphColor(stateOf(false, r.pressed), r.active), r.expected);
    }
}

TEST(CaptionThemeTest, FramesHaveSquareCornersUnlessMaximised)
{
    CModernVisualManager modern;
    const auto region = modern.frameRegion(QSize(200, 100), false);
    ASSERT_TRUE(region);
    EXPECT_EQ(*region, QRegion(0, 0, 201, 101));
    EXPECT_FALSE(modern.frameRegion(QSize(200, 100), true));
    platform::kit::VisualManager plain;
    EXPECT_FALSE(plain.frameRegion(QSize(200, 100), false));
}

TEST(CaptionThemeTest, CaptionButtonFaceShowsHotAndPressedStates)
{
    CModernVisualManager manager;
    manager.SetColors(ColorScheme::Light, 0);
    const auto& colors = manager.colors();
    struct Row
    {
        const char* name;
        bool hot;
        bool pressed;
        QColor fill;
    };
    const Row rows[] = {
        { "normal: the caption shows through", false, false, colors.caption },
        { "hot", true, false, colors.hot },
        { "pressed", true, true, colors.pressed },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(colors.caption);
        {
            QPainter painter(&image);
            manager.drawCaptionButton(painter, image.rect(), CaptionGlyph::Close, stateOf(r.hot, r.pressed), true);
        }
        // The glyph is a cross through the centre; the corner area keeps the face.
        EXPECT_EQ(image.pixelColor(3, 10), r.fill);
        // A 1-pixel frame around a hot or pressed face only.
        EXPECT_EQ(image.pixelColor(0, 0), r.hot || r.pressed ? colors.lightShadow : colors.caption);
        const QColor glyph = manager.captionGlyphColor(stateOf(r.hot, r.pressed), true);
        EXPECT_EQ(image.pixelColor(10, 10), glyph);
    }
}

} // namespace
