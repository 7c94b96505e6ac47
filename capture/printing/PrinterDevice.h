#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace capture {

// The printer blocks kept with page settings, in the byte layout the stored settings
// have always used:
// - DEVNAMES: four little-endian words (driver, device and output offsets in UTF-16
//   characters from the block's start, a default flag), then the NUL-terminated names.
// - DEVMODE: a 220-byte record followed by its driver-extra bytes.
// An empty QByteArray stands for "no block".
namespace devmode {
inline constexpr int kSize = 220;
inline constexpr int kDeviceNameChars = 32;
inline constexpr int kSpecVersionOffset = 64;
inline constexpr int kSizeOffset = 68;
inline constexpr int kDriverExtraOffset = 70;
inline constexpr int kFieldsOffset = 72;
inline constexpr int kOrientationOffset = 76;
inline constexpr int kPaperSizeOffset = 78;
inline constexpr int kPaperLengthOffset = 80;
inline constexpr int kPaperWidthOffset = 82;
inline constexpr int kCopiesOffset = 86;
inline constexpr int kDefaultSourceOffset = 88;
inline constexpr int kPrintQualityOffset = 90;
inline constexpr int kYResolutionOffset = 96;

inline constexpr quint32 DM_ORIENTATION = 0x1;
inline constexpr quint32 DM_PAPERSIZE = 0x2;
inline constexpr quint32 DM_PAPERLENGTH = 0x4;
inline constexpr quint32 DM_PAPERWIDTH = 0x8;
inline constexpr quint32 DM_COPIES = 0x100;
inline constexpr quint32 DM_DEFAULTSOURCE = 0x200;
inline constexpr quint32 DM_PRINTQUALITY = 0x400;
inline constexpr quint32 DM_YRESOLUTION = 0x2000;

inline constexpr qint16 DMORIENT_PORTRAIT = 1;
inline constexpr qint16 DMORIENT_LANDSCAPE = 2;

// Little-endian fields of a DEVMODE; a field outside the block reads as 0 and is not written.
[[nodiscard]] qint16 readShort(const QByteArray& devMode, int offset);
[[nodiscard]] quint32 readFields(const QByteArray& devMode);
void writeShort(QByteArray& devMode, int offset, qint16 value);
void writeFields(QByteArray& devMode, quint32 fields);
} // namespace devmode

// The names a DEVNAMES block carries.
struct PrinterNames
{
    QString driver;
    QString device;
    QString output;
};

// Drivers of the names: a system print queue, or the program's PDF printer, which
// always prints to a file the user chooses.
inline const QString kSystemPrinterDriver = QStringLiteral("CUPS");
inline const QString kPdfPrinterDriver = QStringLiteral("PDF");
inline const QString kPdfPrinterDevice = QStringLiteral("PDF");
inline const QString kPrintToFilePort = QStringLiteral("FILE:");

[[nodiscard]] QByteArray makeDevNames(const PrinterNames& names);
// The names of a block whose offsets lie inside it and whose names end inside it; nothing else.
[[nodiscard]] std::optional<PrinterNames> parseDevNames(const QByteArray& devNames);
// True when the names send the job to a file the user chooses.
[[nodiscard]] bool printsToFile(const QByteArray& devNames);

// Which printers there are: the system's print queues, its default one, and whether the
// PDF printer is offered where no queue exists.
struct PrinterCatalog
{
    QStringList printers;
    QString defaultPrinter;
    bool pdfPrinter = true;
};
// The system's catalog (CUPS through Qt), or the one a test put in its place.
[[nodiscard]] PrinterCatalog printerCatalog();
void overridePrinterCatalog(std::optional<PrinterCatalog> catalog);

// The DEVNAMES of the system's default printer: the default queue, else the first queue,
// else the PDF printer; empty when there is none.
[[nodiscard]] QByteArray defaultPrinterDevNames();
// The printer's own default DEVMODE; empty when the printer does not exist.
[[nodiscard]] QByteArray defaultDevMode(const QByteArray& devNames);
// A printer device set up from the blocks (paper, orientation, source, resolution),
// addressed from the paper's top-left corner; null when the printer does not exist.
[[nodiscard]] std::unique_ptr<QPrinter> createPrinter(const QByteArray& devNames, const QByteArray& devMode);
// Sets up an existing printer device from a DEVMODE.
void applyDevMode(QPrinter& printer, const QByteArray& devMode);

// The application's current printer. Any thread; guarded inside.
struct PrinterBlocks
{
    QByteArray devNames;
    QByteArray devMode;
};
[[nodiscard]] PrinterBlocks applicationPrinter();
void setApplicationPrinter(const PrinterBlocks& printer);

// One print job's printer and pages, as the print loop and the page settings share it.
struct PrintInfo
{
    PrintInfo();
    ~PrintInfo();
    PrintInfo(const PrintInfo&) = delete;
    PrintInfo& operator=(const PrintInfo&) = delete;

    QByteArray devNames;
    QByteArray devMode;
    std::unique_ptr<QPrinter> printer; // the device the pages are drawn on
    bool printToFile = false;
    int minPage = 1;
    int maxPage = 0xFFFF;
    int fromPage = 1;
    int toPage = 0xFFFF;
    int currentPage = 1;
};

} // namespace capture
