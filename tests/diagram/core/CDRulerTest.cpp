#include "diagram/core/CDRuler.h"

#include "diagram/core/CMvcVisualComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// A view's mapping as the ruler sees it; the screen measures 96 dpi in tests.
class FakeView : public IRulerView
{
public:
    int GetMapMode() const override { return mode; }
    QSize GetWindowExt() const override { return window; }
    QSize GetViewportExt() const override { return viewport; }
    void SetMapMode(int m) override { mode = m; }
    void SetWindowExt(QSize e) override { window = e; }
    void SetViewportExt(QSize e) override { viewport = e; }

    int mode = MM_TEXT;
    QSize window { 1, 1 };
    QSize viewport { 1, 1 };
};

CDMeasure inches(float v) { return CDMeasure(CDMeasureUnit::Inches, v); }

} // namespace

TEST(CDRulerTest, ScaleIsMeasuredLengthPerPageLength)
{
    struct Row
    {
        CDMeasure page;
        CDMeasure measured;
        float scale;
    };
    const Row rows[] = {
        { CDMeasure(CDMeasureUnit::Centimeters, 1), CDMeasure(CDMeasureUnit::Meters, 1), 100.0f },
        { inches(1), inches(1), 1.0f },
        { inches(2), CDMeasure(CDMeasureUnit::Feet, 1), 6.0f },        // 12 in over 2 in
        { CDMeasure(CDMeasureUnit::Millimeters, 10), CDMeasure(CDMeasureUnit::Kilometers, 1), 100000.0f },
    };
    for (const Row& row : rows) {
        CDRuler ruler;
        ruler.SetScale(row.page, row.measured);
        EXPECT_NEAR(ruler.GetScaleFactor(), row.scale, row.scale * 1e-6f); // single-precision factors
        CDMeasure page;
        CDMeasure measured;
        ruler.GetScale(page, measured);
        EXPECT_EQ(page, row.page);
        EXPECT_EQ(measured, row.measured);
    }
}

TEST(CDRulerTest, LengthsConvertBetweenMeasuresAndLogicalUnits)
{
    FakeView view;
    CDRuler ruler(&view);

    // Scale 1 and 0.01 in per unit: an inch is 100 units.
    view.mode = MM_LOENGLISH;
    float logical = 0;
    ruler.MeasureToLogical(inches(1), logical, false);
    EXPECT_NEAR(logical, 100.0f, 1e-3f);
    ruler.MeasureToLogical(CDMeasure(CDMeasureUnit::Millimeters, 25.4f), logical, true);
    EXPECT_NEAR(logical, 100.0f, 1e-3f);

    // Scale 100 and 0.01 mm per unit: 100 units stand for 100 mm.
    view.mode = MM_HIMETRIC;
    ruler.SetScale(CDMeasure(CDMeasureUnit::Centimeters, 1), CDMeasure(CDMeasureUnit::Meters, 1));
    CDMeasure measure(CDMeasureUnit::Millimeters, 0);
    ruler.LogicalToMeasure(100, measure, false);
    EXPECT_EQ(measure.GetUnit(), CDMeasureUnit::Millimeters);
    EXPECT_NEAR(measure.GetValue(), 100.0f, 1e-3f);
    // The out measure keeps its own unit: 100 mm is 10 cm.
    CDMeasure centimetres(CDMeasureUnit::Centimeters, 0);
    ruler.LogicalToMeasure(100, centimetres, true);
    EXPECT_NEAR(centimetres.GetValue(), 10.0f, 1e-4f);

    // Text mode at 96 dpi: 96 pixels are an inch at scale 1.
    view.mode = MM_TEXT;
    ruler.SetScale(inches(1), inches(1));
    CDMeasure width(CDMeasureUnit::Inches, 0);
    CDMeasure height(CDMeasureUnit::Points, 0);
    Common::CMvcVisualComponent part;
    part.SetOrigin(10, 10);
    part.SetSize(96, 48);
    ruler.GetSizeInMeasure(part, width, height);
    EXPECT_NEAR(width.GetValue(), 1.0f, 1e-5f);
    EXPECT_NEAR(height.GetValue(), 36.0f, 1e-3f);
}

TEST(CDRulerTest, ViewMappingGivesEachLogicalUnitTheMeasuredSize)
{
    struct Row
    {
        CDMeasure x;
        CDMeasure y;
    };
    const Row rows[] = {
        { inches(0.5f), CDMeasure(CDMeasureUnit::Millimeters, 2) },
        { CDMeasure(CDMeasureUnit::Points, 1), CDMeasure(CDMeasureUnit::Centimeters, 1) },
    };
    for (const Row& row : rows) {
        FakeView view;
        CDRuler ruler(&view);
        ruler.SetViewMapping(row.x, row.y);
        EXPECT_EQ(view.mode, MM_ANISOTROPIC);
        EXPECT_EQ(view.window, QSize(10000, 10000));

        CDMeasure x;
        CDMeasure y;
        ruler.GetLogicalUnitMeasures(x, y);
        CDMeasure xBack(row.x.GetUnit(), 0);
        CDMeasure yBack(row.y.GetUnit(), 0);
        xBack.Assign(x);
        yBack.Assign(y);
        // The viewport extent is rounded to whole units: within 1 part in 10,000.
        EXPECT_NEAR(xBack.GetValue(), row.x.GetValue(), row.x.GetValue() * 1e-4f);
        EXPECT_NEAR(yBack.GetValue(), row.y.GetValue(), row.y.GetValue() * 1e-4f);
    }
    // Half an inch at 96 dpi is 48 pixels: viewport 480000 for a window of 10000.
    FakeView view;
    CDRuler(&view).SetViewMapping(inches(0.5f), inches(0.25f));
    EXPECT_EQ(view.viewport, QSize(480000, 240000));
}

TEST(CDRulerTest, PointsConvertOnEachAxisAndUnitsHaveTheirDisplayNames)
{
    struct Corners : IPointSource
    {
        QPoint GetPointAt(int selector) const override { return selector == 2 ? QPoint(200, -50) : QPoint(); }
    };
    FakeView view;
    view.mode = MM_LOENGLISH; // 0.01 in a unit
    CDRuler ruler(&view);
    ruler.SetScale(inches(1), CDMeasure(CDMeasureUnit::Feet, 1)); // an inch stands for a foot
    CDMeasure x(CDMeasureUnit::Feet, 0);
    CDMeasure y(CDMeasureUnit::Inches, 0);
    ruler.GetPointInMeasure(Corners(), x, y, 2);
    EXPECT_NEAR(x.GetValue(), 2.0f, 1e-4f); // 2 in of page: 2 ft
    EXPECT_NEAR(y.GetValue(), -6.0f, 1e-4f); // half an inch of page: 6 in

    const char* names[] = { "Inches", "Feet", "Yards", "Miles", "Millimeters", "Centimeters", "Meters", "Kilometers",
        "Points" };
    for (int unit = 0; unit < 9; ++unit)
        EXPECT_EQ(GetMeasureUnitDisplayName(CDMeasureUnit(unit)).toStdString(), names[unit]);
}

TEST(CDRulerTest, ViewMappingSaturatesBeyondThe32BitRange)
{
    // A mile is 63360 inches: 10000 x 63360 x 96 is far beyond what an extent holds.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    struct Row
    {
        const char* name;
        CDMeasure x;
        CDMeasure y;
        QSize viewport;
    };
    const Row rows[] = {
        { "a mile by minus a mile", CDMeasure(CDMeasureUnit::Miles, 1), CDMeasure(CDMeasureUnit::Miles, -1),
            QSize(INT32_MAX, INT32_MIN) },
        { "not a number", inches(nan), inches(0.25f), QSize(0, 240000) },
        { "the largest float", inches(huge), inches(-huge), QSize(INT32_MAX, INT32_MIN) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeView view;
        CDRuler(&view).SetViewMapping(row.x, row.y);
        EXPECT_EQ(view.viewport, row.viewport);
    }
}
