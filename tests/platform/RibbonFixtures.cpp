#include "tests/platform/RibbonFixtures.h"

#include "platform/kit/RibbonBar.h"
#include "platform/kit/RibbonStatusBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace ribbontest {

using platform::kit::RibbonStatusBar;

const std::vector<platform::kit::RibbonPanelSpec>& HomePanels()
{
    static const std::vector<platform::kit::RibbonPanelSpec> panels = {
        { "Action", 0, { { 25085, "Apply\na", 0 }, { 25086, "Cancel\nc", 1 } } },
        { "Tools", 1, { { 25147, "Pan\np", 2 }, { 25148, "Zoom\nz", 3 } } },
        { "Zoom", 2,
            { { 25099, "Fit to Window\nw", 4 }, { 25100, "100%\nn", 5 }, { 25101, "Zoom In\ni", 6 },
                { 25102, "Zoom Out\no", 7 } } },
        { "Preview", 3, { { 25089, "Full Screen\nf", 8 } } },
    };
    return panels;
}

const std::vector<platform::kit::RibbonButtonSpec>& TabButtons()
{
    static const std::vector<platform::kit::RibbonButtonSpec> buttons
        = { { 25095, "Options\no", 0 }, { 25096, "History\ny", 1 }, { 25097, "Info\ni", 2 } };
    return buttons;
}

const std::vector<platform::kit::QuickAccessItem>& QuickAccess()
{
    static const std::vector<platform::kit::QuickAccessItem> items
        = { { 25085, true }, { 25086, true }, { 25099, false }, { 25100, false }, { 25101, false }, { 25102, false } };
    return items;
}

QImage GreyStrip(int count, int side)
{
    QImage strip(count * side, side, QImage::Format_ARGB32);
    for (int k = 0; k < count; ++k) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                strip.setPixel(k * side + x, y, qRgb(k * 16, k * 16, k * 16));
        }
    }
    return strip;
}

void BuildRibbon(platform::kit::RibbonBar& ribbon)
{
    using platform::kit::cutImageStrip;
    ribbon.setPanelImages(cutImageStrip(GreyStrip(4, 16), 16));
    ribbon.setCategory("&Home", cutImageStrip(GreyStrip(9, 16), 16), cutImageStrip(GreyStrip(9, 32), 32));
    for (const auto& panel : HomePanels())
        ribbon.addPanel(panel);
    const QList<QIcon> icons = cutImageStrip(GreyStrip(3, 16), 16);
    for (const auto& button : TabButtons())
        ribbon.addTabButton(button, icons[button.imageIndex]);
    ribbon.setQuickAccessCommands(QuickAccess());
    ribbon.setMinimizeButtonShown(true);
}

void BuildStatusBarBeforeSlider(RibbonStatusBar& bar)
{
    const QList<QIcon> icons = platform::kit::cutImageStrip(GreyStrip(12, 16), 16);
    bar.addPane(32865, "Cursor Position", icons[3], QString(), "0000 x 0000", RibbonStatusBar::Area::Main);
    bar.addPane(32866, "Color Under Cursor", icons[4], QString(), "000, 000, 000", RibbonStatusBar::Area::Main);
    bar.addPane(32868, "Screenshot Size", icons[6], QString(), "00000 x 00000", RibbonStatusBar::Area::Main);
    bar.addButton(25147, "Pan Tool", icons[8], RibbonStatusBar::Area::Extended);
    bar.addButton(25148, "Zoom Tool", icons[9], RibbonStatusBar::Area::Extended);
    bar.addPane(25103, "Zoom Percentage", QIcon(), "100%", "1000%", RibbonStatusBar::Area::Extended);
}

void BuildStatusBarAfterSlider(RibbonStatusBar& bar)
{
    const QList<QIcon> icons = platform::kit::cutImageStrip(GreyStrip(12, 16), 16);
    bar.addButton(25099, "Fit to Window", icons[10], RibbonStatusBar::Area::Extended);
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

FixtureFrame::FixtureFrame(platform::kit::RibbonBar* ribbon)
    : ribbon(ribbon)
{
    window.setMenuWidget(ribbon);
    window.setCentralWidget(new QWidget(&window));
    window.resize(900, 500);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace ribbontest
