#pragma once

// A capture-settings provider as the program builds it, for the capture settings tests.
#include "app/config/CCapSettingsProps.h"
#include "app/settings/CPopupEditProp.h"
#include "app/settings/PropText.h"
#include "capture/CMonitorProp.h"
#include "capture/printing/CPrintSetupProp.h"
#include "capture/printing/PrinterDevice.h"

#include <QFile>

namespace capsettingstest {

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stands in for the main window's hot-key option, which lives in a subsystem built on
// this one: just enough to show where the hot keys sit in the file.
class FakeHotKeyProp : public CPopupEditProp
{
public:
    FakeHotKeyProp(CPropsProvider* provider, const QString& name, quint32 id, quint32 modifiers, quint32 key,
        const QString& description)
        : CPopupEditProp(provider, name, id, description)
        , m_modifiers(modifiers)
        , m_key(key)
    { }
    [[nodiscard]] QString GetXmlTag() const override { return QStringLiteral("Hotkey"); }
    bool WriteValueAttrs(pugi::xml_node& element) override
    {
        proptext::writeAttribute(element, "vkey", qint64(m_key));
        proptext::writeAttribute(element, "mod", qint64(m_modifiers));
        return true;
    }
    bool ReadValueAttrs(const pugi::xml_node&) override { return true; }

private:
    quint32 m_modifiers;
    quint32 m_key;
};

inline CapSettingsFactories factories()
{
    return { &CreateMonitorProp, &CreatePrintSetupProp,
        [](CPropsProvider* provider, const QString& name, quint32 id, quint32 modifiers, quint32 key,
            const QString& description) -> CAppProp* {
            return new FakeHotKeyProp(provider, name, id, modifiers, key, description);
        } };
}

// No print queues: the default printer is the program's PDF printer on every machine.
inline void useFixedPrinters()
{
    capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, true });
    capture::setApplicationPrinter({});
}

class TestCapSettings : public CCapSettingsProps
{
public:
    TestCapSettings()
        : CCapSettingsProps(QStringLiteral("Veltor Snapwright"), factories())
    { }
    using CPropsProvider::SetDirty;
};

} // namespace capsettingstest
