#pragma once

#include "platform/gdi/GdiTypes.h"

#include <QImage>
#include <QPainterPath>

#include <variant>

// Drawing objects (pens, brushes, fonts, bitmaps, palettes, regions) behind numeric
// handles, as device contexts select them. Stock objects carry kStockBit, exist for
// the whole process and are never deleted. UI thread only.
namespace platform::gdi {

using HGDIOBJ = quint32;
inline constexpr HGDIOBJ kStockBit = 0x00800000;

struct PenData
{
    int style = PS_SOLID;
    int width = 0; // logical units; 0 is one device pixel
    COLORREF color = 0;
};
struct BrushData
{
    int style = BS_SOLID;
    COLORREF color = 0;
};
struct BitmapData
{
    QImage image;
    int selections = 0; // memory contexts drawing into it
    bool deleteWhenDeselected = false; // its owner let go while it was selected
};
struct PaletteData
{
};
struct RegionData
{
    QPainterPath path; // logical units
};
using GdiObject = std::variant<PenData, BrushData, LOGFONT, BitmapData, PaletteData, RegionData>;

[[nodiscard]] HGDIOBJ CreatePen(int style, int width, COLORREF color);
[[nodiscard]] HGDIOBJ CreateSolidBrush(COLORREF color);
[[nodiscard]] HGDIOBJ CreateFontIndirect(const LOGFONT& font);
[[nodiscard]] HGDIOBJ CreateBitmap(const QImage& image);
[[nodiscard]] HGDIOBJ CreatePalette();
[[nodiscard]] HGDIOBJ CreatePathRgn(const QPainterPath& path);

// The stock object of an index, 0 for an unknown index.
[[nodiscard]] HGDIOBJ GetStockObject(int index);

// False for an unknown handle and for a bitmap still selected into a context; true
// for a stock object, which stays.
bool DeleteObject(HGDIOBJ handle);

// As DeleteObject, but a bitmap still selected into a context is deleted at its last
// deselection instead of being refused; true when the object is gone or will go.
bool DeleteObjectWhenDeselected(HGDIOBJ handle);

// Notes that a memory context took a bitmap, or let it go again (deleting it when its
// deletion was put off until then). Stock and unknown handles are ignored.
void SelectBitmap(HGDIOBJ handle);
void DeselectBitmap(HGDIOBJ handle);

// The object behind a handle, null when there is none.
[[nodiscard]] const GdiObject* LookupObject(HGDIOBJ handle);

// The pixels of a bitmap that is not a stock object, for painting into; null otherwise.
[[nodiscard]] BitmapData* LookupBitmap(HGDIOBJ handle);

// The number of live objects that are not stock objects.
[[nodiscard]] int LiveObjectCount();

} // namespace platform::gdi
