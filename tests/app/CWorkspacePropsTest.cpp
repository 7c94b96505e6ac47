#include "app/config/CWorkspaceProps.h"

#include "app/HashMessageText.h"
#include "app/RegisteredMessages.h"
#include "app/config/WorkspaceOptionIds.h"
#include "app/settings/CBlobProp.h"
#include "platform/MessageTarget.h"
#include "tests/app/SettingsTestProvider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

using settingstest::readFile;
using settingstest::writeFile;

namespace {

class ChangeCounter : public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam) override
    {
        if (id == BCGM_PROPERTYCHANGED)
            changed.push_back(quint32(wParam));
        return 0;
    }
    std::vector<quint32> changed;
};

class CWorkspacePropsTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Workspace.xml")); }
    bool init(CWorkspaceProps& props, const QString& version = QStringLiteral("1.0.0"))
    {
        return props.Init(path(), QStringLiteral("Veltor Snapwright"), version);
    }

    QTemporaryDir m_dir;
};

TEST_F(CWorkspacePropsTest, FreshFileIsWrittenOnlyAfterAChangeAndMatchesTheGoldenFile)
{
    CWorkspaceProps props;
    ASSERT_TRUE(init(props));
    EXPECT_FALSE(QFile::exists(path())) << "nothing changed yet";
    ASSERT_TRUE(props.Flush());
    EXPECT_FALSE(QFile::exists(path()));

    ASSERT_TRUE(props.SetBool(WKS_FIRST_RUN, 0));
    ASSERT_TRUE(props.Flush());
    EXPECT_EQ(readFile(path()), readFile(QStringLiteral(":/workspace/workspace-golden.xml")));
}

TEST_F(CWorkspacePropsTest, DefaultsFollowTheTable)
{
    CWorkspaceProps props;
    ASSERT_TRUE(init(props));
    EXPECT_TRUE(props.GetBool(WKS_FIRST_RUN, false));
    EXPECT_EQ(props.GetRect(WKS_WIDGET_RECT, { 1, 1, 1, 1 }), RectValue {});
    EXPECT_FALSE(props.GetBool(WKS_FIELD_CHOOSER_VISIBLE, true));
    EXPECT_EQ(props.GetValueText(WKS_THUMB_SIZE), QStringLiteral("256,256"));
    EXPECT_EQ(props.GetValueText(WKS_HISTORY_SPLITTER), QStringLiteral("0.500000"));
    EXPECT_FALSE(props.GetBool(WKS_SHOW_SEARCH, true));
    EXPECT_TRUE(props.GetBool(WKS_SHOW_DESCRIPTIONS, false));
    EXPECT_TRUE(props.GetBool(WKS_SINGLE_GROUP_EXPANSION, false));
    PropRef expansion(props.FindProp(WKS_GROUP_EXPANSION));
    EXPECT_EQ(static_cast<CBlobProp*>(expansion.get())->GetData(), QByteArray::fromHex("0100e803000001000000"));
    bool anyShown = false;
    props.ForEachProp([&](CAppProp* option) { anyShown = anyShown || option->IsShown(); });
    EXPECT_FALSE(anyShown) << "nothing of the workspace is offered in the options window";
}

TEST_F(CWorkspacePropsTest, HashListsRoundTripThroughTheFile)
{
    {
        CWorkspaceProps props;
        ASSERT_TRUE(init(props));
        props.rememberHash(HashMessageText(QStringLiteral("Failed to launch help.")));
        props.rememberHash(0xFFFFFFFFu);
        props.rememberNotifyHash(HashMessageText(QStringLiteral("The %s has been started")));
        EXPECT_TRUE(props.IsDirty()) << "a remembered answer alone must reach the file";
        ASSERT_TRUE(props.Flush());
    }
    CWorkspaceProps props;
    ASSERT_TRUE(init(props));
    EXPECT_TRUE(props.containsHash(HashMessageText(QStringLiteral("Failed to launch help."))));
    EXPECT_TRUE(props.containsHash(0xFFFFFFFFu));
    EXPECT_FALSE(props.containsHash(HashMessageText(QStringLiteral("The %s has been started"))));
    EXPECT_TRUE(props.containsNotifyHash(HashMessageText(QStringLiteral("The %s has been started"))));
    EXPECT_EQ(props.GetDoNotAskHashes().size(), 2u);
    EXPECT_EQ(props.GetDoNotNotifyHashes().size(), 1u);
}

TEST_F(CWorkspacePropsTest, RememberedHashIsKeptOnceAndReportedOnce)
{
    CWorkspaceProps props;
    ASSERT_TRUE(init(props));
    ChangeCounter window;
    props.SetNotifyWindow(window.handle());
    DoNotAskStore& store = props;
    store.rememberHash(0x41);
    store.rememberHash(0x41);
    props.rememberNotifyHash(0x41);
    props.rememberNotifyHash(0x41);
    EXPECT_EQ(props.GetDoNotAskHashes(), std::vector<quint32> { 0x41 });
    EXPECT_EQ(props.GetDoNotNotifyHashes(), std::vector<quint32> { 0x41 });
    EXPECT_EQ(window.changed, (std::vector<quint32> { WKS_DO_NOT_ASK_AGAIN, WKS_DO_NOT_SHOW_NOTIFY }));
    EXPECT_TRUE(store.containsHash(0x41));
    EXPECT_FALSE(store.containsHash(0x42));
}

TEST_F(CWorkspacePropsTest, LongListUsesTheLongCountForm)
{
    for (const size_t count : { size_t(0xFFFE), size_t(0xFFFF), size_t(70000) }) {
        std::vector<quint32> hashes(count);
        std::iota(hashes.begin(), hashes.end(), 7u);
        const QByteArray bytes = EncodeCountedWords(hashes, 1);
        if (count < 0xFFFF) {
            EXPECT_EQ(bytes.size(), qsizetype(2 + 4 * count));
            EXPECT_EQ(bytes.left(2), QByteArray::fromHex("feff"));
        } else {
            EXPECT_EQ(bytes.size(), qsizetype(6 + 4 * count)) << count;
            EXPECT_EQ(bytes.left(2), QByteArray::fromHex("ffff"));
            EXPECT_EQ(quint32(quint8(bytes[2]) | quint8(bytes[3]) << 8 | quint8(bytes[4]) << 16), quint32(count));
        }
        std::vector<quint32> decoded;
        ASSERT_TRUE(DecodeCountedWords(bytes, 1, decoded));
        EXPECT_EQ(decoded, hashes);
    }

    // Through the file: read whole, and written back in the long form.
    std::vector<quint32> hashes(70000);
    std::iota(hashes.begin(), hashes.end(), 1u);
    ASSERT_TRUE(writeFile(path(),
        QStringLiteral("<Veltor_Snapwright version=\"1.0.0\"><Group name=\"ControlWnd\">"
                       "<Binary name=\"DoNotShowNotifyAgain\" value=\"%1\"/></Group></Veltor_Snapwright>")
            .arg(EncodeBlob(EncodeCountedWords(hashes, 1)))
            .toUtf8()));
    {
        CWorkspaceProps props;
        ASSERT_TRUE(init(props));
        EXPECT_EQ(props.GetDoNotNotifyHashes(), hashes);
        props.rememberNotifyHash(0);
        ASSERT_TRUE(props.Flush());
    }
    hashes.push_back(0);
    CWorkspaceProps props;
    ASSERT_TRUE(init(props));
    EXPECT_EQ(props.GetDoNotNotifyHashes(), hashes);
}

TEST_F(CWorkspacePropsTest, DamagedListsAreRefusedWholeAndLoadingGoesOn)
{
    struct Case
    {
        const char* hex;
        bool decodes;
    };
    const Case cases[] = {
        { "", false },
        { "01", false },
        { "0000", true },
        { "0200" "41000000", false },          // a count larger than the bytes that follow
        { "ffff" "0100", false },               // long form cut short
        { "ffff" "ffffffff" "41000000", false },
        { "0100" "41000000" "99", true },       // trailing bytes are not hashes
    };
    for (const Case& c : cases) {
        std::vector<quint32> words { 5 };
        EXPECT_EQ(DecodeCountedWords(QByteArray::fromHex(c.hex), 1, words), c.decodes) << c.hex;
        if (!c.decodes) {
            EXPECT_EQ(words, std::vector<quint32> { 5 }) << "a refused block leaves the list as it was";
        }
    }

    // A damaged list in the file: the other options are still read.
    const QString damaged = EncodeBlob(QByteArray::fromHex("0300" "41000000"));
    ASSERT_TRUE(writeFile(path(),
        QStringLiteral("<Veltor_Snapwright version=\"1.0.0\"><Group name=\"ControlWnd\">"
                       "<Binary name=\"DoNotAskAgain\" value=\"%1\"/>"
                       "<Binary name=\"DoNotShowNotifyAgain\" value=\"%2\"/>"
                       "<Rect name=\"WndPos\" left=\"1\" top=\"2\" right=\"3\" bottom=\"4\"/></Group>"
                       "</Veltor_Snapwright>")
            .arg(damaged, EncodeBlob(QByteArray::fromHex("0100" "42000000")))
            .toUtf8()));
    CWorkspaceProps props;
    ASSERT_TRUE(init(props));
    EXPECT_TRUE(props.GetDoNotAskHashes().empty());
    EXPECT_EQ(props.GetDoNotNotifyHashes(), std::vector<quint32> { 0x42 });
    EXPECT_EQ(props.GetRect(WKS_WIDGET_RECT, {}), (RectValue { 1, 2, 3, 4 }));
}

TEST_F(CWorkspacePropsTest, FirstRunFlagIsPerVersion)
{
    {
        CWorkspaceProps props;
        ASSERT_TRUE(init(props, QStringLiteral("1.0.0")));
        ASSERT_TRUE(props.SetBool(WKS_FIRST_RUN, 0));
        ASSERT_TRUE(props.Flush());
    }
    CWorkspaceProps same;
    ASSERT_TRUE(init(same, QStringLiteral("1.0.0")));
    EXPECT_FALSE(same.GetBool(WKS_FIRST_RUN, true));
    CWorkspaceProps newer;
    ASSERT_TRUE(init(newer, QStringLiteral("1.1.0")));
    EXPECT_TRUE(newer.GetBool(WKS_FIRST_RUN, false)) << "a new version finds no element of its own";
}

} // namespace
