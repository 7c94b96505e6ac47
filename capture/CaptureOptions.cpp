#include "capture/CaptureOptions.h"

#include "app/config/CaptureOptionIds.h"
#include "app/config/SettingsAccessors.h"
#include "app/options/CShadowProp.h"
#include "app/options/CWatermarkProp.h"
#include "app/settings/CAppProp.h"
#include "app/settings/CPropsProvider.h"
#include "app/settings/ColorRef.h"
#include "capture/printing/CDPageSettings.h"
#include "capture/printing/CPrintSetupProp.h"

namespace capture {
namespace {

// The option as the given class; null when it is not declared or of another kind.
template <typename Option>
const Option* AsOption(const PropRef& option)
{
    return dynamic_cast<const Option*>(option.get());
}

std::optional<int> ReadSide(const CPropsProvider& settings, quint32 id)
{
    if (!PropRef(settings.FindProp(id)))
        return std::nullopt;
    return settings.GetInt(id, 0);
}

} // namespace

CaptureOptions ReadCaptureOptions(const CPropsProvider& settings)
{
    CaptureOptions options;
    options.captureCursor = settings.GetBool(OPT_CAPTURE_CURSOR, options.captureCursor);
    options.cursor = GetCaptureCursor(settings);

    options.resizeImage = settings.GetBool(OPT_RESIZE_IMAGE, options.resizeImage);
    options.resizeWidth = ReadSide(settings, OPT_RESIZE_WIDTH);
    options.resizeHeight = ReadSide(settings, OPT_RESIZE_HEIGHT);
    options.keepAspectRatio = settings.GetBool(OPT_KEEP_ASPECT_RATIO, options.keepAspectRatio);

    options.addWatermark = settings.GetBool(OPT_ADD_WATERMARK, options.addWatermark);
    const PropRef watermark(settings.FindProp(OPT_WATERMARK_FORMAT));
    if (const auto* option = AsOption<CWatermarkProp>(watermark)) {
        const WatermarkFormat format = option->GetWatermarkFormat();
        options.watermark = WatermarkOptions{format.text, format.textFormat, format.brush, option->GetMargins()};
    }

    options.grayscale = settings.GetBool(OPT_GRAYSCALE, options.grayscale);
    options.addShadow = settings.GetBool(OPT_ADD_SHADOW, options.addShadow);
    const PropRef shadow(settings.FindProp(OPT_SHADOW_FORMAT));
    if (const auto* option = AsOption<CShadowProp>(shadow))
        options.shadow = option->GetShadowParams();

    options.previewCapture = settings.GetBool(OPT_PREVIEW_CAPTURE, options.previewCapture);
    options.previewToForeground = settings.GetBool(OPT_PREVIEW_TO_FOREGROUND, options.previewToForeground);

    options.copyToClipboard = settings.GetBool(OPT_COPY_TO_CLIPBOARD, options.copyToClipboard);
    options.clipboardMetafile = settings.GetBool(OPT_CLIPBOARD_METAFILE, options.clipboardMetafile);
    options.clipboardBitmap = settings.GetBool(OPT_CLIPBOARD_BITMAP, options.clipboardBitmap);
    options.clipboardDib = settings.GetBool(OPT_CLIPBOARD_DIB, options.clipboardDib);
    options.clipboardDibV5 = settings.GetBool(OPT_CLIPBOARD_DIBV5, options.clipboardDibV5);
    if (const PropRef background(settings.FindProp(OPT_CLIPBOARD_BKGND)); background) {
        options.clipboardBackground = colorRefToRgb(background->GetColorRef());
    }

    options.sendToPrinter = settings.GetBool(OPT_SEND_TO_PRINTER, options.sendToPrinter);
    // Only a capture that prints asks the print system for its printers.
    const PropRef printSetup(options.sendToPrinter ? settings.FindProp(OPT_PRINT_SETUP) : nullptr);
    if (const auto* option = AsOption<CPrintSetupProp>(printSetup)) {
        options.printSetup = PrintSetupOptions{StorePageSettings(option->GetPageSettings()), option->GetScaling(),
                                               option->GetHorizontalCentring(), option->GetVerticalCentring()};
    }

    options.saveToFile = settings.GetBool(OPT_SAVE_TO_FILE, options.saveToFile);
    options.sendEmail = settings.GetBool(OPT_SEND_EMAIL, options.sendEmail);
    options.shutterSound = settings.GetBool(OPT_SHUTTER_SOUND, options.shutterSound);
    return options;
}

} // namespace capture
