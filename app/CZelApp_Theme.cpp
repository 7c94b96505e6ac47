#include "app/CZelApp.h"

#include "app/AppFrontEnd.h"
#include "app/AppMainWindow.h"
#include "app/StaticGlobals.h"
#include "app/config/CCapSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/OptionClassIds.h"
#include "app/settings/CAppProp.h"

#include "platform/WaitCursor.h"

#include <QGuiApplication>

namespace {

// Position of the option's value among its choices, compared exactly; -1 when it
// matches none, `missing` without the option.
int choicePosition(const CPropsProvider* settings, quint32 id, int missing)
{
    const PropRef option(settings ? settings->FindProp(id) : nullptr);
    if (!option)
        return missing;
    return int(option->GetOptions().indexOf(option->FormatValue()));
}

} // namespace

void CZelApp::ApplyTheme()
{
    if (m_themeBusy)
        return;
    m_themeBusy = true;
    const platform::WaitCursor wait;
    const int scheme = choicePosition(m_captureSettings.get(), OPT_UI_COLOR_SCHEME, 0);
    int accent = choicePosition(m_captureSettings.get(), OPT_UI_ACCENT_COLOR, 0);
    if (accent < 1 || accent > 9)
        accent = 0;
    if (scheme != m_lastScheme || accent != m_lastAccent) {
        m_lastScheme = scheme;
        m_lastAccent = accent;
        // A value that matches no choice is dark too.
        const ThemeColors colors = m_frontEnd.InstallTheme(scheme == 0 ? 0 : 1, accent);
        DiagramColors().colors = { colors.face, colors.window, QColor(31, 73, 125), colors.text, colors.text };
        if (m_mainWindow)
            m_mainWindow->RefreshAppearance();
    }
    m_themeBusy = false;
}
