#include "capture/printing/CImagePrinting.h"

#include "capture/printing/CDMeasure.h"
#include "tests/capture/PrintingFixture.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using capture::PrintInfo;
using testsupport::colourBox;
using testsupport::inkBox;
using testsupport::pdfPageCount;
using testsupport::renderPdfPage;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);

// Quarters of known colours: red, blue above; green, yellow below.
QImage quarters(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, kRed);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, kBlue);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, kGreen);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, kYellow);
    return image;
}

// Hundredths of a millimetre to points, the pixels of a 72-dpi rendering.
double pt(double himetric)
{
    return himetric * 72.0 / 2540.0;
}

// An image's size on paper in hundredths of a millimetre at screen resolution.
double himetricWide(int pixels)
{
    return pixels * 2540.0 / ScreenPixelsPerInch().width();
}
double himetricHigh(int pixels)
{
    return pixels * 2540.0 / ScreenPixelsPerInch().height();
}

// Answers the print-to-file dialog with a path in its folder, or cancels.
class FakePrompts : public capture::PrintPrompts
{
public:
    explicit FakePrompts(QString path)
        : m_path(std::move(path))
    { }
    bool choosePrintFile(const capture::PrintToFileDialog& dialog, QString& path) override
    {
        ++fileDialogs;
        lastDialog = dialog;
        path = m_path;
        return !m_path.isEmpty();
    }
    bool choosePrinter(PrintInfo&) override
    {
        ++printDialogs;
        return false;
    }
    void showError(const QString& text) override { errors << text; }

    int fileDialogs = 0;
    int printDialogs = 0;
    capture::PrintToFileDialog lastDialog;
    QStringList errors;

private:
    QString m_path;
};

// A4 with 10 mm margins: a printable area of 19000 x 27700.
constexpr QSize kA4(21000, 29700);
constexpr QMargins kMargins(1000, 1000, 1000, 1000);
constexpr double kPrintableWidth = 19000;
constexpr double kPrintableHeight = 27700;

class CImagePrintingTest : public testsupport::PrintingTest
{
protected:
    QString pdfPath() const { return m_dir.filePath(QStringLiteral("out.pdf")); }

    bool print(const QImage& image, int scale, bool centerH, bool centerV, int copies = 1, int dpi = 300,
        QMargins margins = kMargins)
    {
        FakePrompts prompts(pdfPath());
        CImagePrinting printing(QStringLiteral("Screen Shot"), image, testsupport::pdfPageSettings(kA4, margins, dpi),
            scale, centerH, centerV, &prompts);
        const bool ok = printing.Print(copies, 1, 999);
        m_pageCount = printing.GetPageCount();
        return ok;
    }

    // Expects `box` at the point rectangle, within the rounding of two resolutions; edges
    // between colours are blurred by the interpolation over about one image pixel more.
    static void expectNear(
        const QRect& box, double left, double top, double right, double bottom, double tolerance = 1.5)
    {
        ASSERT_FALSE(box.isEmpty());
        EXPECT_NEAR(box.left(), left, tolerance);
        EXPECT_NEAR(box.top(), top, tolerance);
        EXPECT_NEAR(box.right() + 1, right, tolerance);
        EXPECT_NEAR(box.bottom() + 1, bottom, tolerance);
    }

    QTemporaryDir m_dir;
    int m_pageCount = 0;
};

} // namespace

TEST_F(CImagePrintingTest, SmallImagePrintsAtScreenSizeOnOnePage)
{
    const QImage image = quarters(192, 96);
    const double w = himetricWide(192);
    const double h = himetricHigh(96);
    struct Row
    {
        const char* name;
        bool centerH;
        bool centerV;
        double left;
        double top;
    };
    const Row rows[] = {
        { "top left", false, false, 1000, 1000 },
        { "centred across", true, false, 1000 + (kPrintableWidth - w) / 2, 1000 },
        { "centred down", false, true, 1000, 1000 + (kPrintableHeight - h) / 2 },
        { "centred both ways", true, true, 1000 + (kPrintableWidth - w) / 2, 1000 + (kPrintableHeight - h) / 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(print(image, 0, row.centerH, row.centerV));
        EXPECT_EQ(m_pageCount, 1);
        ASSERT_EQ(pdfPageCount(pdfPath()), 1);
        const QImage page = renderPdfPage(pdfPath(), 1);
        expectNear(inkBox(page), pt(row.left), pt(row.top), pt(row.left + w), pt(row.top + h));
        expectNear(colourBox(page, kRed), pt(row.left), pt(row.top), pt(row.left + w / 2), pt(row.top + h / 2), 2.5);
        expectNear(colourBox(page, kYellow), pt(row.left + w / 2), pt(row.top + h / 2), pt(row.left + w),
            pt(row.top + h), 2.5);
    }
}

TEST_F(CImagePrintingTest, LargeImageIsFittedToThePrintableWidth)
{
    const QImage image = quarters(1920, 960);
    ASSERT_TRUE(print(image, 0, false, false));
    EXPECT_EQ(m_pageCount, 1);
    ASSERT_EQ(pdfPageCount(pdfPath()), 1);
    const double h = kPrintableWidth * 960 / 1920 * himetricHigh(1) / himetricWide(1);
    expectNear(inkBox(renderPdfPage(pdfPath(), 1)), pt(1000), pt(1000), pt(1000 + kPrintableWidth), pt(1000 + h));
}

TEST_F(CImagePrintingTest, ScalePercentSetsTheSize)
{
    const QImage image = quarters(192, 96);
    ASSERT_TRUE(print(image, 50, false, false));
    ASSERT_EQ(pdfPageCount(pdfPath()), 1);
    expectNear(inkBox(renderPdfPage(pdfPath(), 1)), pt(1000), pt(1000), pt(1000 + himetricWide(192) / 2),
        pt(1000 + himetricHigh(96) / 2));
}

TEST_F(CImagePrintingTest, PosterOfTwoAndAHalfByOnePointTwoPagesHasSixPagesRowByRow)
{
    // 480 x 336 pixels at 374 % are 2.4999 printable widths and 1.2003 heights at 96 dpi.
    const QImage image = quarters(480, 336);
    const double w = 3.74 * himetricWide(480);
    const double h = 3.74 * himetricHigh(336);
    ASSERT_GT(w / kPrintableWidth, 2.0);
    ASSERT_GT(h / kPrintableHeight, 1.0);
    const int across = int(std::ceil(w / kPrintableWidth));
    const int down = int(std::ceil(h / kPrintableHeight));
    ASSERT_TRUE(print(image, 374, false, false));
    EXPECT_EQ(m_pageCount, across * down);
    ASSERT_EQ(pdfPageCount(pdfPath()), across * down);

    // Each page shows its tile of the poster at the margins' origin.
    for (int page = 1; page <= across * down; ++page) {
        SCOPED_TRACE(page);
        const int column = (page - 1) % across;
        const int row = (page - 1) / across;
        const double tileLeft = column * kPrintableWidth;
        const double tileTop = row * kPrintableHeight;
        const double right = std::min(w - tileLeft, kPrintableWidth);
        const double bottom = std::min(h - tileTop, kPrintableHeight);
        const QImage rendered = renderPdfPage(pdfPath(), page);
        expectNear(inkBox(rendered), pt(1000), pt(1000), pt(1000 + right), pt(1000 + bottom));
        // Where the image's quarters meet, seen from this tile.
        const double splitX = w / 2 - tileLeft;
        const double splitY = h / 2 - tileTop;
        if (splitX > 0 && splitY > 0)
            expectNear(colourBox(rendered, kRed), pt(1000), pt(1000), pt(1000 + std::min(splitX, right)),
                pt(1000 + std::min(splitY, bottom)), 4.5);
        else
            EXPECT_TRUE(colourBox(rendered, kRed).isEmpty());
        if (splitX < right && splitY < bottom)
            expectNear(colourBox(rendered, kYellow), pt(1000 + std::max(splitX, 0.0)), pt(1000 + std::max(splitY, 0.0)),
                pt(1000 + right), pt(1000 + bottom), 4.5);
        else
            EXPECT_TRUE(colourBox(rendered, kYellow).isEmpty());
    }
}

TEST_F(CImagePrintingTest, CentredPosterIsCentredAcrossAllPages)
{
    // 1.5 printable widths wide: two pages, the image starting a quarter width in.
    const QImage image = quarters(480, 96);
    const int scale = 150 * int(kPrintableWidth) / int(std::lround(himetricWide(480)));
    const double w = scale / 100.0 * himetricWide(480);
    ASSERT_TRUE(print(image, scale, true, false));
    ASSERT_EQ(pdfPageCount(pdfPath()), 2);
    const double left = (2 * kPrintableWidth - w) / 2;
    expectNear(inkBox(renderPdfPage(pdfPath(), 1)), pt(1000 + left), pt(1000), pt(1000 + kPrintableWidth),
        pt(1000 + scale / 100.0 * himetricHigh(96)));
    expectNear(inkBox(renderPdfPage(pdfPath(), 2)), pt(1000), pt(1000), pt(1000 + left + w - kPrintableWidth),
        pt(1000 + scale / 100.0 * himetricHigh(96)));
}

TEST_F(CImagePrintingTest, SameSizeOnPaperAtAnyPrinterResolution)
{
    const QImage image = quarters(192, 96);
    ASSERT_TRUE(print(image, 0, true, true, 1, 300));
    const QRect at300 = inkBox(renderPdfPage(pdfPath(), 1));
    ASSERT_TRUE(print(image, 0, true, true, 1, 600));
    const QRect at600 = inkBox(renderPdfPage(pdfPath(), 1));
    ASSERT_FALSE(at300.isEmpty());
    EXPECT_NEAR(at300.left(), at600.left(), 1);
    EXPECT_NEAR(at300.top(), at600.top(), 1);
    EXPECT_NEAR(at300.width(), at600.width(), 1);
    EXPECT_NEAR(at300.height(), at600.height(), 1);
}

TEST_F(CImagePrintingTest, ScreenResolutionGivenIsTheOneUsed)
{
    // A print made away from the UI thread is handed the screen's resolution. At 48 dpi
    // 192 x 96 pixels are 4 x 2 inches: 10160 x 5080 hundredths of a millimetre.
    FakePrompts prompts(pdfPath());
    CImagePrinting printing(QStringLiteral("Screen Shot"), quarters(192, 96),
        testsupport::pdfPageSettings(kA4, kMargins), 0, false, false, &prompts, QSize(48, 48));
    ASSERT_TRUE(printing.Print(1, 1, 999));
    EXPECT_EQ(printing.GetPageCount(), 1);
    expectNear(inkBox(renderPdfPage(pdfPath(), 1)), pt(1000), pt(1000), pt(1000 + 10160), pt(1000 + 5080));
}

TEST_F(CImagePrintingTest, CopiesAreClampedToAtLeastOne)
{
    const QImage image = quarters(64, 64);
    struct Row
    {
        const char* name;
        int copies;
        int pages;
    };
    for (const Row& row : { Row { "none asked", 0, 1 }, Row { "negative", -3, 1 }, Row { "two", 2, 2 } }) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(print(image, 0, false, false, row.copies));
        EXPECT_EQ(pdfPageCount(pdfPath()), row.pages);
    }
}

TEST_F(CImagePrintingTest, MarginsWiderThanThePaperPrintOneEmptyPage)
{
    ASSERT_TRUE(print(quarters(64, 64), 0, true, true, 1, 300, QMargins(12000, 1000, 12000, 1000)));
    EXPECT_EQ(m_pageCount, 1);
    ASSERT_EQ(pdfPageCount(pdfPath()), 1);
    EXPECT_TRUE(inkBox(renderPdfPage(pdfPath(), 1)).isEmpty());
}

TEST_F(CImagePrintingTest, TransparentPixelsPrintAsPaper)
{
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, 48, 96, kBlue);
    ASSERT_TRUE(print(image, 0, false, false));
    const QImage page = renderPdfPage(pdfPath(), 1);
    expectNear(inkBox(page), pt(1000), pt(1000), pt(1000 + himetricWide(48)), pt(1000 + himetricHigh(96)));
}

TEST_F(CImagePrintingTest, PrintToFileAsksWithTheDialogTexts)
{
    FakePrompts prompts(pdfPath());
    CImagePrinting printing(QStringLiteral("Doc"), quarters(32, 32), testsupport::pdfPageSettings(kA4, kMargins), 0,
        false, false, &prompts);
    ASSERT_TRUE(printing.Print(1, 1, 999));
    EXPECT_EQ(prompts.fileDialogs, 1);
    EXPECT_EQ(prompts.lastDialog.title, "Print to File");
    EXPECT_EQ(prompts.lastDialog.fileName, "Output.prn");
    EXPECT_EQ(prompts.lastDialog.defaultExtension, "prn");
    EXPECT_EQ(prompts.lastDialog.filter, "Printer Files (*.prn)|*.prn|All Files (*.*)|*.*||");
    EXPECT_TRUE(QFile::exists(pdfPath()));
}

TEST_F(CImagePrintingTest, FailuresAreNeverReportedAsSuccess)
{
    const QImage image = quarters(32, 32);
    {
        SCOPED_TRACE("print-to-file dialog cancelled");
        FakePrompts prompts { QString() };
        CImagePrinting printing(
            QStringLiteral("Doc"), image, testsupport::pdfPageSettings(kA4, kMargins), 0, false, false, &prompts);
        EXPECT_FALSE(printing.Print(1, 1, 999));
        EXPECT_TRUE(printing.IsCancelled());
    }
    {
        SCOPED_TRACE("nobody to ask for the file");
        CImagePrinting printing(
            QStringLiteral("Doc"), image, testsupport::pdfPageSettings(kA4, kMargins), 0, false, false);
        EXPECT_FALSE(printing.Print(1, 1, 999));
    }
    {
        SCOPED_TRACE("document cannot be started");
        FakePrompts prompts(m_dir.filePath(QStringLiteral("missing-folder/out.pdf")));
        CImagePrinting printing(
            QStringLiteral("Doc"), image, testsupport::pdfPageSettings(kA4, kMargins), 0, false, false, &prompts);
        EXPECT_FALSE(printing.Print(1, 1, 999));
        EXPECT_FALSE(printing.IsCancelled());
        EXPECT_EQ(printing.GetErrorText(), "Could not start print job.");
        EXPECT_EQ(prompts.errors, QStringList { QStringLiteral("Could not start print job.") });
    }
    {
        SCOPED_TRACE("no image");
        FakePrompts prompts(pdfPath());
        CImagePrinting printing(
            QStringLiteral("Doc"), QImage(), testsupport::pdfPageSettings(kA4, kMargins), 0, false, false, &prompts);
        EXPECT_FALSE(printing.Print(1, 1, 999));
        EXPECT_EQ(prompts.fileDialogs, 0);
    }
}

TEST_F(CImagePrintingTest, NoPrinterFailsAndOffersThePrintDialog)
{
    const CDPageSettings settings = testsupport::pdfPageSettings(kA4, kMargins);
    capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, false });
    {
        SCOPED_TRACE("print dialog cancelled");
        FakePrompts prompts(pdfPath());
        CImagePrinting printing(QStringLiteral("Doc"), quarters(32, 32), settings, 0, false, false, &prompts);
        EXPECT_FALSE(printing.Print(1, 1, 999));
        EXPECT_EQ(prompts.printDialogs, 1);
        EXPECT_TRUE(printing.IsCancelled());
    }
    {
        SCOPED_TRACE("nobody to ask");
        CImagePrinting printing(QStringLiteral("Doc"), quarters(32, 32), settings, 0, false, false);
        EXPECT_FALSE(printing.Print(1, 1, 999));
        EXPECT_FALSE(printing.IsCancelled());
        EXPECT_FALSE(printing.GetErrorText().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

namespace {

// Ends the document behind the print loop's back before page 2, so that page cannot start.
class PageTwoCannotStart : public CImagePrinting
{
public:
    using CImagePrinting::CImagePrinting;

protected:
    bool OnPrepareDC(QPainter& painter, PrintInfo& info) override
    {
        if (info.currentPage == 2 && painter.isActive())
            painter.end();
        return true;
    }
};

} // namespace

TEST_F(CImagePrintingTest, PageThatCannotStartAbortsTheDocument)
{
    FakePrompts prompts(pdfPath());
    PageTwoCannotStart printing(QStringLiteral("Doc"), quarters(480, 96), testsupport::pdfPageSettings(kA4, kMargins),
        500, false, false, &prompts);
    EXPECT_FALSE(printing.Print(1, 1, 999));
    EXPECT_GE(printing.GetPageCount(), 2);
    EXPECT_FALSE(printing.IsCancelled());
    EXPECT_FALSE(printing.GetErrorText().isEmpty());
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(CImagePrintingTest, PagesAreCountedOnThePaperThatValidationSetUp)
{
    // Stored without a printer: validation takes the default printer's paper and margins.
    CDPageSettings settings = testsupport::pdfPageSettings({ 0, 0 }, {});
    PageSetup setup = settings.GetPageSetup();
    setup.devNames.clear();
    settings.CopyFrom(setup);
    FakePrompts prompts(pdfPath());
    CImagePrinting printing(QStringLiteral("Doc"), quarters(480, 336), settings, 374, false, false, &prompts);
    ASSERT_TRUE(printing.Print(1, 1, 999));
    EXPECT_GT(printing.GetPageCount(), 1);
    EXPECT_EQ(pdfPageCount(pdfPath()), printing.GetPageCount());
}

TEST_F(CImagePrintingTest, PageRangeIsCutToThePageCount)
{
    FakePrompts prompts(pdfPath());
    CImagePrinting printing(QStringLiteral("Doc"), quarters(480, 336), testsupport::pdfPageSettings(kA4, kMargins), 374,
        false, false, &prompts);
    PrintInfo info;
    info.minPage = 2;
    info.maxPage = 4;
    ASSERT_TRUE(printing.PreparePrinting(info));
    EXPECT_EQ(info.fromPage, 2);
    EXPECT_EQ(info.toPage, 4);
    ASSERT_TRUE(printing.Print(1, 5, 999));
    EXPECT_EQ(pdfPageCount(pdfPath()), 2); // pages 5 and 6
}
