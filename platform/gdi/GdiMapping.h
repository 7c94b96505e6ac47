#pragma once

#include "platform/gdi/GdiTypes.h"

#include <QPoint>
#include <QSize>
#include <QTransform>

// The logical-to-device mapping of a device context: a mapping mode with window and
// viewport origins and extents. Integer conversions round half away from zero.
namespace platform::gdi {

// a * b / c rounded half away from zero in 64-bit arithmetic; -1 when c is 0 or the
// result does not fit in 32 bits.
[[nodiscard]] int MulDiv(int a, int b, int c);

class Mapping
{
public:
    // Resolution of the device, for the fixed modes.
    explicit Mapping(QSize pixelsPerInch = QSize(96, 96));

    [[nodiscard]] int GetMapMode() const { return m_mode; }
    // Fixed modes set both extents from the resolution, y pointing up except in text
    // mode; isotropic and anisotropic keep the extents they had. Returns the previous
    // mode, 0 for a mode outside 1 to 8.
    int SetMapMode(int mode);

    [[nodiscard]] QPoint GetWindowOrg() const { return m_windowOrg; }
    [[nodiscard]] QPoint GetViewportOrg() const { return m_viewportOrg; }
    [[nodiscard]] QSize GetWindowExt() const { return m_windowExt; }
    // The effective viewport extent: isotropic mode shrinks one axis so that both
    // axes scale alike.
    [[nodiscard]] QSize GetViewportExt() const;

    void SetWindowOrg(QPoint origin) { m_windowOrg = origin; }
    void SetViewportOrg(QPoint origin) { m_viewportOrg = origin; }
    // Extents change only in isotropic and anisotropic mode, and never to zero; false
    // otherwise.
    bool SetWindowExt(QSize extent);
    bool SetViewportExt(QSize extent);

    [[nodiscard]] QPoint LPtoDP(QPoint logical) const;
    [[nodiscard]] QPoint DPtoLP(QPoint device) const;
    // The same mapping in floating point, for drawing under a transform.
    [[nodiscard]] QTransform ToDevice() const;
    [[nodiscard]] bool IsYAxisFlipped() const;

    bool operator==(const Mapping&) const = default;

private:
    QSize m_pixelsPerInch;
    int m_mode = MM_TEXT;
    QPoint m_windowOrg;
    QPoint m_viewportOrg;
    QSize m_windowExt { 1, 1 };
    QSize m_viewportExt { 1, 1 };
};

} // namespace platform::gdi
