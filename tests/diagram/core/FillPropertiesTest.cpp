#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/ThemeColors.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/core/ThemedContext.h"

#include <QImage>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Common;
using diagramtest::ClassTag;
using diagramtest::FuzzRecord;
using diagramtest::Load;
using diagramtest::Store;
using diagramtest::ThemedContext;

namespace {

const platform::gdi::BrushData* BrushOf(platform::gdi::HGDIOBJ handle)
{
    return std::get_if<platform::gdi::BrushData>(platform::gdi::LookupObject(handle));
}

// Within `tolerance` in every channel.
void ExpectNear(QRgb actual, QColor expected, int tolerance)
{
    EXPECT_LE(std::abs(qRed(actual) - expected.red()), tolerance) << std::hex << actual;
    EXPECT_LE(std::abs(qGreen(actual) - expected.green()), tolerance) << std::hex << actual;
    EXPECT_LE(std::abs(qBlue(actual) - expected.blue()), tolerance) << std::hex << actual;
}

// The fill painted over a whole image of `size`.
QImage Paint(const CDFillProperties& fill, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QRect rect(QPoint(0, 0), size);
    const CDFillBrush* brush = fill.GetGdiPlusBrush(nullptr, rect);
    if (brush) {
        QPainterPath area;
        area.addRect(QRectF(rect));
        brush->Fill(image, area);
    }
    return image;
}

} // namespace

TEST(FillPropertiesTest, DefaultsAndThemeColours)
{
    CDFillProperties fill;
    EXPECT_EQ(fill.GetFillStyle(), 1);
    EXPECT_EQ(fill.GetFillColor(), 0xFFFFFFu);
    EXPECT_EQ(fill.GetGradientColor(), 0xFFFFFFu);
    EXPECT_EQ(fill.GetPattern(), nullptr);

    fill.SetFillColor(5);
    const ThemedContext theme2(2);
    const ThemedContext themeless(-1);
    struct Case
    {
        const char* name;
        const CGraphicsContext* context;
        COLORREF expected;
    };
    const Case cases[] = {
        { "theme 2", &theme2, (*GetThemeColors(2))[4] },
        { "no context", nullptr, (*GetThemeColors(0))[4] },
        { "theme -1", &themeless, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* brush = BrushOf(fill.GetBrush(c.context));
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->style, platform::gdi::BS_SOLID);
        EXPECT_EQ(brush->color, c.expected);
        QRect rect(0, 0, 10, 10);
        const CDFillBrush* plus = fill.GetGdiPlusBrush(c.context, rect);
        ASSERT_NE(plus, nullptr);
        EXPECT_EQ(plus->brush.color(), platform::gdi::toQColor(c.expected));
    }
}

TEST(FillPropertiesTest, StylesGiveHollowGdiBrushesAndGradients)
{
    CDFillProperties fill;
    fill.SetFillColor(0x0000FF); // red
    fill.SetGradientColor(0xFF0000); // blue
    fill.SetFillStyle(7);
    const auto* hollow = BrushOf(fill.GetBrush(nullptr));
    ASSERT_NE(hollow, nullptr);
    EXPECT_EQ(hollow->style, platform::gdi::BS_NULL);

    // Horizontal from the fill colour to the gradient colour.
    const QImage horizontal = Paint(fill, QSize(101, 3));
    ExpectNear(horizontal.pixel(0, 1), QColor(255, 0, 0), 8);
    ExpectNear(horizontal.pixel(50, 1), QColor(128, 0, 128), 8);
    ExpectNear(horizontal.pixel(100, 1), QColor(0, 0, 255), 8);

    // Style 9 runs the other way; style 13 downwards from the gradient colour.
    fill.SetFillStyle(9);
    ExpectNear(Paint(fill, QSize(101, 3)).pixel(0, 1), QColor(0, 0, 255), 8);
    fill.SetFillStyle(13);
    const QImage vertical = Paint(fill, QSize(3, 101));
    ExpectNear(vertical.pixel(1, 0), QColor(0, 0, 255), 8);
    ExpectNear(vertical.pixel(1, 100), QColor(255, 0, 0), 8);

    // The bell blend puts the second colour in the middle and the first at both ends.
    fill.SetFillStyle(5);
    const QImage bell = Paint(fill, QSize(101, 3));
    ExpectNear(bell.pixel(0, 1), QColor(255, 0, 0), 12);
    ExpectNear(bell.pixel(50, 1), QColor(0, 0, 255), 12);
    ExpectNear(bell.pixel(100, 1), QColor(255, 0, 0), 12);

    fill.SetFillStyle(0);
    QRect rect(0, 0, 4, 4);
    EXPECT_EQ(fill.GetGdiPlusBrush(nullptr, rect), nullptr);
    EXPECT_EQ(BrushOf(fill.GetBrush(nullptr))->style, platform::gdi::BS_NULL);
    EXPECT_TRUE(fill.SetIntValue(4, 17)); // unchecked
    EXPECT_EQ(fill.GetFillStyle(), 17);
    EXPECT_EQ(fill.GetGdiPlusBrush(nullptr, rect), nullptr);
    EXPECT_EQ(fill.GetBrush(nullptr), 0u);
}

TEST(FillPropertiesTest, RectangleIsNormalisedAndPathGradientsPlacedByStyle)
{
    CDFillProperties fill;
    fill.SetFillStyle(7);
    QRect reversed(QPoint(100, 200), QSize(-100, -200)); // (100, 200)-(0, 0)
    const CDFillBrush* brush = fill.GetGdiPlusBrush(nullptr, reversed);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(reversed, QRect(0, 0, 100, 200));
    EXPECT_EQ(brush->rect, QRect(0, 0, 100, 200));

    fill.SetFillStyle(8);
    QRect rect(0, 0, 100, 40);
    brush = fill.GetGdiPlusBrush(nullptr, rect);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->kind, CDFillBrush::Kind::PathGradient);
    EXPECT_EQ(brush->centre, QPointF(40, 20));
    EXPECT_EQ(brush->path.boundingRect(), QRectF(-60, -80, 200, 200));

    fill.SetFillStyle(15);
    brush = fill.GetGdiPlusBrush(nullptr, rect);
    EXPECT_EQ(brush->centre, QPointF(40, 0));
    EXPECT_EQ(brush->path.boundingRect(), QRectF(-110, -60, 300, 120));
    fill.SetFillStyle(16);
    EXPECT_EQ(fill.GetGdiPlusBrush(nullptr, rect)->centre, QPointF(40, 40));

    // A gradient is made again for another rectangle.
    QRect other(0, 0, 50, 40);
    EXPECT_EQ(fill.GetGdiPlusBrush(nullptr, other)->rect, other);

    // Painted, the centre has the gradient colour and the far corner leans to the fill colour.
    fill.SetFillStyle(8);
    fill.SetFillColor(0x0000FF);
    fill.SetGradientColor(0x00FF00);
    const QImage image = Paint(fill, QSize(100, 40));
    ExpectNear(image.pixel(40, 20), QColor(0, 255, 0), 8);
    EXPECT_GT(qRed(image.pixel(99, 0)), qRed(image.pixel(40, 20)));
}

TEST(FillPropertiesTest, TypedAccessAndDescriptorSetter)
{
    CDFillProperties fill;
    EXPECT_TRUE(fill.SetValue(4, Variant::FromI4(17))); // the setter refuses 17
    EXPECT_EQ(fill.GetFillStyle(), 1);
    EXPECT_TRUE(fill.SetValue(4, Variant::FromI4(12)));
    EXPECT_EQ(fill.GetFillStyle(), 12);
    quint32 word = 0;
    EXPECT_FALSE(fill.GetDWordValue(2, &word));
    EXPECT_THROW(fill.GetDWordValue(4, &word), CDSPropCvtException);
    EXPECT_THROW(fill.SetIntValue(1, 3), CDSPropCvtException);
    EXPECT_THROW(fill.GetLongValue(3, nullptr), CDSPropCvtException);
    EXPECT_FALSE(fill.GetLongValue(7, nullptr));
    QString text;
    EXPECT_TRUE(fill.GetValueText(1, &text));
    EXPECT_EQ(text, QStringLiteral("0x00FFFFFF"));
    EXPECT_TRUE(fill.GetValueText(4, &text));
    EXPECT_EQ(text, QStringLiteral("12"));
    EXPECT_EQ(fill.GetDescriptorCount(), 3);

    CDFillProperties source;
    source.SetFillColor(0x112233);
    source.SetFillStyle(3);
    source.SetGradientColor(0x445566);
    fill.Assign(&source, 0x4);
    EXPECT_EQ(fill.GetGradientColor(), 0x445566u);
    EXPECT_EQ(fill.GetFillColor(), 0xFFFFFFu);
    fill.Assign(&source, 0xF);
    QRect rect(0, 0, 5, 5);
    (void)fill.GetGdiPlusBrush(nullptr, rect);
    EXPECT_TRUE(fill.IsEqual(source)); // cached brushes do not count
}

TEST(FillPropertiesTest, OlderRecordsAreRemapped)
{
    struct Case
    {
        const char* name;
        int schema;
        QByteArray fields; // after the schema, up to the pattern
        int style;
        quint32 fill;
        quint32 gradient;
    };
    const Case cases[] = {
        { "schema 4, style 3", 4, QByteArray::fromHex("11000000 03000000 22000000"), 9, 0x11, 0x22 },
        { "schema 4, style 1", 4, QByteArray::fromHex("11000000 01000000 22000000"), 1, 0x11, 0xFFFFFF },
        { "schema 3, style 39", 3, QByteArray::fromHex("11000000 27000000 22000000"), 13, 0x11, 0x22 },
        { "schema 3, style 2", 3, QByteArray::fromHex("11000000 02000000 22000000"), 5, 0x11, 0xFFFFFF },
        { "schema 1, A set", 1, QByteArray::fromHex("11000000 01000000 00000000 07000000 00000000 22000000"), 1, 0x22,
            0xFFFFFF },
        { "schema 2, B set", 2, QByteArray::fromHex("11000000 00000000 01000000 FE000000 00000000 22000000"), 0, 0x11,
            0xFFFFFF },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray record = ClassTag("CDFillProperties", quint16(c.schema)) + QByteArray::fromHex("01000000 1E000000");
        record.append(char(c.schema)).append(QByteArray(3, '\0')).append(c.fields).append(QByteArray(2, '\0'));
        const SmartPtr<CDProperty> loaded = Load(record);
        const auto* fill = dynamic_cast<const CDFillProperties*>(loaded.Get());
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->GetFillStyle(), c.style);
        EXPECT_EQ(fill->GetFillColor(), c.fill);
        EXPECT_EQ(fill->GetGradientColor(), c.gradient);
    }

    const QByteArray golden = ClassTag("CDFillProperties", 5)
        + QByteArray::fromHex("01000000 1E000000 05000000 FFFFFF00 01000000 FFFFFF00 0000");
    EXPECT_EQ(Store(CDFillProperties()).toHex(' '), golden.toHex(' '));
    EXPECT_GE(FuzzRecord(golden), golden.size());
}

TEST(FillPropertiesTest, PatternIsSharedByClonesAndArchivedOnce)
{
    CDFillProperties fill;
    SmartPtr<CDFillPattern> pattern(new CDFillPattern);
    ASSERT_TRUE(pattern->Create(2, 2));
    fill.SetPattern(pattern.Get());
    const SmartPtr<CDProperty> clone(fill.Clone());
    EXPECT_EQ(static_cast<const CDFillProperties&>(*clone).GetPattern(), pattern.Get());
    EXPECT_TRUE(clone->IsEqual(fill));
    CDFillProperties other;
    EXPECT_FALSE(other.IsEqual(fill));

    const QByteArray bytes = Store(fill);
    const SmartPtr<CDProperty> loaded = Load(bytes);
    const auto* loadedFill = dynamic_cast<const CDFillProperties*>(loaded.Get());
    ASSERT_NE(loadedFill, nullptr);
    ASSERT_NE(loadedFill->GetPattern(), nullptr);
    EXPECT_EQ(loadedFill->GetPattern()->GetBitmap().size(), QSize(2, 2));
}
