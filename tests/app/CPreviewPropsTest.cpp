#include "app/config/CPreviewProps.h"

#include "app/StaticGlobals.h"
#include "app/config/PreviewOptionIds.h"
#include "platform/Folders.h"
#include "tests/app/SettingsTestProvider.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using settingstest::readFile;

namespace {

class CPreviewPropsTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("VodurirEditor.xml")); }

    QTemporaryDir m_dir;
};

TEST_F(CPreviewPropsTest, FileIsWrittenOnlyAfterAViewOptionChangedAndMatchesTheGoldenFile)
{
    CPreviewProps props;
    ASSERT_TRUE(props.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0")));
    ASSERT_TRUE(props.Flush());
    EXPECT_FALSE(QFile::exists(path()));

    ASSERT_TRUE(props.SetBool(PVW_GRID, 1));
    ASSERT_TRUE(props.Flush());

    // The font and folder defaults come from the machine; the golden file names them.
    const QFont font = QGuiApplication::font();
    QString expected = QString::fromUtf8(readFile(QStringLiteral(":/workspace/preview-golden.xml")));
    expected.replace(QStringLiteral("@FONT_NAME@"), font.family().toHtmlEscaped())
        .replace(QStringLiteral("@FONT_HEIGHT@"), QString::number(QFontInfo(font).pixelSize()))
        .replace(QStringLiteral("@FONT_WEIGHT@"), QString::number(font.weight()))
        .replace(QStringLiteral("@PICTURES@"), platform::folders::pictures().toHtmlEscaped());
    EXPECT_EQ(QString::fromUtf8(readFile(path())), expected);
}

TEST_F(CPreviewPropsTest, ViewOptionsRoundTripAndTheRestIsKept)
{
    {
        CPreviewProps props;
        ASSERT_TRUE(props.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0")));
        EXPECT_TRUE(props.GetBool(PVW_MINIMIZE_RIBBON, false));
        ASSERT_TRUE(props.SetBool(PVW_MINIMIZE_RIBBON, 0));
        ASSERT_TRUE(props.SetBool(PVW_RULERS, 1));
        ASSERT_TRUE(props.SetInt(PVW_FILL_BK_COLOR, 7));
        ASSERT_TRUE(props.Flush());
    }
    CPreviewProps props;
    ASSERT_TRUE(props.Init(path(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0")));
    EXPECT_FALSE(props.GetBool(PVW_MINIMIZE_RIBBON, true));
    EXPECT_TRUE(props.GetBool(PVW_RULERS, false));
    EXPECT_FALSE(props.GetBool(PVW_TRANSP_GRID, true));
    EXPECT_EQ(props.GetInt(PVW_FILL_BK_COLOR, -1), 7);
}

TEST_F(CPreviewPropsTest, ShadowOffsetsAreAQuarterOfTheSmallIconWidth)
{
    const int saved = DiagramMetrics().smallIconWidth;
    for (const auto& [iconWidth, offset] : { std::pair { 16, 4 }, std::pair { 32, 8 }, std::pair { 18, 4 } }) {
        DiagramMetrics().smallIconWidth = iconWidth;
        CPreviewProps props;
        ASSERT_TRUE(props.DeclareProps());
        EXPECT_EQ(props.GetInt(PVW_SHADOW_X_OFFSET, -1), offset) << iconWidth;
        EXPECT_EQ(props.GetInt(PVW_SHADOW_Y_OFFSET, -1), offset) << iconWidth;
    }
    DiagramMetrics().smallIconWidth = saved;
}

} // namespace
