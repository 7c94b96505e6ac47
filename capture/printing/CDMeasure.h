#pragma once

#include "platform/gdi/GdiTypes.h"

#include <QSize>
#include <QString>

#include <cstdint>

class QPaintDevice;

// Length units of measures and rulers; the numbers are stored in archives.
enum class CDMeasureUnit : quint16 {
    Inches = 0,
    Feet = 1,
    Yards = 2,
    Miles = 3,
    Millimeters = 4,
    Centimeters = 5,
    Meters = 6,
    Kilometers = 7,
    Points = 8,
};
inline constexpr int kMeasureUnitCount = 9;

// The display name of a unit ("Inches" ... "Points"); its string id is 10000 + unit.
[[nodiscard]] QString MeasureUnitName(CDMeasureUnit unit);

// One process-wide table of single-precision factors: a length in unit `from` times
// GetUnitFactor(to, from) is the length in unit `to`. The preview may rescale the
// entries of Points; that happens on the UI thread, and worker threads only read the
// Inches and Millimeters entries, which no rescale touches.
[[nodiscard]] float GetUnitFactor(CDMeasureUnit to, CDMeasureUnit from);
void SetUnitFactor(CDMeasureUnit to, CDMeasureUnit from, float factor);

// A length with its unit. Setting or assigning converts into the measure's own unit.
class CDMeasure
{
public:
    CDMeasure() = default;
    CDMeasure(CDMeasureUnit unit, float value)
        : m_value(value)
        , m_unit(unit)
    { }

    [[nodiscard]] float GetValue() const { return m_value; }
    [[nodiscard]] CDMeasureUnit GetUnit() const { return m_unit; }

    // Converts `value`, given in `unit`, into this measure's own unit.
    void SetValue(CDMeasureUnit unit, float value);
    // Takes the other's length, converted into this measure's own unit.
    void Assign(const CDMeasure& measure);

    bool operator==(const CDMeasure&) const = default;

private:
    float m_value = 0.0f;
    CDMeasureUnit m_unit = CDMeasureUnit::Inches;
};

// The graphics context's mapping modes (the size of one logical unit), by their own names.
using enum platform::gdi::MapMode;

// Page units of the page settings.
inline constexpr int kUnitThousandthsOfInch = 4; // PSD_INTHOUSANDTHSOFINCHES
inline constexpr int kUnitHundredthsOfMillimeter = 8; // PSD_INHUNDREDTHSOFMILLIMETERS

// Converts a page length between thousandths of an inch (any unit but 8) and hundredths
// of a millimetre (8), truncating a single-precision product.
[[nodiscard]] int ConvertPageUnits(int value, int fromUnit, int toUnit);

// Converts x and y between mapping modes through twips, with the resolution of
// `device` or of the screen. False, values unchanged, for equal modes or a from-mode
// that is isotropic or anisotropic.
bool ConvertMapModeUnits(int fromMode, int toMode, float& x, float& y, const QPaintDevice* device = nullptr);

// The size of one logical unit of `mode` along x and y. Isotropic and anisotropic modes
// scale by extent2 / extent1 (extent2 alone where extent1 is 0). Other modes leave the
// measures unchanged.
void GetMapModeUnitScale(int mode, QSize extent1, QSize extent2, CDMeasure& x, CDMeasure& y);

// Logical pixels per inch of the screen (read once per process; 96 without a screen), or
// of the display metrics a test installed.
[[nodiscard]] QSize ScreenPixelsPerInch();
