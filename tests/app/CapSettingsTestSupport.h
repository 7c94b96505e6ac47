#pragma once

// A capture-settings provider as the program builds it, for the capture settings tests.
#include "app/config/CCapSettingsProps.h"
#include "capture/CMonitorProp.h"
#include "capture/printing/CPrintSetupProp.h"
#include "capture/printing/PrinterDevice.h"
#include "mainwnd/CHotKeyProp.h"

#include <QFile>

namespace capsettingstest {

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline CapSettingsFactories factories()
{
    return { &CreateMonitorProp, &CreatePrintSetupProp, &CreateHotKeyProp };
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
