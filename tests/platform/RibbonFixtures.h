#pragma once

#include "platform/kit/RibbonLabel.h"

#include <QEvent>
#include <QImage>
#include <QMainWindow>

#include <vector>

namespace platform::kit {
class RibbonBar;
class RibbonStatusBar;
} // namespace platform::kit

namespace ribbontest {

// The preview frame's ribbon as the frame describes it: one category of four panels,
// three tab-row buttons and a quick-access bar of two shown and four offered commands.
[[nodiscard]] const std::vector<platform::kit::RibbonPanelSpec>& HomePanels();
[[nodiscard]] const std::vector<platform::kit::RibbonButtonSpec>& TabButtons();
[[nodiscard]] const std::vector<platform::kit::QuickAccessItem>& QuickAccess();

// A strip of `count` square cells of `side` pixels, cell k filled with the grey k * 16.
[[nodiscard]] QImage GreyStrip(int count, int side);

// Fills `ribbon` from the tables above.
void BuildRibbon(platform::kit::RibbonBar& ribbon);

// The status bar of the preview frame: three panes in the main area, then two buttons,
// the zoom percentage pane and the fit button in the extended area (the slider is
// added by the tests that need it, between the pane and the fit button).
void BuildStatusBarBeforeSlider(platform::kit::RibbonStatusBar& bar);
void BuildStatusBarAfterSlider(platform::kit::RibbonStatusBar& bar);

// A left-button mouse event at a point that may fall between pixels, as a scaled screen
// delivers it.
void SendMouse(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons);

// A frame with the ribbon on top, shown and active.
struct FixtureFrame
{
    explicit FixtureFrame(platform::kit::RibbonBar* ribbon);
    QMainWindow window;
    platform::kit::RibbonBar* ribbon;
};

} // namespace ribbontest
