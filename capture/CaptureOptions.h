#pragma once

#include "app/options/ShadowParams.h"
#include "platform/CursorImage.h"
#include "platform/kit/KitValues.h"

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <optional>

namespace capture {

// The shadow a session draws when the shadow option is not declared at all.
inline constexpr ShadowParams kShadowWithoutOption{0, 127, 100, 0, 10, 45, 8};

// The watermark option: a file-name template drawn with a text format and a brush
// inside a margin.
struct WatermarkOptions
{
    QString format;
    platform::kit::TextFormat textFormat;
    platform::kit::Brush brush;
    int margin = 0;
};

// The print-setup option: the stored page settings and how the image sits on the page.
struct PrintSetupOptions
{
    QByteArray pageSettings; // StorePageSettings bytes; empty = the default printer's setup
    int scalePercent = 0;    // 0 = fit to the page
    bool centerHorizontally = true;
    bool centerVertically = true;
};

// Every capture option a session reads, taken on the UI thread when the session is
// created, so its worker never reads the settings. Members hold the values used when
// an option is not declared; an empty optional is an option that does not exist.
struct CaptureOptions
{
    bool captureCursor = true;
    std::optional<platform::CursorImage> cursor; // a cursor file's shape in place of the current one

    bool resizeImage = false;
    std::optional<int> resizeWidth; // the image's own size when absent
    std::optional<int> resizeHeight;
    bool keepAspectRatio = true;

    bool addWatermark = false;
    std::optional<WatermarkOptions> watermark;

    bool grayscale = false;

    bool addShadow = false;
    std::optional<ShadowParams> shadow;

    bool previewCapture = false;
    bool previewToForeground = true;

    bool copyToClipboard = true;
    bool clipboardMetafile = true;
    bool clipboardBitmap = true;
    bool clipboardDib = false;
    bool clipboardDibV5 = false;
    QRgb clipboardBackground = 0xFFFFFF;

    bool sendToPrinter = false;
    std::optional<PrintSetupOptions> printSetup;

    bool saveToFile = true;
    bool sendEmail = false;
    bool shutterSound = false;
};

} // namespace capture

class CPropsProvider;

namespace capture {

// Takes the snapshot from the capture settings, an option that is not declared giving
// the value the session uses without it. UI thread.
[[nodiscard]] CaptureOptions ReadCaptureOptions(const CPropsProvider& settings);

} // namespace capture
