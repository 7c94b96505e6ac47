#include "capture/printing/CPrintSetupProp.h"

#include "app/config/CaptureOptionIds.h"
#include "app/settings/CBlobProp.h"
#include "app/settings/PropText.h"
#include "capture/printing/CDMeasure.h"
#include "capture/printing/PrinterDevice.h"

#include <mutex>

namespace {

namespace devmode = capture::devmode;

constexpr int kNormalMargins = 0;
constexpr int kNarrowMargins = 1;
constexpr int kModerateMargins = 2;
constexpr int kWideMargins = 3;

} // namespace

CPrintSetupProp::CPrintSetupProp(CPropsProvider* provider, const QString& name)
    : CAppProp(provider, name, OPT_PRINT_SETUP, PropValue::fromText({}),
          QStringLiteral(
              "This option allows you to select a printer and change printer options like paper size and orientation."))
{
    AllowEdit(false);
}

CDPageSettings CPrintSetupProp::DefaultPageSettings()
{
    CDPageSettings settings;
    settings.SetUnits(PSD_INTHOUSANDTHSOFINCHES);
    PageSetup setup = settings.GetPageSetup();
    if (!setup.devMode.isEmpty()) {
        const bool portrait = devmode::readShort(setup.devMode, devmode::kOrientationOffset) == devmode::DMORIENT_PORTRAIT;
        devmode::writeFields(setup.devMode, devmode::readFields(setup.devMode) | devmode::DM_ORIENTATION);
        devmode::writeShort(setup.devMode, devmode::kOrientationOffset, devmode::DMORIENT_LANDSCAPE);
        if (portrait)
            setup.paperSize.transpose();
        settings.CopyFrom(setup);
    }
    settings.SetMarginPreset(kNarrowMargins);
    return settings;
}

CDPageSettings CPrintSetupProp::GetPageSettings() const
{
    QByteArray readDevice;
    bool readPending = false;
    {
        std::shared_lock lock(ValueLock());
        if (m_pageSettings)
            return *m_pageSettings;
        readDevice = m_readDevice;
        readPending = m_readPending;
    }
    // The first time: the reads since the start, as if each had been checked against
    // the printers then. Each read's page settings replace all of the ones before.
    CDPageSettings settings = DefaultPageSettings();
    if (!readDevice.isEmpty()) {
        if (const std::optional<CDPageSettings> loaded = LoadPageSettings(readDevice))
            settings.CopyFrom(loaded->GetPageSetup());
    }
    if (readPending && settings.ValidatePrinter())
        capture::setApplicationPrinter({ settings.GetPageSetup().devNames, settings.GetPageSetup().devMode });
    std::unique_lock lock(ValueLock());
    if (!m_pageSettings)
        m_pageSettings = settings;
    return *m_pageSettings;
}

int MarginPresetForLeftMargin(int left, quint32 unitFlags)
{
    if (unitFlags & PSD_INHUNDREDTHSOFMILLIMETERS)
        left = ConvertPageUnits(left, kUnitHundredthsOfMillimeter, kUnitThousandthsOfInch);
    if (left >= 2000)
        return kWideMargins;
    if (left >= 1180)
        return kNormalMargins;
    if (left >= 750)
        return kModerateMargins;
    return kNarrowMargins;
}

InstalledEditor<std::unique_ptr<PrintSetupEditor>()>& CPrintSetupProp::Editor()
{
    static InstalledEditor<std::unique_ptr<PrintSetupEditor>()> editor;
    return editor;
}

void CPrintSetupProp::OnClickButton()
{
    if (!Editor().IsInstalled())
        return;
    const std::unique_ptr<PrintSetupEditor> editor = Editor().Open();
    if (!editor)
        return;
    CDPageSettings settings = GetPageSettings();
    const QSize paper = settings.GetPageSetup().paperSize;
    if (paper.width() <= 0 && paper.height() <= 0 && !editor->SelectPrinter(settings)) {
        Redraw();
        return;
    }
    PrintSetupChoice choice(settings);
    const qint32 adjust = GetScaling();
    choice.fitToPage = adjust <= 0;
    if (adjust > 0)
        choice.percent = adjust;
    choice.hCenter = GetHorizontalCentring();
    choice.vCenter = GetVerticalCentring();
    const PageSetup& setup = settings.GetPageSetup();
    choice.marginPreset = MarginPresetForLeftMargin(setup.margins.left(), setup.flags);
    const bool ok = editor->Run(choice);
    Redraw();
    if (!ok)
        return;
    settings = choice.pageSettings;
    // The preset replaces whatever margins the page setup carried.
    settings.SetMarginPreset(choice.marginPreset);
    {
        std::unique_lock lock(ValueLock());
        m_pageSettings = settings;
        m_adjust = choice.fitToPage ? 0 : choice.percent;
        m_hCenter = choice.hCenter;
        m_vCenter = choice.vCenter;
    }
    capture::setApplicationPrinter({ settings.GetPageSetup().devNames, settings.GetPageSetup().devMode });
    OnValueChanged();
}

QString CPrintSetupProp::FormatValue() const
{
    const std::optional<capture::PrinterNames> names
        = capture::parseDevNames(GetPageSettings().GetPageSetup().devNames);
    return names ? names->device : QString();
}

QString CPrintSetupProp::GetXmlTag() const
{
    return QStringLiteral("PrintSetup");
}

bool CPrintSetupProp::WriteValueAttrs(pugi::xml_node& element)
{
    proptext::writeAttribute(element, "adjust", GetScaling());
    proptext::writeAttribute(element, "h_center", proptext::yesNo(GetHorizontalCentring()));
    proptext::writeAttribute(element, "v_center", proptext::yesNo(GetVerticalCentring()));
    pugi::xml_node device = element.append_child("Device");
    QByteArray stored;
    {
        std::shared_lock lock(ValueLock());
        if (!m_pageSettings)
            stored = m_readDevice;
    }
    // Unchecked page settings go back as they were read, without asking the printers.
    const QString bytes = EncodeBlob(stored.isEmpty() ? StorePageSettings(GetPageSettings()) : stored);
    if (!bytes.isEmpty())
        proptext::writeAttribute(device, "bin_data", bytes);
    return true;
}

bool CPrintSetupProp::ReadValueAttrs(const pugi::xml_node& element)
{
    const qint32 adjust = proptext::readInt(element, "adjust", GetScaling());
    const bool hCenter = proptext::readBool(element, "h_center", GetHorizontalCentring());
    const bool vCenter = proptext::readBool(element, "v_center", GetVerticalCentring());
    QByteArray device;
    std::optional<CDPageSettings> loaded;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || qstricmp(child.name(), "Device") != 0)
            continue;
        if (DecodeBlob(proptext::readText(child, "bin_data", {}), device))
            loaded = LoadPageSettings(device);
        break;
    }
    bool checkNow = false;
    {
        std::unique_lock lock(ValueLock());
        m_adjust = adjust;
        m_hCenter = hCenter;
        m_vCenter = vCenter;
        if (!m_pageSettings) {
            if (loaded)
                m_readDevice = device;
            m_readPending = true;
        }
        checkNow = m_pageSettings.has_value();
    }
    if (!checkNow)
        return true;
    CDPageSettings settings = GetPageSettings();
    if (loaded)
        settings.CopyFrom(loaded->GetPageSetup());
    if (settings.ValidatePrinter())
        capture::setApplicationPrinter({ settings.GetPageSetup().devNames, settings.GetPageSetup().devMode });
    std::unique_lock lock(ValueLock());
    m_pageSettings = settings;
    return true;
}

CAppProp* CreatePrintSetupProp(CPropsProvider* provider, const QString& name)
{
    return new CPrintSetupProp(provider, name);
}
