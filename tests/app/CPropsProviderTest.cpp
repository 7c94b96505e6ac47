#include "app/settings/CPropsProvider.h"

#include "app/RegisteredMessages.h"
#include "app/settings/IPropListView.h"
#include "platform/MessageTarget.h"
#include "tests/app/SettingsTestProvider.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

using namespace settingstest;

namespace {

class CPropsProviderTest : public ::testing::Test
{
protected:
    QString path(const QString& name = QStringLiteral("Settings.xml")) const { return m_dir.filePath(name); }

    // Init with the hand-written fixture in place of the file.
    void initFromFixture(SettingsTestProvider& provider)
    {
        ASSERT_TRUE(writeFile(path(), readFile(QStringLiteral(":/settings/settings-input.xml"))));
        ASSERT_TRUE(provider.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0 beta 2")));
    }

    QTemporaryDir m_dir;
};

TEST_F(CPropsProviderTest, FixtureReadsEveryRule)
{
    SettingsTestProvider provider;
    initFromFixture(provider);
    EXPECT_FALSE(provider.IsDirty());

    EXPECT_TRUE(provider.GetBool(ID_FLAG, false)) << "tag and name match without case; \"true\" starts with t";
    EXPECT_EQ(provider.GetInt(ID_COUNT, -1), 42) << "digits before letters; the first duplicate wins";
    EXPECT_EQ(provider.GetValueText(ID_WIDTH), QStringLiteral("-7")) << "an element of another tag is not claimed";
    EXPECT_EQ(provider.GetInt(ID_SHORT, -1), 0) << "letters alone read 0";
    EXPECT_EQ(provider.GetValueText(ID_RATIO), QStringLiteral("25.000000"));
    EXPECT_EQ(provider.GetValueText(ID_SCALE), QStringLiteral("0.000000")) << "blank text reads 0";
    EXPECT_EQ(provider.GetValueText(ID_TEXT), QStringLiteral("a & b <Grüße>"));
    EXPECT_EQ(provider.GetValueText(ID_CHAR), QStringLiteral("Q"));
    EXPECT_EQ(provider.GetInt(ID_USHORT, -1), 70000 & 0xFFFF);
    EXPECT_EQ(provider.GetInt(ID_ULONG, -1), 2147483647) << "the C library's conversion saturates";
    EXPECT_EQ(provider.GetInt(ID_UINT, -1), 9) << "a missing value attribute keeps the value";
    EXPECT_TRUE(provider.IsOptionSelected(ID_MODE, QStringLiteral("slow")));
    EXPECT_EQ(provider.GetInt(ID_VOLATILE, -1), 1) << "an option that is not persisted is not read";

    EXPECT_EQ(provider.GetRect(ID_AREA, {}), (RectValue { -10, 0, 30, 4 }));
    {
        PropRef dimensions(provider.FindProp(ID_DIMENSIONS));
        EXPECT_EQ(dimensions->GetSize(), (SizeValue { 800, 20 }));
        PropRef tint(provider.FindProp(ID_TINT));
        EXPECT_EQ(tint->GetColor(), (platform::kit::Color { 1.0, 0.0, 127 / 255.0, 1.0 }));
        PropRef data(provider.FindProp(ID_DATA));
        EXPECT_EQ(static_cast<CBlobProp*>(data.get())->GetData(), QByteArray("abc")) << "upper-case hex reads";
        PropRef editor(provider.FindProp(ID_EDITOR));
        EXPECT_EQ(editor->FormatValue(), QStringLiteral("*** error ***"));
        PropRef effects(provider.FindProp(ID_EFFECTS));
        EXPECT_FALSE(effects->GetBool());
        EXPECT_FALSE(effects->IsExpanded()) << "exp=\"no\" comes up collapsed";
        PropRef shadow(provider.FindProp(ID_SHADOW));
        EXPECT_FALSE(shadow->IsVisible()) << "sub-options of a boolean group that is off are hidden";
    }
    EXPECT_TRUE(provider.GetBool(ID_SHADOW, false));
    EXPECT_EQ(provider.GetInt(ID_DEPTH, -1), 8);
    EXPECT_EQ(provider.GetInt(ID_INNER, -1), 11) << "an option under a missing element keeps its value";
}

TEST_F(CPropsProviderTest, SaveAfterAChangeWritesTheGoldenFile)
{
    SettingsTestProvider provider;
    initFromFixture(provider);
    ASSERT_TRUE(provider.SetInt(ID_COUNT, 43));
    EXPECT_TRUE(provider.IsDirty());
    ASSERT_TRUE(provider.Flush());
    EXPECT_FALSE(provider.IsDirty());
    EXPECT_EQ(readFile(path()), readFile(QStringLiteral(":/settings/settings-golden.xml")));

    // What was written reads back to the same file.
    SettingsTestProvider reloaded;
    ASSERT_TRUE(reloaded.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0 beta 2")));
    reloaded.SetInt(ID_COUNT, 0);
    reloaded.SetInt(ID_COUNT, 43);
    ASSERT_TRUE(reloaded.Save(path(QStringLiteral("Again.xml")), 1));
    EXPECT_EQ(readFile(path(QStringLiteral("Again.xml"))), readFile(path()));
}

TEST_F(CPropsProviderTest, WritesOnlyWhenSomethingChanged)
{
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));
    EXPECT_FALSE(QFile::exists(path())) << "a first start writes no file";
    EXPECT_EQ(provider.GetInt(ID_COUNT, -1), 5);

    provider.SetInt(ID_COUNT, 5);
    EXPECT_FALSE(provider.IsDirty()) << "an equal value changes nothing";
    provider.SetInt(ID_WIDTH, 7);
    EXPECT_FALSE(provider.IsDirty()) << "a VT_INT value is ignored by a VT_I4 option";
    provider.SetInt(ID_COUNT, 6);
    ASSERT_TRUE(provider.Flush());
    ASSERT_TRUE(QFile::exists(path()));
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(provider.Flush());
    EXPECT_FALSE(QFile::exists(path())) << "the second save without a change wrote again";
}

// A save whose file already holds what it would write leaves the file alone (the same
// inode: the atomic write replaces the file by a new one); a real change is still saved.
TEST_F(CPropsProviderTest, SaveOfTheFilesOwnBytesLeavesTheFileAlone)
{
    const auto inode = [this] {
        struct stat status {};
        return ::stat(QFile::encodeName(path()).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));
    provider.SetInt(ID_COUNT, 6);
    ASSERT_TRUE(provider.Flush());
    const ino_t written = inode();
    ASSERT_NE(written, ino_t(0));
    const QByteArray bytes = readFile(path());

    // Changed and changed back: flagged as changed, but nothing differs.
    provider.SetInt(ID_COUNT, 7);
    provider.SetInt(ID_COUNT, 6);
    ASSERT_TRUE(provider.IsDirty());
    ASSERT_TRUE(provider.Flush());
    EXPECT_FALSE(provider.IsDirty());
    EXPECT_EQ(inode(), written) << "the same bytes were written again";
    EXPECT_EQ(readFile(path()), bytes);

    provider.SetInt(ID_COUNT, 8);
    ASSERT_TRUE(provider.Flush());
    EXPECT_NE(inode(), written);
    SettingsTestProvider reloaded;
    ASSERT_TRUE(reloaded.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));
    EXPECT_EQ(reloaded.GetInt(ID_COUNT, -1), 8) << "the change reached the file";
}

TEST_F(CPropsProviderTest, RootOfAnotherNameKeepsDefaultsAndIsKeptBeforeItIsReplaced)
{
    const QByteArray other = "<Old_Name version=\"1\"><Group name=\"General\"><Param name=\"Count\" value=\"9\"/>"
                             "</Group></Old_Name>";
    ASSERT_TRUE(writeFile(path(), other));
    SettingsTestProvider provider;
    int reports = 0;
    provider.SetProblemReporter([&](const QString&) { ++reports; });
    EXPECT_TRUE(provider.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("2.0")));
    EXPECT_TRUE(provider.Load(path()));
    EXPECT_EQ(reports, 1) << "its settings are not read: the user is told once";
    EXPECT_EQ(provider.GetInt(ID_COUNT, -1), 5);
    provider.SetBool(ID_FLAG, 1);
    ASSERT_TRUE(provider.Flush());
    const QByteArray saved = readFile(path());
    EXPECT_TRUE(saved.contains("<Veltor_Snapwright version=\"2.0\">"));
    EXPECT_FALSE(saved.contains("Old_Name"));
    EXPECT_EQ(readFile(path() + QStringLiteral(".corrupt")), other);
}

TEST_F(CPropsProviderTest, TypedAccessFollowsTheValueKind)
{
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path(), {}, {}));
    EXPECT_EQ(provider.GetRootName(), QStringLiteral("app"));
    EXPECT_EQ(provider.GetVersionText(), QStringLiteral("ver"));

    EXPECT_EQ(provider.GetInt(ID_FLAG, -3), -3) << "GetInt of a boolean gives the default";
    EXPECT_FALSE(provider.GetBool(ID_COUNT, true)) << "GetBool of an integer gives false";
    EXPECT_EQ(provider.GetInt(9999, -4), -4);
    EXPECT_TRUE(provider.GetBool(9999, true));
    EXPECT_TRUE(provider.GetValueText(9999).isEmpty());
    EXPECT_FALSE(provider.SetInt(9999, 1));
    EXPECT_EQ(provider.GetInt(ID_SHORT, -1), 3);
    EXPECT_EQ(provider.GetInt(ID_RATIO, -1), -1) << "a floating-point value is not an int";
    EXPECT_EQ(provider.GetRect(ID_DIMENSIONS, { 9, 9, 9, 9 }), (RectValue { 9, 9, 9, 9 }));
    EXPECT_FALSE(provider.SetRect(ID_DIMENSIONS, { 1, 1, 1, 1 }));
    EXPECT_TRUE(provider.SetRect(ID_AREA, { 5, 6, 7, 8 }));
    EXPECT_EQ(provider.GetRect(ID_AREA, {}), (RectValue { 5, 6, 7, 8 }));

    provider.SetInt(ID_WIDTH, 1);
    EXPECT_EQ(provider.GetInt(ID_WIDTH, -1), 640) << "SetInt writes VT_INT, which a VT_I4 option ignores";

    ASSERT_TRUE(provider.SetBool(ID_FLAG, 1));
    EXPECT_TRUE(provider.GetBool(ID_FLAG, false));
    ASSERT_TRUE(provider.SetBool(ID_FLAG, 2));
    EXPECT_FALSE(provider.GetBool(ID_FLAG, true)) << "2 differs from true and is not 1, so the option turns off";
}

TEST_F(CPropsProviderTest, AddPropRefusesNullDuplicateIdsAndASecondTopLevelAdd)
{
    CPropsProvider provider;
    EXPECT_FALSE(provider.AddProp(nullptr));
    auto* group = new CAppPropGroup(&provider, QStringLiteral("G"), 1);
    ASSERT_TRUE(provider.AddProp(group));
    EXPECT_FALSE(provider.AddProp(group));
    auto* first = new CAppProp(&provider, QStringLiteral("A"), 0x10005, PropValue::fromInt(1));
    ASSERT_TRUE(provider.AddProp(first, group));
    auto* clash = new CAppProp(&provider, QStringLiteral("B"), 5, PropValue::fromInt(2));
    EXPECT_FALSE(provider.AddProp(clash, group)) << "ids are keyed by their low 16 bits";
    clash->Release(); // the caller still owns a refused option
    EXPECT_EQ(provider.GetInt(5, -1), 1);

    auto* hiddenGroup = new CAppPropGroup(&provider, QStringLiteral("H"), 2);
    hiddenGroup->SetShown(false);
    provider.AddProp(hiddenGroup);
    auto* underHidden = new CAppProp(&provider, QStringLiteral("C"), 6, PropValue::fromInt(3));
    provider.AddProp(underHidden, hiddenGroup);
    EXPECT_FALSE(underHidden->IsShown());
    EXPECT_FALSE(underHidden->IsVisible());
}

// Records what the provider asks of its property list.
class FakeList : public IPropListView
{
public:
    ~FakeList() override
    {
        for (CAppProp* option : added) {
            option->SetPropList(nullptr);
            option->Release();
        }
    }
    void AddProperty(CAppProp* option) override { added.push_back(option); }
    void RedrawProperty(CAppProp* option) override { redrawn.push_back(option->GetID()); }
    void AdjustLayout() override { ++layouts; }
    bool HasWindow() const override { return true; }
    void RedrawWindow() override { ++windowRedraws; }
    void OnPropertyChanged(CAppProp* option) override { changed.push_back(option->GetID()); }
    bool IsEditing(const CAppProp*) const override { return false; }
    void EndEditItem() override { }
    void EditItem(CAppProp*) override { }

    std::vector<CAppProp*> added;
    std::vector<quint32> redrawn;
    std::vector<quint32> changed;
    int layouts = 0;
    int windowRedraws = 0;
};

TEST_F(CPropsProviderTest, FillPropertyListAddsShownGroupsOrOneGroupsItems)
{
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path(), {}, {}));
    {
        FakeList list;
        provider.FillPropertyList(&list, true, true, 0);
        std::vector<quint32> ids;
        for (CAppProp* option : list.added)
            ids.push_back(option->GetID());
        EXPECT_EQ(ids, (std::vector<quint32> { ID_GENERAL, ID_SHAPES, ID_NESTED }));
        EXPECT_EQ(list.layouts, 1);
        EXPECT_EQ(list.windowRedraws, 1);
    }
    FakeList list;
    provider.FillPropertyList(&list, false, false, ID_SHAPES);
    ASSERT_EQ(list.added.size(), 6u);
    EXPECT_EQ(list.added.front()->GetID(), quint32(ID_AREA));
    EXPECT_EQ(list.layouts, 0);

    // A boolean group switched off from the list hides its sub-options and tells the list.
    PropRef effects(provider.FindProp(ID_EFFECTS));
    effects->OnClickButton();
    EXPECT_FALSE(effects->GetBool());
    EXPECT_TRUE(provider.IsDirty());
    EXPECT_EQ(list.changed, std::vector<quint32> { ID_EFFECTS });
    PropRef depth(provider.FindProp(ID_DEPTH));
    EXPECT_FALSE(depth->IsVisible());
    EXPECT_EQ(depth->GetInt(), 2) << "hidden sub-options keep their values";
}

TEST_F(CPropsProviderTest, ForEachPropVisitsDepthFirstAndSkipsExcludedIds)
{
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path(), {}, {}));
    std::vector<quint32> visited;
    const quint32 excluded[] = { ID_SHAPES, ID_EFFECTS };
    provider.ForEachProp([&](CAppProp* option) { visited.push_back(option->GetID()); }, excluded);
    const std::vector<quint32> expected { ID_GENERAL, ID_FLAG, ID_COUNT, ID_WIDTH, ID_SHORT, ID_RATIO, ID_SCALE,
        ID_TEXT, ID_CHAR, ID_USHORT, ID_ULONG, ID_UINT, ID_MODE, ID_VOLATILE, ID_AREA, ID_DIMENSIONS, ID_TINT, ID_DATA,
        ID_EDITOR, ID_SHADOW, ID_DEPTH, ID_NESTED, ID_INNER_GROUP, ID_INNER };
    EXPECT_EQ(visited, expected);
}

class RecordingWindow : public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override
    {
        if (id == BCGM_PROPERTYCHANGED)
            received.push_back({ wParam, lParam });
        return 0;
    }
    std::vector<std::pair<platform::WParam, platform::LParam>> received;
};

TEST_F(CPropsProviderTest, NotifyChangedSendsTheOptionToTheWindow)
{
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path(), {}, {}));
    provider.NotifyChanged(ID_COUNT); // no window: nothing to send to
    RecordingWindow window;
    provider.SetNotifyWindow(window.handle());
    provider.NotifyChanged(9999);
    provider.NotifyChanged(ID_COUNT);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].first, platform::WParam(ID_COUNT));
    PropRef count(provider.FindProp(ID_COUNT));
    EXPECT_EQ(window.received[0].second, platform::LParam(reinterpret_cast<quintptr>(count.get())));
}

class VetoProvider : public SettingsTestProvider
{
public:
    bool OnPropChanged(CAppProp* option, bool redraw) override
    {
        if (option->GetID() == ID_COUNT && option->GetInt() > 100)
            return false;
        return SettingsTestProvider::OnPropChanged(option, redraw);
    }
};

TEST_F(CPropsProviderTest, RefusedChangeRestoresTheOldValue)
{
    VetoProvider provider;
    ASSERT_TRUE(provider.Init(path(), {}, {}));
    provider.SetInt(ID_COUNT, 500);
    EXPECT_EQ(provider.GetInt(ID_COUNT, -1), 5);
    EXPECT_FALSE(provider.IsDirty());
    provider.SetInt(ID_COUNT, 50);
    EXPECT_EQ(provider.GetInt(ID_COUNT, -1), 50);
    EXPECT_TRUE(provider.IsDirty());
}

TEST_F(CPropsProviderTest, MalformedFileIsKeptBeforeItIsReplacedAndReportedOnce)
{
    const QByteArray broken = "<Veltor_Snapwright version=\"1\"><Group name=\"General\"><Param name=\"Count\" value=";
    ASSERT_TRUE(writeFile(path(), broken));
    SettingsTestProvider provider;
    QStringList reports;
    provider.SetProblemReporter([&](const QString& text) { reports.append(text); });
    ASSERT_TRUE(provider.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));
    EXPECT_EQ(provider.GetInt(ID_COUNT, -1), 5);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(path()));
    EXPECT_FALSE(provider.Load(path()));
    EXPECT_EQ(reports.size(), 1) << "the user is told once";
    EXPECT_EQ(readFile(path()), broken) << "nothing changed, so nothing was written";

    provider.SetInt(ID_COUNT, 6);
    ASSERT_TRUE(provider.Flush());
    EXPECT_EQ(readFile(path() + QStringLiteral(".corrupt")), broken);
    EXPECT_TRUE(provider.Load(path()));
    EXPECT_EQ(provider.GetInt(ID_COUNT, -1), 6);

    // Once replaced, later saves leave the kept copy alone.
    ASSERT_TRUE(writeFile(path() + QStringLiteral(".corrupt"), "kept"));
    provider.SetInt(ID_COUNT, 7);
    ASSERT_TRUE(provider.Flush());
    EXPECT_EQ(readFile(path() + QStringLiteral(".corrupt")), QByteArray("kept"));
}

TEST_F(CPropsProviderTest, EmptyFileCountsAsUnreadable)
{
    ASSERT_TRUE(writeFile(path(), QByteArray()));
    SettingsTestProvider provider;
    int reports = 0;
    provider.SetProblemReporter([&](const QString&) { ++reports; });
    ASSERT_TRUE(provider.Init(path(), {}, {}));
    EXPECT_EQ(reports, 1);
    provider.SetInt(ID_COUNT, 8);
    ASSERT_TRUE(provider.Flush());
    EXPECT_TRUE(QFile::exists(path() + QStringLiteral(".corrupt")));
}

TEST_F(CPropsProviderTest, MissingFileIsNoProblem)
{
    SettingsTestProvider provider;
    int reports = 0;
    provider.SetProblemReporter([&](const QString&) { ++reports; });
    ASSERT_TRUE(provider.Init(path(), {}, {}));
    provider.SetInt(ID_COUNT, 8);
    ASSERT_TRUE(provider.Flush());
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".corrupt")));
}

TEST_F(CPropsProviderTest, SaveFollowsASymbolicLink)
{
    const QString target = path(QStringLiteral("real.xml"));
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path(), {}, {}));
    provider.SetInt(ID_COUNT, 8);
    ASSERT_TRUE(provider.Save(target, 1));
    ASSERT_TRUE(QFile::link(target, path(QStringLiteral("link.xml"))));
    provider.SetInt(ID_COUNT, 9);
    ASSERT_TRUE(provider.Save(path(QStringLiteral("link.xml")), 1));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.xml"))).isSymLink());
    EXPECT_TRUE(readFile(target).contains("value=\"9\""));
}

} // namespace
