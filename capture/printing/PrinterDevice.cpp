#include "capture/printing/PrinterDevice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtEndian>

#include <algorithm>
#include <mutex>

namespace capture {

namespace devmode {

qint16 readShort(const QByteArray& devMode, int offset)
{
    if (offset < 0 || offset + 2 > devMode.size())
        return 0;
    return qFromLittleEndian<qint16>(devMode.constData() + offset);
}

quint32 readFields(const QByteArray& devMode)
{
    if (kFieldsOffset + 4 > devMode.size())
        return 0;
    return qFromLittleEndian<quint32>(devMode.constData() + kFieldsOffset);
}

void writeShort(QByteArray& devMode, int offset, qint16 value)
{
    if (offset >= 0 && offset + 2 <= devMode.size())
        qToLittleEndian<qint16>(value, devMode.data() + offset);
}

void writeFields(QByteArray& devMode, quint32 fields)
{
    if (kFieldsOffset + 4 <= devMode.size())
        qToLittleEndian<quint32>(fields, devMode.data() + kFieldsOffset);
}

} // namespace devmode

namespace {

constexpr int kDevNamesHeader = 8;
constexpr qint16 kSpecVersion = 0x0401;

// Paper sources: our DEVMODE codes against Qt's, in Qt's order from OnlyOne (1) to
// LargeCapacity (11), then Cassette (14) and FormSource (15).
int sourceCode(QPrinter::PaperSource source)
{
    const int qt = int(source);
    if (qt >= int(QPrinter::OnlyOne) && qt <= int(QPrinter::LargeCapacity))
        return qt + 1;
    if (source == QPrinter::Cassette)
        return 14;
    if (source == QPrinter::FormSource)
        return 15;
    return 0;
}

std::optional<QPrinter::PaperSource> sourceFromCode(int code)
{
    if (code >= 1 && code <= 11)
        return QPrinter::PaperSource(code - 1);
    if (code == 14)
        return QPrinter::Cassette;
    if (code == 15)
        return QPrinter::FormSource;
    return std::nullopt;
}

std::mutex s_printerLock;
std::optional<PrinterCatalog> s_catalogOverride; // guarded by s_printerLock
PrinterBlocks s_applicationPrinter; // guarded by s_printerLock

QByteArray utf16LittleEndian(const QString& text)
{
    QByteArray bytes(text.size() * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes.data() + i * 2);
    return bytes;
}

bool isPdfPrinter(const PrinterNames& names)
{
    return names.driver == kPdfPrinterDriver && names.device == kPdfPrinterDevice;
}

// A printer for the names with its own defaults, or null when it does not exist.
std::unique_ptr<QPrinter> openPrinter(const PrinterNames& names)
{
    const PrinterCatalog catalog = printerCatalog();
    if (isPdfPrinter(names)) {
        if (!catalog.pdfPrinter)
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setFullPage(true);
        return printer;
    }
    if (names.driver != kSystemPrinterDriver || !catalog.printers.contains(names.device))
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(names.device);
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        return nullptr;
    printer->setFullPage(true);
    return printer;
}

} // namespace

QByteArray makeDevNames(const PrinterNames& names)
{
    QByteArray block(kDevNamesHeader, '\0');
    const auto append = [&](const QString& text, int headerOffset) {
        qToLittleEndian<quint16>(quint16(block.size() / 2), block.data() + headerOffset);
        block.append(utf16LittleEndian(text));
        block.append(2, '\0');
    };
    append(names.driver, 0);
    append(names.device, 2);
    append(names.output, 4);
    return block;
}

std::optional<PrinterNames> parseDevNames(const QByteArray& devNames)
{
    if (devNames.size() < kDevNamesHeader)
        return std::nullopt;
    const qsizetype chars = devNames.size() / 2;
    const auto nameAt = [&](int headerOffset) -> std::optional<QString> {
        const qsizetype start = qFromLittleEndian<quint16>(devNames.constData() + headerOffset);
        if (start < kDevNamesHeader / 2)
            return std::nullopt;
        QString name;
        for (qsizetype i = start; i < chars; ++i) {
            const char16_t c = qFromLittleEndian<quint16>(devNames.constData() + i * 2);
            if (c == 0)
                return name;
            name.append(QChar(c));
        }
        return std::nullopt; // no terminator inside the block
    };
    const auto driver = nameAt(0);
    const auto device = nameAt(2);
    const auto output = nameAt(4);
    if (!driver || !device || !output)
        return std::nullopt;
    return PrinterNames { *driver, *device, *output };
}

bool printsToFile(const QByteArray& devNames)
{
    const auto names = parseDevNames(devNames);
    return names && names->output == kPrintToFilePort;
}

PrinterCatalog printerCatalog()
{
    {
        std::lock_guard lock(s_printerLock);
        if (s_catalogOverride)
            return *s_catalogOverride;
    }
    PrinterCatalog catalog;
    catalog.printers = QPrinterInfo::availablePrinterNames();
    catalog.defaultPrinter = QPrinterInfo::defaultPrinterName();
    return catalog;
}

void overridePrinterCatalog(std::optional<PrinterCatalog> catalog)
{
    std::lock_guard lock(s_printerLock);
    s_catalogOverride = std::move(catalog);
}

QByteArray defaultPrinterDevNames()
{
    const PrinterCatalog catalog = printerCatalog();
    if (catalog.printers.contains(catalog.defaultPrinter))
        return makeDevNames({ kSystemPrinterDriver, catalog.defaultPrinter, QString() });
    if (!catalog.printers.isEmpty())
        return makeDevNames({ kSystemPrinterDriver, catalog.printers.first(), QString() });
    if (catalog.pdfPrinter)
        return makeDevNames({ kPdfPrinterDriver, kPdfPrinterDevice, kPrintToFilePort });
    return {};
}

QByteArray defaultDevMode(const QByteArray& devNames)
{
    const auto names = parseDevNames(devNames);
    if (!names)
        return {};
    const std::unique_ptr<QPrinter> printer = openPrinter(*names);
    if (!printer)
        return {};
    using namespace devmode;
    QByteArray block(kSize, '\0');
    const QString deviceName = names->device.left(kDeviceNameChars - 1);
    const QByteArray deviceBytes = utf16LittleEndian(deviceName);
    std::copy_n(deviceBytes.constData(), deviceBytes.size(), block.data());
    writeShort(block, kSpecVersionOffset, kSpecVersion);
    writeShort(block, kSizeOffset, kSize);
    writeShort(block, kDriverExtraOffset, 0);

    quint32 fields = DM_ORIENTATION | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION;
    const QPageLayout layout = printer->pageLayout();
    writeShort(block, kOrientationOffset,
        layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    const QPageSize pageSize = layout.pageSize();
    if (pageSize.id() != QPageSize::Custom && pageSize.windowsId() > 0) {
        fields |= DM_PAPERSIZE;
        writeShort(block, kPaperSizeOffset, qint16(pageSize.windowsId()));
    } else {
        // Tenths of a millimetre.
        const QSizeF mm = pageSize.size(QPageSize::Millimeter);
        fields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
        writeShort(block, kPaperWidthOffset, qint16(qRound(mm.width() * 10)));
        writeShort(block, kPaperLengthOffset, qint16(qRound(mm.height() * 10)));
    }
    writeShort(block, kCopiesOffset, 1);
    if (const int source = sourceCode(printer->paperSource()); source != 0) {
        fields |= DM_DEFAULTSOURCE;
        writeShort(block, kDefaultSourceOffset, qint16(source));
    }
    writeShort(block, kPrintQualityOffset, qint16(printer->resolution()));
    writeShort(block, kYResolutionOffset, qint16(printer->resolution()));
    writeFields(block, fields);
    return block;
}

void applyDevMode(QPrinter& printer, const QByteArray& devMode)
{
    using namespace devmode;
    const quint32 fields = readFields(devMode);
    if (fields & DM_ORIENTATION) {
        const qint16 orientation = readShort(devMode, kOrientationOffset);
        if (orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE)
            printer.setPageOrientation(
                orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    const qint16 width = readShort(devMode, kPaperWidthOffset);
    const qint16 length = readShort(devMode, kPaperLengthOffset);
    if ((fields & DM_PAPERWIDTH) && (fields & DM_PAPERLENGTH) && width > 0 && length > 0) {
        printer.setPageSize(QPageSize(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter));
    } else if (fields & DM_PAPERSIZE) {
        const QPageSize::PageSizeId id = QPageSize::id(readShort(devMode, kPaperSizeOffset));
        printer.setPageSize(QPageSize(id == QPageSize::Custom ? QPageSize::Letter : id));
    }
    if (fields & DM_DEFAULTSOURCE) {
        if (const auto source = sourceFromCode(readShort(devMode, kDefaultSourceOffset)))
            printer.setPaperSource(*source);
    }
    if (fields & DM_PRINTQUALITY) {
        // Positive qualities are dots per inch; negative ones are draft..high presets.
        const qint16 quality = readShort(devMode, kPrintQualityOffset);
        if (quality > 0)
            printer.setResolution(quality);
    }
    printer.setFullPage(true);
}

std::unique_ptr<QPrinter> createPrinter(const QByteArray& devNames, const QByteArray& devMode)
{
    const auto names = parseDevNames(devNames);
    if (!names)
        return nullptr;
    std::unique_ptr<QPrinter> printer = openPrinter(*names);
    if (printer)
        applyDevMode(*printer, devMode);
    return printer;
}

PrinterBlocks applicationPrinter()
{
    std::lock_guard lock(s_printerLock);
    return s_applicationPrinter;
}

void setApplicationPrinter(const PrinterBlocks& printer)
{
    std::lock_guard lock(s_printerLock);
    s_applicationPrinter = printer;
}

PrintInfo::PrintInfo() = default;
PrintInfo::~PrintInfo() = default;

} // namespace capture
