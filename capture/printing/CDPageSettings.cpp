#include "capture/printing/CDPageSettings.h"

#include "capture/printing/CDMeasure.h"

#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>

using capture::PrintInfo;
namespace devmode = capture::devmode;

const platform::RuntimeClass CDPageSettings::s_runtimeClass(
    "CDPageSettings", 1, false, nullptr, &platform::RuntimeClass::createInstance<CDPageSettings>);

namespace {

constexpr quint32 kUnitBits = PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS;
// Longer printer names than any system offers; a bigger stored block is corrupt.
constexpr quint32 kMaxDevNamesBytes = 64 * 1024;

struct MarginPreset
{
    const char* name;
    int left, top, right, bottom; // thousandths of an inch
};
constexpr std::array<MarginPreset, 4> kMarginPresets = { {
    { "Normal", 1180, 790, 590, 790 },
    { "Narrow", 500, 500, 500, 500 },
    { "Moderate", 750, 1000, 550, 1000 },
    { "Wide", 2000, 1000, 2000, 1000 },
} };

// Thousandths of an inch to hundredths of a millimetre, truncated in single precision.
int presetToHimetric(int value)
{
    return int(float(value) / 1000.0f * 25.4f * 100.0f);
}

int currentUnit(quint32 flags)
{
    if (flags & PSD_INHUNDREDTHSOFMILLIMETERS)
        return kUnitHundredthsOfMillimeter;
    return int(flags & PSD_INTHOUSANDTHSOFINCHES);
}

struct PaperEntry
{
    int code;
    int width, height; // in the table's unit
};

// Thousandths of an inch.
constexpr PaperEntry kInchPapers[] = {
    { 3, 11000, 17000 },
    { 17, 11000, 17000 },
    { 4, 17000, 11000 },
    { 5, 8500, 14000 },
    { 6, 5500, 8500 },
    { 7, 7250, 10500 },
    { 14, 8500, 13000 },
    { 41, 8500, 13000 },
    { 16, 10000, 14000 },
    { 19, 3875, 8875 },
    { 20, 4125, 9500 },
    { 21, 4500, 10375 },
    { 22, 4750, 11000 },
    { 23, 5000, 11500 },
    { 24, 17000, 22000 },
    { 25, 22000, 34000 },
    { 26, 34000, 44000 },
    { 37, 3875, 7500 },
    { 38, 3625, 6500 },
    { 39, 14875, 10000 },
    { 40, 8500, 12000 },
    { 44, 9000, 11000 },
    { 45, 10000, 11000 },
    { 46, 15000, 11000 },
    { 50, 9500, 12000 },
    { 51, 9500, 15000 },
    { 52, 11690, 18000 },
    { 53, 9270, 12690 },
    { 54, 8500, 11000 },
    { 56, 9500, 12000 },
    { 59, 8500, 12690 },
    { 75, 11000, 8500 },
    { 90, 12000, 11000 },
};

// Hundredths of a millimetre.
constexpr PaperEntry kMetricPapers[] = {
    { 8, 29700, 42000 },
    { 67, 29700, 42000 },
    { 9, 21000, 29700 },
    { 10, 21000, 29700 },
    { 55, 21000, 29700 },
    { 11, 14800, 21000 },
    { 61, 14800, 21000 },
    { 12, 25000, 35400 },
    { 13, 18200, 25700 },
    { 62, 18200, 25700 },
    { 15, 21500, 27500 },
    { 27, 11000, 22000 },
    { 100, 11000, 22000 },
    { 28, 16200, 22900 },
    { 29, 32400, 45800 },
    { 105, 32400, 45800 },
    { 30, 22900, 32400 },
    { 104, 22900, 32400 },
    { 31, 11400, 16200 },
    { 32, 11400, 22900 },
    { 33, 25000, 35300 },
    { 42, 25000, 35300 },
    { 34, 17600, 25000 },
    { 35, 17600, 12500 },
    { 111, 17600, 12500 },
    { 36, 11000, 23000 },
    { 43, 10000, 14800 },
    { 47, 22000, 22000 },
    { 57, 22700, 35600 },
    { 58, 30500, 48700 },
    { 60, 21000, 33000 },
    { 63, 32200, 44500 },
    { 68, 32200, 44500 },
    { 64, 17400, 23500 },
    { 65, 20100, 27600 },
    { 66, 42000, 59400 },
    { 69, 20000, 14800 },
    { 70, 10500, 14800 },
    { 76, 42000, 29700 },
    { 77, 29700, 21000 },
    { 78, 21000, 14800 },
    { 79, 36400, 25700 },
    { 80, 25700, 18200 },
    { 81, 14800, 10000 },
    { 82, 14800, 20000 },
    { 83, 14800, 10500 },
    { 88, 12800, 18200 },
    { 89, 18200, 12800 },
    { 93, 14600, 21500 },
    { 94, 9700, 15100 },
    { 95, 9700, 15100 },
    { 96, 10200, 16500 },
    { 97, 10200, 17600 },
    { 98, 12500, 17600 },
    { 99, 11000, 20800 },
    { 101, 12000, 23000 },
    { 102, 16000, 23000 },
    { 103, 12000, 30900 },
    { 109, 16500, 10200 },
    { 110, 17600, 10200 },
    { 112, 20800, 11000 },
    { 113, 22000, 11000 },
    { 114, 23000, 12000 },
    { 115, 23000, 16000 },
    { 116, 30900, 12000 },
    { 117, 32400, 22900 },
    { 118, 45800, 32400 },
};

// The paper of a code: unit and portrait size; Letter for a code without an entry.
void paperForCode(int code, int& unit, QSize& size)
{
    for (const PaperEntry& entry : kMetricPapers) {
        if (entry.code == code) {
            unit = kUnitHundredthsOfMillimeter;
            size = QSize(entry.width, entry.height);
            return;
        }
    }
    unit = kUnitThousandthsOfInch;
    size = QSize(8500, 11000);
    for (const PaperEntry& entry : kInchPapers) {
        if (entry.code == code)
            size = QSize(entry.width, entry.height);
    }
}

QMargins convertMargins(const QMargins& margins, int from, int to)
{
    return QMargins(ConvertPageUnits(margins.left(), from, to), ConvertPageUnits(margins.top(), from, to),
        ConvertPageUnits(margins.right(), from, to), ConvertPageUnits(margins.bottom(), from, to));
}

} // namespace

CDPageSettings::CDPageSettings()
{
    SetDefaults();
}

CDPageSettings CDPageSettings::Empty()
{
    return CDPageSettings(NoPrinter());
}

void CDPageSettings::SetDefaults()
{
    m_setup = PageSetup();
    m_setup.flags = PSD_MARGINS | PSD_ENABLEPAGESETUPHOOK | PSD_ENABLEPAGEPAINTHOOK;
    // The application's printer, or the system's default, which then becomes the application's.
    capture::PrinterBlocks printer = capture::applicationPrinter();
    if (printer.devNames.isEmpty()) {
        printer.devNames = capture::defaultPrinterDevNames();
        printer.devMode = capture::defaultDevMode(printer.devNames);
        if (!printer.devNames.isEmpty())
            capture::setApplicationPrinter(printer);
    }
    m_setup.devNames = DuplicateGlobalHandle(printer.devNames);
    m_setup.devMode = DuplicateGlobalHandle(printer.devMode);
    UpdatePaperMetrics();
    m_optionWord1 = 1;
    m_optionWord2 = 1;
}

void CDPageSettings::UpdatePaperMetrics()
{
    int unit = 0;
    QSize paper = m_setup.paperSize;
    if (m_setup.devMode.isEmpty()) {
        m_setup.flags &= ~kUnitBits;
        return;
    }
    PaperSizeFromDevMode(m_setup.devMode, unit, paper);
    m_setup.paperSize = paper;
    QMargins physical;
    GetPrinterPhysicalMargins(m_setup.devNames, m_setup.devMode, physical, unit);
    m_setup.minMargins = physical;
    m_setup.margins = physical;
    m_setup.flags = (m_setup.flags & ~kUnitBits) | quint32(unit) | PSD_MARGINS;
}

bool CDPageSettings::ValidatePrinter()
{
    if (m_setup.devNames.isEmpty()) {
        SetDefaults();
        return false;
    }
    if (capture::createPrinter(m_setup.devNames, m_setup.devMode))
        return true;
    const QByteArray defaultPrinter = capture::defaultPrinterDevNames();
    if (defaultPrinter.isEmpty())
        return true;
    SetPrinter(defaultPrinter);
    return false;
}

int CDPageSettings::SetUnits(int unit)
{
    const int old = currentUnit(m_setup.flags);
    if (old != unit) {
        m_setup.paperSize = QSize(ConvertPageUnits(m_setup.paperSize.width(), old, unit),
            ConvertPageUnits(m_setup.paperSize.height(), old, unit));
        m_setup.margins = convertMargins(m_setup.margins, old, unit);
        m_setup.minMargins = convertMargins(m_setup.minMargins, old, unit);
        m_setup.flags = (m_setup.flags & ~kUnitBits) | quint32(unit);
    }
    return old;
}

void CDPageSettings::SetMarginPreset(int index)
{
    if (index < 0 || index >= int(kMarginPresets.size()))
        return;
    const MarginPreset& preset = kMarginPresets[index];
    if (m_setup.flags & PSD_INHUNDREDTHSOFMILLIMETERS)
        m_setup.margins = QMargins(presetToHimetric(preset.left), presetToHimetric(preset.top),
            presetToHimetric(preset.right), presetToHimetric(preset.bottom));
    else
        m_setup.margins = QMargins(preset.left, preset.top, preset.right, preset.bottom);
}

void CDPageSettings::SetPrinter(const QByteArray& devNames)
{
    if (devNames.isEmpty())
        return;
    if (devNames != m_setup.devNames)
        m_setup.devNames = DuplicateGlobalHandle(devNames);
    QByteArray devMode = capture::defaultDevMode(m_setup.devNames);
    if (devMode.isEmpty())
        return; // the printer gave none: keep the one we have
    if (!m_setup.devMode.isEmpty()) {
        for (int offset : { devmode::kOrientationOffset, devmode::kPaperSizeOffset, devmode::kPaperLengthOffset,
                 devmode::kPaperWidthOffset })
            devmode::writeShort(devMode, offset, devmode::readShort(m_setup.devMode, offset));
        devmode::writeFields(devMode,
            devmode::readFields(devMode) | devmode::DM_ORIENTATION | devmode::DM_PAPERSIZE | devmode::DM_PAPERLENGTH
                | devmode::DM_PAPERWIDTH);
    }
    m_setup.devMode = devMode;
}

void CDPageSettings::CopyFrom(const PageSetup& setup)
{
    m_setup.flags = setup.flags;
    m_setup.paperSize = setup.paperSize;
    m_setup.minMargins = setup.minMargins;
    m_setup.margins = setup.margins;
    if (setup.devNames != m_setup.devNames)
        m_setup.devNames = DuplicateGlobalHandle(setup.devNames);
    if (setup.devMode != m_setup.devMode)
        m_setup.devMode = DuplicateGlobalHandle(setup.devMode);
}

void CDPageSettings::ApplyToPrintInfo(PrintInfo& printInfo) const
{
    printInfo.devNames = m_setup.devNames;
    printInfo.devMode = m_setup.devMode;
    printInfo.printToFile = capture::printsToFile(m_setup.devNames);
    if (printInfo.printer)
        capture::applyDevMode(*printInfo.printer, m_setup.devMode);
    else
        printInfo.printer = capture::createPrinter(m_setup.devNames, m_setup.devMode);
}

int CDPageSettings::GetPrintUnit() const
{
    const quint32 unit = m_setup.flags & kUnitBits;
    return unit == PSD_INTHOUSANDTHSOFINCHES ? kUnitThousandthsOfInch : kUnitHundredthsOfMillimeter;
}

void CDPageSettings::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << quint32(s_runtimeClass.schema) << quint32(m_setup.devNames.size());
        archive.Write(m_setup.devNames);
        if (m_setup.devMode.isEmpty()) {
            archive << quint16(0) << quint16(0);
        } else {
            const auto size = quint16(devmode::readShort(m_setup.devMode, devmode::kSizeOffset));
            const auto extra = quint16(devmode::readShort(m_setup.devMode, devmode::kDriverExtraOffset));
            archive << size << extra;
            QByteArray record = m_setup.devMode.left(size + extra);
            record.resize(size + extra, '\0');
            archive.Write(record);
        }
        archive << m_setup.flags << qint32(m_setup.paperSize.width()) << qint32(m_setup.paperSize.height());
        for (const QMargins& m : { m_setup.minMargins, m_setup.margins })
            archive << qint32(m.left()) << qint32(m.top()) << qint32(m.right()) << qint32(m.bottom());
        archive << quint32(m_optionWord1) << quint32(m_optionWord2);
        return;
    }

    m_setup.devNames.clear();
    m_setup.devMode.clear();
    quint32 schema = 0;
    quint32 devNamesLength = 0;
    archive >> schema >> devNamesLength;
    if (devNamesLength > kMaxDevNamesBytes)
        throw platform::ArchiveException(platform::ArchiveException::Cause::BadCount, "printer names too long");
    m_setup.devNames = archive.ReadBytes(devNamesLength);
    quint16 size = 0;
    quint16 extra = 0;
    archive >> size >> extra;
    if (size != 0) {
        const QByteArray stored = archive.ReadBytes(qint64(size) + extra);
        QByteArray record(devmode::kSize + extra, '\0');
        const qsizetype kept = qMin<qsizetype>(size, devmode::kSize);
        std::copy_n(stored.constData(), kept, record.data());
        std::copy_n(stored.constData() + size, qsizetype(extra), record.data() + devmode::kSize);
        // The record is now a full-size one with its extra bytes after it; say so, or the
        // next store would cut it at the old size or read past its end.
        devmode::writeShort(record, devmode::kSizeOffset, devmode::kSize);
        devmode::writeShort(record, devmode::kDriverExtraOffset, qint16(extra));
        m_setup.devMode = record;
    }
    qint32 values[2 + 4 + 4];
    archive >> m_setup.flags;
    for (qint32& value : values)
        archive >> value;
    m_setup.paperSize = QSize(values[0], values[1]);
    m_setup.minMargins = QMargins(values[2], values[3], values[4], values[5]);
    m_setup.margins = QMargins(values[6], values[7], values[8], values[9]);
    quint32 word1 = 0;
    quint32 word2 = 0;
    archive >> word1 >> word2;
    m_optionWord1 = int(word1);
    m_optionWord2 = int(word2);
}

QByteArray StorePageSettings(const CDPageSettings& settings)
{
    CDPageSettings copy(settings);
    QByteArray bytes;
    platform::Archive archive(&bytes, platform::Archive::Mode::Store);
    copy.Serialize(archive);
    return bytes;
}

std::optional<CDPageSettings> LoadPageSettings(const QByteArray& bytes)
{
    // Every field is read: the default printer would only be asked for in vain.
    CDPageSettings settings = CDPageSettings::Empty();
    try {
        platform::Archive archive(bytes);
        settings.Serialize(archive);
    } catch (const platform::ArchiveException&) {
        return std::nullopt;
    }
    return settings;
}

bool FormatMarginSummary(int index, int unit, QString& name, QString& text)
{
    if (index < 0 || index >= int(kMarginPresets.size()))
        return false;
    const MarginPreset& preset = kMarginPresets[index];
    name = QString::fromLatin1(preset.name);
    const auto value = [unit](int thousandths) {
        if (unit == kUnitHundredthsOfMillimeter)
            return double(float(presetToHimetric(thousandths)) / 1000.0f);
        return double(float(thousandths) / 1000.0f);
    };
    const char* unitText = unit == kUnitHundredthsOfMillimeter ? "cm" : "\"";
    text = QString::asprintf("L: %.1f%s, T: %.1f%s, R: %.1f%s, B: %.1f%s", value(preset.left), unitText,
        value(preset.top), unitText, value(preset.right), unitText, value(preset.bottom), unitText);
    return true;
}

void GetPrinterPhysicalMargins(const QByteArray& devNames, const QByteArray& devMode, QMargins& margins, int unit)
{
    margins = QMargins();
    if (devNames.isEmpty() || devMode.isEmpty())
        return;
    const std::unique_ptr<QPrinter> printer = capture::createPrinter(devNames, devMode);
    if (!printer)
        return;
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF points = layout.minimumMargins();
    const int resolution = printer->resolution();
    const auto toPixels = [resolution](qreal pt) { return float(std::lround(pt * resolution / 72.0)); };
    float left = toPixels(points.left());
    float top = toPixels(points.top());
    float right = toPixels(points.right());
    float bottom = toPixels(points.bottom());
    const int mode = unit == kUnitThousandthsOfInch ? MM_HIENGLISH
        : unit == kUnitHundredthsOfMillimeter       ? MM_HIMETRIC
                                                    : MM_TEXT;
    ConvertMapModeUnits(MM_TEXT, mode, left, top, printer.get());
    ConvertMapModeUnits(MM_TEXT, mode, right, bottom, printer.get());
    const auto size = [](float v) { return int(std::lround(std::fabs(v))); };
    margins = QMargins(size(left), size(top), size(right), size(bottom));
}

bool PaperSizeFromDevMode(const QByteArray& devMode, int& unit, QSize& size)
{
    if (devMode.isEmpty())
        return false;
    const quint32 fields = devmode::readFields(devMode);
    if ((fields & devmode::DM_PAPERWIDTH) && (fields & devmode::DM_PAPERLENGTH)) {
        unit = kUnitHundredthsOfMillimeter;
        size = QSize(devmode::readShort(devMode, devmode::kPaperWidthOffset) * 10,
            devmode::readShort(devMode, devmode::kPaperLengthOffset) * 10);
        return true;
    }
    if (!(fields & devmode::DM_PAPERSIZE))
        return false;
    QSize portrait;
    paperForCode(devmode::readShort(devMode, devmode::kPaperSizeOffset), unit, portrait);
    const qint16 orientation = devmode::readShort(devMode, devmode::kOrientationOffset);
    if (orientation == devmode::DMORIENT_PORTRAIT) {
        size = portrait;
        return true;
    }
    if (orientation == devmode::DMORIENT_LANDSCAPE) {
        size = portrait.transposed();
        return true;
    }
    return false;
}

QByteArray DuplicateGlobalHandle(const QByteArray& block)
{
    // Implicit sharing detaches on the first write, so the copy never changes the original.
    return block;
}
