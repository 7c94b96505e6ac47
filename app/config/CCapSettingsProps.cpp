#include "app/config/CCapSettingsProps.h"

#include "app/StaticGlobals.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/CCursorFileProp.h"
#include "app/options/CCustomActionProp.h"
#include "app/options/CImageFormatProp.h"
#include "app/options/CShadowProp.h"
#include "app/options/CWatermarkProp.h"
#include "app/options/CZelFileNameProp.h"
#include "app/options/CZelFileNamingProp.h"
#include "app/options/CZelFolderProp.h"
#include "app/options/CZelRegionProp.h"
#include "app/settings/CAppPropGroup.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CColorProp.h"

#include <QStandardPaths>

namespace {

constexpr quint32 kPrintScreenKey = 0x2C;

QString fileNameTemplateDescription()
{
    return QStringLiteral(
        "You can define format of the name of file to save captured image. The File Name Template may consist of one "
        "or more codes. The formatting codes are preceded by a percent sign (%). Characters that do not begin with % "
        "are copied unchanged to File Name. The formatting codes for File Name Template are listed below:\n"
        "%user = Login of current user, who is using the program\n"
        "%comp = The name of the computer in the network, that launched the program\n"
        "%a = Abbreviated weekday name\n"
        "%A = Full weekday name\n"
        "%b = Abbreviated month name\n"
        "%B = Full month name\n"
        "%c = Date and time representation appropriate for locale\n"
        "%d = Day of month as decimal number (01 \u2013 31)\n"
        "%H = Hour in 24-hour format (00 \u2013 23)\n"
        "%I = Hour in 12-hour format (01 \u2013 12)\n"
        "%j = Day of year as decimal number (001 \u2013 366)\n"
        "%m = Month as decimal number (01 \u2013 12)\n"
        "%M = Minute as decimal number (00 \u2013 59)\n"
        "%p = Current locale's A.M./P.M. indicator for 12-hour clock\n"
        "%S = Second as decimal number (00 \u2013 59)\n"
        "%U = Week of year as decimal number, with Sunday as first day of week (00 \u2013 53)\n"
        "%w = Weekday as decimal number (0 \u2013 6; Sunday is 0)\n"
        "%W = Week of year as decimal number, with Monday as first day of week (00 \u2013 53)\n"
        "%x = Date representation for current locale\n"
        "%X = Time representation for current locale\n"
        "%y = Year without century, as decimal number (00 \u2013 99)\n"
        "%Y = Year with century, as decimal number\n"
        "%z, %Z = Either the time-zone name or time zone abbreviation; no characters if time zone is unknown\n"
        "The # flag may prefix any formatting code. In that case, the meaning of the format code is changed as "
        "follows:\n"
        "%#c = Long date and time representation, appropriate for current locale.\n"
        "%#x = Long date representation, appropriate to current locale.\n"
        "%#d, %#H, %#I, %#j, %#m, %#M, %#S, %#U, %#w, %#W, %#y, %#Y = Remove leading zeros (if any).");
}

QString customActionDescription()
{
    return QStringLiteral(
        "Use Custom Action to specify commands that run after the capturing is complete. For example, "
        "\"/home/user/bin/after-capture.sh\". You can use some macros to specify locations for files, or to get the "
        "actual name of the image file. These macros are not case-sensitive. \n"
        "%OutPath = The full path of the image file, for example /home/user/Pictures/Test.bmp\n"
        "%OutDrive = The drive of the image file, always empty\n"
        "%OutDir = The folder of the image file, for example /home/user/Pictures\n"
        "%OutFileName = The file name of the image file, for example Test.bmp\n"
        "%OutBaseFileName = The file name without its extension, for example Test\n"
        "%OutExt = The extension of the image file, for example bmp\n"
        "Examples:\n"
        "\txdg-open %OutPath\n"
        "\tgzip -k %OutPath");
}

CAppProp* boolOption(CPropsProvider* provider, const char* name, quint32 id, bool value, const QString& description = {})
{
    return new CBoolProp(provider, QString::fromUtf8(name), id, value, description);
}

CBoolGroupProp* boolGroup(
    CPropsProvider* provider, const char* name, quint32 id, bool value, const QString& description = {})
{
    return new CBoolGroupProp(provider, QString::fromUtf8(name), id, value, description);
}

} // namespace

CCapSettingsProps::CCapSettingsProps(const QString& productName, CapSettingsFactories factories)
    : CSettingsProps(productName)
    , m_factories(std::move(factories))
{ }

bool CCapSettingsProps::DeclareProps()
{
    if (!CSettingsProps::DeclareProps())
        return false;
    DeclareHotKeys();
    DeclareImage();
    DeclarePostCapture();
    return true;
}

void CCapSettingsProps::DeclareHotKeys()
{
    auto* group = new CAppPropGroup(this, QStringLiteral("Hot Keys"), OPT_GROUP_HOTKEYS,
        QStringLiteral("A hot-key, also called a keyboard shortcut, shortcut key, or keystroke combination, is a key or "
                       "set of keys that perform a defined function in a software application. This group provides "
                       "access to the Hot-Keys options available in Veltor Snapwright."));
    struct HotKey
    {
        const char* name;
        quint32 id;
        quint32 modifiers;
        const char* function;
    };
    const HotKey keys[] = {
        { "Capture Fullscreen", OPT_HOTKEY_FULLSCREEN, 0x01, "Capture Fullscreen" },
        { "Capture Window", OPT_HOTKEY_WINDOW, 0x05, "Capture Window" },
        { "Capture Rect Area", OPT_HOTKEY_RECT_AREA, 0x09, "Capture Rectangle Area" },
    };
    if (m_factories.hotKey) {
        for (const HotKey& key : keys) {
            const QString description
                = QStringLiteral("A key or set of keys that perform %1 function in Veltor Snapwright.")
                      .arg(QString::fromUtf8(key.function));
            AddProp(m_factories.hotKey(
                        this, QString::fromUtf8(key.name), key.id, key.modifiers, kPrintScreenKey, description),
                group);
        }
    }
    AddProp(group);
}

void CCapSettingsProps::DeclareImage()
{
    auto* group = new CAppPropGroup(this, QStringLiteral("Image"), OPT_GROUP_IMAGE,
        QStringLiteral("This group provides access to the Image options available in Veltor Snapwright."));

    if (m_factories.monitor) {
        CAppProp* display = m_factories.monitor(this, QStringLiteral("Display"), OPT_CAPTURE_DISPLAY,
            QStringLiteral("If you are running Veltor Snapwright on a multi-monitor system, this option allows you to "
                           "select the display to be captured."));
        // Offered only with a display to choose: its first choice is the cursor's display.
        display->SetShown(display->GetOptions().size() > 2);
        AddProp(display, group);
    }

    auto* region = new CZelRegionProp(this, QStringLiteral("Region"), OPT_CAPTURE_REGION, QStringLiteral("Invisible"));
    for (const QString& preset : AppStrings::AreaSizePresets)
        region->AddOption(preset);
    region->AllowEdit(false);
    region->SetText(AppStrings::AreaSizePresets.first());
    region->CommitModifiedValue();
    region->SetShown(false);
    AddProp(region, group);

    auto* cursor = boolGroup(this, "Capture the Mouse Cursor", OPT_CAPTURE_CURSOR, true,
        QStringLiteral("If this option is selected, the mouse cursor will be included in your screen shot."));
    AddProp(boolOption(this, "Use a cursor from file", OPT_USE_CURSOR_FILE, false,
                QStringLiteral("This option allows you to select the cursor icon you wish to have in your screen shot.")),
        cursor);
    AddProp(new CCursorFileProp(this, QStringLiteral("Cursor File")), cursor);
    AddProp(cursor, group);

    auto* resize = boolGroup(this, "Resize Captured Image", OPT_RESIZE_IMAGE, false,
        QStringLiteral("Scale the image to fit the selected width and height."));
    const auto side = [&](const char* name, quint32 id, qint32 value, const char* which) {
        auto* option = new CAppProp(this, QString::fromUtf8(name), id, PropValue::fromI4(value),
            QStringLiteral("The %1 of the resized image will be limited to the size specified by this option.")
                .arg(QString::fromUtf8(which)),
            QStringLiteral("dddd"));
        option->EnableSpinControl(true, 16, 9999);
        AddProp(option, resize);
    };
    side("Resize Width", OPT_RESIZE_WIDTH, 1024, "width");
    side("Resize Height", OPT_RESIZE_HEIGHT, 768, "height");
    AddProp(boolOption(this, "Maintain Aspect Ratio", OPT_KEEP_ASPECT_RATIO, true,
                QStringLiteral("Scale the image to fit the resize area, while maintaining the original picture aspect "
                               "ratio.")),
        resize);
    AddProp(resize, group);

    auto* watermark = boolGroup(this, "Add Watermark", OPT_ADD_WATERMARK, false,
        QStringLiteral("Lets you to add a custom watermark to the captured image."));
    // The dialog-edited rows are offered under their switches, so their dialogs can be reached.
    auto* watermarkFormat = new CWatermarkProp(this, QStringLiteral("Watermark Format"));
    AddProp(watermarkFormat, watermark);
    AddProp(watermark, group);

    auto* shadow = boolGroup(this, "Add Shadow", OPT_ADD_SHADOW, true,
        QStringLiteral("This options lets you to add a shadow to the captured image."));
    auto* shadowFormat = new CShadowProp(this, QStringLiteral("Shadow Format"), OPT_SHADOW_FORMAT,
        QStringLiteral("Provides access to the Shadow Options available in Veltor Snapwright."));
    shadowFormat->InitShadowParams(ShadowParams { 0, 50, 100, 16, 16, 0, 0 });
    AddProp(shadowFormat, shadow);
    AddProp(shadow, group);

    AddProp(boolOption(this, "Convert to Grayscale", OPT_GRAYSCALE, false,
                QStringLiteral("Convert the colored screenshot to black and white image.")),
        group);
    AddProp(group);
}

void CCapSettingsProps::DeclarePostCapture()
{
    auto* group = new CAppPropGroup(this, QStringLiteral("Post-Capture"), OPT_GROUP_POST_CAPTURE,
        QStringLiteral("This group provides access to the Post-Capture options available in Veltor Snapwright."));

    auto* preview = boolGroup(this, "Preview Captured Image", OPT_PREVIEW_CAPTURE, true,
        QStringLiteral("This option allows you to see the capture result before starting the \"Post-Capture\" "
                       "action(s). This can be helpful if you think something was not captured right."));
    AddProp(boolOption(this, "Bring Preview to Foreground", OPT_PREVIEW_TO_FOREGROUND, true,
                QStringLiteral("Brings the Preview window into the foreground.")),
        preview);
    AddProp(preview, group);
    AddProp(boolOption(this, "Copy Capture to Clipboard", OPT_COPY_TO_CLIPBOARD, true,
                QStringLiteral("This option allows you to copy the capture area to the clipboard.")),
        group);

    auto* formats = new CAppPropGroup(this, QStringLiteral("ClipboardFormats"), OPT_GROUP_CLIPBOARD_FORMATS);
    formats->SetShown(false);
    AddProp(boolOption(this, "metafile", OPT_CLIPBOARD_METAFILE, false), formats);
    AddProp(boolOption(this, "bitmap", OPT_CLIPBOARD_BITMAP, true), formats);
    AddProp(boolOption(this, "dib", OPT_CLIPBOARD_DIB, false), formats);
    AddProp(boolOption(this, "dibv5", OPT_CLIPBOARD_DIBV5, false), formats);
    AddProp(new CColorProp(this, QStringLiteral("bkgnd"), OPT_CLIPBOARD_BKGND, { 1.0, 1.0, 1.0, 1.0 }), formats);
    AddProp(formats, group);

    auto* save = boolGroup(this, "Save Capture to File", OPT_SAVE_TO_FILE, true,
        QStringLiteral("This option allows you to save the capture area to a file."));
    auto* format = new CImageFormatProp(this, QStringLiteral("Image File Format"), OPT_IMAGE_FORMAT,
        QStringLiteral("There are different ways to store images on a computer. Use PNG when you need smaller file "
                       "sizes with no loss in quality."));
    for (const char* choice : { "PNG Image (PNG)", "Windows Bitmap (BMP)", "JPEG Bitmap (JPG)", "GIF Image (GIF)",
             "TIFF Bitmap (TIF)", "Exchangeable Image (EXIF)" })
        format->AddOption(QString::fromUtf8(choice));
    format->AllowEdit(false);
    format->SetText(format->GetOptions().first());
    format->CommitModifiedValue();
    AddProp(format, save);
    auto* naming = new CZelFileNamingProp(this, QStringLiteral("File Naming"), OPT_FILE_NAMING,
        QStringLiteral("This option allows you to set the file name preferences for capture in Veltor Snapwright."));
    naming->AddOption(AppStrings::AutomaticNaming);
    naming->AddOption(AppStrings::AskForFileName);
    naming->AllowEdit(false);
    naming->SetText(AppStrings::AutomaticNaming);
    naming->CommitModifiedValue();
    AddProp(naming, save);
    AddProp(new CZelFolderProp(this, QStringLiteral("Capture Folder")), save);
    AddProp(new CZelFileNameProp(
                this, QStringLiteral("File Name Template"), OPT_FILE_NAME_TEMPLATE, fileNameTemplateDescription()),
        save);
    AddProp(save, group);

    auto* fileOptions = new CAppPropGroup(this, QStringLiteral("FileOptions"), OPT_GROUP_FILE_OPTIONS);
    fileOptions->SetShown(false);
    auto* cacheName = new CZelFileNameProp(this, QStringLiteral("cache_name"), OPT_CACHE_NAME);
    cacheName->SetShown(false);
    cacheName->SetText(AppStrings::DefaultFileNameTemplate);
    cacheName->CommitModifiedValue();
    AddProp(cacheName, fileOptions);
    AddProp(fileOptions, group);

    auto* email = boolOption(this, "Send Capture via Email", OPT_SEND_EMAIL, false,
        QStringLiteral("This option allows you to send the capture area via e-mail."));
    // Mail goes through the desktop's mail program; without xdg-email it is greyed.
    email->Enable(!QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty());
    AddProp(email, group);

    auto* print = boolGroup(this, "Send Capture to Printer", OPT_SEND_TO_PRINTER, false,
        QStringLiteral("This option allows you to send the capture area to a printer."));
    if (m_factories.printSetup) {
        CAppProp* setup = m_factories.printSetup(this, QStringLiteral("Print Setup"));
        AddProp(setup, print);
    }
    AddProp(print, group);

    auto* action = new CCustomActionProp(
        this, QStringLiteral("Custom Action"), OPT_CUSTOM_ACTION, customActionDescription());
    action->AddOption(QStringLiteral("xdg-open %OutPath"));
    action->AddOption(QStringLiteral("gzip -k %OutPath"));
    action->AllowEdit(true);
    AddProp(action, group);

    AddProp(group);
}

bool CCapSettingsProps::OnPropChanged(CAppProp* option, bool redraw)
{
    if (option && option->GetID() == OPT_USE_CURSOR_FILE) {
        const PropRef useFile(FindProp(OPT_USE_CURSOR_FILE));
        const PropRef cursorFile(FindProp(OPT_CURSOR_FILE));
        if (cursorFile)
            cursorFile->Show(useFile && useFile->GetBool() && useFile->IsVisible(), redraw);
    }
    return CSettingsProps::OnPropChanged(option, redraw);
}
