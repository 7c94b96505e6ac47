#include "app/config/CaptureOptionIds.h"
#include "app/options/CAccentColorProp.h"
#include "app/options/CCursorFileProp.h"
#include "app/options/CCustomActionProp.h"
#include "app/options/CImageFormatProp.h"
#include "app/options/CShadowProp.h"
#include "app/options/CWatermarkProp.h"
#include "app/options/CZelFileNameProp.h"
#include "app/options/CZelFolderProp.h"
#include "app/options/CZelRegionProp.h"
#include "app/settings/CBlobProp.h"
#include "capture/CMonitorProp.h"
#include "capture/CMonitors.h"
#include "capture/printing/CPrintSetupProp.h"
#include "platform/Folders.h"
#include "tests/app/CapSettingsTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace {

// Holds the creator's reference of an option made for one test.
template <typename T> class Owned
{
public:
    explicit Owned(T* option)
        : m_option(option)
    { }
    ~Owned() { m_option->Release(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* operator->() const { return m_option; }

private:
    T* m_option;
};

// The element an option writes, as text without the name attribute.
struct Written
{
    pugi::xml_document document;
    pugi::xml_node element;
};

std::unique_ptr<Written> writeOption(CAppProp* option)
{
    auto written = std::make_unique<Written>();
    written->element = written->document.append_child(option->GetXmlTag().toUtf8().constData());
    option->WriteValueAttrs(written->element);
    return written;
}

pugi::xml_node parseElement(pugi::xml_document& document, const char* text)
{
    EXPECT_TRUE(document.load_string(text)) << text;
    return document.first_child();
}

// --- shadow -------------------------------------------------------------------------

TEST(ShadowPropTest, WritesItsSevenValuesAndReadsThemWithinRange)
{
    Owned shadow(new CShadowProp(nullptr, QStringLiteral("Shadow Format"), OPT_SHADOW_FORMAT));
    shadow->InitShadowParams({ 0, 50, 100, 16, 16, 0, 0 });
    EXPECT_EQ(shadow->FormatValue(), QStringLiteral("Distance: 0, angle: 0, blur: 16"));
    const auto written = writeOption(shadow.operator->());
    EXPECT_EQ(shadow->GetXmlTag(), QStringLiteral("Shadow"));
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>> { { "color", "0" },
             { "opacity", "50" }, { "size", "100" }, { "enlarge", "16" }, { "blur", "16" }, { "angle", "0" },
             { "distance", "0" } })
        EXPECT_STREQ(written->element.attribute(name).value(), value) << name;
    EXPECT_FALSE(written->element.attribute("value"));

    struct Case
    {
        const char* name;
        const char* xml;
        ShadowParams expected;
    };
    const Case cases[] = {
        { "above and below the ranges", "<Shadow opacity='150' size='-5' angle='400' enlarge='-300' blur='101' distance='999'/>",
            { 0, 100, 0, -100, 100, 360, 100 } },
        { "missing attributes keep the current values", "<Shadow blur='3'/>", { 0, 50, 100, 16, 3, 0, 0 } },
        { "colour is taken as read", "<Shadow color='4294967295' opacity='0'/>", { 0xFFFFFFFF, 0, 100, 16, 16, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shadow->InitShadowParams({ 0, 50, 100, 16, 16, 0, 0 });
        pugi::xml_document document;
        EXPECT_TRUE(shadow->ReadValueAttrs(parseElement(document, c.xml)));
        EXPECT_EQ(shadow->GetShadowParams(), c.expected);
    }
}

// --- watermark ----------------------------------------------------------------------

TEST(WatermarkPropTest, DefaultsAndXmlForm)
{
    Owned watermark(new CWatermarkProp(nullptr, QStringLiteral("Watermark Format")));
    const WatermarkFormat format = watermark->GetWatermarkFormat();
    EXPECT_EQ(watermark->FormatValue(), QStringLiteral("Screen %m-%d-%y at %I.%M %p"));
    EXPECT_EQ(format.type, 0);
    EXPECT_EQ(watermark->GetMargins(), 20);
    EXPECT_EQ(format.textFormat.weight, 700);
    EXPECT_TRUE(format.textFormat.underline);
    EXPECT_TRUE(format.textFormat.wordWrap);
    EXPECT_EQ(format.textFormat.horizontalAlignment, 2); // centre
    EXPECT_EQ(format.textFormat.verticalAlignment, 1); // bottom
    EXPECT_EQ(format.brush.color, (platform::kit::Color { 0.0, 0.0, 1.0, 1.0 }));
    EXPECT_DOUBLE_EQ(format.brush.opacity, 0.75);

    const auto written = writeOption(watermark.operator->());
    EXPECT_STREQ(written->element.name(), "Watermark");
    EXPECT_STREQ(written->element.attribute("type").value(), "0");
    EXPECT_STREQ(written->element.attribute("format").value(), "Screen %m-%d-%y at %I.%M %p");
    EXPECT_STREQ(written->element.attribute("margins").value(), "20");
    EXPECT_STREQ(written->element.first_child().name(), "Brush");
    EXPECT_STREQ(written->element.first_child().attribute("blue").value(), "255");
    EXPECT_STREQ(written->element.last_child().name(), "TextFormat");
    EXPECT_STREQ(written->element.last_child().attribute("weight").value(), "700");

    // Children in another case are read; missing attributes keep their values.
    pugi::xml_document document;
    ASSERT_TRUE(watermark->ReadValueAttrs(parseElement(document,
        "<Watermark format='Shot %H' margins='5'><brush red='255' blue='0'/><textformat weight='400'/></Watermark>")));
    const WatermarkFormat read = watermark->GetWatermarkFormat();
    EXPECT_EQ(read.text, QStringLiteral("Shot %H"));
    EXPECT_EQ(read.type, 0);
    EXPECT_EQ(watermark->GetMargins(), 5);
    EXPECT_DOUBLE_EQ(read.brush.color.red, 1.0);
    EXPECT_DOUBLE_EQ(read.brush.color.blue, 0.0);
    EXPECT_EQ(read.textFormat.weight, 400);
    EXPECT_TRUE(read.textFormat.underline);
    EXPECT_TRUE(watermark->IsModified());
}

// --- accent colour, image format, region -----------------------------------------

TEST(ListOptionsTest, AccentIndexImageExtensionAndRegionPreset)
{
    Owned accent(new CAccentColorProp(nullptr, QStringLiteral("UI Accent Color")));
    EXPECT_EQ(accent->GetOptions().size(), 10);
    EXPECT_FALSE(accent->IsAllowEdit());
    EXPECT_EQ(accent->GetAccentIndex(), 0);
    accent->SetText(QStringLiteral("Red"));
    EXPECT_EQ(accent->GetAccentIndex(), 8);
    accent->SetText(QStringLiteral("Chartreuse"));
    EXPECT_EQ(accent->GetAccentIndex(), 0);

    Owned format(new CImageFormatProp(nullptr, QStringLiteral("Image File Format"), OPT_IMAGE_FORMAT));
    const std::pair<const char*, const char*> extensions[] = { { "JPEG Bitmap (JPG)", "JPG" },
        { "Exchangeable Image (EXIF)", "EXIF" }, { "TIFF Bitmap (TIF)", "TIF" }, { "plain", "PNG" },
        { "open (ABC", "ABC" }, { "two (X) (Y)", "Y" } };
    for (const auto& [value, extension] : extensions) {
        format->SetText(QString::fromUtf8(value));
        EXPECT_EQ(format->GetExtension(), QString::fromUtf8(extension)) << value;
    }

    Owned region(new CZelRegionProp(nullptr, QStringLiteral("Region"), OPT_CAPTURE_REGION));
    struct Case
    {
        const char* value;
        QSize workArea;
        bool found;
        QRect rect;
    };
    const Case cases[] = {
        { "1920x1080", { 1366, 728 }, true, { 0, 0, 1366, 728 } },
        { "640x480", { 1366, 728 }, true, { 363, 124, 640, 480 } },
        { "1024x762", { 1920, 1080 }, true, { 448, 159, 1024, 762 } },
        { "Free Select", { 1366, 728 }, false, {} },
        { "333x333", { 1366, 728 }, false, {} },
        { "640x480", { 0, 0 }, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        region->SetText(QString::fromUtf8(c.value));
        QRect rect;
        EXPECT_EQ(region->GetPresetRect(c.workArea, rect), c.found);
        if (c.found) {
            EXPECT_EQ(rect, c.rect);
        }
    }
}

// --- file-name template -------------------------------------------------------------

TEST(ZelFileNamePropTest, TemplateHistoryCommitsAndXml)
{
    Owned name(new CZelFileNameProp(nullptr, QStringLiteral("File Name Template"), OPT_FILE_NAME_TEMPLATE));
    const QStringList fresh { "Screen Shot %m-%d-%y at %I.%M %p", "Screen Shot %user %c", "Screen Shot %m-%d-%y",
        "Screen Shot" };
    EXPECT_EQ(name->GetHistory(), fresh);
    EXPECT_EQ(name->FormatValue(), fresh.first());

    EXPECT_TRUE(name->ClampValue({}));
    EXPECT_EQ(name->FormatValue(), fresh.first()) << "an empty template is never committed";
    EXPECT_TRUE(name->ClampValue(QStringLiteral("Screen Shot %user %c")));
    EXPECT_EQ(name->GetHistory(), fresh);
    EXPECT_TRUE(name->ClampValue(QStringLiteral("Mine %H")));
    EXPECT_EQ(name->GetHistory().first(), QStringLiteral("Mine %H"));
    EXPECT_EQ(name->GetHistory().size(), 5);

    const auto written = writeOption(name.operator->());
    EXPECT_STREQ(written->element.attribute("value").value(), "Mine %H");
    EXPECT_EQ(QString::fromUtf8(written->element.attribute("history").value()),
        (QStringList { "Mine %H" } + fresh).join(u'|'));

    pugi::xml_document document;
    ASSERT_TRUE(name->ReadValueAttrs(parseElement(document, "<Param value='b' history='a||b|a'/>")));
    EXPECT_EQ(name->GetHistory(), (QStringList { "a", "b" }));
    ASSERT_TRUE(name->ReadValueAttrs(parseElement(document, "<Param value='c'/>")));
    EXPECT_EQ(name->GetHistory(), (QStringList { "a", "b" })) << "no history attribute keeps the list";

    // Expansion: codes become text, and separators never reach the file name.
    name->SetText(QStringLiteral("Shot %Y/%m"));
    const QString expanded = name->GetExpandedTemplate();
    EXPECT_TRUE(expanded.startsWith(QStringLiteral("Shot 20"))) << expanded.toStdString();
    EXPECT_FALSE(expanded.contains(u'/'));
    EXPECT_FALSE(expanded.contains(u'%'));
}

// --- custom action ------------------------------------------------------------------

TEST(CustomActionPropTest, MacrosBecomeWholeArguments)
{
    Owned action(new CCustomActionProp(nullptr, QStringLiteral("Custom Action"), OPT_CUSTOM_ACTION));
    struct Case
    {
        const char* name;
        const char* command;
        const char* path;
        const char* program;
        QStringList arguments;
    };
    const Case cases[] = {
        { "suggestion", "gzip -k %OutPath", "/home/u/shots/Test.bmp", "gzip", { "-k", "/home/u/shots/Test.bmp" } },
        { "quoted macro keeps one argument", "xdg-open \"%OutPath\"", "/home/u/My Shots/a b.png", "xdg-open",
            { "/home/u/My Shots/a b.png" } },
        { "every macro in any case", "tool %outdrive %OUTDIR %OutFileName %outbasefilename %OutExt",
            "/home/u/shots/Test.bmp", "tool", { "", "/home/u/shots/", "Test.bmp", "Test", "bmp" } },
        { "a macro inside an argument", "convert --in=%OutDir%OutBaseFileName.%OutExt", "/t/x.png", "convert",
            { "--in=/t/x.png" } },
        { "only the first occurrence", "cp %OutPath %OutPath", "/t/x.png", "cp", { "/t/x.png", "%OutPath" } },
        { "name without a point", "echo %OutBaseFileName %OutExt", "/t/README", "echo", { "README", "" } },
        { "quotes in the name", "xdg-open %OutPath", "/t/a\" b \"c.png", "xdg-open", { "/t/a\" b \"c.png" } },
        { "shell characters in the name", "xdg-open %OutPath", "/t/$(rm -rf ~); `id` | x.png", "xdg-open",
            { "/t/$(rm -rf ~); `id` | x.png" } },
        { "a macro's text in the name is not expanded again", "mv %OutPath %OutExt", "/t/%OutExt.png", "mv",
            { "/t/%OutExt.png", "png" } },
        { "a macro as the program", "%OutPath --view", "/t/run me.sh", "/t/run me.sh", { "--view" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        action->SetText(QString::fromUtf8(c.command));
        const std::optional<CustomActionCommand> command = action->ExpandOutputMacros(QString::fromUtf8(c.path));
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->program, QString::fromUtf8(c.program));
        EXPECT_EQ(command->arguments, c.arguments);
    }

    action->SetText(QStringLiteral("   "));
    EXPECT_FALSE(action->ExpandOutputMacros(QStringLiteral("/t/x.png")));
    action->SetText(QStringLiteral("gzip %OutPath"));
    EXPECT_FALSE(action->ExpandOutputMacros(QStringLiteral("  ")));
}

TEST(CustomActionPropTest, HistoryOfCommittedCommands)
{
    Owned action(new CCustomActionProp(nullptr, QStringLiteral("Custom Action"), OPT_CUSTOM_ACTION));
    action->SetOptions({ QStringLiteral("xdg-open %OutPath"), QStringLiteral("gzip -k %OutPath") });
    EXPECT_TRUE(action->ClampValue(QStringLiteral("gzip -k %OutPath")));
    EXPECT_EQ(action->GetHistory().size(), 2);
    EXPECT_TRUE(action->ClampValue(QStringLiteral("optipng %OutPath")));
    EXPECT_EQ(action->GetHistory().first(), QStringLiteral("optipng %OutPath"));
    const auto written = writeOption(action.operator->());
    EXPECT_STREQ(written->element.attribute("history").value(), "optipng %OutPath;xdg-open %OutPath;gzip -k %OutPath");

    pugi::xml_document document;
    ASSERT_TRUE(action->ReadValueAttrs(parseElement(document, "<Param value='' history='a;;b;a'/>")));
    EXPECT_EQ(action->GetHistory(), (QStringList { "a", "b" }));
    EXPECT_EQ(action->FormatValue(), QString());
}

// --- capture folder -----------------------------------------------------------------

class ZelFolderPropTest : public ::testing::Test
{
protected:
    QString makeFolder(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    static QStringList folders(const CZelFolderProp& option)
    {
        QStringList result;
        for (const CZelFolderHistoryItem& item : option.GetHistory())
            result.append(item.GetDisplayName().isEmpty() ? item.GetFolder() : item.GetDisplayName());
        return result;
    }

    QTemporaryDir m_dir;
};

TEST_F(ZelFolderPropTest, BuiltInEntriesComeFirstAndRecentFoldersFollowNewestFirst)
{
    Owned folder(new CZelFolderProp(nullptr, QStringLiteral("Capture Folder")));
    EXPECT_EQ(folders(*folder.operator->()), (QStringList { "My ScreenShots", "Desktop" }));
    EXPECT_EQ(folder->GetPath(), DefaultCaptureFolder());
    EXPECT_TRUE(folder->GetPath().endsWith(QStringLiteral("/My Screen Shots")));

    const QString a = makeFolder(QStringLiteral("a"));
    const QString b = makeFolder(QStringLiteral("b"));
    EXPECT_FALSE(folder->AddRecentFolder({}, false));
    EXPECT_TRUE(folder->AddRecentFolder(a, false));
    EXPECT_TRUE(folder->AddRecentFolder(b, true));
    EXPECT_EQ(folders(*folder.operator->()), (QStringList { "My ScreenShots", "Desktop", b, a }));
    EXPECT_TRUE(folder->AddRecentFolder(a, false));
    EXPECT_EQ(folders(*folder.operator->()), (QStringList { "My ScreenShots", "Desktop", a, b }));
    // A built-in folder keeps its place.
    EXPECT_TRUE(folder->AddRecentFolder(platform::folders::desktop(), false));
    EXPECT_EQ(folders(*folder.operator->()), (QStringList { "My ScreenShots", "Desktop", a, b }));
    // Paths differ by case here: another case is another folder.
    const QString upper = makeFolder(QStringLiteral("A"));
    EXPECT_TRUE(folder->AddRecentFolder(upper, false));
    EXPECT_EQ(folders(*folder.operator->()).size(), 5);

    folder->SetFolder(b, false);
    EXPECT_EQ(folder->GetPath(), b);
    EXPECT_EQ(folders(*folder.operator->()).at(2), b);
}

TEST_F(ZelFolderPropTest, StoresTwentyRecentFoldersAndDropsThoseThatAreGone)
{
    Owned folder(new CZelFolderProp(nullptr, QStringLiteral("Capture Folder")));
    QByteArray xml = "<Folder value='" + m_dir.filePath(QStringLiteral("gone")).toUtf8() + "'>";
    QStringList expected { "My ScreenShots", "Desktop" };
    for (int i = 0; i < 25; ++i) {
        const QString path = makeFolder(QStringLiteral("f%1").arg(i));
        xml += "<history folder='" + path.toUtf8() + "' pinned='" + (i == 3 ? "yes" : "no") + "'/>";
        expected.append(path);
    }
    xml += "<History folder='" + m_dir.filePath(QStringLiteral("deleted")).toUtf8() + "'/><History folder=''/></Folder>";
    pugi::xml_document document;
    ASSERT_TRUE(folder->ReadValueAttrs(parseElement(document, xml.constData())));
    EXPECT_EQ(folders(*folder.operator->()), expected);
    EXPECT_TRUE(folder->GetHistory().at(5).IsPinned());
    EXPECT_EQ(folder->GetPath(), DefaultCaptureFolder()) << "a stored folder that is gone falls back";

    const auto written = writeOption(folder.operator->());
    int count = 0;
    for (const pugi::xml_node& history : written->element.children("History")) {
        EXPECT_EQ(QString::fromUtf8(history.attribute("folder").value()), expected.at(2 + count));
        EXPECT_STREQ(history.attribute("pinned").value(), count == 3 ? "yes" : "no");
        EXPECT_TRUE(history.attribute("display_name"));
        ++count;
    }
    EXPECT_EQ(count, CZelFolderProp::kMaxStoredFolders);
}

// Linux names keep every character but "/" and code 0: such a folder set by "-dir" or the
// picker stays in the history, is written and reads back.
TEST_F(ZelFolderPropTest, HistoryKeepsFoldersWithCharactersWindowsForbids)
{
    const QString meeting = makeFolder(QStringLiteral("meeting 10:30"));
    const QString odd = makeFolder(QStringLiteral("a:b <c> \"d\"|?*"));
    Owned folder(new CZelFolderProp(nullptr, QStringLiteral("Capture Folder")));
    folder->SetFolder(meeting, false);
    EXPECT_TRUE(folder->AddRecentFolder(odd, true));
    EXPECT_EQ(folder->GetPath(), meeting);
    const QStringList expected { "My ScreenShots", "Desktop", odd, meeting };
    EXPECT_EQ(folders(*folder.operator->()), expected);

    const auto written = writeOption(folder.operator->());
    Owned read(new CZelFolderProp(nullptr, QStringLiteral("Capture Folder")));
    ASSERT_TRUE(read->ReadValueAttrs(written->element));
    EXPECT_EQ(folders(*read.operator->()), expected);
    EXPECT_TRUE(read->GetHistory().at(2).IsPinned());
}

// --- cursor file --------------------------------------------------------------------

// An icon file written by Qt, turned into a cursor with the given hot spot.
QByteArray cursorFileBytes(QPoint hotSpot, quint16 type = 2)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "ico").write(image));
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint16>(type, data + 2);
    if (type == 2) {
        qToLittleEndian<quint16>(quint16(hotSpot.x()), data + 10);
        qToLittleEndian<quint16>(quint16(hotSpot.y()), data + 12);
    }
    return bytes;
}

TEST(CursorFilePropTest, ReadsThePictureAndTheHotSpot)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool loads;
        QPoint hotSpot;
    };
    const QByteArray cursor = cursorFileBytes({ 3, 5 });
    const Case cases[] = {
        { "cursor", cursor, true, { 3, 5 } },
        { "icon: the centre", cursorFileBytes({}, 1), true, { 8, 8 } },
        { "not a cursor", "hello, this is text and no cursor at all", false, {} },
        { "cut short", cursor.left(30), false, {} },
        { "empty", {}, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".cur"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const std::optional<platform::CursorImage> read = ReadCursorFile(path);
        ASSERT_EQ(read.has_value(), c.loads);
        if (read) {
            EXPECT_EQ(read->image.size(), QSize(16, 16));
            EXPECT_EQ(read->hotSpot, c.hotSpot);
        }
    }
    EXPECT_FALSE(ReadCursorFile(dir.filePath(QStringLiteral("missing.cur"))));

    Owned option(new CCursorFileProp(nullptr, QStringLiteral("Cursor File")));
    EXPECT_EQ(option->GetPath(), QString()) << "no system cursor of this format exists";
    EXPECT_FALSE(option->GetCursor());
    option->SetPath(dir.filePath(QStringLiteral("cursor.cur")));
    EXPECT_TRUE(option->FileExists());
    option->OnFileChosen();
    ASSERT_TRUE(option->GetCursor());
    EXPECT_EQ(option->GetCursor()->hotSpot, QPoint(3, 5));
    EXPECT_STREQ(writeOption(option.operator->())->element.name(), "File");
}

// --- display ------------------------------------------------------------------------

TEST(MonitorPropTest, ChoicesComeFromTheRealMonitors)
{
    const CMonitors monitors;
    ASSERT_GE(monitors.GetCount(), 1);
    Owned option(static_cast<CMonitorProp*>(CreateMonitorProp(nullptr, QStringLiteral("Display"), OPT_CAPTURE_DISPLAY, {})));
    QStringList expected { QStringLiteral("Under the Mouse Cursor") };
    int primary = 0;
    for (int i = 0; i < monitors.GetCount(); ++i) {
        const QRect rect = monitors.GetMonitor(i).GetRect();
        expected.append(QStringLiteral("Display%1 (%2x%3)").arg(i + 1).arg(rect.width()).arg(rect.height()));
        if (primary == 0 && monitors.GetMonitor(i).IsPrimary())
            primary = i + 1;
    }
    EXPECT_EQ(option->GetOptions(), expected);
    EXPECT_EQ(option->FormatValue(), QStringLiteral("Under the Mouse Cursor")) << "whichever display is primary";
    EXPECT_TRUE(option->IsShown());
    EXPECT_FALSE(option->IsAllowEdit());

    // A display that has gone loads as the primary display's entry.
    EXPECT_TRUE(option->ParseValue(QStringLiteral("Display9 (1x1)")));
    EXPECT_EQ(option->FormatValue(), expected.at(std::max(primary, 1)));
    EXPECT_TRUE(option->ParseValue(expected.at(0).toUpper()));
    EXPECT_EQ(option->FormatValue(), expected.at(0));
}

TEST(MonitorPropTest, CaptureMonitorByEntryOrUnderTheCursor)
{
    Owned option(new CMonitorProp(nullptr, QStringLiteral("Display"), OPT_CAPTURE_DISPLAY));
    option->SetOptions({ QStringLiteral("Under the Mouse Cursor"), QStringLiteral("Display1 (960x1080)"),
        QStringLiteral("Display2 (960x1080)"), QStringLiteral("Display3 (800x600)") });
    const std::vector<CMonitor> two { CMonitor({ 0, 0, 960, 1080 }, false), CMonitor({ 960, 0, 960, 1080 }, true) };
    struct Case
    {
        const char* name;
        int entry;
        std::optional<QPoint> cursor;
        std::vector<CMonitor> monitors;
        QRect expected;
    };
    const Case cases[] = {
        { "entry 1", 1, QPoint(1000, 10), two, { 0, 0, 960, 1080 } },
        { "under the cursor", 0, QPoint(100, 10), two, { 0, 0, 960, 1080 } },
        { "entry beyond the monitors", 3, QPoint(100, 10), two, { 0, 0, 960, 1080 } },
        { "cursor on no monitor", 0, QPoint(5000, 10), two, { 960, 0, 960, 1080 } },
        { "no cursor position", 0, std::nullopt, two, { 960, 0, 960, 1080 } },
        { "one monitor", 0, QPoint(5000, 10), { CMonitor({ 0, 0, 800, 600 }, false) }, { 0, 0, 800, 600 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        option->CAppProp::ParseValue(option->GetOptions().at(c.entry));
        EXPECT_EQ(option->GetCaptureMonitor(c.monitors, c.cursor).GetRect(), c.expected);
    }
}

// --- print setup --------------------------------------------------------------------

class PrintSetupPropTest : public ::testing::Test
{
protected:
    void SetUp() override { capsettingstest::useFixedPrinters(); }
    void TearDown() override { capture::overridePrinterCatalog(std::nullopt); }
};

TEST_F(PrintSetupPropTest, FreshSetupIsLandscapeNarrowFittedAndCentred)
{
    Owned option(new CPrintSetupProp(nullptr, QStringLiteral("Print Setup")));
    const PageSetup setup = option->GetPageSettings().GetPageSetup();
    ASSERT_FALSE(setup.devMode.isEmpty());
    EXPECT_EQ(capture::devmode::readShort(setup.devMode, capture::devmode::kOrientationOffset),
        capture::devmode::DMORIENT_LANDSCAPE);
    EXPECT_TRUE(capture::devmode::readFields(setup.devMode) & capture::devmode::DM_ORIENTATION);
    EXPECT_GT(setup.paperSize.width(), setup.paperSize.height());
    EXPECT_EQ(setup.flags & (PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS), PSD_INTHOUSANDTHSOFINCHES);
    EXPECT_EQ(setup.margins, QMargins(500, 500, 500, 500));
    EXPECT_EQ(option->GetScaling(), 0);
    EXPECT_TRUE(option->GetHorizontalCentring());
    EXPECT_TRUE(option->GetVerticalCentring());
    EXPECT_EQ(option->FormatValue(), capture::kPdfPrinterDevice);
}

TEST_F(PrintSetupPropTest, XmlFormRoundTripsAndKeepsWhatIsMissingOrBroken)
{
    Owned option(new CPrintSetupProp(nullptr, QStringLiteral("Print Setup")));
    const auto written = writeOption(option.operator->());
    EXPECT_STREQ(written->element.name(), "PrintSetup");
    EXPECT_STREQ(written->element.attribute("adjust").value(), "0");
    EXPECT_STREQ(written->element.attribute("h_center").value(), "yes");
    EXPECT_STREQ(written->element.attribute("v_center").value(), "yes");
    const QString blob = QString::fromUtf8(written->element.child("Device").attribute("bin_data").value());
    ASSERT_FALSE(blob.isEmpty());

    // Other page settings come back from the stored bytes.
    Owned other(new CPrintSetupProp(nullptr, QStringLiteral("Print Setup")));
    const QByteArray xml = "<PrintSetup adjust='80' h_center='no'><device bin_data='" + blob.toUtf8() + "'/></PrintSetup>";
    pugi::xml_document document;
    ASSERT_TRUE(other->ReadValueAttrs(parseElement(document, xml.constData())));
    EXPECT_EQ(other->GetScaling(), 80);
    EXPECT_FALSE(other->GetHorizontalCentring());
    EXPECT_TRUE(other->GetVerticalCentring()) << "a missing v_center keeps the current one";
    EXPECT_EQ(other->GetPageSettings().GetPageSetup(), option->GetPageSettings().GetPageSetup());

    const PageSetup before = other->GetPageSettings().GetPageSetup();
    ASSERT_TRUE(other->ReadValueAttrs(parseElement(document, "<PrintSetup><Device bin_data='0badc0de'/></PrintSetup>")));
    EXPECT_EQ(other->GetPageSettings().GetPageSetup(), before);
}

TEST_F(PrintSetupPropTest, PrintersAreAskedForWhenThePageSettingsAreFirstNeeded)
{
    // Made while the system has no printer at all: the one there at first use is taken.
    capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, false });
    Owned fresh(new CPrintSetupProp(nullptr, QStringLiteral("Print Setup")));
    capsettingstest::useFixedPrinters();
    EXPECT_EQ(fresh->FormatValue(), capture::kPdfPrinterDevice);

    // A printer that is gone, read from the file: written back as read until the page
    // settings are needed, then replaced by the default printer.
    CDPageSettings gone = CDPageSettings::Empty();
    PageSetup setup;
    setup.devNames = capture::makeDevNames({ capture::kSystemPrinterDriver, QStringLiteral("Gone"), QString() });
    setup.flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
    setup.paperSize = QSize(11000, 8500);
    setup.margins = QMargins(500, 500, 500, 500);
    gone.CopyFrom(setup);
    const QByteArray blob = EncodeBlob(StorePageSettings(gone)).toUtf8();
    const QByteArray xml = "<PrintSetup><Device bin_data='" + blob + "'/></PrintSetup>";
    Owned read(new CPrintSetupProp(nullptr, QStringLiteral("Print Setup")));
    pugi::xml_document document;
    ASSERT_TRUE(read->ReadValueAttrs(parseElement(document, xml.constData())));
    EXPECT_EQ(QByteArray(writeOption(read.operator->())->element.child("Device").attribute("bin_data").value()), blob);

    EXPECT_EQ(read->FormatValue(), capture::kPdfPrinterDevice);
    EXPECT_EQ(read->GetPageSettings().GetPageSetup().paperSize, QSize(11000, 8500)) << "the paper is kept";
    EXPECT_NE(QByteArray(writeOption(read.operator->())->element.child("Device").attribute("bin_data").value()), blob);
}

} // namespace
