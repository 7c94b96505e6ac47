#pragma once

#include "app/settings/CBoolProp.h"

// Whether the desktop starts the program at log-in: the option mirrors the program's
// XDG autostart entry ($XDG_CONFIG_HOME/autostart). Reading the option from the file
// brings the entry in line; a toggle that cannot change the entry springs back.
// UI thread only.
class CRunAtStartupProp : public CBoolProp
{
public:
    CRunAtStartupProp(
        CPropsProvider* provider, const QString& name, quint32 id, bool value, const QString& description = {});

    // Whether the entry exists; false when the autostart folder cannot be read.
    static bool QueryRunValue(bool& present);
    // Writes or removes the entry; true when it matches `on` afterwards, or when this
    // process leaves the entry alone.
    static bool ApplyRunValue(bool on);
    // Whether this process keeps the entry in line with the option (the default); a
    // start that captures once and ends leaves the entry, and the option, as they are.
    static void SetAppliesRunValue(bool applies);
    // The autostart folder exists or can be made, and can be written.
    [[nodiscard]] static bool CanWriteRunValue();
    [[nodiscard]] static QString RunValuePath();

    void OnClickButton() override;
    bool ReadValueAttrs(const pugi::xml_node& element) override;
};

// The desktop entry's Exec value that starts `programPath` without its splash window:
// the path quoted and escaped as the Desktop Entry Specification asks.
[[nodiscard]] QString DesktopExecLine(const QString& programPath);
