#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <vector>

class QImage;

namespace platform::kit {

// A ribbon element's label as the frame writes it, "Apply\na": the text before the
// line break, the key tip after it. A label without a break has no key tip.
struct RibbonLabel
{
    QString text;
    QString keyTip;
};
[[nodiscard]] RibbonLabel splitRibbonLabel(const QString& label);

// One command button of a ribbon panel, the tab row or the status bar. The image index
// points into the image list its container was given; -1 is none.
struct RibbonButtonSpec
{
    int commandId = 0;
    QString label;
    int imageIndex = -1;
};

// A titled group of buttons on the category; its image stands for it when the ribbon is
// too narrow to show its buttons.
struct RibbonPanelSpec
{
    QString title;
    int imageIndex = -1;
    std::vector<RibbonButtonSpec> buttons;
};

// A command of the quick-access bar: shown on the bar, or only offered in its list.
struct QuickAccessItem
{
    int commandId = 0;
    bool shown = true;
};

// Cuts an image strip into square images of `side` pixels, left to right; a last cell
// that the strip does not fill is left out.
[[nodiscard]] QList<QIcon> cutImageStrip(const QImage& strip, int side);

} // namespace platform::kit
