#include "app/config/SettingsAccessors.h"

#include "app/config/CaptureOptionIds.h"
#include "app/options/CCustomActionProp.h"
#include "app/options/CShadowProp.h"
#include "tests/app/CapSettingsTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using capsettingstest::TestCapSettings;

class SettingsAccessorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        capsettingstest::useFixedPrinters();
        ASSERT_TRUE(m_settings.Init(m_dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"),
            QStringLiteral("1.0")));
    }
    void TearDown() override { capture::overridePrinterCatalog(std::nullopt); }

    QString writeCursor()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QString path = m_dir.filePath(QStringLiteral("arrow.ico"));
        EXPECT_TRUE(QImageWriter(path, "ico").write(image));
        return path;
    }
    void set(quint32 id, bool on)
    {
        PropRef option(m_settings.FindProp(id));
        if (option->GetBool() != on)
            option->OnClickButton();
    }

    QTemporaryDir m_dir;
    TestCapSettings m_settings;
};

TEST_F(SettingsAccessorsTest, CaptureCursorOnlyWhenDrawnFromAFile)
{
    PropRef(m_settings.FindProp(OPT_CURSOR_FILE))->SetText(writeCursor());
    EXPECT_FALSE(GetCaptureCursor(m_settings)) << "a cursor from file is off by default";
    set(OPT_USE_CURSOR_FILE, true);
    const std::optional<platform::CursorImage> cursor = GetCaptureCursor(m_settings);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->image.size(), QSize(8, 8));
    EXPECT_EQ(cursor->hotSpot, QPoint(4, 4));

    set(OPT_CAPTURE_CURSOR, false);
    EXPECT_FALSE(GetCaptureCursor(m_settings)) << "no cursor is captured at all";
    set(OPT_CAPTURE_CURSOR, true);
    PropRef(m_settings.FindProp(OPT_CURSOR_FILE))->SetText(m_dir.filePath(QStringLiteral("gone.cur")));
    EXPECT_FALSE(GetCaptureCursor(m_settings));
}

TEST_F(SettingsAccessorsTest, FileOutputOptions)
{
    bool askForName = true;
    QString folder;
    QString fileTemplate;
    QString extension;
    GetFileOutputOptions(m_settings, askForName, folder, fileTemplate, extension);
    EXPECT_FALSE(askForName);
    EXPECT_EQ(folder, GetCaptureFolder(m_settings));
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/My Screen Shots")));
    EXPECT_TRUE(fileTemplate.startsWith(QStringLiteral("Screen Shot "))) << fileTemplate.toStdString();
    EXPECT_FALSE(fileTemplate.contains(u'%'));
    EXPECT_EQ(extension, QStringLiteral("png"));

    PropRef(m_settings.FindProp(OPT_FILE_NAMING))->SetText(QStringLiteral("Ask for the file name"));
    PropRef(m_settings.FindProp(OPT_CAPTURE_FOLDER))->SetText(m_dir.path());
    extension = QStringLiteral("jpg");
    GetFileOutputOptions(m_settings, askForName, folder, fileTemplate, extension);
    EXPECT_TRUE(askForName);
    EXPECT_EQ(folder, m_dir.path());
    EXPECT_EQ(extension, QStringLiteral("jpg"));
}

TEST_F(SettingsAccessorsTest, MissingOptionsLeaveTheCallersValues)
{
    CSettingsProps bare(QStringLiteral("Veltor Snapwright"));
    ASSERT_TRUE(bare.Init(m_dir.filePath(QStringLiteral("Bare.xml")), {}, {}));
    bool askForName = true;
    QString folder = QStringLiteral("/keep");
    QString fileTemplate;
    QString extension;
    GetFileOutputOptions(bare, askForName, folder, fileTemplate, extension);
    EXPECT_TRUE(askForName);
    EXPECT_EQ(folder, QStringLiteral("/keep"));
    EXPECT_EQ(fileTemplate, QStringLiteral("Screen Shot"));
    EXPECT_EQ(GetCaptureFolder(bare), QString());
    EXPECT_FALSE(GetCaptureCursor(bare));
}

// A capture thread reads while the UI thread switches profiles; run under ASan, a
// value freed or replaced under a reader shows up here.
TEST_F(SettingsAccessorsTest, CaptureThreadReadsWhileProfilesSwitch)
{
    const QString path = m_dir.filePath(QStringLiteral("Config.xml"));
    const QString cursor = writeCursor();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const auto profile = [&](const char* name, const char* action, const char* folder, const char* shadow) {
        return QByteArray("<Profile name='") + name + "'><Group name='Image'><Param name='Capture the Mouse Cursor' value='Yes'>"
            "<Param name='Use a cursor from file' value='Yes'/><File name='Cursor File' value='" + cursor.toUtf8() + "'/></Param>"
            "<Param name='Add Shadow' value='Yes'><Shadow name='Shadow Format' blur='" + shadow + "'/></Param></Group>"
            "<Group name='Post-Capture'><Param name='Save Capture to File' value='Yes'><Folder name='Capture Folder' value='"
            + folder + "'/><Param name='File Name Template' value='" + name + " %H' history='" + name + " a|" + name
            + " b'/></Param><Param name='Custom Action' value='" + action + "' history='" + action + "'/></Group></Profile>";
    };
    file.write("<Veltor_Snapwright version='1.0' Profile='One'>" + profile("One", "gzip %OutPath", "/tmp", "10")
        + profile("Two", "xdg-open %OutPath", "/", "20") + "</Veltor_Snapwright>");
    file.close();
    TestCapSettings settings;
    ASSERT_TRUE(settings.Init(path, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));

    std::atomic<bool> stop { false };
    std::atomic<int> mismatches { 0 };
    std::atomic<int> reads { 0 };
    std::thread reader([&] {
        while (!stop.load()) {
            const QString action = settings.GetValueText(OPT_CUSTOM_ACTION);
            if (action != QStringLiteral("gzip %OutPath") && action != QStringLiteral("xdg-open %OutPath"))
                ++mismatches;
            bool ask = false;
            QString folder;
            QString name;
            QString extension;
            GetFileOutputOptions(settings, ask, folder, name, extension);
            if (folder != QStringLiteral("/tmp") && folder != QStringLiteral("/"))
                ++mismatches;
            if (!GetCaptureCursor(settings))
                ++mismatches;
            PropRef shadow(settings.FindProp(OPT_SHADOW_FORMAT));
            const int blur = static_cast<CShadowProp*>(shadow.get())->GetShadowParams().blur;
            if (blur != 10 && blur != 20)
                ++mismatches;
            PropRef action2(settings.FindProp(OPT_CUSTOM_ACTION));
            (void)static_cast<CCustomActionProp*>(action2.get())->ExpandOutputMacros(QStringLiteral("/t/x.png"));
            (void)settings.IsOptionSelected(OPT_FILE_NAME_TEMPLATE, QStringLiteral("One a"));
            ++reads;
        }
    });
    int switched = 0;
    for (int i = 0; i < 200; ++i)
        switched += settings.SwitchProfile(i % 2 ? QStringLiteral("One") : QStringLiteral("Two"), true, false) ? 1 : 0;
    while (reads.load() < 50)
        std::this_thread::yield();
    stop = true;
    reader.join();
    EXPECT_EQ(switched, 200);
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
