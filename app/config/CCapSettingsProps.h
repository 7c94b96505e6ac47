#pragma once

#include "app/config/CSettingsProps.h"

#include <functional>

// The options of the capture settings whose classes belong to subsystems that build on
// the settings store (monitors, printing, hot keys). Each creates its option with the
// creator's reference; an empty one leaves that option out.
struct CapSettingsFactories
{
    // The display option, its choices filled from the current monitors.
    std::function<CAppProp*(CPropsProvider*, const QString& name, quint32 id, const QString& description)> monitor;
    std::function<CAppProp*(CPropsProvider*, const QString& name)> printSetup;
    std::function<CAppProp*(CPropsProvider*, const QString& name, quint32 id, quint32 modifiers, quint32 virtualKey,
        const QString& description)>
        hotKey;
};

// The capture settings ("Config.xml"): hot keys, what and how to capture, the
// post-processing and the actions after a capture, in profiles. UI thread, except the
// typed getters, which capture threads call too.
class CCapSettingsProps : public CSettingsProps
{
public:
    CCapSettingsProps(const QString& productName, CapSettingsFactories factories);

    bool DeclareProps() override;
    // Keeps "Cursor File" visible only while "Use a cursor from file" is on and shown.
    bool OnPropChanged(CAppProp* option, bool redraw) override;

private:
    void DeclareHotKeys();
    void DeclareImage();
    void DeclarePostCapture();

    CapSettingsFactories m_factories;
};
