#pragma once

#include "app/settings/CAppProp.h"
#include "capture/printing/CDPageSettings.h"

// How captures are printed: the printer with paper, orientation and margins, the
// scaling (0 fits the page) and the centring, edited in its own dialog
// ("PrintSetup" element). Values any thread (printing reads copies), the rest UI thread.
class CPrintSetupProp : public CAppProp
{
public:
    // Starts from the default printer, landscape, with narrow margins, fitted and centred.
    CPrintSetupProp(CPropsProvider* provider, const QString& name);

    [[nodiscard]] CDPageSettings GetPageSettings() const { return ReadOwnValue(m_pageSettings); }
    [[nodiscard]] qint32 GetScaling() const { return ReadOwnValue(m_adjust); }
    [[nodiscard]] bool GetHorizontalCentring() const { return ReadOwnValue(m_hCenter); }
    [[nodiscard]] bool GetVerticalCentring() const { return ReadOwnValue(m_vCenter); }

    // The printer's device name.
    [[nodiscard]] QString FormatValue() const override;
    [[nodiscard]] QString GetXmlTag() const override;
    bool WriteValueAttrs(pugi::xml_node& element) override;
    // A printer that is gone is replaced by the default one; unreadable page settings
    // leave the current ones.
    bool ReadValueAttrs(const pugi::xml_node& element) override;

private:
    CDPageSettings m_pageSettings; // guarded by ValueLock()
    qint32 m_adjust = 0; // guarded by ValueLock()
    bool m_hCenter = true; // guarded by ValueLock()
    bool m_vCenter = true; // guarded by ValueLock()
};

// The print-setup option as the capture settings declare it.
[[nodiscard]] CAppProp* CreatePrintSetupProp(CPropsProvider* provider, const QString& name);
