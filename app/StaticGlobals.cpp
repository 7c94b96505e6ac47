#include "app/StaticGlobals.h"

#include "platform/Message.h"

const quint16 CF_PREFERRED_DROPEFFECT = platform::registerClipboardFormat(QStringLiteral("Preferred DropEffect"));

DiagramDefaultColors& DiagramColors()
{
    // System colours until a theme is applied: button face, window, then window text.
    static DiagramDefaultColors colors{{QColor(240, 240, 240), QColor(255, 255, 255), QColor(0, 0, 0),
                                        QColor(0, 0, 0), QColor(0, 0, 0)}};
    return colors;
}

DiagramSizes& DiagramMetrics()
{
    static DiagramSizes sizes;
    return sizes;
}

void UpdateDiagramMetrics(int smallIconWidth)
{
    DiagramSizes& sizes = DiagramMetrics();
    sizes.smallIconWidth = smallIconWidth;
    const int scale = smallIconWidth / 16;
    sizes.selectionHandleSize = 4 * scale;
    sizes.trackerHandleSize = 4 * scale;
}
