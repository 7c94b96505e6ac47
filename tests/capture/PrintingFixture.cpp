#include "tests/capture/PrintingFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

namespace testsupport {

namespace dm = capture::devmode;

void PrintingTest::SetUp()
{
    capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, true });
    capture::setApplicationPrinter({});
}

void PrintingTest::TearDown()
{
    capture::overridePrinterCatalog(std::nullopt);
    capture::setApplicationPrinter({});
}

QByteArray pdfDevNames()
{
    return capture::makeDevNames({ capture::kPdfPrinterDriver, capture::kPdfPrinterDevice, capture::kPrintToFilePort });
}

QByteArray pdfDevMode(int paperCode, int orientation, int dpi)
{
    QByteArray block(dm::kSize, '\0');
    dm::writeShort(block, dm::kSizeOffset, dm::kSize);
    dm::writeShort(block, dm::kPaperSizeOffset, qint16(paperCode));
    dm::writeShort(block, dm::kOrientationOffset, qint16(orientation));
    dm::writeShort(block, dm::kPrintQualityOffset, qint16(dpi));
    dm::writeFields(block, dm::DM_PAPERSIZE | dm::DM_ORIENTATION | dm::DM_PRINTQUALITY);
    return block;
}

CDPageSettings pdfPageSettings(QSize paper, QMargins margins, int dpi, int paperCode)
{
    PageSetup setup;
    setup.devNames = pdfDevNames();
    setup.devMode = pdfDevMode(paperCode, dm::DMORIENT_PORTRAIT, dpi);
    setup.flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS;
    setup.paperSize = paper;
    setup.margins = margins;
    CDPageSettings settings;
    settings.CopyFrom(setup);
    return settings;
}

int pdfPageCount(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { pdf });
    if (!process.waitForFinished() || process.exitCode() != 0)
        return -1;
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QImage renderPdfPage(const QString& pdf, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), number,
            QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf, prefix });
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

namespace {

template <typename Match> QRect boxOf(const QImage& page, Match match)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (match(line[x]))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

QRect colourBox(const QImage& page, QColor colour)
{
    return boxOf(page, [&](QRgb p) {
        return std::abs(qRed(p) - colour.red()) < 40 && std::abs(qGreen(p) - colour.green()) < 40
            && std::abs(qBlue(p) - colour.blue()) < 40;
    });
}

QRect inkBox(const QImage& page)
{
    return boxOf(page, [](QRgb p) { return qRed(p) < 240 || qGreen(p) < 240 || qBlue(p) < 240; });
}

} // namespace testsupport
