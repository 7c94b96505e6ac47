#include "diagram/components/CDRulerComponent.h"
#include "diagram/components/RulerTickLevels.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDRuler.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/RulerColors.h"
#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/components/TextModeRulerView.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Common;
namespace gdi = platform::gdi;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;

using componenttest::TextModeRulerView;

constexpr gdi::COLORREF kBackground = gdi::RGB(200, 200, 200);
constexpr gdi::COLORREF kHighlight = gdi::RGB(255, 255, 0);
constexpr gdi::COLORREF kText = gdi::RGB(0, 0, 255);
constexpr gdi::COLORREF kTicks = gdi::RGB(255, 0, 0);
constexpr gdi::COLORREF kBaseline = gdi::RGB(0, 128, 0);

QColor Color(gdi::COLORREF color)
{
    return gdi::toQColor(color);
}

// A ruler strip drawn at 96 dpi with fixed text metrics: the 8-point font is 11 pixels
// high (a quarter is 2) and "00000" 25 pixels wide.
class RulerDrawing : public ::testing::Test
{
protected:
    void SetUp() override { platform::SetRulerColors({ kBackground, kHighlight, kText, kTicks, kBaseline }); }

    // Pixels of one inch on the strip.
    void SetPixelsPerInch(float pixels)
    {
        scale.SetScale({ CDMeasureUnit::Inches, 1 }, { CDMeasureUnit::Inches, 96 / pixels });
    }

    QImage Draw(CDRulerComponent& ruler, QSize size, QPoint viewportOrigin = {})
    {
        QImage image = testsupport::ImageAt96Dpi(size.width(), size.height(), Qt::white);
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        context.SetViewportOrg(viewportOrigin.x(), viewportOrigin.y());
        ruler.Draw(&context);
        return image;
    }

    // What the ruler's number looks like alone on its background, drawn at `origin`
    // (device pixels) in the ruler's font, turned upward for a vertical ruler.
    QImage Reference(const CDRulerComponent& ruler, QSize size, QPoint origin, const QString& text, bool upward)
    {
        QImage image = testsupport::ImageAt96Dpi(size.width(), size.height(), Color(kBackground));
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        const auto* value = dynamic_cast<const CDFontProperties*>(ruler.FindProperty(PROP_FONT, false));
        const CGDIFont made = value->CreateFont();
        context.SelectObject(made);
        gdi::LOGFONT font = dc.GetLogFont();
        if (upward)
            font.lfEscapement = font.lfOrientation = 900;
        const CGDIFont selected(gdi::CreateFontIndirect(font), true);
        context.SelectObject(selected);
        context.SetTextColor(kText);
        context.SetBkMode(gdi::TRANSPARENT);
        context.TextOut(origin.x(), origin.y(), text);
        context.SelectObject(made);
        return image;
    }

    static bool SameIn(const QImage& a, const QImage& b, const QRect& box)
    {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return false;
        return true;
    }

    // Pixels of none of the strip's own colours: text, which is drawn smoothed.
    static int TextPixelsIn(const QImage& image, const QRect& box)
    {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c != Color(kBackground) && c != Color(kTicks) && c != Color(kHighlight) && c != Color(kBaseline))
                    ++count;
            }
        }
        return count;
    }

    SmartPtr<CDRulerComponent> Horizontal(const Rect& rect = { 0, 0, 400, 30 })
    {
        SmartPtr<CDRulerComponent> ruler(new CDRulerComponent(&scale));
        EXPECT_TRUE(ruler->Setup(CDRulerComponent::kHorizontal, rect));
        return ruler;
    }

    testsupport::FixedDisplayMetrics metrics;
    TextModeRulerView view;
    CDRuler scale { &view };
};

TEST_F(RulerDrawing, InchesAt96PixelsTickDownToAnEighthAndNumberEveryInch)
{
    const SmartPtr<CDRulerComponent> ruler = Horizontal();
    const QImage image = Draw(*ruler, { 400, 40 });
    // Strip 30 high: the inch ticks run 28 up from the bottom edge, each finer level
    // two thirds of the one before.
    struct Tick
    {
        const char* name;
        int x;
        int topRow;
    };
    const Tick ticks[]
        = { { "inch", 96, 3 }, { "half inch", 48, 13 }, { "quarter inch", 72, 19 }, { "eighth", 108, 23 } };
    for (const Tick& t : ticks) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(image.pixelColor(t.x, t.topRow), Color(kTicks));
        EXPECT_EQ(image.pixelColor(t.x, 29), Color(kTicks));
        // Two rows up, so that whether a line's end point is drawn does not matter.
        EXPECT_EQ(image.pixelColor(t.x, t.topRow - 2), Color(kBackground));
    }
    // A sixteenth is 6 pixels, below the lower detail of 8.
    EXPECT_EQ(image.pixelColor(102, 29), Color(kBackground));
    EXPECT_EQ(image.pixelColor(200, 30), Color(kBaseline));
    EXPECT_EQ(image.pixelColor(200, 1), Color(kBackground));

    for (const int inch : { 1, 2, 3 }) {
        SCOPED_TRACE(inch);
        const QPoint at(inch * 96 + 5, 2);
        const QRect box(at.x(), 0, 10, 16);
        EXPECT_TRUE(SameIn(image, Reference(*ruler, { 400, 40 }, at, QString::number(inch), false), box));
    }
    // No number at the half inch.
    EXPECT_EQ(TextPixelsIn(image, QRect(53, 0, 10, 16)), 0);
}

TEST_F(RulerDrawing, ZoomedOutNumbersFallBackToACoarserLevelOrVanish)
{
    // 5 pixels per inch: 36 in is 180 pixels and 12 in 60; 1 in is too fine, so the
    // numbers move back to the 12-inch level.
    SetPixelsPerInch(5);
    const SmartPtr<CDRulerComponent> ruler = Horizontal();
    const QImage image = Draw(*ruler, { 400, 40 });
    EXPECT_TRUE(
        SameIn(image, Reference(*ruler, { 400, 40 }, { 65, 2 }, QStringLiteral("12"), false), QRect(65, 0, 14, 16)));
    EXPECT_EQ(image.pixelColor(60, 29), Color(kTicks));
    EXPECT_EQ(image.pixelColor(65, 29), Color(kBackground));

    // Half a pixel per inch: 36 in is 18 pixels, too narrow for "00000", and every finer
    // level is too fine: ticks, but no numbers.
    SetPixelsPerInch(0.5f);
    const QImage sparse = Draw(*ruler, { 400, 40 });
    EXPECT_EQ(sparse.pixelColor(18, 29), Color(kTicks));
    EXPECT_EQ(TextPixelsIn(sparse, QRect(0, 0, 400, 30)), 0);
}

TEST_F(RulerDrawing, MillimetresAreNumberedInTensOfMillimetres)
{
    scale.SetDisplayUnit(CDMeasureUnit::Millimeters);
    const SmartPtr<CDRulerComponent> ruler = Horizontal();
    const QImage image = Draw(*ruler, { 400, 40 });
    // 10 mm is 37.8 pixels.
    struct Number
    {
        const char* text;
        int x;
    };
    for (const Number& n : { Number { "10", 38 }, Number { "20", 76 }, Number { "30", 113 } }) {
        SCOPED_TRACE(n.text);
        const QPoint at(n.x + 5, 2);
        EXPECT_TRUE(SameIn(
            image, Reference(*ruler, { 400, 40 }, at, QString::fromLatin1(n.text), false), QRect(at.x(), 0, 14, 16)));
    }
    // The check tells numbers apart.
    EXPECT_FALSE(
        SameIn(image, Reference(*ruler, { 400, 40 }, { 43, 2 }, QStringLiteral("1"), false), QRect(43, 0, 14, 16)));
}

TEST_F(RulerDrawing, HighlightBandLiesBetweenTheSpanPoints)
{
    const SmartPtr<CDRulerComponent> ruler = Horizontal();
    ruler->SetHighlight({ 130, 0 }, { 170, 0 });
    const QImage band = Draw(*ruler, { 400, 40 });
    EXPECT_EQ(band.pixelColor(150, 2), Color(kHighlight));
    EXPECT_EQ(band.pixelColor(130, 27), Color(kHighlight));
    EXPECT_EQ(band.pixelColor(169, 10), Color(kHighlight));
    // A quarter text height stays free above and below.
    EXPECT_EQ(band.pixelColor(150, 1), Color(kBackground));
    EXPECT_EQ(band.pixelColor(150, 28), Color(kBackground));
    EXPECT_EQ(band.pixelColor(129, 10), Color(kBackground));
    EXPECT_EQ(band.pixelColor(170, 10), Color(kBackground));

    ruler->SetHighlight({ 150, 0 }, { 150, 0 });
    EXPECT_EQ(Draw(*ruler, { 400, 40 }).pixelColor(150, 10), Color(kBackground));
}

TEST_F(RulerDrawing, PositionsLeftOfTheOriginGetNegativeNumbers)
{
    const SmartPtr<CDRulerComponent> ruler = Horizontal();
    // Scrolled so that the strip starts two inches left of the origin.
    ASSERT_TRUE(ruler->SetRect({ -192, 0, 208, 30 }));
    const QImage image = Draw(*ruler, { 400, 40 }, { 192, 0 });
    for (const auto& [text, x] : { std::pair { "-2", 0 }, std::pair { "-1", 96 }, std::pair { "0", 192 } }) {
        SCOPED_TRACE(text);
        const QPoint at(x + 5, 2);
        EXPECT_TRUE(SameIn(
            image, Reference(*ruler, { 400, 40 }, at, QString::fromLatin1(text), false), QRect(at.x(), 0, 14, 16)));
    }
}

TEST_F(RulerDrawing, VerticalNumbersReadUpwardAndEndFivePixelsBelowTheirTick)
{
    SmartPtr<CDRulerComponent> ruler(new CDRulerComponent(&scale));
    ASSERT_TRUE(ruler->Setup(CDRulerComponent::kVertical, { 0, 0, 30, 400 }));
    const QImage image = Draw(*ruler, { 40, 400 });
    EXPECT_EQ(image.pixelColor(3, 96), Color(kTicks));
    EXPECT_EQ(image.pixelColor(30, 200), Color(kBaseline));
    // "1" is 5 pixels wide in the fixed metrics: it starts at 96 + 5 + 5 and runs up.
    const QImage reference = Reference(*ruler, { 40, 400 }, { 2, 106 }, QStringLiteral("1"), true);
    EXPECT_TRUE(SameIn(image, reference, QRect(0, 97, 16, 12)));
    EXPECT_GT(TextPixelsIn(image, QRect(0, 97, 16, 12)), 0);
}

TEST_F(RulerDrawing, WithoutAScaleOnlyBackgroundAndBandAreDrawn)
{
    SmartPtr<CDRulerComponent> ruler(new CDRulerComponent);
    ASSERT_TRUE(ruler->Setup(CDRulerComponent::kHorizontal, { 0, 0, 400, 30 }));
    ruler->SetHighlight({ 10, 0 }, { 20, 0 });
    const QImage image = Draw(*ruler, { 400, 40 });
    EXPECT_EQ(image.pixelColor(15, 10), Color(kHighlight));
    EXPECT_EQ(image.pixelColor(96, 29), Color(kBackground));
    EXPECT_EQ(image.pixelColor(200, 30), QColor(Qt::white));
    EXPECT_EQ(TextPixelsIn(image, QRect(0, 0, 400, 30)), 0);
}

TEST_F(RulerDrawing, ScalesWithoutAUsableSpacingDrawNoTicks)
{
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        CDMeasure page;
        CDMeasure measured;
    };
    const Case cases[] = {
        { "zero spacing", { CDMeasureUnit::Inches, 1 }, { CDMeasureUnit::Inches, infinity } },
        { "not a number", { CDMeasureUnit::Inches, 0 }, { CDMeasureUnit::Inches, 0 } },
        { "negative", { CDMeasureUnit::Inches, 1 }, { CDMeasureUnit::Inches, -1 } },
        { "below a pixel", { CDMeasureUnit::Inches, 1 }, { CDMeasureUnit::Inches, 1e30f } },
    };
    const SmartPtr<CDRulerComponent> ruler = Horizontal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scale.SetScale(c.page, c.measured);
        const QImage image = Draw(*ruler, { 400, 40 });
        EXPECT_EQ(image.pixelColor(0, 29), Color(kBackground));
        EXPECT_EQ(image.pixelColor(96, 29), Color(kBackground));
        EXPECT_EQ(image.pixelColor(200, 30), Color(kBaseline));
        EXPECT_EQ(TextPixelsIn(image, QRect(0, 0, 400, 30)), 0);
    }
}

TEST(RulerTickLevelsTest, LevelsAreDrawnBetweenTheDetailLimits)
{
    using Spacing = std::array<std::optional<int>, RulerTickLevels::kCount>;
    struct Case
    {
        const char* name;
        Spacing spacing;
        int start;
        std::array<bool, 7> drawn;
        int label;
    };
    const RulerDetail detail { 500, 8, 25 };
    const Case cases[] = {
        { "96 px per inch", { 3456, 1152, 96, 48, 24, 12, 6 }, 2, { false, false, true, true, true, true, false }, 2 },
        { "exactly the upper limit is drawn", { 500, 200, 96, 48, 24, 12, 6 }, 2,
            { true, true, true, true, true, true, false }, 2 },
        { "exactly the lower limit is drawn", { 500, 200, 96, 48, 24, 8, 4 }, 2,
            { true, true, true, true, true, true, false }, 2 },
        { "numbers fall back", { 180, 60, 5, 2, 1, 0, 0 }, 2, { true, true, false, false, false, false, false }, 1 },
        { "numbers vanish", { 18, 6, 0, 0, 0, 0, 0 }, 2, { true, false, false, false, false, false, false }, -1 },
        { "too narrow for numbers on the start level", { 3456, 1152, 20, 10, 5, 2, 1 }, 2,
            { false, false, true, true, false, false, false }, -1 },
        { "no usable spacing",
            { std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt }, 2, {},
            -1 },
        { "coarsest below a pixel", { 0, 0, 0, 0, 0, 0, 0 }, 4, {}, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RulerLevelPlan plan = PlanRulerLevels(c.spacing, c.start, detail);
        EXPECT_EQ(plan.drawn, c.drawn);
        EXPECT_EQ(plan.labelLevel, c.label);
    }
}

TEST(CDRulerComponentTest, SetupGetRectAndSetRectKeepFourVertices)
{
    const SmartPtr<CDRulerComponent> ruler(new CDRulerComponent);
    EXPECT_EQ(ruler->GetRect(), Rect {});
    EXPECT_FALSE(ruler->SetRect({ 0, 0, 10, 10 }));
    ASSERT_TRUE(ruler->Setup(CDRulerComponent::kVertical, { 5, 6, 25, 306 }));
    EXPECT_EQ(ruler->GetRect(), (Rect { 5, 6, 25, 306 }));
    EXPECT_EQ(ruler->GetOrigin(), QPoint(5, 6));
    EXPECT_EQ(ruler->GetTypeName(), "Ruler");
    int orientation = 0;
    ruler->GetIntValue(PROP_RULER_ORIENTATION, &orientation);
    EXPECT_EQ(orientation, CDRulerComponent::kVertical);
    ASSERT_TRUE(ruler->SetRect({ 0, -100, 20, 200 }));
    EXPECT_EQ(ruler->GetRect(), (Rect { 0, -100, 20, 200 }));
    EXPECT_EQ(ruler->GetBounds().top, -100);
    EXPECT_EQ(ruler->GetOrigin(), QPoint(5, 6));
}

TEST(CDRulerComponentTest, NewRulerCarriesItsDefaultsAndDescriptors)
{
    platform::SetRulerColors({ kBackground, kHighlight, kText, kTicks, kBaseline });
    const SmartPtr<CDRulerComponent> ruler(new CDRulerComponent);
    struct Value
    {
        int id;
        int expected;
    };
    for (const Value& v :
        { Value { PROP_RULER_ORIENTATION, 1 }, Value { PROP_UPPER_DETAIL, 500 }, Value { PROP_LOWER_DETAIL, 8 },
            Value { PROP_FILL_STYLE, 1 }, Value { PROP_LINE_WIDTH, 0 }, Value { PROP_FONT_SIZE, 8 } }) {
        SCOPED_TRACE(v.id);
        int value = -1;
        EXPECT_TRUE(ruler->GetIntValue(v.id, &value));
        EXPECT_EQ(value, v.expected);
    }
    quint32 color = 0;
    EXPECT_TRUE(ruler->GetDWordValue(PROP_FILL_COLOR, &color));
    EXPECT_EQ(color, kHighlight);
    EXPECT_TRUE(ruler->GetDWordValue(PROP_FONT_COLOR, &color));
    EXPECT_EQ(color, kText);
    QString face;
    EXPECT_TRUE(ruler->GetStringValue(PROP_FONT_FACE, &face));
    EXPECT_EQ(face, "Arial");

    const std::vector<int> ids = diagramtest::DescriptorIds(*ruler);
    for (const int id : { PROP_FILL, PROP_LINE, PROP_FONT, PROP_FONT_COLOR, PROP_RULER_ORIENTATION, PROP_UPPER_DETAIL,
             PROP_LOWER_DETAIL, PROP_EDIT })
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}

TEST(CDRulerComponentTest, RecordIsSchemaThenThePointRecordAndCloneKeepsScaleAndSpan)
{
    TextModeRulerView view;
    CDRuler scale(&view);
    SmartPtr<CDRulerComponent> ruler(new CDRulerComponent(&scale));
    componenttest::RemoveAllValues(*ruler);
    const QPoint corners[] = { { 1, 2 }, { 30, 2 }, { 30, 40 }, { 1, 40 } };
    ruler->SetVerticesFrom(corners, 4);
    const QByteArray expected = ClassTag("CDRulerComponent", 1) + Ints({ 1 })
        + Ints({ 1, 4, 1, 2, 30, 2, 30, 40, 1, 40, 0 }) + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 })
        + kNullTag;
    EXPECT_EQ(diagramtest::Store(*ruler).toHex(), expected.toHex());

    const SmartPtr<CDComponent> read = componenttest::LoadComponent(expected);
    auto* loaded = dynamic_cast<CDRulerComponent*>(read.Get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetRect(), (Rect { 1, 2, 30, 40 }));
    EXPECT_EQ(loaded->GetScale(), nullptr);
    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(expected, load, componenttest::kUseRounds), expected.size());

    ruler->SetHighlight({ 3, 0 }, { 9, 0 });
    ASSERT_TRUE(ruler->Setup(CDRulerComponent::kHorizontal, { 10, 10, 50, 30 }));
    const SmartPtr<CDComponent> clone(ruler->Clone());
    auto* copy = dynamic_cast<CDRulerComponent*>(clone.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetScale(), &scale);
    EXPECT_EQ(copy->GetOrigin(), QPoint());
    EXPECT_EQ(copy->GetRect(), (Rect { 10, 10, 50, 30 }));
}

} // namespace
