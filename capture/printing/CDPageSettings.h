#pragma once

#include "capture/printing/PrinterDevice.h"
#include "platform/Archive.h"

#include <QByteArray>
#include <QMargins>
#include <QSize>
#include <QString>

#include <optional>

// Bits of the page-setup flags.
inline constexpr quint32 PSD_MARGINS = 0x2;
inline constexpr quint32 PSD_INTHOUSANDTHSOFINCHES = 0x4;
inline constexpr quint32 PSD_INHUNDREDTHSOFMILLIMETERS = 0x8;
inline constexpr quint32 PSD_ENABLEPAGESETUPHOOK = 0x2000;
inline constexpr quint32 PSD_ENABLEPAGEPAINTHOOK = 0x40000;

// The page-setup record: printer blocks, flags with the unit bit, paper size and margin
// widths (left, top, right, bottom), all in the unit of the flags.
struct PageSetup
{
    QByteArray devMode;
    QByteArray devNames;
    quint32 flags = 0;
    QSize paperSize { 0, 0 };
    QMargins minMargins;
    QMargins margins;

    bool operator==(const PageSetup&) const = default;
};

// The program's page setup: a printer with paper size and margins in thousandths of an
// inch or hundredths of a millimetre. Copies are independent. One thread at a time; a
// capture session prints with its own copy.
class CDPageSettings : public platform::Serializable
{
public:
    CDPageSettings(); // the default printer's setup
    // A record without a printer, which the print system is not asked for: what a load
    // is about to fill.
    [[nodiscard]] static CDPageSettings Empty();

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    void SetDefaults();
    void UpdatePaperMetrics();
    // True when the stored printer is usable, or when nothing better exists; false when
    // the record had to be reset or switched to the default printer.
    bool ValidatePrinter();
    // Converts every size to `unit` (4 or 8) and returns the old unit (possibly 0).
    int SetUnits(int unit);
    void SetMarginPreset(int index);
    void SetPrinter(const QByteArray& devNames);
    void CopyFrom(const PageSetup& setup);
    void ApplyToPrintInfo(capture::PrintInfo& printInfo) const;
    void Serialize(platform::Archive& archive) override;

    [[nodiscard]] const PageSetup& GetPageSetup() const { return m_setup; }
    // The unit of sizes as printing reads them: 4 only when only its bit is set, else 8.
    [[nodiscard]] int GetPrintUnit() const;
    [[nodiscard]] int GetOptionWord1() const { return m_optionWord1; }
    [[nodiscard]] int GetOptionWord2() const { return m_optionWord2; }

private:
    struct NoPrinter
    { };
    explicit CDPageSettings(NoPrinter) { }

    PageSetup m_setup;
    int m_optionWord1 = 0;
    int m_optionWord2 = 0;
};

// The bytes the print-setup option keeps, and a page settings object read back from
// them; nothing when they are not a whole, sound record.
[[nodiscard]] QByteArray StorePageSettings(const CDPageSettings& settings);
[[nodiscard]] std::optional<CDPageSettings> LoadPageSettings(const QByteArray& bytes);

// A margin preset's name and its summary ("L: 1.2\", T: 0.8\", ..."); false for an
// index outside 0..3, leaving both texts untouched.
bool FormatMarginSummary(int index, int unit, QString& name, QString& text);

// The physical margins of a printer in unit 4 or 8 (device pixels otherwise); all 0
// when the printer cannot be opened.
void GetPrinterPhysicalMargins(const QByteArray& devNames, const QByteArray& devMode, QMargins& margins, int unit);

// Paper size and unit of a DEVMODE: explicit width and length, else its paper code.
bool PaperSizeFromDevMode(const QByteArray& devMode, int& unit, QSize& size);

// A copy of a printer block; empty for an empty one.
[[nodiscard]] QByteArray DuplicateGlobalHandle(const QByteArray& block);
