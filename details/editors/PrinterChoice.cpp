#include "details/editors/PrinterChoice.h"

#include "capture/printing/CDMeasure.h"
#include "capture/printing/CDPageSettings.h"
#include "capture/printing/PrinterDevice.h"

#include <QPrintDialog>
#include <QPrinter>

bool ChoosePrinter(QWidget* parent, CDPageSettings& settings)
{
    const capture::PrinterCatalog catalog = capture::printerCatalog();
    QPrinter printer;
    const std::optional<capture::PrinterNames> current = capture::parseDevNames(settings.GetPageSetup().devNames);
    if (current && current->driver == capture::kSystemPrinterDriver && catalog.printers.contains(current->device))
        printer.setPrinterName(current->device);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    QAbstractPrintDialog::PrintDialogOptions options;
    if (catalog.pdfPrinter)
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    QByteArray devNames;
    if (printer.outputFormat() == QPrinter::PdfFormat && catalog.pdfPrinter)
        devNames = capture::makeDevNames(
            { capture::kPdfPrinterDriver, capture::kPdfPrinterDevice, capture::kPrintToFilePort });
    else if (!printer.printerName().isEmpty())
        devNames = capture::makeDevNames({ capture::kSystemPrinterDriver, printer.printerName(), QString() });
    if (devNames.isEmpty())
        return false;

    const quint32 unitBits
        = settings.GetPageSetup().flags & (PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS);
    settings.SetPrinter(devNames);
    settings.UpdatePaperMetrics();
    settings.SetUnits(unitBits ? int(unitBits) : kUnitThousandthsOfInch);
    capture::setApplicationPrinter({ settings.GetPageSetup().devNames, settings.GetPageSetup().devMode });
    return true;
}
