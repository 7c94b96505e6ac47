#pragma once

#include "app/settings/CAppProp.h"
#include "app/settings/InstalledEditor.h"
#include "capture/printing/CDPageSettings.h"

#include <memory>
#include <optional>

// What the print-setup dialog edits: the page settings, the margins preset (0 Normal,
// 1 Narrow, 2 Moderate, 3 Wide), the scaling percent or fitting to the page, and the
// centring. A value.
struct PrintSetupChoice
{
    explicit PrintSetupChoice(const CDPageSettings& settings)
        : pageSettings(settings)
    { }

    CDPageSettings pageSettings;
    int marginPreset = 1;
    int percent = 100;
    bool fitToPage = true;
    bool hCenter = true;
    bool vCenter = true;
};

// The print-setup button's dialogs, built by the options window above the settings
// store. UI thread only.
class PrintSetupEditor
{
public:
    virtual ~PrintSetupEditor() = default;
    // Asks the user for a printer; after OK `settings` hold it and it is the
    // application's printer.
    virtual bool SelectPrinter(CDPageSettings& settings) = 0;
    // Runs the print-setup dialog on `choice`; true with the user's choice after OK.
    virtual bool Run(PrintSetupChoice& choice) = 0;
};

// The margins preset that a page's left margin stands for, from the left margins of the
// presets Wide, Normal and Moderate down; `unit` is that of the page setup's flags.
[[nodiscard]] int MarginPresetForLeftMargin(int left, quint32 unitFlags);

// How captures are printed: the printer with paper, orientation and margins, the
// scaling (0 fits the page) and the centring, edited in its own dialog
// ("PrintSetup" element). The print system is asked for its printers only when the
// page settings are first needed, not when the option is made or read. Values any
// thread (printing reads copies) once the UI thread has asked for the page settings;
// the rest UI thread.
class CPrintSetupProp : public CAppProp
{
public:
    // Starts from the default printer, landscape, with narrow margins, fitted and centred.
    CPrintSetupProp(CPropsProvider* provider, const QString& name);

    [[nodiscard]] CDPageSettings GetPageSettings() const;
    [[nodiscard]] qint32 GetScaling() const { return ReadOwnValue(m_adjust); }
    [[nodiscard]] bool GetHorizontalCentring() const { return ReadOwnValue(m_hCenter); }
    [[nodiscard]] bool GetVerticalCentring() const { return ReadOwnValue(m_vCenter); }

    // The dialogs of the button, installed by the options window.
    static InstalledEditor<std::unique_ptr<PrintSetupEditor>()>& Editor();
    // Asks for a printer first when the page has no size, then runs the print-setup
    // dialog; OK takes the page setup with the chosen margins preset, the scaling and
    // the centring.
    void OnClickButton() override;

    // The printer's device name.
    [[nodiscard]] QString FormatValue() const override;
    // Edited in a dialog: a "..." push button rather than a drop-down.
    [[nodiscard]] ValueButton GetValueButton() const override { return ValueButton::Ellipsis; }
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    // A printer that is gone is replaced by the default one; unreadable page settings
    // leave the current ones. Before the page settings were first needed, the printer
    // read is kept as it is and checked when they are, and a write gives back its bytes.
    bool ReadValueAttrs(const pugi::xml_node& element) override;

private:
    // The fresh option's page settings: the default printer, turned to landscape.
    [[nodiscard]] static CDPageSettings DefaultPageSettings();

    // Empty until the page settings are first needed.
    mutable std::optional<CDPageSettings> m_pageSettings; // guarded by ValueLock()
    // Meanwhile: the last readable page settings read, as stored, and whether any were read.
    QByteArray m_readDevice; // guarded by ValueLock()
    bool m_readPending = false; // guarded by ValueLock()
    qint32 m_adjust = 0; // guarded by ValueLock()
    bool m_hCenter = true; // guarded by ValueLock()
    bool m_vCenter = true; // guarded by ValueLock()
};

// The print-setup option as the capture settings declare it.
[[nodiscard]] CAppProp* CreatePrintSetupProp(CPropsProvider* provider, const QString& name);
