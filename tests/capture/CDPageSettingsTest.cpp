#include "capture/printing/CDPageSettings.h"

#include "capture/printing/CDMeasure.h"
#include "tests/capture/PrintingFixture.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <random>

namespace dm = capture::devmode;
using testsupport::pdfDevMode;
using testsupport::pdfDevNames;

namespace {

class CDPageSettingsTest : public testsupport::PrintingTest
{
};

QByteArray devModeWithSize(int code, int orientation, int width, int length, quint32 fields)
{
    QByteArray block(dm::kSize, '\0');
    dm::writeShort(block, dm::kPaperSizeOffset, qint16(code));
    dm::writeShort(block, dm::kOrientationOffset, qint16(orientation));
    dm::writeShort(block, dm::kPaperWidthOffset, qint16(width));
    dm::writeShort(block, dm::kPaperLengthOffset, qint16(length));
    dm::writeFields(block, fields);
    return block;
}

CDPageSettings inchSettings(QMargins margins, QMargins minMargins = {})
{
    PageSetup setup;
    setup.flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
    setup.paperSize = QSize(8500, 11000);
    setup.margins = margins;
    setup.minMargins = minMargins;
    CDPageSettings settings;
    settings.CopyFrom(setup);
    return settings;
}

} // namespace

TEST_F(CDPageSettingsTest, PaperSizeFromDevModeFollowsFieldsAndOrientation)
{
    constexpr quint32 code = dm::DM_PAPERSIZE;
    constexpr quint32 explicitSize = dm::DM_PAPERWIDTH | dm::DM_PAPERLENGTH;
    struct Row
    {
        const char* name;
        QByteArray devMode;
        bool ok;
        int unit;
        QSize size;
    };
    const Row rows[] = {
        { "A4 landscape", devModeWithSize(9, 2, 0, 0, code), true, 8, { 29700, 21000 } },
        { "A4 portrait", devModeWithSize(9, 1, 0, 0, code), true, 8, { 21000, 29700 } },
        { "Letter portrait", devModeWithSize(1, 1, 0, 0, code), true, 4, { 8500, 11000 } },
        { "Legal", devModeWithSize(5, 1, 0, 0, code), true, 4, { 8500, 14000 } },
        { "envelope 10 in inches", devModeWithSize(20, 1, 0, 0, code), true, 4, { 4125, 9500 } },
        { "code without an entry is Letter", devModeWithSize(300, 1, 0, 0, code), true, 4, { 8500, 11000 } },
        { "explicit size, portrait", devModeWithSize(9, 1, 2100, 2970, code | explicitSize), true, 8,
            { 21000, 29700 } },
        { "explicit size, landscape alike", devModeWithSize(9, 2, 2100, 2970, code | explicitSize), true, 8,
            { 21000, 29700 } },
        { "width without length uses the code", devModeWithSize(8, 1, 2100, 0, code | dm::DM_PAPERWIDTH), true, 8,
            { 29700, 42000 } },
        { "unknown orientation sets only the unit", devModeWithSize(9, 0, 0, 0, code), false, 8, { 1, 2 } },
        { "no paper fields", devModeWithSize(9, 1, 0, 0, dm::DM_ORIENTATION), false, 0, { 1, 2 } },
        { "no DEVMODE", QByteArray(), false, 0, { 1, 2 } },
        { "block too short for its fields", QByteArray(10, '\xff'), false, 0, { 1, 2 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int unit = 0;
        QSize size(1, 2);
        EXPECT_EQ(PaperSizeFromDevMode(row.devMode, unit, size), row.ok);
        EXPECT_EQ(unit, row.unit);
        EXPECT_EQ(size, row.size);
    }
}

TEST_F(CDPageSettingsTest, SetUnitsConvertsEverySizeAndBackExactly)
{
    CDPageSettings settings = inchSettings({ 1000, 500, 1000, 500 }, { 250, 250, 250, 250 });
    EXPECT_EQ(settings.SetUnits(8), 4);
    const PageSetup& metric = settings.GetPageSetup();
    EXPECT_EQ(metric.margins, QMargins(2540, 1270, 2540, 1270));
    EXPECT_EQ(metric.minMargins, QMargins(635, 635, 635, 635));
    EXPECT_EQ(metric.paperSize, QSize(21590, 27940));
    EXPECT_EQ(
        metric.flags & (PSD_INHUNDREDTHSOFMILLIMETERS | PSD_INTHOUSANDTHSOFINCHES), PSD_INHUNDREDTHSOFMILLIMETERS);

    EXPECT_EQ(settings.SetUnits(4), 8);
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins(1000, 500, 1000, 500));
    EXPECT_EQ(settings.GetPageSetup().paperSize, QSize(8500, 11000));
    EXPECT_EQ(settings.SetUnits(4), 4); // already there: nothing changes
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins(1000, 500, 1000, 500));
}

TEST_F(CDPageSettingsTest, MarginPresetsInBothUnits)
{
    CDPageSettings settings = inchSettings({ 1, 2, 3, 4 });
    settings.SetMarginPreset(0);
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins(1180, 790, 590, 790));
    settings.SetMarginPreset(3);
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins(2000, 1000, 2000, 1000));
    settings.SetMarginPreset(4);
    settings.SetMarginPreset(-1);
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins(2000, 1000, 2000, 1000));

    settings.SetUnits(8);
    settings.SetMarginPreset(0); // truncated single-precision products
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins(2997, 2006, 1498, 2006));
    settings.SetMarginPreset(1);
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins(1270, 1270, 1270, 1270));
}

TEST_F(CDPageSettingsTest, MarginSummaryTexts)
{
    struct Row
    {
        const char* name;
        int index;
        int unit;
        const char* presetName;
        const char* text;
    };
    const Row rows[] = {
        { "normal in inches", 0, 4, "Normal", "L: 1.2\", T: 0.8\", R: 0.6\", B: 0.8\"" },
        { "normal in centimetres", 0, 8, "Normal", "L: 3.0cm, T: 2.0cm, R: 1.5cm, B: 2.0cm" },
        { "no unit bit reads inches", 1, 0, "Narrow", "L: 0.5\", T: 0.5\", R: 0.5\", B: 0.5\"" },
        { "moderate", 2, 4, "Moderate", "L: 0.8\", T: 1.0\", R: 0.6\", B: 1.0\"" },
        { "wide in centimetres", 3, 8, "Wide", "L: 5.1cm, T: 2.5cm, R: 5.1cm, B: 2.5cm" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString name;
        QString text;
        EXPECT_TRUE(FormatMarginSummary(row.index, row.unit, name, text));
        EXPECT_EQ(name, row.presetName);
        EXPECT_EQ(text, row.text);
    }
    QString name = QStringLiteral("kept");
    QString text = QStringLiteral("kept too");
    EXPECT_FALSE(FormatMarginSummary(4, 4, name, text));
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(text, "kept too");
}

TEST_F(CDPageSettingsTest, DefaultsComeFromThePdfPrinterWhereNoQueueExists)
{
    CDPageSettings settings;
    const PageSetup& setup = settings.GetPageSetup();
    const auto names = capture::parseDevNames(setup.devNames);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->device, capture::kPdfPrinterDevice);
    EXPECT_EQ(names->output, capture::kPrintToFilePort);
    ASSERT_EQ(setup.devMode.size(), dm::kSize);
    EXPECT_EQ(dm::readShort(setup.devMode, dm::kSizeOffset), dm::kSize);
    int unit = 0;
    QSize paper;
    ASSERT_TRUE(PaperSizeFromDevMode(setup.devMode, unit, paper));
    EXPECT_EQ(setup.paperSize, paper);
    EXPECT_EQ(setup.flags & (PSD_INHUNDREDTHSOFMILLIMETERS | PSD_INTHOUSANDTHSOFINCHES), quint32(unit));
    EXPECT_TRUE(setup.flags & PSD_MARGINS);
    EXPECT_EQ(setup.margins, QMargins()); // a PDF page has no unprintable edge
    EXPECT_EQ(settings.GetOptionWord1(), 1);
    EXPECT_EQ(settings.GetOptionWord2(), 1);
    // The default printer became the application's.
    EXPECT_EQ(capture::applicationPrinter().devNames, setup.devNames);
}

TEST_F(CDPageSettingsTest, NoPrinterAtAllKeepsNoPrinterAndZeroSizes)
{
    capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, false });
    CDPageSettings settings;
    EXPECT_TRUE(settings.GetPageSetup().devNames.isEmpty());
    EXPECT_TRUE(settings.GetPageSetup().devMode.isEmpty());
    EXPECT_EQ(settings.GetPageSetup().paperSize, QSize(0, 0));
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins());
}

TEST_F(CDPageSettingsTest, ValidatePrinterKeepsAUsablePrinterAndReplacesAMissingOne)
{
    const QByteArray ghost
        = capture::makeDevNames({ capture::kSystemPrinterDriver, QStringLiteral("Gone"), QString() });
    const QByteArray landscapeA3 = pdfDevMode(8, dm::DMORIENT_LANDSCAPE, 300);
    struct Row
    {
        const char* name;
        QByteArray devNames;
        bool pdfOffered;
        bool result;
        bool switchedToPdf;
    };
    const Row rows[] = {
        { "usable printer", pdfDevNames(), true, true, true },
        { "missing printer, default exists", ghost, true, false, true },
        { "missing printer, no default", ghost, false, true, false },
        { "garbage names, default exists", QByteArray("\x50\x00\x60\x00garbage", 11), true, false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, row.pdfOffered });
        CDPageSettings settings = testsupport::pdfPageSettings({ 42000, 29700 }, {}, 300, 8);
        PageSetup setup = settings.GetPageSetup();
        setup.devNames = row.devNames;
        setup.devMode = landscapeA3;
        settings.CopyFrom(setup);

        EXPECT_EQ(settings.ValidatePrinter(), row.result);
        const PageSetup& after = settings.GetPageSetup();
        EXPECT_EQ(after.devNames == pdfDevNames(), row.switchedToPdf);
        // The new printer's DEVMODE keeps the paper and orientation the user chose.
        EXPECT_EQ(dm::readShort(after.devMode, dm::kPaperSizeOffset), 8);
        EXPECT_EQ(dm::readShort(after.devMode, dm::kOrientationOffset), dm::DMORIENT_LANDSCAPE);
        EXPECT_EQ(after.paperSize, QSize(42000, 29700));
    }
}

TEST_F(CDPageSettingsTest, ValidatePrinterWithoutNamesResetsToDefaults)
{
    CDPageSettings settings;
    PageSetup setup = settings.GetPageSetup();
    setup.devNames.clear();
    setup.margins = QMargins(5, 5, 5, 5);
    settings.CopyFrom(setup);
    ASSERT_TRUE(settings.GetPageSetup().devNames.isEmpty());
    EXPECT_FALSE(settings.ValidatePrinter());
    EXPECT_EQ(settings.GetPageSetup().devNames, pdfDevNames());
    EXPECT_EQ(settings.GetPageSetup().margins, QMargins());
}

TEST_F(CDPageSettingsTest, DevNamesReadOnlyInsideTheBlock)
{
    const capture::PrinterNames names { QStringLiteral("CUPS"), QStringLiteral("Office Laser"), QString() };
    const QByteArray block = capture::makeDevNames(names);
    const auto parsed = capture::parseDevNames(block);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->driver, names.driver);
    EXPECT_EQ(parsed->device, names.device);
    EXPECT_EQ(parsed->output, names.output);

    QByteArray offsetOutside = block;
    qToLittleEndian<quint16>(0x7FFF, offsetOutside.data() + 2);
    QByteArray offsetIntoHeader = block;
    qToLittleEndian<quint16>(1, offsetIntoHeader.data() + 2);
    for (const QByteArray& bad : { offsetOutside, offsetIntoHeader, block.left(block.size() - 2), block.left(7) }) {
        SCOPED_TRACE(bad.toHex().toStdString());
        EXPECT_FALSE(capture::parseDevNames(bad));
    }
}

TEST_F(CDPageSettingsTest, ArchiveFormHasTheStoredLayout)
{
    CDPageSettings settings = testsupport::pdfPageSettings({ 21000, 29700 }, { 1000, 1100, 1200, 1300 });
    const PageSetup& setup = settings.GetPageSetup();
    const QByteArray bytes = StorePageSettings(settings);

    const qsizetype namesLength = setup.devNames.size();
    ASSERT_EQ(bytes.size(), 4 + 4 + namesLength + 2 + 2 + 220 + 4 + 8 + 16 + 16 + 8);
    const char* p = bytes.constData();
    EXPECT_EQ(qFromLittleEndian<quint32>(p), 1u);
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 4), quint32(namesLength));
    EXPECT_EQ(bytes.mid(8, namesLength), setup.devNames);
    p += 8 + namesLength;
    EXPECT_EQ(qFromLittleEndian<quint16>(p), 220);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 2), 0);
    EXPECT_EQ(QByteArray(p + 4, 220), setup.devMode);
    p += 4 + 220;
    EXPECT_EQ(qFromLittleEndian<quint32>(p), setup.flags);
    const qint32 expected[] = { 21000, 29700, 0, 0, 0, 0, 1000, 1100, 1200, 1300, 1, 1 };
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(qFromLittleEndian<qint32>(p + 4 + 4 * i), expected[i]);
    }
}

TEST_F(CDPageSettingsTest, RoundTripKeepsDriverExtraBytes)
{
    CDPageSettings settings = testsupport::pdfPageSettings({ 21000, 29700 }, { 1000, 1000, 1000, 1000 });
    PageSetup setup = settings.GetPageSetup();
    QByteArray devMode = setup.devMode;
    dm::writeShort(devMode, dm::kDriverExtraOffset, 1024);
    for (int i = 0; i < 1024; ++i)
        devMode.append(char(i * 7));
    setup.devMode = devMode;
    setup.minMargins = QMargins(1, 2, 3, 4);
    settings.CopyFrom(setup);

    const std::optional<CDPageSettings> loaded = LoadPageSettings(StorePageSettings(settings));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPageSetup(), setup);
    EXPECT_EQ(loaded->GetPageSetup().devMode.size(), 1244);
    EXPECT_EQ(StorePageSettings(*loaded), StorePageSettings(settings));
}

TEST_F(CDPageSettingsTest, StoredDevModeOfAnotherSizeComesBackFullSizeWithItsExtraBytes)
{
    CDPageSettings settings = testsupport::pdfPageSettings({ 21000, 29700 }, {});
    QByteArray bytes = StorePageSettings(settings);
    const qsizetype namesLength = settings.GetPageSetup().devNames.size();
    const qsizetype at = 8 + namesLength;
    struct Row
    {
        const char* name;
        int size;
    };
    for (const Row& row : { Row { "longer record", 300 }, Row { "older, shorter record", 156 } }) {
        SCOPED_TRACE(row.name);
        QByteArray record(row.size, '\x11');
        record.append("EXTRA", 5);
        QByteArray changed = bytes.left(at);
        QByteArray header(4, '\0');
        qToLittleEndian<quint16>(quint16(row.size), header.data());
        qToLittleEndian<quint16>(5, header.data() + 2);
        changed += header + record + bytes.mid(at + 4 + 220);

        const auto loaded = LoadPageSettings(changed);
        ASSERT_TRUE(loaded);
        const QByteArray devMode = loaded->GetPageSetup().devMode;
        ASSERT_EQ(devMode.size(), 225);
        EXPECT_EQ(devMode.mid(220), "EXTRA");
        EXPECT_EQ(dm::readShort(devMode, dm::kSizeOffset), 220);
        EXPECT_EQ(devMode.at(0), '\x11');
        EXPECT_EQ(devMode.at(219), row.size >= 220 ? '\x11' : '\0');
        // Stored again, it reads back the same.
        const auto again = LoadPageSettings(StorePageSettings(*loaded));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetPageSetup().devMode, devMode);
    }
}

TEST_F(CDPageSettingsTest, CorruptStoredSettingsAreRejectedWithoutLargeAllocations)
{
    CDPageSettings settings = testsupport::pdfPageSettings({ 21000, 29700 }, { 1000, 1000, 1000, 1000 });
    const QByteArray good = StorePageSettings(settings);
    ASSERT_TRUE(LoadPageSettings(good));

    // Every truncation fails as a whole.
    for (qsizetype length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(LoadPageSettings(good.left(length)));
    }

    QByteArray hugeNames = good;
    qToLittleEndian<quint32>(0xFFFFFFF0u, hugeNames.data() + 4);
    EXPECT_FALSE(LoadPageSettings(hugeNames));

    const qsizetype at = 8 + settings.GetPageSetup().devNames.size();
    QByteArray hugeDevMode = good;
    qToLittleEndian<quint16>(0xFFFF, hugeDevMode.data() + at);
    qToLittleEndian<quint16>(0xFFFF, hugeDevMode.data() + at + 2);
    EXPECT_FALSE(LoadPageSettings(hugeDevMode));

    // Garbage never crashes; what loads is a whole record.
    std::mt19937 random(9);
    for (int i = 0; i < 500; ++i) {
        QByteArray garbage(int(random() % 400), '\0');
        for (char& c : garbage)
            c = char(random());
        if (garbage.size() >= 8)
            qToLittleEndian<quint32>(quint32(random() % 64), garbage.data() + 4);
        const auto loaded = LoadPageSettings(garbage);
        if (loaded) {
            CDPageSettings copy = *loaded;
            copy.ValidatePrinter(); // bad names or blocks fall back to the PDF printer
            EXPECT_FALSE(copy.GetPageSetup().devNames.isEmpty());
        }
    }
}

TEST_F(CDPageSettingsTest, ApplyToPrintInfoSetsUpThePrinter)
{
    CDPageSettings settings = testsupport::pdfPageSettings({ 29700, 21000 }, {}, 600, 9);
    PageSetup setup = settings.GetPageSetup();
    dm::writeShort(setup.devMode, dm::kOrientationOffset, dm::DMORIENT_LANDSCAPE);
    dm::writeShort(setup.devMode, dm::kDefaultSourceOffset, 4); // manual feed
    dm::writeFields(setup.devMode, dm::readFields(setup.devMode) | dm::DM_DEFAULTSOURCE);
    settings.CopyFrom(setup);

    capture::PrintInfo info;
    settings.ApplyToPrintInfo(info);
    ASSERT_TRUE(info.printer);
    EXPECT_TRUE(info.printToFile);
    EXPECT_EQ(info.devNames, setup.devNames);
    EXPECT_EQ(info.printer->resolution(), 600);
    EXPECT_EQ(info.printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(info.printer->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(info.printer->paperSource(), QPrinter::Manual);
}

TEST_F(CDPageSettingsTest, ArchivesCreateItByClassName)
{
    ASSERT_EQ(platform::findRuntimeClass("CDPageSettings"), &CDPageSettings::s_runtimeClass);
    CDPageSettings settings = testsupport::pdfPageSettings({ 21000, 29700 }, { 1000, 1000, 1000, 1000 });
    QByteArray bytes;
    {
        platform::Archive out(&bytes, platform::Archive::Mode::Store);
        out.WriteObject(&settings);
    }
    platform::Archive in(bytes);
    std::unique_ptr<platform::Serializable> read(in.ReadObject(&CDPageSettings::s_runtimeClass));
    ASSERT_TRUE(read);
    EXPECT_EQ(static_cast<CDPageSettings*>(read.get())->GetPageSetup(), settings.GetPageSetup());
}
