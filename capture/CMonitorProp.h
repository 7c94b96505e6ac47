#pragma once

#include "app/settings/CAppProp.h"
#include "capture/CMonitor.h"

#include <QPoint>

#include <optional>

// Which display a full-screen capture takes: "Under the Mouse Cursor" or one display
// by its position in the server's list, as "Display%d (%dx%d)". The choices are built
// from the monitors present when the option is declared. Value any thread, the rest
// UI thread.
class CMonitorProp : public CAppProp
{
public:
    CMonitorProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    // Builds the choices from the current monitors and starts at "Under the Mouse
    // Cursor"; the option is offered only when there is a choice to make.
    void FillMonitorOptions();
    // The chosen display from a fresh list, or the one under the cursor (the primary
    // when the cursor is on none, or there is only one).
    [[nodiscard]] CMonitor GetCaptureMonitor() const;
    [[nodiscard]] CMonitor GetCaptureMonitor(const std::vector<CMonitor>& monitors, std::optional<QPoint> cursor) const;
    // A text that is no choice (a display that has gone) becomes the primary's entry.
    bool ParseValue(const QString& text) override;
};

// The display option as the capture settings declare it.
[[nodiscard]] CAppProp* CreateMonitorProp(
    CPropsProvider* provider, const QString& name, quint32 id, const QString& description);
