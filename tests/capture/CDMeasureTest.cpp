#include "capture/printing/CDMeasure.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using U = CDMeasureUnit;

// A paint device with a chosen resolution.
QImage deviceAt(int dpi)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

} // namespace

TEST(CDMeasureTest, FactorTableHoldsTheUnitRatiosAndTheShortDecimals)
{
    struct Row
    {
        const char* name;
        U to;
        U from;
        float factor;
    };
    const Row rows[] = {
        { "same unit", U::Meters, U::Meters, 1.0f },
        { "mm per inch", U::Millimeters, U::Inches, 25.4f },
        { "points per inch", U::Points, U::Inches, 72.0f },
        { "inches per mm", U::Inches, U::Millimeters, 0.039370079f },
        { "inches per foot", U::Inches, U::Feet, 12.0f },
        { "feet per mile", U::Feet, U::Miles, 5280.0f },
        { "inches per point", U::Inches, U::Points, float(1.0 / 72.0) },
        { "cm per metre", U::Centimeters, U::Meters, 100.0f },
        { "metres per km", U::Meters, U::Kilometers, 1000.0f },
        { "km per mm", U::Kilometers, U::Millimeters, 1e-6f },
        // Entered as short decimals, off the exact ratio in the seventh digit.
        { "feet per inch", U::Feet, U::Inches, 0.0833333f },
        { "yards per inch", U::Yards, U::Inches, 0.0277777f },
        { "yards per foot", U::Yards, U::Feet, 0.3333333f },
        { "miles per yard", U::Miles, U::Yards, 0.000568181f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GetUnitFactor(row.to, row.from), row.factor);
    }
    EXPECT_NE(GetUnitFactor(U::Feet, U::Inches), float(1.0 / 12.0));
}

TEST(CDMeasureTest, SettingAndAssigningConvertIntoTheOwnUnit)
{
    CDMeasure measure(U::Millimeters, 0.0f);
    measure.SetValue(U::Inches, 2.0f);
    EXPECT_EQ(measure, CDMeasure(U::Millimeters, 50.8f));

    CDMeasure points(U::Points, 0.0f);
    points.Assign(CDMeasure(U::Inches, 0.5f));
    EXPECT_EQ(points, CDMeasure(U::Points, 36.0f));

    CDMeasure feet(U::Feet, 7.0f);
    feet.Assign(CDMeasure(U::Inches, 12.0f));
    EXPECT_EQ(feet.GetValue(), 12.0f * 0.0833333f);
    EXPECT_EQ(feet.GetUnit(), U::Feet);
}

TEST(CDMeasureTest, UnitNames)
{
    EXPECT_EQ(MeasureUnitName(U::Inches), "Inches");
    EXPECT_EQ(MeasureUnitName(U::Millimeters), "Millimeters");
    EXPECT_EQ(MeasureUnitName(U::Points), "Points");
}

TEST(CDMeasureTest, RescaledFactorIsSeenByEveryMeasure)
{
    const float old = GetUnitFactor(U::Inches, U::Points);
    SetUnitFactor(U::Inches, U::Points, 1.0f / 96.0f);
    CDMeasure inches(U::Inches, 0.0f);
    inches.SetValue(U::Points, 960.0f);
    SetUnitFactor(U::Inches, U::Points, old);
    EXPECT_FLOAT_EQ(inches.GetValue(), 10.0f);
}

TEST(CDMeasureTest, PageUnitsConvertInSinglePrecisionAndTruncate)
{
    struct Row
    {
        const char* name;
        int value;
        int from;
        int to;
        int expected;
    };
    const Row rows[] = {
        { "inch to metric", 1000, 4, 8, 2540 },
        { "metric back to inch", 2540, 8, 4, 1000 },
        { "no unit bit reads as inch", 1000, 0, 8, 2540 },
        { "same unit untouched", 1234, 8, 8, 1234 },
        { "truncates", 1, 4, 8, 2 },
        { "truncates toward zero", -1, 4, 8, -2 },
        { "A4 width to inches", 21000, 8, 4, 8267 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConvertPageUnits(row.value, row.from, row.to), row.expected);
    }
}

TEST(CDMeasureTest, MapModeConversionGoesThroughTwips)
{
    const QImage at96 = deviceAt(96);
    const QImage at600 = deviceAt(600);
    struct Row
    {
        const char* name;
        int from;
        int to;
        float x;
        float y;
        const QImage* device;
        float ex;
        float ey;
    };
    const Row rows[] = {
        { "thousandths of an inch to pixels", MM_HIENGLISH, MM_TEXT, 1000, 500, &at96, 96, 48 },
        { "hundredths of a mm to printer pixels", MM_HIMETRIC, MM_TEXT, 2540, 25400, &at600, 600, 6000 },
        { "pixels to hundredths of a mm", MM_TEXT, MM_HIMETRIC, 96, 48, &at96, 2540, 1270 },
        { "twips to tenths of a mm", MM_TWIPS, MM_LOMETRIC, 1440, 720, nullptr, 254, 127 },
        { "hundredths of an inch to twips", MM_LOENGLISH, MM_TWIPS, 100, 1, nullptr, 1440, 14.4f },
        { "pixels to anisotropic stays pixels", MM_TEXT, MM_ANISOTROPIC, 10, 20, &at96, 10, 20 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        float x = row.x;
        float y = row.y;
        EXPECT_TRUE(ConvertMapModeUnits(row.from, row.to, x, y, row.device));
        EXPECT_FLOAT_EQ(x, row.ex);
        EXPECT_FLOAT_EQ(y, row.ey);
    }

    float x = 5;
    float y = 6;
    EXPECT_FALSE(ConvertMapModeUnits(MM_HIMETRIC, MM_HIMETRIC, x, y));
    EXPECT_FALSE(ConvertMapModeUnits(MM_ISOTROPIC, MM_TEXT, x, y));
    EXPECT_FALSE(ConvertMapModeUnits(MM_ANISOTROPIC, MM_HIMETRIC, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

TEST(CDMeasureTest, MapModeUnitScale)
{
    const QSize dpi = ScreenPixelsPerInch();
    struct Row
    {
        const char* name;
        int mode;
        QSize e1;
        QSize e2;
        CDMeasure ex;
        CDMeasure ey;
    };
    const Row rows[] = {
        { "pixels", MM_TEXT, {}, {}, { U::Inches, 1.0f / dpi.width() }, { U::Inches, 1.0f / dpi.height() } },
        { "low metric", MM_LOMETRIC, {}, {}, { U::Millimeters, 0.1f }, { U::Millimeters, 0.1f } },
        { "high metric", MM_HIMETRIC, {}, {}, { U::Millimeters, 0.01f }, { U::Millimeters, 0.01f } },
        { "low English", MM_LOENGLISH, {}, {}, { U::Inches, 0.01f }, { U::Inches, 0.01f } },
        { "high English", MM_HIENGLISH, {}, {}, { U::Inches, 0.001f }, { U::Inches, 0.001f } },
        { "twips", MM_TWIPS, {}, {}, { U::Inches, 0.00069444446f }, { U::Inches, 0.00069444446f } },
        { "anisotropic", MM_ANISOTROPIC, { 4, 2 }, { 2, 6 }, { U::Inches, 0.5f / dpi.width() },
            { U::Inches, 3.0f / dpi.height() } },
        { "isotropic, no first extent", MM_ISOTROPIC, { 0, 0 }, { 3, 3 }, { U::Inches, 3.0f / dpi.width() },
            { U::Inches, 3.0f / dpi.height() } },
        { "unknown mode leaves both", 42, {}, {}, { U::Feet, 9.0f }, { U::Yards, 8.0f } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CDMeasure x(U::Feet, 9.0f);
        CDMeasure y(U::Yards, 8.0f);
        GetMapModeUnitScale(row.mode, row.e1, row.e2, x, y);
        EXPECT_EQ(x, row.ex);
        EXPECT_EQ(y, row.ey);
    }
}
