#include "details/info/InfoTilesMetrics.h"

#include "details/update/MainCommands.h"

#include <cstdlib>

InfoTilesMetrics ComputeInfoTilesMetrics(int smallIconWidth, int fontHeight)
{
    InfoTilesMetrics metrics;
    metrics.sizeClass = smallIconWidth < 20 ? 0 : smallIconWidth < 24 ? 1 : 2;
    metrics.margin = 16 + 4 * metrics.sizeClass;
    const int h = std::abs(fontHeight);
    metrics.square = QSize(10 * h + 10, 9 * h + 10);
    return metrics;
}

std::array<InfoTileSpec, 4> InfoTileSpecs(const QString& productName, const InfoTilesMetrics& metrics)
{
    const int c = metrics.sizeClass;
    return { {
        { QStringLiteral("About"), ID_SHOW_ABOUT, QStringLiteral("About %1").arg(productName), 489 + c },
        { QStringLiteral("Check For Updates"), ID_CHECK_UPDATES,
            QStringLiteral("Check the latest updates available for %1.").arg(productName), 492 + c },
        { QStringLiteral("Contact Us"), ID_CONTACT_US,
            QStringLiteral("Lets us know if you need help, or how we can make %1 better.").arg(productName), 495 + c },
        { QStringLiteral("Help"), ID_HELP_CONTENTS, QStringLiteral("Get help using %1").arg(productName), 498 + c },
    } };
}

QSize InfoFrameClientSize(const InfoTilesMetrics& metrics)
{
    // A margin on either side and a spacing between tiles, all as wide as the margin.
    return QSize(4 * metrics.square.width() + 5 * metrics.margin, int(3.5 * metrics.square.height()));
}
