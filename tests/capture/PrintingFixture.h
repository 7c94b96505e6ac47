#pragma once

#include "capture/printing/CDPageSettings.h"
#include "capture/printing/PrinterDevice.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

// Printing tests see a system with no print queue and the PDF printer, and start with
// no application printer; each test may replace the catalog.
class PrintingTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// A DEVMODE block of the PDF printer with the given paper code, orientation and resolution.
QByteArray pdfDevMode(int paperCode, int orientation, int dpi);
QByteArray pdfDevNames();

// Page settings on the PDF printer in hundredths of a millimetre.
CDPageSettings pdfPageSettings(QSize paper, QMargins margins, int dpi = 300, int paperCode = 9);

// pdfinfo's page count of a file; -1 when it cannot be read.
int pdfPageCount(const QString& pdf);
// One page of a PDF rendered by pdftoppm at 72 dpi (one pixel per point).
QImage renderPdfPage(const QString& pdf, int page);
// The bounding box of the pixels within a small distance of `colour`; empty when none.
QRect colourBox(const QImage& page, QColor colour);
// The bounding box of every pixel that is not white paper.
QRect inkBox(const QImage& page);

} // namespace testsupport
