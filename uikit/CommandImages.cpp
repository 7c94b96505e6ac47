#include "uikit/CommandImages.h"

#include <QHash>

namespace {

QHash<int, QPixmap>& Images()
{
    static QHash<int, QPixmap> images;
    return images;
}

} // namespace

void RegisterCommandImages(const QImage& strip, std::span<const int> commands)
{
    const int side = strip.height();
    if (side <= 0)
        return;
    for (int k = 0; k < static_cast<int>(commands.size()) && (k + 1) * side <= strip.width(); ++k)
        Images().insert(commands[k], QPixmap::fromImage(strip.copy(k * side, 0, side, side)));
}

QPixmap CommandImage(int commandId)
{
    return Images().value(commandId);
}

void ResetCommandImages()
{
    Images().clear();
}
