#include "preview/PreviewImages.h"

#include "platform/kit/RibbonLabel.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <map>

QList<QIcon> LoadPreviewStrip(const QString& resource, int side)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    const QSize size = renderer.defaultSize();
    QImage strip(size, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    renderer.render(&painter);
    painter.end();
    return platform::kit::cutImageStrip(strip, side);
}

const QList<QIcon>& PreviewIconSet(int smallIconWidth)
{
    static std::map<int, QList<QIcon>> s_sets;
    const int side = smallIconWidth < 20 ? 16 : smallIconWidth < 24 ? 20 : 24;
    auto found = s_sets.find(side);
    if (found == s_sets.end()) {
        const int id = side == 16 ? 289 : side == 20 ? 290 : 291;
        found = s_sets.emplace(side, LoadPreviewStrip(QStringLiteral(":/preview/%1.svg").arg(id), side)).first;
    }
    return found->second;
}
