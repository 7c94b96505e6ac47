#include "app/config/CSettingsProps.h"

#include "app/RegisteredMessages.h"
#include "app/config/CaptureOptionIds.h"
#include "app/settings/CAppProp.h"
#include "platform/MessageTarget.h"
#include "tests/app/CapSettingsTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <thread>

namespace {

using capsettingstest::readFile;

const QString kProduct = QStringLiteral("Veltor Snapwright");

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A settings file with the given root attribute and profile elements; each profile
// holds its "Show Widget" value.
QByteArray profileFile(const char* rootProfile, std::initializer_list<std::pair<const char*, bool>> profiles)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<Veltor_Snapwright version=\"1.0\"";
    if (rootProfile)
        text += QByteArray(" Profile=\"") + rootProfile + '"';
    text += ">\n";
    for (const auto& [name, showWidget] : profiles)
        text += QByteArray("<Profile name=\"") + name + "\"><Group name=\"Preferences\"><Param name=\"Show Widget\" "
                "value=\"" + (showWidget ? "Yes" : "No") + "\"/></Group></Profile>\n";
    return text + "</Veltor_Snapwright>\n";
}

class ProfileWindow : public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId id, platform::WParam, platform::LParam) override
    {
        if (id == WM_PROFILE_NAME_CHANGED)
            received.push_back("name");
        else if (id == WM_PROFILE_LOADED)
            received.push_back("loaded");
        else if (id == WM_CONFIG_FILE_CHANGED)
            received.push_back("file");
        return 0;
    }
    std::vector<std::string> received;
};

// Exposes the changed flag, as the first run of a version sets it.
class TestSettings : public CSettingsProps
{
public:
    TestSettings()
        : CSettingsProps(kProduct)
    { }
    using CPropsProvider::SetDirty;
};

class CSettingsPropsTest : public ::testing::Test
{
protected:
    [[nodiscard]] QString path() const { return m_dir.filePath(QStringLiteral("Config.xml")); }
    bool init(TestSettings& settings) { return settings.Init(path(), kProduct, QStringLiteral("1.0")); }
    void writeFixture() { ASSERT_TRUE(QFile::copy(QStringLiteral(":/capture_settings/capture_settings/profiles.xml"), path()) && QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner)); }
    [[nodiscard]] pugi::xml_node rootOf(pugi::xml_document& document) const
    {
        const QByteArray bytes = readFile(path());
        EXPECT_TRUE(document.load_buffer(bytes.constData(), size_t(bytes.size())));
        return document.child("Veltor_Snapwright");
    }

    QTemporaryDir m_dir;
};

TEST_F(CSettingsPropsTest, LoadSelectsTheProfileTheRootNames)
{
    writeFixture();
    TestSettings settings;
    ASSERT_TRUE(init(settings));
    EXPECT_EQ(settings.GetProfileNames(), (QStringList { "Default profile", "Work", "Spare" }));
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Work"));
    EXPECT_EQ(settings.GetCurrentProfileIndex(), 1);
    EXPECT_FALSE(settings.GetBool(OPT_SHOW_WIDGET, true));
    EXPECT_FALSE(settings.GetBool(OPT_SHUTTER_SOUND, true));
    EXPECT_FALSE(settings.IsDirty());
}

TEST_F(CSettingsPropsTest, CurrentProfileIsFoundWithoutRegardToCaseAndKeepsTheFilesSpelling)
{
    struct Case
    {
        const char* name;
        QByteArray file;
        QString current;
        bool showWidget;
    };
    const Case cases[] = {
        { "root in other case", profileFile("work", { { "Default profile", true }, { "Work", false } }), "Work", false },
        // The program writes "Default profile"; the fallback looks for "Default Profile".
        { "root names a missing profile", profileFile("Gone", { { "Work", true }, { "Default profile", false } }),
            "Default profile", false },
        { "missing root attribute", profileFile(nullptr, { { "Work", true }, { "DEFAULT PROFILE", false } }),
            "DEFAULT PROFILE", false },
        { "no default profile either", profileFile("Gone", { { "Alpha", false }, { "Beta", true } }), "Alpha", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path(), c.file));
        TestSettings settings;
        ASSERT_TRUE(init(settings));
        EXPECT_EQ(settings.GetCurrentProfileName(), c.current);
        EXPECT_EQ(settings.GetProfileNames().at(settings.GetCurrentProfileIndex()), c.current);
        EXPECT_EQ(settings.GetBool(OPT_SHOW_WIDGET, !c.showWidget), c.showWidget);

        // The current values reach that profile's element.
        settings.SetBool(OPT_SHOW_WIDGET, c.showWidget ? 0 : 1);
        ASSERT_TRUE(settings.Save(path(), 0));
        TestSettings reloaded;
        ASSERT_TRUE(init(reloaded));
        EXPECT_EQ(reloaded.GetCurrentProfileName(), c.current);
        EXPECT_EQ(reloaded.GetBool(OPT_SHOW_WIDGET, c.showWidget), !c.showWidget);
    }
}

TEST_F(CSettingsPropsTest, FirstStartMakesTheDefaultProfileAndWritesOnlyAfterAChange)
{
    TestSettings settings;
    ASSERT_TRUE(init(settings));
    EXPECT_EQ(settings.GetProfileNames(), QStringList { "Default profile" });
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Default profile"));
    EXPECT_EQ(settings.GetCurrentProfileIndex(), 0);
    EXPECT_FALSE(QFile::exists(path()));

    settings.SetBool(OPT_SHOW_WIDGET, 0);
    ASSERT_TRUE(settings.Save(path(), 0));
    pugi::xml_document document;
    const pugi::xml_node root = rootOf(document);
    EXPECT_STREQ(root.first_attribute().name(), "version");
    EXPECT_STREQ(root.attribute("Profile").value(), "Default profile");
    ASSERT_EQ(std::distance(root.children("Profile").begin(), root.children("Profile").end()), 1);
    EXPECT_STREQ(root.child("Profile").attribute("name").value(), "Default profile");
    const pugi::xml_node preferences = root.child("Profile").find_child_by_attribute("Group", "name", "Preferences");
    EXPECT_STREQ(preferences.find_child_by_attribute("Param", "name", "Show Widget").attribute("value").value(), "No");
}

TEST_F(CSettingsPropsTest, FileWithoutProfilesKeepsItsOtherElements)
{
    ASSERT_TRUE(writeFile(path(), "<Veltor_Snapwright version=\"0.9\"><Notes text=\"mine\"/></Veltor_Snapwright>"));
    TestSettings settings;
    ASSERT_TRUE(init(settings));
    EXPECT_TRUE(settings.Load(path()));
    EXPECT_EQ(settings.GetProfileNames(), QStringList { "Default profile" });
    settings.SetDirty(true);
    ASSERT_TRUE(settings.Save(path(), 0));
    pugi::xml_document document;
    const pugi::xml_node root = rootOf(document);
    EXPECT_STREQ(root.child("Notes").attribute("text").value(), "mine");
    EXPECT_TRUE(readFile(path()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                              "<!--Veltor Snapwright configuration-->\n<Veltor_Snapwright"));
    EXPECT_STREQ(root.attribute("version").value(), "1.0");
    EXPECT_STREQ(root.child("Profile").attribute("name").value(), "Default profile");
}

TEST_F(CSettingsPropsTest, MalformedFileIsKeptAsideWithAllItsProfiles)
{
    writeFixture();
    const QByteArray broken = readFile(path()).left(300); // cut inside the first profile
    ASSERT_TRUE(writeFile(path(), broken));
    TestSettings settings;
    int reports = 0;
    settings.SetProblemReporter([&](const QString&) { ++reports; });
    ASSERT_TRUE(init(settings));
    EXPECT_FALSE(settings.Load(path()));
    EXPECT_EQ(reports, 1) << "the user is told once";
    EXPECT_EQ(settings.GetProfileNames(), QStringList { "Default profile" });
    EXPECT_EQ(readFile(path()), broken) << "nothing changed yet, so nothing is written";

    settings.SetBool(OPT_SHOW_WIDGET, 0);
    ASSERT_TRUE(settings.Save(path(), 0));
    EXPECT_EQ(readFile(path() + QStringLiteral(".corrupt")), broken);
    pugi::xml_document document;
    EXPECT_STREQ(rootOf(document).child("Profile").attribute("name").value(), "Default profile");
}

TEST_F(CSettingsPropsTest, SaveRewritesOnlyTheCurrentProfileInPlace)
{
    writeFixture();
    TestSettings settings;
    ASSERT_TRUE(init(settings));
    settings.SetBool(OPT_SHOW_WIDGET, 1);
    ASSERT_TRUE(settings.Save(path(), 0));

    pugi::xml_document document;
    const pugi::xml_node root = rootOf(document);
    std::vector<std::string> order;
    for (const pugi::xml_node& child : root.children())
        order.push_back(std::string(child.name()) + ":" + child.attribute("name").value());
    EXPECT_EQ(order, (std::vector<std::string> { "Profile:Default profile", "Extra:", "Profile:Work", "Profile:Spare" }));
    const pugi::xml_node work = root.find_child_by_attribute("Profile", "name", "Work");
    const pugi::xml_node preferences = work.find_child_by_attribute("Group", "name", "Preferences");
    EXPECT_STREQ(preferences.find_child_by_attribute("Param", "name", "Show Widget").attribute("value").value(), "Yes");
    EXPECT_FALSE(preferences.find_child_by_attribute("Param", "name", "Widget Position")) << "no option claims it";
    // The other profiles keep what was loaded, with nothing added.
    const pugi::xml_node spare = root.find_child_by_attribute("Profile", "name", "Spare");
    EXPECT_EQ(std::distance(spare.first_child().children().begin(), spare.first_child().children().end()), 1);
    EXPECT_STREQ(root.child("Extra").attribute("keep").value(), "me");

    // The changed flag stays, so a second save writes again.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(settings.Save(path(), 0));
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(CSettingsPropsTest, SwitchProfileSelectsStoresAndAnnounces)
{
    writeFixture();
    TestSettings settings;
    ASSERT_TRUE(init(settings));
    ProfileWindow window;
    settings.SetNotifyWindow(window.handle());

    EXPECT_TRUE(settings.SwitchProfile(QStringLiteral("WORK"), true, false));
    EXPECT_TRUE(window.received.empty()) << "already current";

    EXPECT_FALSE(settings.SwitchProfile(QStringLiteral("Nowhere"), true, false));
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Work"));
    EXPECT_TRUE(window.received.empty());

    settings.SetBool(OPT_SHUTTER_SOUND, 1);
    ASSERT_TRUE(settings.SwitchProfile(QStringLiteral("default PROFILE"), true, false));
    EXPECT_EQ(window.received, (std::vector<std::string> { "name", "loaded" }));
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Default profile"));
    EXPECT_EQ(settings.GetCurrentProfileIndex(), 0);
    EXPECT_TRUE(settings.GetBool(OPT_SHOW_WIDGET, false));

    // The change made in "Work" was stored before the switch.
    ASSERT_TRUE(settings.SwitchProfile(QStringLiteral("Work"), false, false));
    EXPECT_TRUE(settings.GetBool(OPT_SHUTTER_SOUND, false));

    // A forced switch to the current profile reads it again and announces it.
    window.received.clear();
    ASSERT_TRUE(settings.SwitchProfile(QStringLiteral("work"), false, true));
    EXPECT_EQ(window.received, (std::vector<std::string> { "name", "loaded" }));
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Work"));
}

TEST_F(CSettingsPropsTest, ProfilesDifferingOnlyInCaseAreEachReachedByTheirOwnName)
{
    ASSERT_TRUE(writeFile(path(), profileFile("work", { { "Work", false }, { "work", true } })));
    TestSettings settings;
    ASSERT_TRUE(init(settings));
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("work")) << "the exact name wins over the first match";
    EXPECT_EQ(settings.GetCurrentProfileIndex(), 1);
    EXPECT_TRUE(settings.GetBool(OPT_SHOW_WIDGET, false));

    ProfileWindow window;
    settings.SetNotifyWindow(window.handle());
    ASSERT_TRUE(settings.SwitchProfile(QStringLiteral("Work"), true, false));
    EXPECT_EQ(window.received, (std::vector<std::string> { "name", "loaded" })) << "another profile, not the current one";
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Work"));
    EXPECT_EQ(settings.GetCurrentProfileIndex(), 0);
    EXPECT_FALSE(settings.GetBool(OPT_SHOW_WIDGET, true));

    // A change stored into "Work" leaves "work" as it was.
    settings.SetBool(OPT_SHUTTER_SOUND, 0);
    ASSERT_TRUE(settings.SwitchProfile(QStringLiteral("work"), true, false));
    EXPECT_EQ(settings.GetCurrentProfileIndex(), 1);
    EXPECT_TRUE(settings.GetBool(OPT_SHOW_WIDGET, false));
    EXPECT_TRUE(settings.GetBool(OPT_SHUTTER_SOUND, false));
    ASSERT_TRUE(settings.SwitchProfile(QStringLiteral("Work"), false, false));
    EXPECT_FALSE(settings.GetBool(OPT_SHUTTER_SOUND, true));

    // Without an exact match, the case-blind one still serves.
    ASSERT_TRUE(settings.SwitchProfile(QStringLiteral("WORK"), false, true));
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Work"));
}

TEST_F(CSettingsPropsTest, FileThatParsesButCannotBeKeptAsItIsIsKeptAsideAndReportedOnce)
{
    const QByteArray profiles = profileFile("Work", { { "Work", false }, { "Spare", true } });
    QByteArray otherCaseRoot = profiles;
    otherCaseRoot.replace("Veltor_Snapwright", "veltor_snapwright");
    QByteArray badName = profiles;
    badName.replace("Profile=\"Work\"", "Profile=\"W\xff\xfe" "rk\"");
    const int depth = 100000;
    const QByteArray deep = QByteArray("<Veltor_Snapwright version=\"1.0\" Profile=\"Work\"><Profile name=\"Work\"/>")
        + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + "</Veltor_Snapwright>";
    struct Case
    {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        { "root element in other letter case", otherCaseRoot },
        { "current profile name that is not UTF-8", badName },
        { "nested 100,000 deep", deep },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path() + QStringLiteral(".corrupt"));
        ASSERT_TRUE(writeFile(path(), c.file));
        TestSettings settings;
        QStringList reports;
        settings.SetProblemReporter([&](const QString& text) { reports.append(text); });
        ASSERT_TRUE(init(settings));
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports.front().contains(path()));
        settings.Load(path());
        EXPECT_EQ(reports.size(), 1) << "the user is told once";
        EXPECT_EQ(readFile(path()), c.file) << "nothing changed yet, so nothing is written";

        settings.SetBool(OPT_SHUTTER_SOUND, 0);
        ASSERT_TRUE(settings.Save(path(), 0));
        EXPECT_EQ(readFile(path() + QStringLiteral(".corrupt")), c.file);
        EXPECT_LT(readFile(path()).size(), 64 * 1024) << "the saved file holds the settings, not the nesting";
    }
}

TEST_F(CSettingsPropsTest, NestingWithinTheBoundLoads)
{
    // Options nest a few levels; a file a little deeper than any schema still loads.
    const int depth = 32;
    const QByteArray nested = QByteArray("<Veltor_Snapwright version=\"1.0\" Profile=\"Work\"><Profile name=\"Work\">"
        "<Group name=\"Preferences\"><Param name=\"Show Widget\" value=\"No\"/></Group></Profile>")
        + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + "</Veltor_Snapwright>";
    ASSERT_TRUE(writeFile(path(), nested));
    TestSettings settings;
    int reports = 0;
    settings.SetProblemReporter([&](const QString&) { ++reports; });
    ASSERT_TRUE(init(settings));
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Work"));
    EXPECT_FALSE(settings.GetBool(OPT_SHOW_WIDGET, true));
}

TEST_F(CSettingsPropsTest, ReloadKeepsTheProfileThatWasCurrent)
{
    writeFixture();
    TestSettings settings;
    ASSERT_TRUE(init(settings));
    ASSERT_TRUE(settings.SwitchProfile(QStringLiteral("Spare"), false, false));
    settings.SetBool(OPT_SHOW_WIDGET, 1);
    ASSERT_TRUE(settings.Save(path(), 0));

    // As the main window reloads after an outside change.
    const QString current = settings.GetCurrentProfileName();
    ASSERT_TRUE(settings.Load(path()));
    ASSERT_TRUE(settings.SwitchProfile(current, false, true));
    EXPECT_EQ(settings.GetCurrentProfileName(), QStringLiteral("Spare"));
    EXPECT_TRUE(settings.GetBool(OPT_SHOW_WIDGET, false));
    EXPECT_EQ(settings.GetProfileNames().size(), 3);
}

TEST_F(CSettingsPropsTest, MainWindowHearsOfRefillsAndOfFileChanges)
{
    TestSettings settings;
    ASSERT_TRUE(init(settings));
    EXPECT_EQ(settings.RefillList(nullptr, false, false, 1), 0) << "no main window";

    ProfileWindow window;
    settings.SetNotifyWindow(window.handle());
    // A group id no option has adds nothing to the list.
    settings.RefillList(nullptr, false, false, 1);
    EXPECT_EQ(window.received, std::vector<std::string> { "name" });

    // The watcher reports from its own thread; the window hears it on its own.
    window.received.clear();
    std::thread([&] { settings.OnFileChanged(); }).join();
    EXPECT_TRUE(window.received.empty());
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return !window.received.empty(); }));
    EXPECT_EQ(window.received, std::vector<std::string> { "file" });
}

TEST_F(CSettingsPropsTest, OutsideEditIsReportedAndOwnSavesAreNot)
{
    writeFixture();
    TestSettings settings;
    ProfileWindow window;
    settings.SetNotifyWindow(window.handle());
    ASSERT_TRUE(init(settings));

    // The program's own save is not another program's change.
    settings.SetBool(OPT_SHUTTER_SOUND, true);
    ASSERT_TRUE(settings.SaveIfPath(0));
    EXPECT_FALSE(testsupport::processEventsUntil([&] { return !window.received.empty(); }, std::chrono::milliseconds(300)));

    // An editor saves a copy and renames it over the file, seconds later.
    const QString temporary = m_dir.filePath(QStringLiteral("Config.xml.edit"));
    ASSERT_TRUE(writeFile(temporary, profileFile("Spare", { { "Default profile", true }, { "Spare", false } })));
    QFile edited(temporary);
    ASSERT_TRUE(edited.open(QIODevice::ReadWrite));
    ASSERT_TRUE(edited.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
    edited.close();
    ASSERT_TRUE(QFile::remove(path()) && QFile::rename(temporary, path()));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return !window.received.empty(); }));
    EXPECT_EQ(window.received, std::vector<std::string> { "file" });
}

} // namespace
