#include "capture/CaptureOptions.h"

#include "app/config/CaptureOptionIds.h"
#include "app/options/CShadowProp.h"
#include "app/settings/CAppProp.h"
#include "tests/app/CapSettingsTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using capture::CaptureOptions;
using capture::ReadCaptureOptions;

TEST(CaptureOptionsTest, UndeclaredOptionsGiveTheSessionsOwnDefaults)
{
    const CPropsProvider nothingDeclared;
    const CaptureOptions options = ReadCaptureOptions(nothingDeclared);
    const CaptureOptions defaults;
    EXPECT_TRUE(options.captureCursor);
    EXPECT_FALSE(options.cursor.has_value());
    EXPECT_FALSE(options.resizeWidth.has_value()); // the image's own size
    EXPECT_FALSE(options.watermark.has_value());
    EXPECT_FALSE(options.shadow.has_value());
    EXPECT_FALSE(options.printSetup.has_value());
    EXPECT_EQ(options.copyToClipboard, defaults.copyToClipboard);
    EXPECT_EQ(options.clipboardBackground, defaults.clipboardBackground);
    EXPECT_EQ(options.saveToFile, defaults.saveToFile);
}

TEST(CaptureOptionsTest, SnapshotCarriesTheCurrentProfilesValues)
{
    capsettingstest::useFixedPrinters();
    QTemporaryDir folder;
    capsettingstest::TestCapSettings settings;
    ASSERT_TRUE(settings.Init(folder.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"),
                              QStringLiteral("1.0")));
    ASSERT_TRUE(settings.SetBool(OPT_RESIZE_IMAGE, true));
    ASSERT_TRUE(settings.SetBool(OPT_ADD_SHADOW, true));
    const ShadowParams shadow{0x0000FF, 80, 150, 4, 12, 30, 6}; // red, as 0x00BBGGRR
    dynamic_cast<CShadowProp*>(PropRef(settings.FindProp(OPT_SHADOW_FORMAT)).get())->SetShadowParams(shadow);
    PropRef(settings.FindProp(OPT_CLIPBOARD_BKGND))->SetColor({1.0, 0.0, 0.0, 1.0});
    EXPECT_FALSE(ReadCaptureOptions(settings).printSetup.has_value()) << "only a capture that prints reads the printer";
    ASSERT_TRUE(settings.SetBool(OPT_SEND_TO_PRINTER, true));

    const CaptureOptions options = ReadCaptureOptions(settings);
    EXPECT_TRUE(options.resizeImage);
    EXPECT_EQ(options.resizeWidth, 1024);
    EXPECT_EQ(options.resizeHeight, 768);
    EXPECT_TRUE(options.addShadow);
    ASSERT_TRUE(options.shadow.has_value());
    EXPECT_EQ(*options.shadow, shadow);
    EXPECT_EQ(options.clipboardBackground, qRgb(255, 0, 0));
    ASSERT_TRUE(options.watermark.has_value());
    ASSERT_TRUE(options.printSetup.has_value());
    EXPECT_FALSE(options.printSetup->pageSettings.isEmpty());
    capture::overridePrinterCatalog(std::nullopt);
}
