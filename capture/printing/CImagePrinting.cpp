#include "capture/printing/CImagePrinting.h"

#include "capture/printing/CDMeasure.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <climits>
#include <cmath>

using capture::PrintInfo;

namespace {

const QString kCouldNotStart = QStringLiteral("Could not start print job.");
const QString kNoPrinter = QStringLiteral("No printer is available.");

// Rounds half away from zero into the int range.
int roundToInt(double value)
{
    return int(std::clamp(std::round(value), double(INT_MIN), double(INT_MAX)));
}

int truncToInt(double value)
{
    return int(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

// A rectangle with exclusive right and bottom edges.
struct Box
{
    int left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool isEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] Box intersected(const Box& o) const
    {
        return { std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom) };
    }
};

// Scales an image size by a percentage, or fits it into the printable size without
// enlarging it.
void scaleSize(int scalePercent, float printableWidth, float printableHeight, float& width, float& height)
{
    if (scalePercent != 0) {
        width = float(scalePercent) * width / 100.0f;
        height = float(scalePercent) * height / 100.0f;
        return;
    }
    const float factor = std::min({ printableWidth / width, printableHeight / height, 1.0f });
    width = factor * width;
    height = factor * height;
}

} // namespace

CImagePrinting::CImagePrinting(QString documentName, QImage image, CDPageSettings pageSettings, int scalePercent,
    bool centerHorizontally, bool centerVertically, capture::PrintPrompts* prompts, QSize screenPixelsPerInch)
    : m_documentName(std::move(documentName))
    , m_image(std::move(image))
    , m_pageSettings(std::move(pageSettings))
    , m_scalePercent(scalePercent)
    , m_centerHorizontally(centerHorizontally)
    , m_centerVertically(centerVertically)
    , m_prompts(prompts)
    , m_screenPixelsPerInch(screenPixelsPerInch)
{ }

CImagePrinting::~CImagePrinting() = default;

bool CImagePrinting::Fail(const QString& text)
{
    m_errorText = text;
    return false;
}

bool CImagePrinting::Print(int copies, int firstPage, int lastPage)
{
    m_cancelled = false;
    m_errorText.clear();
    if (m_image.isNull())
        return Fail(QStringLiteral("There is no image to print."));
    copies = std::clamp(copies, 1, 999);
    PrintInfo info;
    info.minPage = firstPage;
    info.maxPage = lastPage;
    if (!PreparePrinting(info))
        return m_cancelled ? false : Fail(kNoPrinter);
    QPrinter& printer = *info.printer;

    if (info.printToFile) {
        // Printing into a file needs someone to name the file.
        if (!m_prompts)
            return Fail(kNoPrinter);
        QString path;
        if (!m_prompts->choosePrintFile(capture::PrintToFileDialog(), path) || path.isEmpty()) {
            m_cancelled = true;
            return false;
        }
        printer.setOutputFileName(path);
    }

    printer.setDocName(m_documentName);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (m_prompts)
            m_prompts->showError(kCouldNotStart);
        return Fail(kCouldNotStart);
    }

    const int from = std::clamp(info.fromPage, info.minPage, info.maxPage);
    const int to = std::clamp(info.toPage, info.minPage, info.maxPage);
    const int step = to >= from ? 1 : -1;
    bool error = false;
    bool firstPageOfDocument = true;
    for (int copy = 0; copy < copies && !error; ++copy) {
        for (int page = from; !error; page += step) {
            info.currentPage = page;
            if (!OnPrepareDC(painter, info))
                break;
            // The painter's begin started the first page.
            if (!firstPageOfDocument && !printer.newPage()) {
                error = true;
                m_errorText = QStringLiteral("Could not start page %1.").arg(page);
                break;
            }
            firstPageOfDocument = false;
            if (!OnPrepareDC(painter, info))
                break;
            PrintPage(painter, info);
            if (printer.printerState() == QPrinter::Aborted) {
                error = true;
                m_cancelled = true;
            } else if (printer.printerState() == QPrinter::Error) {
                error = true;
                m_errorText = QStringLiteral("The printer reported an error.");
            }
            if (page == to)
                break;
        }
    }

    if (error) {
        printer.abort();
        painter.end();
        // A document cut short is no output; a file printed into is removed.
        if (!printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        return false;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Fail(QStringLiteral("The print job could not be finished."));
    if (printer.printerState() == QPrinter::Aborted) {
        m_cancelled = true;
        return false;
    }
    return true;
}

bool CImagePrinting::PreparePrinting(PrintInfo& info)
{
    const int rememberedMin = info.minPage;
    const int rememberedMax = info.maxPage;
    const PageSetup& setup = m_pageSettings.GetPageSetup();
    capture::setApplicationPrinter({ DuplicateGlobalHandle(setup.devNames), DuplicateGlobalHandle(setup.devMode) });
    // Validation may reset the paper and margins, so the pages are counted on what is printed.
    m_pageSettings.ValidatePrinter();
    m_pageSettings.ApplyToPrintInfo(info);
    m_pageCount = CountPages(m_image.width(), m_image.height());

    info.maxPage = std::max(std::min(rememberedMax, m_pageCount), 1);
    info.minPage = std::max(std::min(rememberedMin, info.maxPage), 1);
    info.maxPage = std::max(info.maxPage, info.minPage);

    if (!info.printer) {
        const QByteArray defaultNames = capture::defaultPrinterDevNames();
        if (defaultNames.isEmpty()) {
            if (!m_prompts || !m_prompts->choosePrinter(info)) {
                m_cancelled = m_prompts != nullptr;
                return false;
            }
        } else {
            info.devNames = defaultNames;
            info.devMode = capture::defaultDevMode(defaultNames);
            info.printToFile = capture::printsToFile(defaultNames);
            info.printer = capture::createPrinter(info.devNames, info.devMode);
        }
    }
    info.fromPage = info.minPage;
    info.toPage = info.maxPage;
    return info.printer != nullptr;
}

int CImagePrinting::CountPages(int width, int height)
{
    const auto [printableWidth, printableHeight] = PrintableSize();
    m_pagesAcross = m_pagesDown = 1;
    if (printableWidth <= 0 || printableHeight <= 0)
        return m_pageCount = 1;

    const QSize screen = m_screenPixelsPerInch;
    const float twipsWide = float(width) * 1440.0f / float(screen.width());
    const float twipsHigh = float(height) * 1440.0f / float(screen.height());
    const float perInch = m_pageSettings.GetPrintUnit() == kUnitThousandthsOfInch ? 1000.0f : 2540.0f;
    float w = twipsWide * perInch / 1440.0f;
    float h = twipsHigh * perInch / 1440.0f;
    scaleSize(m_scalePercent, float(printableWidth), float(printableHeight), w, h);

    const int roundedWidth = roundToInt(w);
    const int roundedHeight = roundToInt(h);
    m_pagesAcross = truncToInt(std::ceil(double(roundedWidth) / double(printableWidth)));
    m_pagesDown = truncToInt(std::ceil(double(roundedHeight) / double(printableHeight)));
    const qint64 count = qint64(m_pagesAcross) * m_pagesDown;
    return m_pageCount = int(std::clamp<qint64>(count, INT_MIN, INT_MAX));
}

void CImagePrinting::PrintPage(QPainter& painter, PrintInfo& info)
{
    if (m_image.isNull())
        return;
    // Transparent parts print as white paper.
    QImage bitmap(m_image.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter flatten(&bitmap);
        flatten.drawImage(0, 0, m_image);
    }
    DrawImageOnPage(painter, bitmap, bitmap.width(), bitmap.height(), info.currentPage);
}

void CImagePrinting::DrawImageOnPage(QPainter& painter, const QImage& bitmap, int width, int height, int page)
{
    const auto [printableWidth, printableHeight] = PrintableSize();
    if (printableWidth <= 0 || printableHeight <= 0 || width <= 0 || height <= 0)
        return;

    const QPaintDevice* device = painter.device();
    const int pageMode = m_pageSettings.GetPrintUnit() == kUnitThousandthsOfInch ? MM_HIENGLISH : MM_HIMETRIC;
    float pw = float(printableWidth);
    float ph = float(printableHeight);
    float originX = float(m_pageSettings.GetPageSetup().margins.left());
    float originY = float(m_pageSettings.GetPageSetup().margins.top());
    ConvertMapModeUnits(pageMode, MM_TEXT, pw, ph, device);
    ConvertMapModeUnits(pageMode, MM_TEXT, originX, originY, device);
    const int originLeft = roundToInt(originX);
    const int originTop = roundToInt(originY);

    // The same inch on paper at any printer resolution; the horizontal ratio serves both axes.
    const float ratio = float(device->logicalDpiX()) / float(m_screenPixelsPerInch.width());
    float w = float(width) * ratio;
    float h = float(height) * ratio;
    scaleSize(m_scalePercent, pw, ph, w, h);

    const int left = m_centerHorizontally ? truncToInt((float(truncToInt(float(m_pagesAcross) * pw)) - w) / 2.0f) : 0;
    const int top = m_centerVertically ? truncToInt((float(truncToInt(float(m_pagesDown) * ph)) - h) / 2.0f) : 0;
    const Box image { left, top, truncToInt(float(left) + w), truncToInt(float(top) + h) };
    if (image.isEmpty())
        return;
    const float sx = float(width) / float(image.right - image.left);
    const float sy = float(height) / float(image.bottom - image.top);

    if (page < 1 || qint64(page) > qint64(m_pagesAcross) * m_pagesDown)
        return;
    const int column = (page - 1) % m_pagesAcross;
    const int row = (page - 1) / m_pagesAcross;
    const int tileLeft = truncToInt(float(column) * pw);
    const int tileTop = truncToInt(float(row) * ph);
    const Box tile { tileLeft, tileTop, tileLeft + truncToInt(pw), tileTop + truncToInt(ph) };
    const Box part = image.intersected(tile);
    if (part.isEmpty())
        return;

    const QRectF target(QPointF(part.left - tile.left + originLeft, part.top - tile.top + originTop),
        QPointF(part.right - tile.left + originLeft, part.bottom - tile.top + originTop));
    const QRectF source(
        QPointF(roundToInt(float(part.left - image.left) * sx), roundToInt(float(part.top - image.top) * sy)),
        QPointF(roundToInt(float(part.right - image.left) * sx), roundToInt(float(part.bottom - image.top) * sy)));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(target, bitmap, source);
    painter.restore();
}

std::pair<qint64, qint64> CImagePrinting::PrintableSize() const
{
    // Wide enough that corrupt settings cannot overflow.
    const PageSetup& setup = m_pageSettings.GetPageSetup();
    return { qint64(setup.paperSize.width()) - setup.margins.left() - setup.margins.right(),
        qint64(setup.paperSize.height()) - setup.margins.top() - setup.margins.bottom() };
}

bool CImagePrinting::OnPrepareDC(QPainter&, PrintInfo&)
{
    return true;
}
