#include "diagram/core/CGraphicsContext.h"

#include "capture/printing/CDMeasure.h"

#include <cstdlib>

namespace Common {

using namespace platform::gdi;

CGraphicsContext::CGraphicsContext(HDC dc)
    : m_hDC(dc)
    , m_hAttribDC(dc)
{
}

CGraphicsContext::CGraphicsContext(HDC output, HDC attribute, bool printing, int themeIndex)
    : m_hDC(output)
    , m_hAttribDC(attribute)
    , m_isPrinting(printing)
    , m_themeIndex(themeIndex)
{
}

void CGraphicsContext::Attach(HDC dc)
{
    if (m_hDC)
        Detach();
    m_hDC = m_hAttribDC = dc;
}

HDC CGraphicsContext::Detach()
{
    HDC old = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return old;
}

bool CGraphicsContext::DeleteDC()
{
    if (!m_hDC && !m_hAttribDC)
        return true;
    const bool released = ReleaseHandle();
    m_hDC = m_hAttribDC = nullptr;
    return released;
}

void CGraphicsContext::AttachOwnedDC(std::unique_ptr<GdiDc> dc)
{
    m_ownedDC = std::move(dc);
    m_hDC = m_hAttribDC = m_ownedDC.get();
}

bool CGraphicsContext::ReleaseOwnedDC()
{
    const bool held = m_ownedDC != nullptr;
    m_ownedDC.reset();
    m_hDC = m_hAttribDC = nullptr;
    return held;
}

HGDIOBJ CGraphicsContext::SelectHandle(HGDIOBJ handle)
{
    return Apply<HGDIOBJ>([handle](HDC dc) { return dc->SelectObject(handle); }, 0);
}

CGDIObject CGraphicsContext::SelectStockObject(int index)
{
    return CGDIObject(SelectHandle(GetStockObject(index)), false);
}

CGDIPen CGraphicsContext::SelectObject(const CGDIPen& pen) { return CGDIPen(SelectHandle(pen.GetHandle()), false); }
CGDIBrush CGraphicsContext::SelectObject(const CGDIBrush& brush) { return CGDIBrush(SelectHandle(brush.GetHandle()), false); }
CGDIFont CGraphicsContext::SelectObject(const CGDIFont& font) { return CGDIFont(SelectHandle(font.GetHandle()), false); }
CGDIBitmap CGraphicsContext::SelectObject(const CGDIBitmap& bitmap)
{
    return CGDIBitmap(SelectHandle(bitmap.GetHandle()), false);
}

CGDIPalette CGraphicsContext::SelectPalette(const CGDIPalette& palette)
{
    return CGDIPalette(m_hDC ? m_hDC->SelectObject(palette.GetHandle()) : 0, false);
}

int CGraphicsContext::SaveDC()
{
    int level = m_hAttribDC ? m_hAttribDC->SaveDC() : 0;
    if (m_hDC && m_hDC != m_hAttribDC && m_hDC->SaveDC() != 0)
        level = -1; // both saved: RestoreDC(-1) restores the latest state of each
    return level;
}

bool CGraphicsContext::RestoreDC(int level)
{
    return Apply<bool>([level](HDC dc) { return dc->RestoreDC(level); }, false);
}

COLORREF CGraphicsContext::SetBkColor(COLORREF color)
{
    return Apply<COLORREF>([color](HDC dc) { return dc->SetBkColor(color); }, CLR_INVALID);
}

COLORREF CGraphicsContext::SetTextColor(COLORREF color)
{
    return Apply<COLORREF>([color](HDC dc) { return dc->SetTextColor(color); }, CLR_INVALID);
}

int CGraphicsContext::SetMapMode(int mode)
{
    return Apply<int>([mode](HDC dc) { return dc->SetMapMode(mode); }, 0);
}

int CGraphicsContext::SetBkMode(int mode)
{
    return Apply<int>([mode](HDC dc) { return dc->SetBkMode(mode); }, 0);
}

int CGraphicsContext::SetROP2(int mode)
{
    return Apply<int>([mode](HDC dc) { return dc->SetROP2(mode); }, 0);
}

QPoint CGraphicsContext::SetViewportOrg(int x, int y)
{
    return Apply<QPoint>([x, y](HDC dc) { return dc->SetViewportOrg(QPoint(x, y)); }, QPoint());
}

QPoint CGraphicsContext::OffsetViewportOrg(int dx, int dy)
{
    return Apply<QPoint>(
        [dx, dy](HDC dc) { return dc->SetViewportOrg(dc->GetMapping().GetViewportOrg() + QPoint(dx, dy)); }, QPoint());
}

QPoint CGraphicsContext::SetWindowOrg(int x, int y)
{
    return Apply<QPoint>([x, y](HDC dc) { return dc->SetWindowOrg(QPoint(x, y)); }, QPoint());
}

QSize CGraphicsContext::SetViewportExt(int cx, int cy)
{
    return Apply<QSize>([cx, cy](HDC dc) { return dc->SetViewportExt(QSize(cx, cy)); }, QSize(0, 0));
}

QSize CGraphicsContext::SetWindowExt(int cx, int cy)
{
    return Apply<QSize>([cx, cy](HDC dc) { return dc->SetWindowExt(QSize(cx, cy)); }, QSize(0, 0));
}

namespace {

// Integer scaling of an extent; a zero denominator leaves it unchanged.
QSize scaled(QSize extent, int xNum, int xDenom, int yNum, int yDenom)
{
    if (xDenom == 0 || yDenom == 0)
        return extent;
    return QSize(extent.width() * xNum / xDenom, extent.height() * yNum / yDenom);
}

} // namespace

QSize CGraphicsContext::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    return Apply<QSize>(
        [=](HDC dc) {
            return dc->SetViewportExt(scaled(dc->GetMapping().GetViewportExt(), xNum, xDenom, yNum, yDenom));
        },
        QSize(0, 0));
}

QSize CGraphicsContext::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    return Apply<QSize>(
        [=](HDC dc) { return dc->SetWindowExt(scaled(dc->GetMapping().GetWindowExt(), xNum, xDenom, yNum, yDenom)); },
        QSize(0, 0));
}

bool CGraphicsContext::TextOut(int x, int y, const QString& text)
{
    return m_hDC && m_hDC->ExtTextOut(QPoint(x, y), 0, nullptr, text);
}

bool CGraphicsContext::ExtTextOut(int x, int y, unsigned options, const QRect* rect, const QString& text)
{
    return m_hDC && m_hDC->ExtTextOut(QPoint(x, y), options, rect, text);
}

QSize CGraphicsContext::TabbedTextOut(int x, int y, const QString& text)
{
    if (!m_hDC)
        return QSize();
    const qint32 extent = m_hDC->TabbedTextOut(QPoint(x, y), text);
    return QSize(qint16(extent & 0xFFFF), qint16((quint32(extent) >> 16) & 0xFFFF));
}

int CGraphicsContext::DrawText(const QString& text, QRect& rect, unsigned format)
{
    return m_hDC ? m_hDC->DrawText(text, rect, format) : 0;
}

int CGraphicsContext::DrawTextEx(const QString& text, QRect& rect, unsigned format)
{
    return DrawText(text, rect, format);
}

int CGraphicsContext::Escape(int) { return 0; }

QPoint CGraphicsContext::MoveTo(int x, int y)
{
    const QPoint previous = std::exchange(m_position, QPoint(x, y));
    if (m_hDC && m_hDC != m_hAttribDC)
        m_hDC->MoveTo(m_position);
    if (m_hAttribDC)
        m_hAttribDC->MoveTo(m_position);
    return previous;
}

bool CGraphicsContext::LineTo(int x, int y)
{
    m_position = QPoint(x, y);
    if (m_hAttribDC && m_hAttribDC != m_hDC)
        m_hAttribDC->MoveTo(m_position);
    return m_hDC && m_hDC->LineTo(m_position);
}

void CGraphicsContext::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    if (!m_hDC)
        return;
    const COLORREF previous = m_hDC->SetBkColor(color);
    const QRect rect(x, y, cx, cy);
    m_hDC->ExtTextOut(QPoint(x, y), ETO_OPAQUE, &rect, QString());
    m_hDC->SetBkColor(previous);
}

namespace {

// Each axis times |numerator| / |denominator|, rounded.
QSize scaleSize(QSize size, QSize numerator, QSize denominator)
{
    return QSize(MulDiv(size.width(), std::abs(numerator.width()), std::abs(denominator.width())),
                 MulDiv(size.height(), std::abs(numerator.height()), std::abs(denominator.height())));
}

} // namespace

QSize CGraphicsContext::LPtoDPSize(QSize size) const
{
    if (!m_hAttribDC)
        return size;
    const Mapping& m = m_hAttribDC->GetMapping();
    return scaleSize(size, m.GetViewportExt(), m.GetWindowExt());
}

QSize CGraphicsContext::DPtoLPSize(QSize size) const
{
    if (!m_hAttribDC)
        return size;
    const Mapping& m = m_hAttribDC->GetMapping();
    return scaleSize(size, m.GetWindowExt(), m.GetViewportExt());
}

bool CGraphicsContext::IsYAxisFlipped(const CGraphicsContext* context)
{
    return context && context->m_hAttribDC && context->m_hAttribDC->GetMapping().IsYAxisFlipped();
}

QSize CGraphicsContext::GetPixelsPerInch() const
{
    if (m_hAttribDC)
        return m_hAttribDC->PixelsPerInch();
    if (m_hDC)
        return m_hDC->PixelsPerInch();
    return ScreenPixelsPerInch();
}

} // namespace Common
