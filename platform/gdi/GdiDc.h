#pragma once

#include "platform/gdi/GdiMapping.h"
#include "platform/gdi/GdiObjects.h"

#include <QFont>
#include <QPainter>
#include <QRect>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;

// A device context over QPainter: selected objects, colours and modes, a mapping, a
// clip and a save stack. A context made on a device that cannot be painted (a widget
// outside its paint event, a device another context is painting) or without a device
// answers queries but draws nothing.
// Drawing in the manner of GDI maps integer logical points to device pixels with
// LPtoDP and draws them unscaled; drawing in the manner of GDI+ uses Painter() under
// DeviceTransform(). UI thread only.
namespace platform::gdi {

// A Qt font for a font description, at `pixelSize` (the height's magnitude; 12 when
// the description leaves it to the system).
[[nodiscard]] QFont FontFromLogFont(const LOGFONT& font, int pixelSize);
[[nodiscard]] inline int LogFontPixelHeight(const LOGFONT& font) { return font.lfHeight == 0 ? 12 : std::abs(font.lfHeight); }

class GdiDc
{
public:
    // Paints on `device` when it can, measuring with its resolution.
    explicit GdiDc(QPaintDevice* device);
    // Answers queries at `pixelsPerInch` and draws nothing.
    explicit GdiDc(QSize pixelsPerInch);
    // A memory context: it draws into the bitmap selected into it (at first one pixel)
    // and measures with the given resolution.
    static std::unique_ptr<GdiDc> CreateMemory(QSize pixelsPerInch);
    ~GdiDc();
    GdiDc(const GdiDc&) = delete;
    GdiDc& operator=(const GdiDc&) = delete;

    [[nodiscard]] QSize PixelsPerInch() const { return m_pixelsPerInch; }
    // For devices without a resolution of their own (pictures): measure as the given
    // one does. Call before changing the mapping.
    void SetMeasuringResolution(QSize pixelsPerInch);
    // The painter, null when the context draws nothing.
    [[nodiscard]] QPainter* Painter() { return m_painter.isActive() ? &m_painter : nullptr; }
    // Whether the output is recorded (a picture or an SVG document) rather than pixels:
    // it has no surface of its own, and its readers may not clip to curves.
    [[nodiscard]] bool IsRecording() const;
    [[nodiscard]] QTransform DeviceTransform() const { return m_state.mapping.ToDevice(); }
    [[nodiscard]] const Mapping& GetMapping() const { return m_state.mapping; }

    int SaveDC();
    // A negative level counts back from the latest save.
    bool RestoreDC(int level);

    // Selects a pen, brush, font, bitmap (memory contexts only) or palette and returns
    // the previous object of that kind; 0 when the handle is unknown.
    HGDIOBJ SelectObject(HGDIOBJ handle);

    COLORREF SetBkColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int mode);
    // R2_NOTXORPEN takes effect only where the painter can combine with what is there
    // (raster images and windows); elsewhere lines draw normally.
    int SetROP2(int mode);
    [[nodiscard]] COLORREF GetBkColor() const { return m_state.bkColor; }
    [[nodiscard]] COLORREF GetTextColor() const { return m_state.textColor; }
    [[nodiscard]] int GetBkMode() const { return m_state.bkMode; }

    int SetMapMode(int mode);
    QPoint SetViewportOrg(QPoint origin);
    QPoint SetWindowOrg(QPoint origin);
    // Previous extent; an empty size when the mode refused the change.
    QSize SetViewportExt(QSize extent);
    QSize SetWindowExt(QSize extent);
    [[nodiscard]] QPoint LPtoDP(QPoint point) const { return m_state.mapping.LPtoDP(point); }
    [[nodiscard]] QPoint DPtoLP(QPoint point) const { return m_state.mapping.DPtoLP(point); }

    // Combines a logical path with the clip (RGN_AND, RGN_OR, RGN_COPY; a null path
    // with RGN_COPY removes the clip). Returns the clip box's complexity.
    int SelectClipPath(const QPainterPath* path, int mode);
    // The logical bounds of the clip (the whole device when none) and its complexity.
    int GetClipBox(QRect& box) const;

    QPoint MoveTo(QPoint point);
    bool LineTo(QPoint point);
    bool Polygon(const QPoint* points, int count);
    // Logical rectangles are x, y, width and height (negative sizes run left or up);
    // the far edges are excluded.
    bool Rectangle(const QRect& rect);
    // The ellipse inside a logical rectangle, far edges excluded as for Rectangle.
    bool Ellipse(const QRect& rect);
    // Connected segments with the pen only; the current position stays.
    bool Polyline(const QPoint* points, int count);
    // Cubic Bezier segments: a start point, then three points per segment.
    bool PolyBezier(const QPoint* points, int count);
    bool SetPixel(QPoint point, COLORREF color);

    bool ExtTextOut(QPoint origin, unsigned options, const QRect* rect, const QString& text);
    // Returns the height of the text in logical units; DT_CALCRECT only measures.
    int DrawText(const QString& text, QRect& rect, unsigned format);
    // The extent of the text: width in the low 16 bits, height in the high 16 bits.
    qint32 TabbedTextOut(QPoint origin, const QString& text);
    [[nodiscard]] QSize GetTextExtent(const QString& text) const;
    // The advance of the text in device pixels, unrounded: the pieces of a line measured
    // apart add up to the whole line (kerning across their ends aside), so a line can be
    // tried word by word in time linear in its length.
    [[nodiscard]] qreal GetTextAdvance(const QString& text) const;
    // An advance in device pixels as the logical width GetTextExtent gives for it.
    [[nodiscard]] int AdvanceToLogicalWidth(qreal advance) const;
    [[nodiscard]] TEXTMETRIC GetTextMetrics() const;
    // The selected font at its device size, for drawing in device pixels.
    [[nodiscard]] QFont DeviceFont() const;
    // The selected font sized in logical units, for drawing under DeviceTransform().
    [[nodiscard]] const LOGFONT& GetLogFont() const { return m_state.font; }

private:
    struct State
    {
        Mapping mapping;
        HGDIOBJ hPen = 0;
        HGDIOBJ hBrush = 0;
        HGDIOBJ hFont = 0;
        HGDIOBJ hBitmap = 0;
        HGDIOBJ hPalette = 0;
        PenData penData;
        BrushData brushData;
        LOGFONT font;
        COLORREF bkColor = RGB(255, 255, 255);
        COLORREF textColor = 0;
        int bkMode = OPAQUE;
        int rop2 = R2_COPYPEN;
        QPoint position;
        std::optional<QPainterPath> clip; // device pixels
    };

    GdiDc(QPaintDevice* device, QSize pixelsPerInch, bool memory);
    void SelectDefaults();
    void ApplyPainterState();
    void PreparePainter(bool withPen, bool withBrush);
    [[nodiscard]] QRect DeviceRect(const QRect& logical) const;
    [[nodiscard]] QRect DeviceBounds() const;

    // The last font built for drawing, reused while the font and its size stay.
    struct FontCache
    {
        LOGFONT font;
        int pixelSize = 0;
        QFont device;
    };

    QSize m_pixelsPerInch;
    bool m_memory = false;
    bool m_paintsDevice = false; // this context holds m_device's one painter
    mutable std::optional<FontCache> m_fontCache;
    QPaintDevice* m_device = nullptr;
    QPainter m_painter;
    State m_state;
    std::vector<State> m_saved;
};

} // namespace platform::gdi
