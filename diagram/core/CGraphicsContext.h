#pragma once

#include "diagram/core/CGDIObject.h"

#include "platform/gdi/GdiDc.h"

#include <QBrush>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace Common {

using HDC = platform::gdi::GdiDc*;

// A pair of device contexts: the output context where pixels go and the attribute
// context that answers queries and keeps the mapping. They may be the same. Calls
// that change state go to both, output first, and answer with the attribute
// context's result; text goes to the output context only. This base borrows its
// handle; derived contexts own theirs. UI thread only, short-lived.
class CGraphicsContext
{
public:
    explicit CGraphicsContext(HDC dc = nullptr);
    // Separate output and attribute contexts, as a printer preview pairs them.
    CGraphicsContext(HDC output, HDC attribute, bool printing, int themeIndex);
    virtual ~CGraphicsContext() = default;
    CGraphicsContext(const CGraphicsContext&) = delete;
    CGraphicsContext& operator=(const CGraphicsContext&) = delete;

    virtual void Attach(HDC dc);
    virtual HDC Detach();
    virtual bool DeleteDC();
    virtual bool ReleaseHandle() { return true; }
    virtual CGDIObject SelectStockObject(int index);
    virtual void SetAttribDC(HDC dc) { m_hAttribDC = dc; }
    virtual void SetOutputDC(HDC dc) { m_hDC = dc; }
    virtual void ReleaseOutputDC() { m_hDC = nullptr; }
    // -1 when the output and attribute contexts differ and both saved.
    virtual int SaveDC();
    virtual bool RestoreDC(int level);
    virtual platform::gdi::COLORREF SetBkColor(platform::gdi::COLORREF color);
    virtual platform::gdi::COLORREF SetTextColor(platform::gdi::COLORREF color);
    virtual int SetMapMode(int mode);
    virtual QPoint SetViewportOrg(int x, int y);
    virtual QPoint OffsetViewportOrg(int dx, int dy);
    virtual QSize SetViewportExt(int cx, int cy);
    virtual QSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
    virtual QSize SetWindowExt(int cx, int cy);
    virtual QSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
    virtual bool TextOut(int x, int y, const QString& text);
    // False for no text or a length below 1, or without an output context.
    virtual bool DrawTextGdiPlus(int x, int y, const QString& text, int length, int angle,
                                 const platform::gdi::LOGFONT* font, platform::gdi::COLORREF color);
    virtual bool ExtTextOut(int x, int y, unsigned options, const QRect* rect, const QString& text);
    // The extent of the text drawn.
    virtual QSize TabbedTextOut(int x, int y, const QString& text);
    virtual int DrawText(const QString& text, QRect& rect, unsigned format);
    virtual int DrawTextEx(const QString& text, QRect& rect, unsigned format);
    // Printer escapes do not exist here: always 0, "not supported".
    virtual int Escape(int escape);

    QPoint SetWindowOrg(int x, int y);
    QPoint MoveTo(int x, int y);
    bool LineTo(int x, int y);
    CGDIPen SelectObject(const CGDIPen& pen);
    CGDIBrush SelectObject(const CGDIBrush& brush);
    CGDIFont SelectObject(const CGDIFont& font);
    CGDIBitmap SelectObject(const CGDIBitmap& bitmap);
    CGDIPalette SelectPalette(const CGDIPalette& palette);
    int SetBkMode(int mode);
    int SetROP2(int mode);
    void FillSolidRect(int x, int y, int cx, int cy, platform::gdi::COLORREF color);
    [[nodiscard]] QSize LPtoDPSize(QSize size) const;
    [[nodiscard]] QSize DPtoLPSize(QSize size) const;

    [[nodiscard]] static bool IsYAxisFlipped(const CGraphicsContext* context);

    [[nodiscard]] HDC GetSafeHdc() const { return m_hDC; }
    [[nodiscard]] HDC GetAttribDC() const { return m_hAttribDC; }
    [[nodiscard]] bool IsPrinting() const { return m_isPrinting; }
    [[nodiscard]] int GetThemeIndex() const { return m_themeIndex; }
    void SetThemeIndex(int index) { m_themeIndex = index; }
    // Resolution of the attribute context, else of the output context, else the screen.
    [[nodiscard]] QSize GetPixelsPerInch() const;

    // The pen and brush of the drawing pass in progress; null outside a pass.
    [[nodiscard]] const QPen* GetLinePen() const { return m_linePen; }
    [[nodiscard]] const QBrush* GetFillBrush() const { return m_fillBrush; }
    void SetLinePen(const QPen* pen) { m_linePen = pen; }
    void SetFillBrush(const QBrush* brush) { m_fillBrush = brush; }

protected:
    // Derived contexts own their device context: both handles use it until
    // ReleaseOwnedDC, which answers whether one was held.
    void AttachOwnedDC(std::unique_ptr<platform::gdi::GdiDc> dc);
    bool ReleaseOwnedDC();

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;

private:
    // Applies a call to the output context when it differs, then to the attribute
    // context; answers with the attribute context's result, else the output's.
    template <typename R, typename F>
    R Apply(F&& call, R neutral)
    {
        R result = neutral;
        if (m_hDC && m_hDC != m_hAttribDC)
            result = call(m_hDC);
        if (m_hAttribDC)
            result = call(m_hAttribDC);
        return result;
    }
    platform::gdi::HGDIOBJ SelectHandle(platform::gdi::HGDIOBJ handle);

    QPoint m_position;
    bool m_isPrinting = false;
    const QPen* m_linePen = nullptr;
    const QBrush* m_fillBrush = nullptr;
    int m_themeIndex = -1;
    std::unique_ptr<platform::gdi::GdiDc> m_ownedDC;
};

} // namespace Common
