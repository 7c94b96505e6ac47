#include "diagram/core/CGraphicsContext.h"

#include "diagram/core/CDRuler.h"
#include "diagram/core/CGDIObject.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/GraphicsText.h"
#include "tests/support/FixedDisplayMetrics.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

#include <functional>

using namespace Common;
using namespace platform::gdi;

namespace {

constexpr int kDotsPerMeterAt96 = 3780; // 96.01 dpi, which Qt rounds to 96

QImage whiteImage(int width = 200, int height = 200)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.setDotsPerMeterX(kDotsPerMeterAt96);
    image.setDotsPerMeterY(kDotsPerMeterAt96);
    image.fill(Qt::white);
    return image;
}

bool isWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

} // namespace

// Calls that change state reach both contexts and answer with the attribute one.
TEST(CGraphicsContextTest, StateCallsReachBothContextsAndAnswerWithTheAttributeOne)
{
    struct Row
    {
        const char* name;
        std::function<COLORREF(GdiDc&, COLORREF)> setOne;
        std::function<COLORREF(CGraphicsContext&, COLORREF)> setPair;
        std::function<COLORREF(const GdiDc&)> get;
    };
    const Row rows[] = {
        { "text colour", [](GdiDc& dc, COLORREF c) { return dc.SetTextColor(c); },
          [](CGraphicsContext& g, COLORREF c) { return g.SetTextColor(c); },
          [](const GdiDc& dc) { return dc.GetTextColor(); } },
        { "background colour", [](GdiDc& dc, COLORREF c) { return dc.SetBkColor(c); },
          [](CGraphicsContext& g, COLORREF c) { return g.SetBkColor(c); },
          [](const GdiDc& dc) { return dc.GetBkColor(); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QImage image = whiteImage();
        GdiDc output(&image);
        GdiDc attribute(QSize(96, 96));
        row.setOne(output, RGB(1, 2, 3));
        row.setOne(attribute, RGB(4, 5, 6));
        CGraphicsContext pair(&output, &attribute, false, -1);

        EXPECT_EQ(row.setPair(pair, RGB(9, 8, 7)), RGB(4, 5, 6));
        EXPECT_EQ(row.get(output), RGB(9, 8, 7));
        EXPECT_EQ(row.get(attribute), RGB(9, 8, 7));

        // With the output context alone, its own previous value is the answer.
        pair.SetAttribDC(nullptr);
        EXPECT_EQ(row.setPair(pair, RGB(0, 0, 1)), RGB(9, 8, 7));

        // Without either context the colour calls answer "invalid".
        CGraphicsContext empty;
        EXPECT_EQ(row.setPair(empty, RGB(1, 1, 1)), CLR_INVALID);
    }
}

TEST(CGraphicsContextTest, ContextWithoutHandlesAnswersNeutralValues)
{
    CGraphicsContext empty;
    EXPECT_EQ(empty.SetMapMode(MM_LOENGLISH), 0);
    EXPECT_EQ(empty.SetViewportOrg(5, 5), QPoint(0, 0));
    EXPECT_EQ(empty.SetWindowExt(5, 5), QSize(0, 0));
    EXPECT_EQ(empty.SaveDC(), 0);
    EXPECT_FALSE(empty.RestoreDC(-1));
    EXPECT_TRUE(empty.DeleteDC());
    EXPECT_FALSE(empty.TextOut(0, 0, QStringLiteral("x")));
}

TEST(CGraphicsContextTest, SaveOnTwoContextsAnswersMinusOneAndRestoreGivesBothBack)
{
    QImage image = whiteImage();
    GdiDc output(&image);
    GdiDc attribute(QSize(96, 96));
    CGraphicsContext pair(&output, &attribute, false, -1);
    pair.SetBkColor(RGB(10, 10, 10));
    pair.SetMapMode(MM_LOENGLISH);

    EXPECT_EQ(pair.SaveDC(), -1);
    pair.SetBkColor(RGB(20, 20, 20));
    pair.SetMapMode(MM_TEXT);
    EXPECT_TRUE(pair.RestoreDC(-1));

    for (const GdiDc* dc : { &output, &attribute }) {
        EXPECT_EQ(dc->GetBkColor(), RGB(10, 10, 10));
        EXPECT_EQ(dc->GetMapping().GetMapMode(), MM_LOENGLISH);
    }

    // One context for both: the level of the save is the answer.
    CGraphicsContext single(&output);
    EXPECT_EQ(single.SaveDC(), 1);
    EXPECT_EQ(single.SaveDC(), 2);
    EXPECT_TRUE(single.RestoreDC(1));
    EXPECT_FALSE(single.RestoreDC(1)); // nothing saved any more
}

TEST(CGraphicsContextTest, StockObjectsOutliveTheirWrappers)
{
    const HGDIOBJ stockPen = GetStockObject(BLACK_PEN);
    {
        CGDIPen owner(stockPen, true);
        EXPECT_TRUE(owner.DeleteHandle()); // counts as deleted ...
    }
    EXPECT_NE(LookupObject(stockPen), nullptr); // ... but stays
    {
        CGDIPen owner(stockPen, true);
    }
    EXPECT_NE(LookupObject(stockPen), nullptr);
    EXPECT_TRUE(DeleteObject(stockPen));
    EXPECT_NE(LookupObject(stockPen), nullptr);
}

TEST(CGraphicsContextTest, OwningWrappersDeleteAndBorrowedPreviousObjectsStay)
{
    const int before = LiveObjectCount();
    QImage image = whiteImage();
    GdiDc dc(&image);
    CGraphicsContext context(&dc);
    {
        CGDIPen first(PS_SOLID, 1, RGB(255, 0, 0));
        CGDIPen second(PS_SOLID, 1, RGB(0, 255, 0));
        EXPECT_EQ(LiveObjectCount(), before + 2);
        {
            CGDIPen previous = context.SelectObject(first);
            EXPECT_FALSE(previous.IsOwned());
            EXPECT_EQ(previous.GetHandle(), GetStockObject(BLACK_PEN));
        }
        {
            CGDIPen previous = context.SelectObject(second);
            EXPECT_EQ(previous.GetHandle(), first.GetHandle());
        }
        EXPECT_NE(LookupObject(first.GetHandle()), nullptr); // the borrower deleted nothing
        context.SelectStockObject(BLACK_PEN);
    }
    EXPECT_EQ(LiveObjectCount(), before);

    // Moving hands the ownership over: exactly one of the two deletes.
    {
        CGDIBrush target(RGB(1, 1, 1));
        CGDIBrush source(RGB(2, 2, 2));
        const HGDIOBJ moved = source.GetHandle();
        target = std::move(source); // the target's own brush goes first
        EXPECT_EQ(LiveObjectCount(), before + 1);
        EXPECT_EQ(target.GetHandle(), moved);
        EXPECT_TRUE(target.IsOwned());
        EXPECT_EQ(source.GetHandle(), 0u);
    }
    EXPECT_EQ(LiveObjectCount(), before);
}

// Each fixed mode puts one logical inch at 96 device pixels; all but text mode point y up.
TEST(CGraphicsContextTest, MappingModesPutAnInchInPlace)
{
    struct Row
    {
        int mode;
        int unitsPerInch;
        bool yUp;
    };
    const Row rows[] = {
        { MM_TEXT, 96, false },      { MM_LOMETRIC, 254, true },  { MM_HIMETRIC, 2540, true },
        { MM_LOENGLISH, 100, true }, { MM_HIENGLISH, 1000, true }, { MM_TWIPS, 1440, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        QImage image = whiteImage();
        GdiDc dc(&image);
        CGraphicsContext context(&dc);
        context.SetMapMode(row.mode);
        const int y = row.yUp ? -row.unitsPerInch : row.unitsPerInch;
        EXPECT_EQ(dc.LPtoDP(QPoint(row.unitsPerInch, y)), QPoint(96, 96));
        EXPECT_EQ(dc.DPtoLP(QPoint(96, 96)), QPoint(row.unitsPerInch, y));
        EXPECT_EQ(CGraphicsContext::IsYAxisFlipped(&context), row.yUp);

        // A one-inch square filled without a pen covers device pixels 0 to 95.
        context.SelectStockObject(NULL_PEN);
        context.SelectStockObject(BLACK_BRUSH);
        dc.Rectangle(QRect(0, 0, row.unitsPerInch, y)); // a negative height runs up
        EXPECT_FALSE(isWhite(image, 0, 0));
        EXPECT_FALSE(isWhite(image, 95, 95));
        EXPECT_TRUE(isWhite(image, 96, 96));
        EXPECT_TRUE(isWhite(image, 96, 0));
    }
}

TEST(CGraphicsContextTest, ExtentsFollowTheModeAndDecideTheYAxis)
{
    QImage image = whiteImage();
    GdiDc dc(&image);
    CGraphicsContext context(&dc);
    // Fixed modes refuse new extents.
    context.SetMapMode(MM_TEXT);
    EXPECT_EQ(context.SetWindowExt(10, 10), QSize(0, 0));
    EXPECT_EQ(dc.GetMapping().GetWindowExt(), QSize(1, 1));

    context.SetMapMode(MM_ANISOTROPIC);
    struct Row
    {
        QSize window;
        QSize viewport;
        bool flipped;
        QPoint logical;
        QPoint device;
    };
    const Row rows[] = {
        { { 100, 100 }, { 96, 96 }, false, { 100, 50 }, { 96, 48 } },
        { { 100, 100 }, { 96, -96 }, true, { 100, 50 }, { 96, -48 } },
        { { 100, -100 }, { 96, -96 }, false, { 100, 50 }, { 96, 48 } },
        { { 10, 10 }, { 25, 15 }, false, { 1, 1 }, { 3, 2 } }, // 2.5 and 1.5 round away from zero
        { { 10, 10 }, { 25, 15 }, false, { -1, -1 }, { -3, -2 } },
    };
    for (const Row& row : rows) {
        context.SetWindowExt(row.window.width(), row.window.height());
        context.SetViewportExt(row.viewport.width(), row.viewport.height());
        EXPECT_EQ(CGraphicsContext::IsYAxisFlipped(&context), row.flipped);
        EXPECT_EQ(dc.LPtoDP(row.logical), row.device);
    }

    // Origins: window origin to viewport origin.
    context.SetWindowExt(1, 1);
    context.SetViewportExt(2, 2);
    context.SetWindowOrg(10, 10);
    context.SetViewportOrg(5, 5);
    EXPECT_EQ(dc.LPtoDP(QPoint(10, 10)), QPoint(5, 5));
    EXPECT_EQ(dc.LPtoDP(QPoint(12, 11)), QPoint(9, 7));
    EXPECT_EQ(context.OffsetViewportOrg(1, 2), QPoint(5, 5));
    EXPECT_EQ(dc.LPtoDP(QPoint(10, 10)), QPoint(6, 7));
    EXPECT_EQ(context.ScaleViewportExt(3, 2, 1, 2), QSize(2, 2));
    EXPECT_EQ(dc.GetMapping().GetViewportExt(), QSize(3, 1));

    // Isotropic mode scales both axes alike, keeping the signs.
    context.SetMapMode(MM_ISOTROPIC);
    context.SetWindowExt(100, 100);
    context.SetViewportExt(200, -50);
    EXPECT_EQ(dc.GetMapping().GetViewportExt(), QSize(50, -50));
}

TEST(CGraphicsContextTest, SizesConvertThroughRoundedMultiplyDivide)
{
    EXPECT_EQ(MulDiv(5, 1, 2), 3);
    EXPECT_EQ(MulDiv(-5, 1, 2), -3);
    EXPECT_EQ(MulDiv(5, -1, 2), -3);
    EXPECT_EQ(MulDiv(7, 1, 0), -1);
    EXPECT_EQ(MulDiv(1 << 30, 8, 1), -1);

    GdiDc dc(QSize(96, 96));
    CGraphicsContext context(&dc);
    context.SetMapMode(MM_LOENGLISH); // y extents have opposite signs: sizes use magnitudes
    EXPECT_EQ(context.LPtoDPSize(QSize(100, 100)), QSize(96, 96));
    EXPECT_EQ(context.LPtoDPSize(QSize(1, 50)), QSize(1, 48));
    EXPECT_EQ(context.DPtoLPSize(QSize(96, 48)), QSize(100, 50));
    EXPECT_EQ(context.DPtoLPSize(QSize(1, 1)), QSize(1, 1));
}

TEST(CGraphicsContextTest, PointsAndLogicalLengthsConvert)
{
    GdiDc dc(QSize(96, 96));
    CGraphicsContext context(&dc);
    struct Row
    {
        int mode;
        int points;
        int logical;
    };
    const Row rows[] = {
        { MM_TEXT, 3, 4 },        // 96 * 3 / 72
        { MM_TEXT, 1, 1 },        // 1.33 pixels, cut to 1
        { MM_LOENGLISH, 72, 100 }, // one inch
        { MM_HIMETRIC, 36, 1270 }, // half an inch
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        context.SetMapMode(row.mode);
        EXPECT_EQ(PointsToLogical(row.points, &context), row.logical);
    }
    // Without a context the screen measures (96 dpi here).
    EXPECT_EQ(PointsToLogical(3, nullptr), 4);
    EXPECT_EQ(LogicalToPoints(4), 3);
    EXPECT_EQ(LogicalToPoints(96), 72);
    // Font sizes read from a drawing may be any number: the lengths saturate.
    context.SetMapMode(MM_TEXT);
    EXPECT_EQ(PointsToLogical(std::numeric_limits<int>::max(), &context), std::numeric_limits<int>::max());
    EXPECT_EQ(LogicalToPoints(std::numeric_limits<int>::max()), 1610612735); // three quarters
}

TEST(DisplayMetricsTest, InstalledMetricsReachLengthsContextsTextAndTheRuler)
{
    // A resolution no test machine has, so nothing here can come from the screen.
    const testsupport::FixedDisplayMetrics fixed(QSize(120, 144));
    EXPECT_EQ(PointsToLogical(72, nullptr), 144);
    EXPECT_EQ(LogicalToPoints(144), 72);
    CMemoryGraphicsContext memory;
    EXPECT_EQ(memory.GetPixelsPerInch(), QSize(120, 144));

    LOGFONT logFont;
    logFont.lfHeight = -20;
    CGDIFont font(CreateFontIndirect(logFont), true);
    CGDIFont previous = memory.SelectObject(font);
    const GdiDc& dc = *memory.GetAttribDC();
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("abcd")), QSize(40, 20));
    const TEXTMETRIC metrics = dc.GetTextMetrics();
    EXPECT_EQ(metrics.tmHeight, 20);
    EXPECT_EQ(metrics.tmAscent, 16);
    EXPECT_EQ(metrics.tmAveCharWidth, 10);
    QRect wrapped(0, 0, 50, 0);
    EXPECT_EQ(memory.DrawText(QStringLiteral("aaa bbb"), wrapped, DT_CALCRECT | DT_WORDBREAK), 40);
    EXPECT_EQ(wrapped.width(), 30);
    memory.SelectObject(previous);

    struct View : IRulerView
    {
        int GetMapMode() const override { return 0; }
        QSize GetWindowExt() const override { return {}; }
        QSize GetViewportExt() const override { return viewport; }
        void SetMapMode(int) override { }
        void SetWindowExt(QSize) override { }
        void SetViewportExt(QSize extent) override { viewport = extent; }
        QSize viewport;
    } view;
    CDRuler(&view).SetViewMapping(CDMeasure(CDMeasureUnit::Inches, 1), CDMeasure(CDMeasureUnit::Inches, 1));
    EXPECT_EQ(view.viewport, QSize(1200000, 1440000));
}

TEST(CGraphicsContextTest, GdiPlusTextNeedsTextAndDrawsIt)
{
    QImage image = whiteImage();
    GdiDc dc(&image);
    CGraphicsContext context(&dc);
    LOGFONT font;
    font.lfHeight = -20;
    EXPECT_FALSE(context.DrawTextGdiPlus(10, 10, QString(), 0, 0, &font, RGB(0, 0, 0)));
    EXPECT_FALSE(context.DrawTextGdiPlus(10, 10, QStringLiteral("Hi"), 0, 0, &font, RGB(0, 0, 0)));
    EXPECT_EQ(image, whiteImage());

    // The colour's top byte does not make the text transparent.
    EXPECT_TRUE(context.DrawTextGdiPlus(10, 10, QStringLiteral("Hi"), 2, 0, &font, 0xFF000000));
    EXPECT_NE(image, whiteImage());
    // Everything drawn lies right of and below the origin.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x < 10 || y < 10) {
                ASSERT_TRUE(isWhite(image, x, y)) << x << "," << y;
            }
}

TEST(CGraphicsContextTest, RotatedTextMovesBackInsideItsLayout)
{
    // A 40 x 30 box at the right edge, rotated by 45 degrees about its centre (80, 50),
    // spans (40 + 30) / sqrt(2) = 49.50 across: 4.75 past the right edge.
    const QPointF shift = RotatedTextShift(QRectF(60, 35, 40, 30), QRectF(0, 0, 100, 100), 45);
    EXPECT_NEAR(shift.x(), -4.749, 0.01);
    EXPECT_DOUBLE_EQ(shift.y(), 0.0);
    // At the top-left corner it moves right and down.
    const QPointF corner = RotatedTextShift(QRectF(0, 0, 40, 30), QRectF(0, 0, 100, 100), 45);
    EXPECT_NEAR(corner.x(), 4.749, 0.01);
    EXPECT_NEAR(corner.y(), 9.749, 0.01);
    // Unrotated text that fits stays.
    EXPECT_EQ(RotatedTextShift(QRectF(60, 35, 40, 30), QRectF(0, 0, 100, 100), 0), QPointF(0, 0));

    // Drawn right-aligned into a layout, no pixel lands outside it.
    QImage image = whiteImage();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(60);
    const QRectF layout(20, 20, 160, 160);
    {
        QPainter painter(&image);
        DrawStringRotated(painter, QStringLiteral("HH"), layout, font, Qt::black, Qt::AlignRight | Qt::AlignTop, 45);
    }
    EXPECT_NE(image, whiteImage());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!layout.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5))) {
                ASSERT_TRUE(isWhite(image, x, y)) << x << "," << y;
            }
}

TEST(CGraphicsContextTest, FillSolidRectPaintsTheRectangleAndKeepsTheBackground)
{
    struct Row
    {
        int mode;
        QRect logical; // x, y, width, height
    };
    const Row rows[] = {
        { MM_TEXT, QRect(10, 20, 30, 40) },
        { MM_LOENGLISH, QRect(0, 0, 100, -100) }, // an inch square, y up
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        QImage image = whiteImage();
        GdiDc dc(&image);
        CGraphicsContext context(&dc);
        context.SetMapMode(row.mode);
        context.SetBkColor(RGB(1, 2, 3));
        context.FillSolidRect(row.logical.x(), row.logical.y(), row.logical.width(), row.logical.height(),
                              RGB(255, 0, 0));
        EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));

        const QPoint a = dc.LPtoDP(row.logical.topLeft());
        const QPoint b = dc.LPtoDP(row.logical.topLeft() + QPoint(row.logical.width(), row.logical.height()));
        const QRect device = QRect(a, b).normalized();
        const QRgb red = qRgb(255, 0, 0);
        EXPECT_EQ(image.pixel(device.left(), device.top()), red);
        EXPECT_EQ(image.pixel(device.right() - 1, device.bottom() - 1), red); // right and bottom excluded
        EXPECT_TRUE(isWhite(image, device.right(), device.top()));
        EXPECT_TRUE(isWhite(image, device.left(), device.bottom()));
    }
}

TEST(CGraphicsContextTest, NotXorPenInvertsOnImagesAndDrawsPlainInPictures)
{
    QImage image = whiteImage(20, 20);
    {
        GdiDc dc(&image);
        CGraphicsContext context(&dc);
        context.SetROP2(R2_NOTXORPEN);
        context.MoveTo(0, 5);
        context.LineTo(20, 5);
        EXPECT_EQ(image.pixel(10, 5), qRgb(0, 0, 0));
        context.MoveTo(0, 5);
        context.LineTo(20, 5); // the second pass takes it away
    }
    EXPECT_EQ(image, whiteImage(20, 20));

    QImage replay = whiteImage(20, 20);
    {
        CMetafileGraphicsContext metafile;
        metafile.SetROP2(R2_NOTXORPEN);
        metafile.MoveTo(0, 5);
        metafile.LineTo(20, 5);
        metafile.MoveTo(0, 5);
        metafile.LineTo(20, 5);
        const QPicture picture = metafile.TakePicture();
        QPainter painter(&replay);
        painter.drawPicture(0, 0, picture);
    }
    EXPECT_EQ(replay.pixel(10, 5), qRgb(0, 0, 0));
}

TEST(CGraphicsContextTest, ClipRegionsIntersectThenUnite)
{
    QImage image = whiteImage(100, 100);
    GdiDc dc(&image);
    QPainterPath left;
    left.addRect(0, 0, 20, 20);
    QPainterPath right;
    right.addRect(50, 50, 20, 20);
    QPainterPath wide;
    wide.addRect(10, 0, 100, 100);

    EXPECT_EQ(dc.SelectClipPath(&left, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(dc.SelectClipPath(&wide, RGN_AND), SIMPLEREGION); // 10..20 x 0..20 is left
    EXPECT_EQ(dc.SelectClipPath(&right, RGN_OR), COMPLEXREGION);
    QRect box;
    EXPECT_EQ(dc.GetClipBox(box), COMPLEXREGION);
    EXPECT_EQ(box, QRect(QPoint(10, 0), QPoint(69, 69)));

    dc.SelectObject(GetStockObject(NULL_PEN));
    dc.SelectObject(GetStockObject(BLACK_BRUSH));
    dc.Rectangle(QRect(0, 0, 100, 100));
    EXPECT_TRUE(isWhite(image, 5, 5));      // cut by the intersection
    EXPECT_FALSE(isWhite(image, 15, 15));
    EXPECT_FALSE(isWhite(image, 60, 60));   // added by the union
    EXPECT_TRUE(isWhite(image, 40, 40));

    EXPECT_EQ(dc.SelectClipPath(nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(dc.GetClipBox(box), SIMPLEREGION);
    EXPECT_EQ(box, QRect(0, 0, 100, 100));
}

TEST(CGraphicsContextTest, MemoryContextDrawsIntoItsSelectedBitmap)
{
    CMemoryGraphicsContext memory;
    CGDIBitmap bitmap;
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(&memory, 0, 10));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 10, 10));
    {
        CGDIBitmap previous = memory.SelectObject(bitmap);
        memory.FillSolidRect(2, 2, 3, 3, RGB(0, 0, 255));
        EXPECT_FALSE(DeleteObject(bitmap.GetHandle())); // still selected
        memory.SelectObject(previous);
    }
    const BitmapData* pixels = LookupBitmap(bitmap.GetHandle());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->image.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(pixels->image.pixel(5, 5), qRgb(0, 0, 0));
}

TEST(CGraphicsContextTest, BitmapWhoseOwnerDiesWhileSelectedGoesAtItsLastDeselection)
{
    const int before = LiveObjectCount();
    auto memory = std::make_unique<CMemoryGraphicsContext>();
    auto second = std::make_unique<CMemoryGraphicsContext>();
    auto bitmap = std::make_unique<CGDIBitmap>();
    ASSERT_TRUE(bitmap->CreateCompatibleBitmap(memory.get(), 4, 4));
    const HGDIOBJ handle = bitmap->GetHandle();
    CGDIBitmap firstPrevious = memory->SelectObject(*bitmap);
    CGDIBitmap secondPrevious = second->SelectObject(*bitmap);
    bitmap.reset();

    // Still drawn into while a context holds it.
    ASSERT_NE(LookupBitmap(handle), nullptr);
    memory->FillSolidRect(0, 0, 1, 1, RGB(255, 0, 0));
    EXPECT_EQ(LookupBitmap(handle)->image.pixel(0, 0), qRgb(255, 0, 0));

    memory->SelectObject(firstPrevious); // deselected by selecting another bitmap
    EXPECT_NE(LookupBitmap(handle), nullptr);
    second.reset(); // deselected by the context's end: the last one
    EXPECT_EQ(LookupBitmap(handle), nullptr);
    EXPECT_EQ(LiveObjectCount(), before);
}

namespace {

// Fills its client area through a client context from its paint event.
class PaintedWidget : public QWidget
{
public:
    bool drewInPaint = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        CClientGraphicsContext context(this);
        context.FillSolidRect(0, 0, 10, 10, RGB(0, 128, 0));
        drewInPaint = context.GetSafeHdc() && context.GetSafeHdc()->Painter();
    }
};

} // namespace

TEST(CGraphicsContextTest, WindowContextsPaintOnlyInThePaintEvent)
{
    PaintedWidget widget;
    widget.resize(20, 20);
    {
        // Outside the paint event the context measures but draws nothing.
        CClientGraphicsContext context(&widget);
        ASSERT_NE(context.GetSafeHdc(), nullptr);
        EXPECT_EQ(context.GetSafeHdc()->Painter(), nullptr);
        EXPECT_FALSE(context.TextOut(0, 0, QStringLiteral("x")));
        EXPECT_EQ(context.GetPixelsPerInch(), QSize(widget.logicalDpiX(), widget.logicalDpiY()));
        EXPECT_TRUE(context.DeleteDC());
        EXPECT_EQ(context.GetWindow(), nullptr);
    }
    const QImage shot = widget.grab().toImage();
    EXPECT_TRUE(widget.drewInPaint);
    EXPECT_EQ(shot.pixel(5, 5), qRgb(0, 128, 0));
}
