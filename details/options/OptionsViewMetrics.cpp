#include "details/options/OptionsViewMetrics.h"

#include "app/config/CaptureOptionIds.h"

namespace optionsmetrics {

IconStrip GroupIconStrip(int smallIconWidth)
{
    if (smallIconWidth <= 16)
        return { 486, 16 };
    if (smallIconWidth <= 20)
        return { 487, 20 };
    return { 488, 24 };
}

IconStrip PageIconStrip(int smallIconWidth)
{
    if (smallIconWidth < 20)
        return { 511, 32 };
    if (smallIconWidth < 24)
        return { 512, 40 };
    return { 513, 48 };
}

int PageListWidth(int profileButtonLeft, int smallIconWidth)
{
    const int width = profileButtonLeft - 9;
    if (width >= 1)
        return width;
    switch (PageIconStrip(smallIconWidth).id) {
    case 511:
        return 150;
    case 512:
        return 190;
    default:
        return 230;
    }
}

int GroupIconIndex(quint32 optionId)
{
    switch (optionId) {
    case OPT_GROUP_PREFERENCES:
        return 0;
    case OPT_GROUP_HOTKEYS:
        return 1;
    case 2000:
        return 2;
    case OPT_GROUP_IMAGE:
        return 3;
    case OPT_GROUP_POST_CAPTURE:
        return 4;
    default:
        return -1;
    }
}

int MinDescriptionHeight(int textHeight)
{
    return 5 * textHeight + 20;
}

int PageItemHeight(int defaultHeight)
{
    return defaultHeight + defaultHeight / 4;
}

} // namespace optionsmetrics
