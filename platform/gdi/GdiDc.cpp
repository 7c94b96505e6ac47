#include "platform/gdi/GdiDc.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegion>

#include <algorithm>
#include <vector>

namespace platform::gdi {
namespace {

// Devices a context is painting. Qt lets one painter at a time paint a device, and for a
// widget it cannot tell: a second painter is handed the first one's engine and, when it
// ends, leaves the first without a state.
std::vector<const QPaintDevice*>& PaintedDevices()
{
    thread_local std::vector<const QPaintDevice*> devices;
    return devices;
}

bool IsPainted(const QPaintDevice* device)
{
    const std::vector<const QPaintDevice*>& painted = PaintedDevices();
    return std::find(painted.begin(), painted.end(), device) != painted.end();
}

} // namespace

GdiDc::GdiDc(QPaintDevice* device, QSize pixelsPerInch, bool memory)
    : m_pixelsPerInch(pixelsPerInch)
    , m_memory(memory)
    , m_device(device)
{
    m_state.mapping = Mapping(m_pixelsPerInch);
    SelectDefaults();
}

GdiDc::GdiDc(QPaintDevice* device)
    : GdiDc(device, device ? QSize(device->logicalDpiX(), device->logicalDpiY()) : QSize(96, 96), false)
{
    if (m_device && !IsPainted(m_device) && m_painter.begin(m_device)) {
        m_paintsDevice = true;
        PaintedDevices().push_back(m_device);
    }
}

GdiDc::GdiDc(QSize pixelsPerInch)
    : GdiDc(nullptr, pixelsPerInch, false)
{
}

std::unique_ptr<GdiDc> GdiDc::CreateMemory(QSize pixelsPerInch)
{
    return std::unique_ptr<GdiDc>(new GdiDc(nullptr, pixelsPerInch, true));
}

GdiDc::~GdiDc()
{
    if (m_painter.isActive())
        m_painter.end();
    if (m_paintsDevice) {
        std::vector<const QPaintDevice*>& painted = PaintedDevices();
        painted.erase(std::find(painted.begin(), painted.end(), m_device));
    }
    DeselectBitmap(m_state.hBitmap);
}

void GdiDc::SetMeasuringResolution(QSize pixelsPerInch)
{
    m_pixelsPerInch = pixelsPerInch;
    m_state.mapping = Mapping(pixelsPerInch);
}

void GdiDc::SelectDefaults()
{
    SelectObject(GetStockObject(BLACK_PEN));
    SelectObject(GetStockObject(WHITE_BRUSH));
    SelectObject(GetStockObject(SYSTEM_FONT));
    SelectObject(GetStockObject(DEFAULT_PALETTE));
    if (m_memory)
        SelectObject(GetStockObject(kStockBitmap));
}

int GdiDc::SaveDC()
{
    m_saved.push_back(m_state);
    return int(m_saved.size());
}

bool GdiDc::RestoreDC(int level)
{
    const int count = int(m_saved.size());
    const int target = level < 0 ? count + level + 1 : level;
    if (target < 1 || target > count)
        return false;
    const HGDIOBJ bitmapBefore = m_state.hBitmap;
    State restored = m_saved[size_t(target - 1)];
    m_saved.resize(size_t(target - 1));
    // The bitmap goes back through SelectObject so the painter follows it.
    const HGDIOBJ bitmap = restored.hBitmap;
    restored.hBitmap = bitmapBefore;
    m_state = std::move(restored);
    if (m_memory && bitmap != bitmapBefore)
        SelectObject(bitmap);
    ApplyPainterState();
    return true;
}

HGDIOBJ GdiDc::SelectObject(HGDIOBJ handle)
{
    const GdiObject* object = LookupObject(handle);
    if (!object)
        return 0;
    HGDIOBJ previous = 0;
    if (const auto* pen = std::get_if<PenData>(object)) {
        previous = std::exchange(m_state.hPen, handle);
        m_state.penData = *pen;
    } else if (const auto* brush = std::get_if<BrushData>(object)) {
        previous = std::exchange(m_state.hBrush, handle);
        m_state.brushData = *brush;
    } else if (const auto* font = std::get_if<LOGFONT>(object)) {
        previous = std::exchange(m_state.hFont, handle);
        m_state.font = *font;
    } else if (std::holds_alternative<PaletteData>(*object)) {
        previous = std::exchange(m_state.hPalette, handle);
    } else if (std::holds_alternative<BitmapData>(*object)) {
        if (!m_memory)
            return 0;
        if (m_painter.isActive())
            m_painter.end();
        DeselectBitmap(m_state.hBitmap);
        previous = std::exchange(m_state.hBitmap, handle);
        SelectBitmap(handle);
        if (BitmapData* bitmap = LookupBitmap(handle)) {
            if (!bitmap->image.isNull() && m_painter.begin(&bitmap->image))
                ApplyPainterState();
        }
    } else {
        return 0;
    }
    return previous;
}

COLORREF GdiDc::SetBkColor(COLORREF color) { return std::exchange(m_state.bkColor, color); }
COLORREF GdiDc::SetTextColor(COLORREF color) { return std::exchange(m_state.textColor, color); }

int GdiDc::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_state.bkMode, mode);
}

int GdiDc::SetROP2(int mode)
{
    const int previous = std::exchange(m_state.rop2, mode);
    ApplyPainterState();
    return previous;
}

int GdiDc::SetMapMode(int mode) { return m_state.mapping.SetMapMode(mode); }

QPoint GdiDc::SetViewportOrg(QPoint origin)
{
    const QPoint previous = m_state.mapping.GetViewportOrg();
    m_state.mapping.SetViewportOrg(origin);
    return previous;
}

QPoint GdiDc::SetWindowOrg(QPoint origin)
{
    const QPoint previous = m_state.mapping.GetWindowOrg();
    m_state.mapping.SetWindowOrg(origin);
    return previous;
}

QSize GdiDc::SetViewportExt(QSize extent)
{
    const QSize previous = m_state.mapping.GetViewportExt();
    return m_state.mapping.SetViewportExt(extent) ? previous : QSize(0, 0);
}

QSize GdiDc::SetWindowExt(QSize extent)
{
    const QSize previous = m_state.mapping.GetWindowExt();
    return m_state.mapping.SetWindowExt(extent) ? previous : QSize(0, 0);
}

QRect GdiDc::DeviceRect(const QRect& logical) const
{
    // QRect's right and bottom are inclusive; logical rectangles here exclude them.
    const QPoint a = LPtoDP(QPoint(logical.left(), logical.top()));
    const QPoint b = LPtoDP(QPoint(logical.left() + logical.width(), logical.top() + logical.height()));
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

QRect GdiDc::DeviceBounds() const
{
    const QPaintDevice* device = m_painter.isActive() ? m_painter.device() : m_device;
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

bool GdiDc::IsRecording() const
{
    const QPaintEngine* engine = m_painter.isActive() ? m_painter.paintEngine() : nullptr;
    return engine != nullptr && (engine->type() == QPaintEngine::Picture || engine->type() == QPaintEngine::SVG);
}

int GdiDc::SelectClipPath(const QPainterPath* path, int mode)
{
    if (mode == RGN_COPY && !path) {
        m_state.clip.reset();
    } else if (path && !m_state.clip && IsRecording()) {
        // A recording has no surface to bound it: without a clip, an intersection leaves
        // the path alone and a union leaves the recording unclipped.
        if (mode == RGN_AND || mode == RGN_COPY)
            m_state.clip = DeviceTransform().map(*path);
        else if (mode != RGN_OR)
            return RGN_ERROR;
    } else if (path) {
        const QPainterPath device = DeviceTransform().map(*path);
        QPainterPath current;
        if (m_state.clip)
            current = *m_state.clip;
        else
            current.addRect(DeviceBounds());
        switch (mode) {
        case RGN_AND: m_state.clip = current.intersected(device); break;
        case RGN_OR: m_state.clip = current.united(device); break;
        case RGN_COPY: m_state.clip = device; break;
        default: return RGN_ERROR;
        }
    } else {
        return RGN_ERROR;
    }
    ApplyPainterState();
    QRect box;
    return GetClipBox(box);
}

int GdiDc::GetClipBox(QRect& box) const
{
    QRegion region(DeviceBounds());
    if (m_state.clip)
        region = QRegion(m_state.clip->toFillPolygon().toPolygon(), Qt::WindingFill);
    const QRect device = region.boundingRect();
    const QPoint a = DPtoLP(device.topLeft());
    const QPoint b = DPtoLP(device.bottomRight() + QPoint(1, 1));
    box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void GdiDc::ApplyPainterState()
{
    if (!m_painter.isActive())
        return;
    // The clip is kept in device pixels, so it is set without any transform.
    const QTransform transform = m_painter.transform();
    m_painter.resetTransform();
    if (m_state.clip)
        m_painter.setClipPath(*m_state.clip, Qt::ReplaceClip);
    else
        m_painter.setClipping(false);
    m_painter.setTransform(transform);
    // Recorders and printers may claim raster operations but cannot read back pixels.
    const bool xorable = m_painter.paintEngine()->type() == QPaintEngine::Raster;
    m_painter.setCompositionMode(m_state.rop2 == R2_NOTXORPEN && xorable
                                     ? QPainter::RasterOp_NotSourceXorDestination
                                     : QPainter::CompositionMode_SourceOver);
}

} // namespace platform::gdi
