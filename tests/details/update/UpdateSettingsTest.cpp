#include "details/update/UpdateSettings.h"

#include "app/config/CWorkspaceProps.h"
#include "app/config/WorkspaceOptionIds.h"
#include "app/settings/CAppProp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class UpdateSettingsTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Workspace.xml")); }
    bool init(CWorkspaceProps& props)
    {
        return props.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
    }
    static void setText(CPropsProvider& props, quint32 id, const QString& text)
    {
        const PropRef option(props.FindProp(id));
        ASSERT_TRUE(option);
        option->SetText(text);
    }

    QTemporaryDir m_dir;
};

TEST_F(UpdateSettingsTest, FreshWorkspaceHoldsTheBuiltInServerAndKey)
{
    CWorkspaceProps props;
    ASSERT_TRUE(init(props));
    const UpdateSettings settings = ReadUpdateSettings(&props);
    EXPECT_EQ(settings.serverAddress, QStringLiteral("https://www.veltor.com"));
    EXPECT_EQ(settings.webAddress, QStringLiteral("https://www.veltor.com"));
    EXPECT_EQ(settings.publicKey, QStringLiteral("hyijyh3JFwwJtiaKo9YHGBwLaGfMWH3DvAzaz0ZcgOA="));
    EXPECT_EQ(settings.PublicKeyBytes().size(), 32);
    EXPECT_EQ(settings.ManifestAddress(), QStringLiteral("https://www.veltor.com/download/version_info.xml"));
    // Without settings the program still has somewhere to look and someone to trust.
    const UpdateSettings none = ReadUpdateSettings(nullptr);
    EXPECT_EQ(none.serverAddress, settings.serverAddress);
    EXPECT_EQ(none.publicKey, settings.publicKey);
}

TEST_F(UpdateSettingsTest, StoredValuesRoundTripThroughTheWorkspaceFile)
{
    const QString key = QString::fromLatin1(QByteArray(32, '\x5a').toBase64());
    {
        CWorkspaceProps props;
        ASSERT_TRUE(init(props));
        setText(props, WKS_UPDATE_SERVER, QStringLiteral("https://updates.example.org"));
        setText(props, WKS_UPDATE_WEB_SITE, QStringLiteral("https://www.example.org"));
        setText(props, WKS_UPDATE_PUBLIC_KEY, key);
        ASSERT_TRUE(props.Save(path(), 1));
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    EXPECT_TRUE(xml.contains("<Group name=\"Update\">")) << xml.constData();
    EXPECT_TRUE(xml.contains("value=\"https://updates.example.org\"")) << xml.constData();

    CWorkspaceProps reread;
    ASSERT_TRUE(init(reread));
    const UpdateSettings settings = ReadUpdateSettings(&reread);
    EXPECT_EQ(settings.serverAddress, QStringLiteral("https://updates.example.org"));
    EXPECT_EQ(settings.ManifestAddress(), QStringLiteral("https://updates.example.org/download/version_info.xml"));
    EXPECT_EQ(settings.DownloadPageAddress(), QStringLiteral("https://www.example.org/download/index.htm"));
    EXPECT_EQ(settings.PublicKeyBytes(), QByteArray(32, '\x5a'));
    EXPECT_EQ(UpdatePublicKey(settings), QByteArray(32, '\x5a'));
}

TEST_F(UpdateSettingsTest, EmptiedValuesFallBackAndAKeyOfTheWrongSizeTrustsNoOne)
{
    {
        CWorkspaceProps props;
        ASSERT_TRUE(init(props));
        setText(props, WKS_UPDATE_SERVER, {});
        setText(props, WKS_UPDATE_PUBLIC_KEY, QString::fromLatin1(QByteArray(31, '\x01').toBase64()));
        ASSERT_TRUE(props.Save(path(), 1));
    }
    CWorkspaceProps reread;
    ASSERT_TRUE(init(reread));
    const UpdateSettings settings = ReadUpdateSettings(&reread);
    EXPECT_EQ(settings.serverAddress, QStringLiteral("https://www.veltor.com"));
    // A damaged key is not replaced by the built-in one: no signature can match it.
    EXPECT_TRUE(settings.PublicKeyBytes().isEmpty());
    EXPECT_TRUE(UpdatePublicKey(settings).isEmpty());
}

} // namespace
