#include "capture/printing/CDMeasure.h"

#include "platform/gdi/DisplayMetrics.h"

#include <QPaintDevice>

#include <array>

namespace {

constexpr int kUnitCount = kMeasureUnitCount;

int index(CDMeasureUnit unit)
{
    const int i = int(unit);
    return i < kUnitCount ? i : 0;
}

using FactorTable = std::array<std::array<float, kUnitCount>, kUnitCount>;

FactorTable makeFactorTable()
{
    // The size of each unit in inches.
    constexpr std::array<double, kUnitCount> inches
        = { 1.0, 12.0, 36.0, 63360.0, 1.0 / 25.4, 1.0 / 2.54, 1.0 / 0.0254, 1.0 / 0.0000254, 1.0 / 72.0 };
    FactorTable table {};
    for (int to = 0; to < kUnitCount; ++to)
        for (int from = 0; from < kUnitCount; ++from)
            table[to][from] = float(inches[from] / inches[to]);
    // These four were always entered as short decimals; stored values depend on them.
    table[int(CDMeasureUnit::Feet)][int(CDMeasureUnit::Inches)] = 0.0833333f;
    table[int(CDMeasureUnit::Yards)][int(CDMeasureUnit::Inches)] = 0.0277777f;
    table[int(CDMeasureUnit::Yards)][int(CDMeasureUnit::Feet)] = 0.3333333f;
    table[int(CDMeasureUnit::Miles)][int(CDMeasureUnit::Yards)] = 0.000568181f;
    return table;
}

FactorTable& factorTable()
{
    static FactorTable table = makeFactorTable();
    return table;
}

QSize resolutionOf(const QPaintDevice* device)
{
    if (device)
        return { device->logicalDpiX(), device->logicalDpiY() };
    return ScreenPixelsPerInch();
}

} // namespace

QString MeasureUnitName(CDMeasureUnit unit)
{
    static const std::array<QString, kUnitCount> names = { QStringLiteral("Inches"), QStringLiteral("Feet"),
        QStringLiteral("Yards"), QStringLiteral("Miles"), QStringLiteral("Millimeters"), QStringLiteral("Centimeters"),
        QStringLiteral("Meters"), QStringLiteral("Kilometers"), QStringLiteral("Points") };
    return names[index(unit)];
}

float GetUnitFactor(CDMeasureUnit to, CDMeasureUnit from)
{
    return factorTable()[index(to)][index(from)];
}

void SetUnitFactor(CDMeasureUnit to, CDMeasureUnit from, float factor)
{
    factorTable()[index(to)][index(from)] = factor;
}

void CDMeasure::SetValue(CDMeasureUnit unit, float value)
{
    m_value = GetUnitFactor(m_unit, unit) * value;
}

void CDMeasure::Assign(const CDMeasure& measure)
{
    m_value = GetUnitFactor(m_unit, measure.m_unit) * measure.m_value;
}

QSize ScreenPixelsPerInch()
{
    return platform::gdi::CurrentDisplayMetrics().ScreenPixelsPerInch();
}

int ConvertPageUnits(int value, int fromUnit, int toUnit)
{
    if (fromUnit == toUnit)
        return value;
    const auto unitOf = [](int pageUnit) {
        return pageUnit == kUnitHundredthsOfMillimeter ? CDMeasureUnit::Millimeters : CDMeasureUnit::Inches;
    };
    const auto divisor = [](int pageUnit) { return pageUnit == kUnitHundredthsOfMillimeter ? 100.0f : 1000.0f; };
    // Every step in single precision: 1000 thousandths of an inch -> 2540 -> 1000 only
    // holds with float products.
    const float inUnit = float(value) / divisor(fromUnit);
    const float converted = inUnit * GetUnitFactor(unitOf(toUnit), unitOf(fromUnit));
    return int(converted * divisor(toUnit));
}

bool ConvertMapModeUnits(int fromMode, int toMode, float& x, float& y, const QPaintDevice* device)
{
    if (fromMode == toMode || fromMode < MM_TEXT || fromMode > MM_TWIPS)
        return false;
    const QSize resolution = resolutionOf(device);
    const auto toTwips = [&](float value, int pixelsPerInch) {
        switch (fromMode) {
        case MM_TEXT:
            return value * 1440.0f / float(pixelsPerInch);
        case MM_LOMETRIC:
            return value * 1440.0f / 254.0f;
        case MM_HIMETRIC:
            return value * 1440.0f / 2540.0f;
        case MM_LOENGLISH:
            return value * 1440.0f / 100.0f;
        case MM_HIENGLISH:
            return value * 1440.0f / 1000.0f;
        default:
            return value; // MM_TWIPS
        }
    };
    const auto fromTwips = [&](float twips, int pixelsPerInch) {
        switch (toMode) {
        case MM_LOMETRIC:
            return twips * 254.0f / 1440.0f;
        case MM_HIMETRIC:
            return twips * 2540.0f / 1440.0f;
        case MM_LOENGLISH:
            return twips * 100.0f / 1440.0f;
        case MM_HIENGLISH:
            return twips * 1000.0f / 1440.0f;
        case MM_TWIPS:
            return twips;
        default:
            return twips * float(pixelsPerInch) / 1440.0f; // pixels
        }
    };
    x = fromTwips(toTwips(x, resolution.width()), resolution.width());
    y = fromTwips(toTwips(y, resolution.height()), resolution.height());
    return true;
}

void GetMapModeUnitScale(int mode, QSize extent1, QSize extent2, CDMeasure& x, CDMeasure& y)
{
    const QSize resolution = ScreenPixelsPerInch();
    switch (mode) {
    case MM_TEXT:
        x = CDMeasure(CDMeasureUnit::Inches, 1.0f / float(resolution.width()));
        y = CDMeasure(CDMeasureUnit::Inches, 1.0f / float(resolution.height()));
        break;
    case MM_LOMETRIC:
        x = y = CDMeasure(CDMeasureUnit::Millimeters, 0.1f);
        break;
    case MM_HIMETRIC:
        x = y = CDMeasure(CDMeasureUnit::Millimeters, 0.01f);
        break;
    case MM_LOENGLISH:
        x = y = CDMeasure(CDMeasureUnit::Inches, 0.01f);
        break;
    case MM_HIENGLISH:
        x = y = CDMeasure(CDMeasureUnit::Inches, 0.001f);
        break;
    case MM_TWIPS:
        x = y = CDMeasure(CDMeasureUnit::Inches, 0.00069444446f);
        break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC: {
        const auto scale = [](int e1, int e2, int pixelsPerInch) {
            const float ratio = e1 == 0 ? float(e2) : float(e2) / float(e1);
            return ratio / float(pixelsPerInch);
        };
        x = CDMeasure(CDMeasureUnit::Inches, scale(extent1.width(), extent2.width(), resolution.width()));
        y = CDMeasure(CDMeasureUnit::Inches, scale(extent1.height(), extent2.height(), resolution.height()));
        break;
    }
    default:
        break;
    }
}
