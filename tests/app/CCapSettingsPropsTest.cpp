#include "app/config/CCapSettingsProps.h"

#include "app/config/CaptureOptionIds.h"
#include "app/options/CShadowProp.h"
#include "app/options/CWatermarkProp.h"
#include "app/settings/CColorProp.h"
#include "app/settings/IPropListView.h"
#include "capture/CMonitors.h"
#include "capture/printing/CPrintSetupProp.h"
#include "tests/app/CapSettingsTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using capsettingstest::TestCapSettings;
using capsettingstest::readFile;

class CCapSettingsPropsTest : public ::testing::Test
{
protected:
    void SetUp() override { capsettingstest::useFixedPrinters(); }
    void TearDown() override { capture::overridePrinterCatalog(std::nullopt); }
    [[nodiscard]] QString path() const { return m_dir.filePath(QStringLiteral("Config.xml")); }
    bool init(TestCapSettings& settings) { return settings.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")); }

    QTemporaryDir m_dir;
};

TEST_F(CCapSettingsPropsTest, FirstStartWritesEveryOptionWithItsDefault)
{
    // The golden file assumes the one screen of Qt's offscreen platform.
    const CMonitors monitors;
    ASSERT_EQ(monitors.GetCount(), 1);
    ASSERT_EQ(monitors.GetMonitor(0).GetRect().size(), QSize(800, 800));

    TestCapSettings settings;
    ASSERT_TRUE(init(settings));
    settings.SetDirty(true); // as the first run of a version does
    ASSERT_TRUE(settings.Save(path(), 0));
    QByteArray written = readFile(path());
    written.replace(testsupport::homeFolder().toUtf8(), "@HOME@");
    const QByteArray golden = readFile(QStringLiteral(":/capture_settings/capture_settings/fresh-config.xml"));
    EXPECT_EQ(written.toStdString(), golden.toStdString());
}

TEST_F(CCapSettingsPropsTest, CursorFileIsVisibleOnlyWhileACursorFromFileIsUsed)
{
    TestCapSettings settings;
    ASSERT_TRUE(init(settings));
    PropRef cursor(settings.FindProp(OPT_CAPTURE_CURSOR));
    PropRef useFile(settings.FindProp(OPT_USE_CURSOR_FILE));
    PropRef cursorFile(settings.FindProp(OPT_CURSOR_FILE));
    ASSERT_TRUE(cursor && useFile && cursorFile);

    struct Step
    {
        const char* name;
        quint32 id;
        bool value;
        bool useFileVisible;
        bool cursorFileVisible;
    };
    const Step steps[] = {
        { "defaults", 0, false, true, false },
        { "use a file", OPT_USE_CURSOR_FILE, true, true, true },
        { "cursor off hides both", OPT_CAPTURE_CURSOR, false, false, false },
        { "cursor on again", OPT_CAPTURE_CURSOR, true, true, true },
        { "file off", OPT_USE_CURSOR_FILE, false, true, false },
        { "cursor off and on with file off", OPT_CAPTURE_CURSOR, false, false, false },
        { "back on", OPT_CAPTURE_CURSOR, true, true, false },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // As the check box in the options window toggles it.
        PropRef option(step.id != 0 ? settings.FindProp(step.id) : nullptr);
        if (option && option->GetBool() != step.value)
            option->OnClickButton();
        EXPECT_EQ(useFile->IsVisible(), step.useFileVisible);
        EXPECT_EQ(cursorFile->IsVisible(), step.cursorFileVisible);
    }

    // The rule holds after a load as well.
    useFile->OnClickButton();
    ASSERT_TRUE(settings.Save(path(), 0));
    TestCapSettings reloaded;
    ASSERT_TRUE(init(reloaded));
    EXPECT_TRUE(PropRef(reloaded.FindProp(OPT_CURSOR_FILE))->IsVisible());
}

TEST_F(CCapSettingsPropsTest, HiddenOptionsAreStoredAndReadLikeAllOthers)
{
    ShadowParams shadow { 0x123456, 80, 150, -20, 30, 45, 12 };
    {
        TestCapSettings settings;
        ASSERT_TRUE(init(settings));
        const auto setText = [&](quint32 id, const char* text) { PropRef(settings.FindProp(id))->SetText(QString::fromUtf8(text)); };
        setText(OPT_UI_COLOR_SCHEME, "Dark");
        setText(OPT_UI_ACCENT_COLOR, "Teal");
        setText(OPT_CAPTURE_REGION, "1024x762");
        setText(OPT_CACHE_NAME, "cache %H");
        settings.SetRect(OPT_RECENT_RECT, { 1, 2, 300, 400 });
        settings.SetBool(OPT_CLIPBOARD_BITMAP, 0);
        PropRef(settings.FindProp(OPT_CLIPBOARD_BKGND))->SetColor({ 0.0, 1.0, 0.0, 1.0 });
        dynamic_cast<CShadowProp*>(PropRef(settings.FindProp(OPT_SHADOW_FORMAT)).get())->SetShadowParams(shadow);
        dynamic_cast<CWatermarkProp*>(PropRef(settings.FindProp(OPT_WATERMARK_FORMAT)).get())->SetMargins(7);
        ASSERT_TRUE(settings.Save(path(), 0));
    }
    TestCapSettings settings;
    ASSERT_TRUE(init(settings));
    EXPECT_EQ(settings.GetValueText(OPT_UI_COLOR_SCHEME), QStringLiteral("Dark"));
    EXPECT_EQ(settings.GetValueText(OPT_UI_ACCENT_COLOR), QStringLiteral("Teal"));
    EXPECT_TRUE(settings.IsOptionSelected(OPT_CAPTURE_REGION, QStringLiteral("1024x762")));
    EXPECT_EQ(settings.GetValueText(OPT_CACHE_NAME), QStringLiteral("cache %H"));
    EXPECT_EQ(settings.GetRect(OPT_RECENT_RECT, {}), (RectValue { 1, 2, 300, 400 }));
    EXPECT_FALSE(settings.GetBool(OPT_CLIPBOARD_BITMAP, true));
    EXPECT_EQ(PropRef(settings.FindProp(OPT_CLIPBOARD_BKGND))->GetColorRef(), 0x00FF00u);
    EXPECT_EQ(dynamic_cast<CShadowProp*>(PropRef(settings.FindProp(OPT_SHADOW_FORMAT)).get())->GetShadowParams(), shadow);
    EXPECT_EQ(dynamic_cast<CWatermarkProp*>(PropRef(settings.FindProp(OPT_WATERMARK_FORMAT)).get())->GetMargins(), 7);
}

TEST_F(CCapSettingsPropsTest, UndeclaredIdsGiveTheirDefaults)
{
    TestCapSettings settings;
    ASSERT_TRUE(init(settings));
    EXPECT_EQ(PropRef(settings.FindProp(OPT_WIDGET_POSITION)).get(), nullptr);
    EXPECT_FALSE(settings.IsOptionSelected(OPT_WIDGET_POSITION, QStringLiteral("Floating")));
    EXPECT_EQ(settings.GetInt(OPT_RESIZE_WIDTH, 0), 1024);
    EXPECT_EQ(settings.GetInt(OPT_COUNTDOWN_SECONDS, 0), 3);
}

TEST_F(CCapSettingsPropsTest, DisplayIsOfferedOnlyWithMoreThanOneMonitor)
{
    TestCapSettings settings;
    ASSERT_TRUE(init(settings));
    const PropRef display(settings.FindProp(OPT_CAPTURE_DISPLAY));
    ASSERT_TRUE(display);
    EXPECT_EQ(display->IsShown(), CMonitors().GetCount() > 1);
}

TEST_F(CCapSettingsPropsTest, DescriptionsNameNoWindowsPlaceOrProgram)
{
    TestCapSettings settings;
    ASSERT_TRUE(init(settings));
    const QStringList windowsOnly { QStringLiteral("C:"), QStringLiteral("\\"), QStringLiteral("Windows Clipboard"),
        QStringLiteral("Task-bar"), QStringLiteral("Explorer"), QStringLiteral("mspaint"), QStringLiteral(".exe"),
        QStringLiteral(".bat") };
    int described = 0;
    settings.ForEachProp([&](CAppProp* option) {
        const QString& description = option->GetDescription();
        if (!description.isEmpty())
            ++described;
        for (const QString& text : windowsOnly)
            EXPECT_FALSE(description.contains(text, Qt::CaseInsensitive))
                << option->GetName().toStdString() << " names " << text.toStdString();
    });
    EXPECT_GT(described, 20);
}

} // namespace

namespace {

TEST_F(CCapSettingsPropsTest, DialogEditedRowsAreOfferedWhileTheirSwitchIsOn)
{
    TestCapSettings settings;
    ASSERT_TRUE(init(settings));
    const std::pair<quint32, quint32> rows[] = { { OPT_WATERMARK_FORMAT, OPT_ADD_WATERMARK },
        { OPT_SHADOW_FORMAT, OPT_ADD_SHADOW }, { OPT_PRINT_SETUP, OPT_SEND_TO_PRINTER } };
    for (const auto& [id, switchId] : rows) {
        SCOPED_TRACE(id);
        const PropRef row(settings.FindProp(id));
        const PropRef toggle(settings.FindProp(switchId));
        ASSERT_TRUE(row && toggle);
        EXPECT_TRUE(row->IsShown());
        for (int click = 0; click < 2; ++click) {
            toggle->OnClickButton();
            EXPECT_EQ(row->IsVisible(), toggle->GetBool());
        }
    }
}

} // namespace
