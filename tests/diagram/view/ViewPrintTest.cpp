#include "tests/diagram/view/ViewFixtures.h"

#include "tests/capture/PrintingFixture.h"

#include "capture/printing/CDPageSettings.h"
#include "capture/printing/PrinterDevice.h"

#include <QPrinter>
#include <QTemporaryDir>

using namespace Common;
using namespace viewtest;

namespace {

// Letter paper, 8.5 x 11 in, in hundredths of a millimetre.
constexpr QSize kLetter { 21590, 27940 };
constexpr int kInch = 2540;

// A drawing of 2000 x 1000 units: with letter pages and no margins (816 x 1056 units at
// 96 dpi) it is three pages across and one down.
class ViewPrintTest : public ViewTest
{
protected:
    ViewPrintTest()
        : ViewTest(QSize(2000, 1000))
    {
        capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, true });
        model->GetPageSettings() = testsupport::pdfPageSettings(kLetter, QMargins());
        // Making page settings chose the default printer as the application's.
        capture::setApplicationPrinter({});
    }
    ~ViewPrintTest() override
    {
        capture::overridePrinterCatalog(std::nullopt);
        capture::setApplicationPrinter({});
    }
};

TEST_F(ViewPrintTest, PagesTileTheCanvasRowByRow)
{
    view->SetPageSize({ 816, 1056 });
    struct Case
    {
        const char* name;
        int yDirection;
        int page;
        Rect expected;
    };
    const Case cases[] = {
        { "first", 1, 1, { 0, 0, 816, 1056 } },
        { "third, the last across", 1, 3, { 1632, 0, 2448, 1056 } },
        { "fourth starts the next row", 1, 4, { 0, 1056, 816, 2112 } },
        { "no page 0", 1, 0, {} },
        { "y upwards counts down from the canvas' top", -1, 2, { 816, 1000, 1632, -56 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetVerticalScrollSign(c.yDirection);
        EXPECT_EQ(view->GetPageRect(c.page), c.expected);
    }
    // A page running down to a smaller y still holds what lies on it.
    Add(900, 500, 10, 10);
    EXPECT_EQ(view->IsPageEmpty(1), 1);
    EXPECT_EQ(view->IsPageEmpty(2), 0);
    view->SetPageSize({ 0, 0 });
    EXPECT_EQ(view->GetPageRect(1), Rect {});
    EXPECT_EQ(view->IsPageEmpty(1), 1);
}

TEST_F(ViewPrintTest, UnitsConvertThroughTwipsIntoTheView)
{
    struct Case
    {
        const char* name;
        int kind;
        QPoint in;
        bool converted;
        QPoint out;
    };
    // 96 dpi and extents 1:1 after the initial update.
    const Case cases[] = {
        { "thousandths of an inch", MM_HIENGLISH, { 8500, 11000 }, true, { 816, 1056 } },
        { "hundredths of a millimetre", MM_HIMETRIC, { 21590, 27940 }, true, { 816, 1056 } },
        { "tenths of a millimetre", MM_LOMETRIC, { 254, 127 }, true, { 96, 48 } },
        { "hundredths of an inch", MM_LOENGLISH, { 100, 50 }, true, { 96, 48 } },
        { "twips", MM_TWIPS, { 1440, 720 }, true, { 96, 48 } },
        { "pixels", MM_TEXT, { 96, 7 }, true, { 96, 7 } },
        { "the view's own mode", MM_ANISOTROPIC, { 5, 6 }, false, { 5, 6 } },
        { "isotropic", MM_ISOTROPIC, { 5, 6 }, false, { 5, 6 } },
        { "no such mode", 9, { 5, 6 }, false, { 5, 6 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int x = c.in.x();
        int y = c.in.y();
        EXPECT_EQ(view->ConvertToViewUnits(c.kind, &x, &y), c.converted);
        EXPECT_EQ(QPoint(x, y), c.out);
    }
    // Logical units twice as fine as pixels across, as fine down.
    const QSize window = view->GetWindowExt();
    view->SetWindowExt(window.width() * 2, window.height());
    int x = 8500;
    int y = 8500;
    EXPECT_TRUE(view->ConvertToViewUnits(MM_HIENGLISH, &x, &y));
    EXPECT_EQ(QPoint(x, y), QPoint(1632, 816));
}

TEST_F(ViewPrintTest, PageSizeIsThePaperLessItsMargins)
{
    view->UpdatePageSize();
    EXPECT_EQ(view->GetPageSize(), QSize(816, 1056));
    // One inch on each side in thousandths of an inch: 6.5 x 9 in.
    model->GetPageSettings().SetUnits(kUnitThousandthsOfInch);
    PageSetup setup = model->GetPageSettings().GetPageSetup();
    setup.margins = QMargins(1000, 1000, 1000, 1000);
    model->GetPageSettings().CopyFrom(setup);
    view->UpdatePageSize();
    EXPECT_EQ(view->GetPageSize(), QSize(624, 864));
    // Margins that leave no paper change nothing.
    setup.margins = QMargins(5000, 0, 5000, 0);
    model->GetPageSettings().CopyFrom(setup);
    view->UpdatePageSize();
    EXPECT_EQ(view->GetPageSize(), QSize(624, 864));
}

TEST_F(ViewPrintTest, MaximumPageIsTheLastThatHoldsAnything)
{
    struct Case
    {
        const char* name;
        std::vector<QRect> components;
        int maxPage;
    };
    const Case cases[] = {
        { "nothing", {}, 0 },
        { "the first page only", { { 100, 100, 200, 200 } }, 1 },
        { "the first and the third", { { 100, 100, 200, 200 }, { 1700, 100, 100, 100 } }, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->NewDrawing(false, 0, 0, 2000, 1000);
        for (const QRect& r : c.components)
            Add(r.x(), r.y(), r.width(), r.height());
        capture::PrintInfo info;
        EXPECT_EQ(view->PreparePrinting(info), 1);
        EXPECT_EQ(info.maxPage, c.maxPage);
        EXPECT_NE(info.printer, nullptr);
    }
}

TEST_F(ViewPrintTest, PrintingFollowsTheRulerIntoMetricOrInchUnits)
{
    capture::PrintInfo info;
    view->GetRuler()->SetDisplayUnit(CDMeasureUnit::Inches);
    view->PreparePrinting(info);
    EXPECT_EQ(model->GetPageSettings().GetPrintUnit(), kUnitThousandthsOfInch);
    // The page keeps its size in the other unit.
    EXPECT_EQ(view->GetPageSize(), QSize(816, 1056));
    view->GetRuler()->SetDisplayUnit(CDMeasureUnit::Centimeters);
    view->PreparePrinting(info);
    EXPECT_EQ(model->GetPageSettings().GetPrintUnit(), kUnitHundredthsOfMillimeter);
    // The page setup's printer became the application's.
    EXPECT_EQ(capture::applicationPrinter().devNames, model->GetPageSettings().GetPageSetup().devNames);
}

TEST_F(ViewPrintTest, PageSetupTakesTheApplicationsPrinterWhenThereIsOne)
{
    const PageSetup before = model->GetPageSettings().GetPageSetup();
    view->UpdatePrinterSettings();
    EXPECT_EQ(model->GetPageSettings().GetPageSetup(), before);

    const QByteArray landscape = testsupport::pdfDevMode(9, 2, 600);
    capture::setApplicationPrinter({ testsupport::pdfDevNames(), landscape });
    view->UpdatePrinterSettings();
    EXPECT_EQ(model->GetPageSettings().GetPageSetup().devMode, landscape);
    EXPECT_EQ(model->GetPageSettings().GetPageSetup().devNames, testsupport::pdfDevNames());
    // The paper and margins stay.
    EXPECT_EQ(model->GetPageSettings().GetPageSetup().paperSize, before.paperSize);
}

TEST_F(ViewPrintTest, RectangleInRulerMeasuresIsAHundredfold)
{
    // At 96 dpi a logical unit is 1/96 in.
    const Rect rect { 0, 48, 96, 240 };
    EXPECT_EQ(view->GetRectInMeasure(&rect), (Rect { 0, 50, 100, 250 }));
    view->GetRuler()->SetDisplayUnit(CDMeasureUnit::Points);
    EXPECT_EQ(view->GetRectInMeasure(&rect), (Rect { 0, 3600, 7200, 18000 }));
    // Without a rectangle: the visible one, 400 x 300 pixels at 100 %.
    view->GetRuler()->SetDisplayUnit(CDMeasureUnit::Inches);
    EXPECT_EQ(view->GetRectInMeasure(nullptr), (Rect { 0, 0, 416, 312 }));
}

TEST_F(ViewPrintTest, PageIsPrintedAtTheMarginsWithoutScreenDecorations)
{
    // Pages of 7.5 x 10.5 in: the second starts at x = 720. A rectangle 10 units into it,
    // selected, under the grid.
    CDComponent* rect = Add(730, 20, 40, 30);
    controller->selection.Add(rect);
    view->SetGridlines(1);
    PageSetup setup = model->GetPageSettings().GetPageSetup();
    setup.margins = QMargins(kInch, kInch / 2, 0, 0);
    model->GetPageSettings().CopyFrom(setup);
    view->UpdatePageSize();
    ASSERT_EQ(view->GetPageSize(), QSize(720, 1008));
    capture::PrintInfo info;
    info.currentPage = 2;

    QImage page = testsupport::ImageAt96Dpi(816, 1056, Qt::white, QImage::Format_RGB32);
    {
        platform::gdi::GdiDc dc(&page);
        CGraphicsContext context(&dc, &dc, true, 0);
        view->PrepareDCForPage(&context, &info);
        view->PrintPage(&context, info);
    }
    // One inch and half an inch of margin at 96 dpi; no grid, breaks or handles around it.
    const QRect ink = testsupport::inkBox(page);
    EXPECT_LE(std::abs(ink.left() - (96 + 10)), 1);
    EXPECT_LE(std::abs(ink.top() - (48 + 20)), 1);
    EXPECT_LE(std::abs(ink.right() - (96 + 50)), 1);
    EXPECT_LE(std::abs(ink.bottom() - (48 + 50)), 1);
}

TEST_F(ViewPrintTest, TwoTilesPrintAsTwoPdfPages)
{
    model->NewDrawing(false, 0, 0, 1600, 1000);
    Add(100, 100, 100, 100);
    Add(916, 100, 100, 100);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tiles.pdf"));
    capture::PrintInfo info;
    info.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    info.printer->setOutputFormat(QPrinter::PdfFormat);
    info.printer->setOutputFileName(pdf);
    info.printer->setFullPage(true);
    ASSERT_EQ(view->PreparePrinting(info), 1);
    ASSERT_EQ(info.maxPage, 2);
    {
        platform::gdi::GdiDc dc(info.printer.get());
        ASSERT_NE(dc.Painter(), nullptr);
        CGraphicsContext context(&dc, &dc, true, 0);
        for (int page = 1; page <= info.maxPage; ++page) {
            if (page > 1) {
                ASSERT_TRUE(info.printer->newPage());
            }
            info.currentPage = page;
            view->PrepareDCForPage(&context, &info);
            view->PrintPage(&context, info);
        }
    }
    EXPECT_EQ(testsupport::pdfPageCount(pdf), 2);
    // Each page shows its own rectangle, at the same place.
    const QRect first = testsupport::inkBox(testsupport::renderPdfPage(pdf, 1));
    const QRect second = testsupport::inkBox(testsupport::renderPdfPage(pdf, 2));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_LE((first.topLeft() - second.topLeft()).manhattanLength(), 2);
}

} // namespace
