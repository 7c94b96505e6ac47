#include "app/options/CRunAtStartupProp.h"

#include "app/InstalledFiles.h"
#include "app/config/CaptureOptionIds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace {

QString execLineOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    return {};
}

class CRunAtStartupPropTest : public ::testing::Test
{
protected:
    void SetUp() override { removeEntry(); }
    void TearDown() override { removeEntry(); }
    static void removeEntry()
    {
        const QFileInfo folder(QFileInfo(CRunAtStartupProp::RunValuePath()).path());
        if (folder.isFile())
            QFile::remove(folder.filePath());
        QFile::remove(CRunAtStartupProp::RunValuePath());
    }
    static bool present()
    {
        bool present = false;
        return CRunAtStartupProp::QueryRunValue(present) && present;
    }
    // Makes the autostart folder impossible to create or use: a file stands in its place.
    static void blockFolder()
    {
        const QString folder = QFileInfo(CRunAtStartupProp::RunValuePath()).path();
        QDir(folder).removeRecursively();
        QFile file(folder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(CRunAtStartupPropTest, ExecLineQuotesTheProgramAsDesktopEntriesAsk)
{
    struct Case
    {
        const char* path;
        const char* exec;
    };
    const Case cases[] = {
        { "/usr/bin/snapwright", R"("/usr/bin/snapwright" -nosplash)" },
        { "/opt/My Apps/snap", R"("/opt/My Apps/snap" -nosplash)" },
        // Inside the quotes " ` $ \ take a backslash; the value then doubles each backslash.
        { R"(/opt/a"b`c$d\e)", R"("/opt/a\\"b\\`c\\$d\\\\e" -nosplash)" },
        { "/opt/100%/snap", R"("/opt/100%%/snap" -nosplash)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopExecLine(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST_F(CRunAtStartupPropTest, ApplyWritesAndRemovesTheAutostartEntry)
{
    EXPECT_TRUE(CRunAtStartupProp::CanWriteRunValue());
    EXPECT_FALSE(present());
    ASSERT_TRUE(CRunAtStartupProp::ApplyRunValue(true));
    EXPECT_TRUE(present());
    EXPECT_TRUE(CRunAtStartupProp::RunValuePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
    EXPECT_EQ(execLineOf(CRunAtStartupProp::RunValuePath()), DesktopExecLine(LaunchProgramPath()));
    EXPECT_TRUE(CRunAtStartupProp::ApplyRunValue(true));
    ASSERT_TRUE(CRunAtStartupProp::ApplyRunValue(false));
    EXPECT_FALSE(present());
    EXPECT_TRUE(CRunAtStartupProp::ApplyRunValue(false));
}

TEST_F(CRunAtStartupPropTest, ReadingTheOptionBringsTheEntryInLine)
{
    CRunAtStartupProp* option = new CRunAtStartupProp(nullptr, QStringLiteral("Run at Startup"), OPT_RUN_AT_STARTUP, true);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<r><Param value='No'/><Param value='Yes'/></r>"));
    ASSERT_TRUE(CRunAtStartupProp::ApplyRunValue(true));
    ASSERT_TRUE(option->ReadValueAttrs(document.first_child().first_child()));
    EXPECT_FALSE(option->GetBool());
    EXPECT_FALSE(present());
    ASSERT_TRUE(option->ReadValueAttrs(document.first_child().last_child()));
    EXPECT_TRUE(option->GetBool());
    EXPECT_TRUE(present());

    // Toggling twice gives the first state back.
    option->OnClickButton();
    EXPECT_FALSE(present());
    option->OnClickButton();
    EXPECT_TRUE(present());
    EXPECT_TRUE(option->GetBool());
    option->Release();
}

TEST_F(CRunAtStartupPropTest, WithoutAUsableFolderTheOptionShowsTheRealState)
{
    CRunAtStartupProp* option = new CRunAtStartupProp(nullptr, QStringLiteral("Run at Startup"), OPT_RUN_AT_STARTUP, false);
    blockFolder();
    EXPECT_FALSE(CRunAtStartupProp::CanWriteRunValue());

    option->OnClickButton();
    EXPECT_FALSE(option->GetBool()) << "a toggle that cannot change the entry springs back";

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<Param value='Yes'/>"));
    ASSERT_TRUE(option->ReadValueAttrs(document.first_child()));
    EXPECT_FALSE(option->GetBool());
    option->Release();
}

} // namespace
