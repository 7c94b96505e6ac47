#include "platform/gdi/GdiMapping.h"

#include <cstdlib>
#include <limits>

namespace platform::gdi {

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const qint64 product = qint64(a) * qint64(b);
    const qint64 magnitude = (std::llabs(product) + std::llabs(qint64(c)) / 2) / std::llabs(qint64(c));
    const qint64 result = ((product < 0) != (c < 0)) ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return int(result);
}

Mapping::Mapping(QSize pixelsPerInch)
    : m_pixelsPerInch(pixelsPerInch)
{
}

int Mapping::SetMapMode(int mode)
{
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    const int previous = m_mode;
    m_mode = mode;
    // Window units per inch of each fixed mode.
    int unitsPerInch = 0;
    switch (mode) {
    case MM_TEXT:
        m_windowExt = m_viewportExt = QSize(1, 1);
        return previous;
    case MM_LOMETRIC: unitsPerInch = 254; break;
    case MM_HIMETRIC: unitsPerInch = 2540; break;
    case MM_LOENGLISH: unitsPerInch = 100; break;
    case MM_HIENGLISH: unitsPerInch = 1000; break;
    case MM_TWIPS: unitsPerInch = 1440; break;
    default: return previous; // isotropic and anisotropic keep the extents
    }
    m_windowExt = QSize(unitsPerInch, unitsPerInch);
    m_viewportExt = QSize(m_pixelsPerInch.width(), -m_pixelsPerInch.height());
    return previous;
}

bool Mapping::SetWindowExt(QSize extent)
{
    if ((m_mode != MM_ISOTROPIC && m_mode != MM_ANISOTROPIC) || extent.width() == 0 || extent.height() == 0)
        return false;
    m_windowExt = extent;
    return true;
}

bool Mapping::SetViewportExt(QSize extent)
{
    if ((m_mode != MM_ISOTROPIC && m_mode != MM_ANISOTROPIC) || extent.width() == 0 || extent.height() == 0)
        return false;
    m_viewportExt = extent;
    return true;
}

QSize Mapping::GetViewportExt() const
{
    if (m_mode != MM_ISOTROPIC)
        return m_viewportExt;
    // Compare |vx / wx| with |vy / wy| without division, then shrink the larger.
    const qint64 wx = std::llabs(m_windowExt.width());
    const qint64 wy = std::llabs(m_windowExt.height());
    const qint64 vx = std::llabs(m_viewportExt.width());
    const qint64 vy = std::llabs(m_viewportExt.height());
    QSize extent = m_viewportExt;
    if (vx * wy > vy * wx) {
        const int shrunk = MulDiv(int(vy), int(wx), int(wy));
        extent.setWidth(m_viewportExt.width() < 0 ? -shrunk : shrunk);
    } else if (vx * wy < vy * wx) {
        const int shrunk = MulDiv(int(vx), int(wy), int(wx));
        extent.setHeight(m_viewportExt.height() < 0 ? -shrunk : shrunk);
    }
    return extent;
}

QPoint Mapping::LPtoDP(QPoint logical) const
{
    const QSize viewport = GetViewportExt();
    return QPoint(MulDiv(logical.x() - m_windowOrg.x(), viewport.width(), m_windowExt.width()) + m_viewportOrg.x(),
                  MulDiv(logical.y() - m_windowOrg.y(), viewport.height(), m_windowExt.height()) + m_viewportOrg.y());
}

QPoint Mapping::DPtoLP(QPoint device) const
{
    const QSize viewport = GetViewportExt();
    return QPoint(MulDiv(device.x() - m_viewportOrg.x(), m_windowExt.width(), viewport.width()) + m_windowOrg.x(),
                  MulDiv(device.y() - m_viewportOrg.y(), m_windowExt.height(), viewport.height()) + m_windowOrg.y());
}

QTransform Mapping::ToDevice() const
{
    const QSize viewport = GetViewportExt();
    const double sx = double(viewport.width()) / m_windowExt.width();
    const double sy = double(viewport.height()) / m_windowExt.height();
    return QTransform(sx, 0, 0, sy, m_viewportOrg.x() - m_windowOrg.x() * sx, m_viewportOrg.y() - m_windowOrg.y() * sy);
}

bool Mapping::IsYAxisFlipped() const
{
    return (GetViewportExt().height() < 0) != (m_windowExt.height() < 0);
}

} // namespace platform::gdi
