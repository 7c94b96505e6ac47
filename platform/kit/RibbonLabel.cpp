#include "platform/kit/RibbonLabel.h"

#include <QImage>
#include <QPixmap>

namespace platform::kit {

RibbonLabel splitRibbonLabel(const QString& label)
{
    const qsizetype lineBreak = label.indexOf(QLatin1Char('\n'));
    if (lineBreak < 0)
        return { label, QString() };
    return { label.left(lineBreak), label.mid(lineBreak + 1) };
}

QList<QIcon> cutImageStrip(const QImage& strip, int side)
{
    QList<QIcon> icons;
    if (side <= 0 || strip.height() < side)
        return icons;
    for (int x = 0; x + side <= strip.width(); x += side)
        icons.append(QIcon(QPixmap::fromImage(strip.copy(x, 0, side, side))));
    return icons;
}

} // namespace platform::kit
