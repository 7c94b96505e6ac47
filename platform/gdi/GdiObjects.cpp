#include "platform/gdi/GdiObjects.h"

#include <map>
#include <unordered_map>

namespace platform::gdi {

namespace {

struct ObjectTable
{
    std::unordered_map<HGDIOBJ, GdiObject> objects;
    HGDIOBJ next = 1;
};

ObjectTable& table()
{
    static ObjectTable s_table;
    return s_table;
}

HGDIOBJ add(GdiObject object)
{
    ObjectTable& t = table();
    HGDIOBJ handle = t.next;
    // Skip values that look like stock handles, and any still in use after a wrap.
    while ((handle & kStockBit) != 0 || handle == 0 || t.objects.contains(handle))
        handle = (handle + 1) & ~kStockBit;
    t.next = handle + 1;
    t.objects.emplace(handle, std::move(object));
    return handle;
}

const std::map<int, GdiObject>& stockObjects()
{
    static const std::map<int, GdiObject> s_stock = {
        { WHITE_BRUSH, BrushData { BS_SOLID, RGB(255, 255, 255) } },
        { LTGRAY_BRUSH, BrushData { BS_SOLID, RGB(192, 192, 192) } },
        { GRAY_BRUSH, BrushData { BS_SOLID, RGB(128, 128, 128) } },
        { DKGRAY_BRUSH, BrushData { BS_SOLID, RGB(64, 64, 64) } },
        { BLACK_BRUSH, BrushData { BS_SOLID, RGB(0, 0, 0) } },
        { NULL_BRUSH, BrushData { BS_NULL, 0 } },
        { WHITE_PEN, PenData { PS_SOLID, 0, RGB(255, 255, 255) } },
        { BLACK_PEN, PenData { PS_SOLID, 0, RGB(0, 0, 0) } },
        { NULL_PEN, PenData { PS_NULL, 0, 0 } },
        { SYSTEM_FONT, LOGFONT { .lfHeight = 16, .lfWeight = 700, .lfFaceName = QStringLiteral("Liberation Sans") } },
        { DEFAULT_PALETTE, PaletteData {} },
        { kStockBitmap, BitmapData { QImage(1, 1, QImage::Format_ARGB32_Premultiplied), 0 } },
        { DEFAULT_GUI_FONT, LOGFONT { .lfHeight = -11, .lfFaceName = QStringLiteral("Liberation Sans") } },
    };
    return s_stock;
}

} // namespace

HGDIOBJ CreatePen(int style, int width, COLORREF color) { return add(PenData { style, width, color }); }
HGDIOBJ CreateSolidBrush(COLORREF color) { return add(BrushData { BS_SOLID, color }); }
HGDIOBJ CreateFontIndirect(const LOGFONT& font) { return add(font); }
HGDIOBJ CreateBitmap(const QImage& image) { return add(BitmapData { image }); }
HGDIOBJ CreatePalette() { return add(PaletteData {}); }
HGDIOBJ CreatePathRgn(const QPainterPath& path) { return add(RegionData { path }); }

HGDIOBJ GetStockObject(int index)
{
    return stockObjects().contains(index) ? kStockBit | HGDIOBJ(index) : 0;
}

bool DeleteObject(HGDIOBJ handle)
{
    if ((handle & kStockBit) != 0)
        return stockObjects().contains(int(handle & ~kStockBit));
    auto it = table().objects.find(handle);
    if (it == table().objects.end())
        return false;
    if (const auto* bitmap = std::get_if<BitmapData>(&it->second); bitmap && bitmap->selections > 0)
        return false;
    table().objects.erase(it);
    return true;
}

bool DeleteObjectWhenDeselected(HGDIOBJ handle)
{
    if (DeleteObject(handle))
        return true;
    BitmapData* bitmap = LookupBitmap(handle);
    if (bitmap == nullptr || bitmap->selections == 0)
        return false;
    bitmap->deleteWhenDeselected = true;
    return true;
}

void SelectBitmap(HGDIOBJ handle)
{
    if (BitmapData* bitmap = LookupBitmap(handle))
        ++bitmap->selections;
}

void DeselectBitmap(HGDIOBJ handle)
{
    BitmapData* bitmap = LookupBitmap(handle);
    if (bitmap == nullptr || bitmap->selections == 0)
        return;
    if (--bitmap->selections == 0 && bitmap->deleteWhenDeselected)
        table().objects.erase(handle);
}

BitmapData* LookupBitmap(HGDIOBJ handle)
{
    if ((handle & kStockBit) != 0)
        return nullptr;
    auto it = table().objects.find(handle);
    return it == table().objects.end() ? nullptr : std::get_if<BitmapData>(&it->second);
}

const GdiObject* LookupObject(HGDIOBJ handle)
{
    if ((handle & kStockBit) != 0) {
        const auto& stock = stockObjects();
        auto it = stock.find(int(handle & ~kStockBit));
        return it == stock.end() ? nullptr : &it->second;
    }
    auto it = table().objects.find(handle);
    return it == table().objects.end() ? nullptr : &it->second;
}

int LiveObjectCount() { return int(table().objects.size()); }

} // namespace platform::gdi
