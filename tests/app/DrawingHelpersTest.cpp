#include "app/DrawingHelpers.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

using platform::kit::Brush;
using platform::kit::Color;
using platform::kit::TextFormat;

namespace {

Brush plainBrush(const Color& color, double opacity = 1.0)
{
    Brush brush;
    brush.color = color;
    brush.opacity = opacity;
    brush.empty = false;
    return brush;
}

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle around every pixel that is not white.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

TEST(DrawingHelpersTest, ColorToArgbRoundsTiesToEvenAndClamps)
{
    struct Case
    {
        const char* name;
        double value;
        int channel;
    };
    const Case cases[] = {
        { "zero", 0.0, 0 },
        { "one", 1.0, 255 },
        { "tie up to even", 127.5 / 255, 128 },
        { "tie down to even", 126.5 / 255, 126 },
        { "tie 2.5", 2.5 / 255, 2 },
        { "below half", 100.4 / 255, 100 },
        { "negative", -0.2, 0 },
        { "above one", 1.7, 255 },
        { "not a number", std::nan(""), 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorToArgb({ c.value, 0.0, 0.0, 1.0 }), qRgba(c.channel, 0, 0, 255));
        EXPECT_EQ(ColorToArgb({ 0.0, 0.0, 0.0, c.value }), qRgba(0, 0, 0, c.channel));
    }
    EXPECT_EQ(ColorToArgb({ 1.0, 0.5, 0.0, 1.0 }), 0xFFFF8000u);
}

TEST(DrawingHelpersTest, BrushesTakeTheOpacityAsAlpha)
{
    const Brush brush = plainBrush({ 0.0, 0.0, 1.0, 1.0 }, 0.5);
    EXPECT_EQ(BrushToArgb(brush), qRgba(0, 0, 255, 128));
    const std::optional<QBrush> solid = CreateGdipBrush(brush);
    ASSERT_TRUE(solid.has_value());
    EXPECT_EQ(solid->color().rgba(), qRgba(0, 0, 255, 128));

    Brush gradient = brush;
    gradient.gradientType = 3;
    EXPECT_FALSE(CreateGdipBrush(gradient).has_value());
    EXPECT_FALSE(CreateGdipBrush(Brush()).has_value());
}

TEST(DrawingHelpersTest, TextLayoutFollowsTheFormat)
{
    TextFormat format;
    format.family = QStringLiteral("Liberation Sans");
    format.size = -14.4;
    format.weight = 700;
    format.style = 1;
    format.underline = true;
    format.strikethrough = true;
    format.horizontalAlignment = 2;
    format.verticalAlignment = 1;
    format.wordWrap = true;
    format.clip = true;
    format.angle = 30.0;

    StringFormat layout;
    double angle = 0.0;
    const std::optional<QFont> font = CreateGdipTextLayout(format, layout, angle);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->pixelSize(), 14);
    EXPECT_TRUE(font->bold());
    EXPECT_TRUE(font->italic());
    EXPECT_TRUE(font->underline());
    EXPECT_TRUE(font->strikeOut());
    EXPECT_EQ(layout.horizontal, Qt::AlignHCenter);
    EXPECT_EQ(layout.vertical, Qt::AlignBottom);
    EXPECT_EQ(layout.drawFlags(), int(Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap));
    EXPECT_EQ(angle, 30.0);

    format.weight = 699;
    format.style = 0;
    format.wordWrap = false;
    format.clip = false;
    format.horizontalAlignment = 1;
    format.verticalAlignment = 7; // unknown: the preset stays
    format.family = QStringLiteral("No Such Family Anywhere");
    StringFormat preset;
    preset.vertical = Qt::AlignVCenter;
    const std::optional<QFont> fallback = CreateGdipTextLayout(format, preset, angle);
    ASSERT_TRUE(fallback.has_value());
    EXPECT_FALSE(fallback->bold());
    EXPECT_FALSE(fallback->italic());
    EXPECT_EQ(fallback->family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(preset.drawFlags(), int(Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip));

    format.size = 0.0;
    EXPECT_FALSE(CreateGdipTextLayout(format, preset, angle).has_value());
}

TEST(DrawingHelpersTest, MeasuredBoundsTurnWithTheAngle)
{
    QImage image = whiteImage(400, 400);
    QPainter painter(&image);
    TextFormat format;
    format.size = 20;
    const QRectF layout(0, 0, 400, 400);
    EXPECT_TRUE(MeasureFormattedText(painter, QString(), layout, format).isEmpty());

    const QRectF flat = MeasureFormattedText(painter, QStringLiteral("Watermark"), layout, format);
    ASSERT_GT(flat.width(), flat.height());
    format.angle = 90.0;
    const QRectF turned = MeasureFormattedText(painter, QStringLiteral("Watermark"), layout, format);
    EXPECT_NEAR(turned.width(), flat.height(), 0.01);
    EXPECT_NEAR(turned.height(), flat.width(), 0.01);
    EXPECT_NEAR(turned.center().x(), flat.center().x(), 0.01);
    EXPECT_NEAR(turned.center().y(), flat.center().y(), 0.01);
}

TEST(DrawingHelpersTest, DrawnTextStaysInsideItsRectangle)
{
    TextFormat format;
    format.size = 16;
    const Brush black = plainBrush({ 0.0, 0.0, 0.0, 1.0 });
    const QRectF rect(20, 10, 200, 150);
    struct Case
    {
        const char* name;
        double angle;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {
        { "flat", 0, 0, 0 },
        { "flat far corner", 0, 1, 1 },
        { "upright at the near edge", 90, 0, 0 },
        { "tilted at the far corner", -45, 1, 1 },
        { "centred", 30, 2, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        format.angle = c.angle;
        format.horizontalAlignment = c.horizontal;
        format.verticalAlignment = c.vertical;
        QImage image = whiteImage(240, 180);
        {
            QPainter painter(&image);
            DrawFormattedText(painter, QStringLiteral("Snapwright"), rect, format, black);
        }
        const QRect ink = inkBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(rect.toAlignedRect().contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    }
}

TEST(DrawingHelpersTest, NothingIsDrawnWithoutTextOrBrush)
{
    QImage image = whiteImage(100, 50);
    {
        QPainter painter(&image);
        DrawFormattedText(painter, QString(), QRectF(0, 0, 100, 50), TextFormat(), plainBrush({ 0, 0, 0, 1 }));
        DrawFormattedText(painter, QStringLiteral("x"), QRectF(0, 0, 100, 50), TextFormat(), Brush());
        DrawBevelBorder(painter, QRectF(0, 0, 100, 50), Brush());
        DrawImageFitted(painter, QImage(), QRectF(0, 0, 100, 50), 1.0);
    }
    EXPECT_TRUE(inkBounds(image).isEmpty());
}

TEST(DrawingHelpersTest, ImageIsFittedAndCentred)
{
    QImage source(2, 1, QImage::Format_ARGB32);
    source.fill(Qt::red);
    QImage image = whiteImage(20, 20);
    {
        QPainter painter(&image);
        DrawImageFitted(painter, source, QRectF(0, 0, 20, 20), 1.0); // grows to 20x10 at y 5
    }
    EXPECT_EQ(inkBounds(image), QRect(0, 5, 20, 10));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));

    QImage faint = whiteImage(20, 20);
    {
        QPainter painter(&faint);
        DrawImageFitted(painter, source, QRectF(0, 0, 20, 20), 0.5);
    }
    EXPECT_EQ(qRed(faint.pixel(10, 10)), 255);
    EXPECT_NEAR(qGreen(faint.pixel(10, 10)), 128, 1);
}

TEST(DrawingHelpersTest, BevelBorderShades)
{
    QImage image = whiteImage(14, 14);
    {
        QPainter painter(&image);
        DrawBevelBorder(painter, QRectF(2.7, 2.2, 9.6, 9.9), plainBrush({ 0.5, 0.5, 0.5, 1.0 }));
    }
    // Cut to whole pixels: the outline covers 2..11 on both axes.
    EXPECT_EQ(inkBounds(image), QRect(2, 2, 10, 10));
    const auto gray = [](int v) { return qRgb(v, v, v); };
    EXPECT_EQ(image.pixel(2, 2), gray(98)); // outline: 0.5 darkened by 0.23
    EXPECT_EQ(image.pixel(11, 11), gray(98));
    EXPECT_EQ(image.pixel(11, 6), gray(98));
    EXPECT_EQ(image.pixel(6, 3), gray(179)); // top: lightened twice
    EXPECT_EQ(image.pixel(6, 10), gray(76)); // bottom: darkened twice
    EXPECT_EQ(image.pixel(6, 6), gray(255)); // inside untouched
    // Sides run from light to dark; the far side is the darker one.
    EXPECT_GT(qRed(image.pixel(3, 4)), qRed(image.pixel(3, 9)));
    EXPECT_GT(qRed(image.pixel(3, 6)), qRed(image.pixel(10, 6)));
}

TEST(DrawingHelpersTest, PngResourcesLoadByNumber)
{
    const QImage image = LoadPngResource(9001);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 128);
    EXPECT_TRUE(LoadPngResource(9002).isNull()); // not a PNG

    // A missing picture says nothing on the terminal.
    static QStringList s_messages;
    s_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { s_messages << text; });
    const bool missing = LoadPngResource(1).isNull();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(missing);
    EXPECT_TRUE(s_messages.isEmpty()) << s_messages.join(u'\n').toStdString();
}

namespace {

bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

TEST(DrawingHelpersTest, PngResourcesLoadWithoutTheImageFormatPlugins)
{
    if (imageFormatPluginLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded them";
    ASSERT_FALSE(LoadPngResource(9001).isNull());
    EXPECT_TRUE(LoadPngResource(9002).isNull());
    EXPECT_FALSE(imageFormatPluginLoaded());
}
