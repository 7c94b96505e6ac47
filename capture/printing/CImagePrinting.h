#pragma once

#include "capture/printing/CDMeasure.h"
#include "capture/printing/CDPageSettings.h"
#include "capture/printing/PrinterDevice.h"

#include <QImage>
#include <QString>

#include <utility>

class QPainter;

namespace capture {

// What the print-to-file dialog shows.
struct PrintToFileDialog
{
    QString title = QStringLiteral("Print to File");
    QString fileName = QStringLiteral("Output.prn");
    QString defaultExtension = QStringLiteral("prn");
    QString filter = QStringLiteral("Printer Files (*.prn)|*.prn|All Files (*.*)|*.*||");
};

// The questions printing may have to ask the user. Printing runs on a capture session's
// worker thread, so the implementation must show its dialogs on the UI thread and
// answer "cancelled" when the session is stopped meanwhile.
class PrintPrompts
{
public:
    virtual ~PrintPrompts() = default;
    // The save-file dialog for printing to a file (overwrite prompt, no read-only box);
    // true with the chosen path.
    virtual bool choosePrintFile(const PrintToFileDialog& dialog, QString& path) = 0;
    // The print dialog, shown where the system has no printer; true with `info`'s
    // blocks and printer set.
    virtual bool choosePrinter(PrintInfo& info) = 0;
    // An error box with an OK button.
    virtual void showError(const QString& text) = 0;
};

} // namespace capture

// Prints one capture on the printer of a page setup without a print dialog: fitted to
// the printable area (never enlarged) or scaled, optionally centred, and as a poster
// over several pages, row by row, where it is larger than one page. Built on the stack
// for one print; runs on the thread that calls it.
class CImagePrinting
{
public:
    // `screenPixelsPerInch` turns image pixels into inches on paper; a print on another
    // thread takes it from the UI thread, where the screen is read.
    CImagePrinting(QString documentName, QImage image, CDPageSettings pageSettings, int scalePercent,
        bool centerHorizontally, bool centerVertically, capture::PrintPrompts* prompts = nullptr,
        QSize screenPixelsPerInch = ScreenPixelsPerInch());
    virtual ~CImagePrinting();
    CImagePrinting(const CImagePrinting&) = delete;
    CImagePrinting& operator=(const CImagePrinting&) = delete;

    // Prints `copies` (1..999) of the pages from `firstPage` to `lastPage`. False when
    // nothing or not everything was printed: no printer, a cancelled dialog or job, a
    // document or page that could not be started; see IsCancelled and GetErrorText.
    [[nodiscard]] bool Print(int copies, int firstPage, int lastPage);

    [[nodiscard]] bool PreparePrinting(capture::PrintInfo& printInfo);
    int CountPages(int width, int height);
    void PrintPage(QPainter& painter, capture::PrintInfo& printInfo);
    void DrawImageOnPage(QPainter& painter, const QImage& bitmap, int width, int height, int page);

    [[nodiscard]] int GetPageCount() const { return m_pageCount; }
    [[nodiscard]] int GetPagesAcross() const { return m_pagesAcross; }
    [[nodiscard]] int GetPagesDown() const { return m_pagesDown; }
    [[nodiscard]] bool IsCancelled() const { return m_cancelled; }
    [[nodiscard]] const QString& GetErrorText() const { return m_errorText; }

protected:
    // Called before each page is started and again before it is drawn; false ends the
    // job after the pages printed so far.
    virtual bool OnPrepareDC(QPainter& painter, capture::PrintInfo& printInfo);

private:
    bool Fail(const QString& text);
    // Paper less margins, in the page unit.
    [[nodiscard]] std::pair<qint64, qint64> PrintableSize() const;

    QString m_documentName;
    QImage m_image;
    CDPageSettings m_pageSettings;
    int m_scalePercent;
    bool m_centerHorizontally;
    bool m_centerVertically;
    capture::PrintPrompts* m_prompts; // not owned; may be null: then nothing is asked
    QSize m_screenPixelsPerInch;
    int m_pageCount = 1;
    int m_pagesAcross = 1;
    int m_pagesDown = 1;
    bool m_cancelled = false;
    QString m_errorText;
};
