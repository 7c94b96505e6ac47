#include "app/RegisteredMessages.h"
#include "details/info/CAppAbout.h"
#include "details/info/CInfoTiles.h"
#include "details/info/CInfoTilesCtrl.h"
#include "details/info/InfoCommands.h"
#include "details/update/CUpdateWizardSheet.h"
#include "details/update/MainCommands.h"
#include "details/update/UpdateSettings.h"
#include "platform/kit/VisualManager.h"
#include "tests/support/FakeProgramOnPath.h"
#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/DialogIds.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using uikittest::onNextModal;

namespace {

// Stands in for the info frame: records the commands the tiles post to it.
class FakeInfoFrame : public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam) override
    {
        if (id == WM_INFO_COMMAND)
            commands.push_back(int(wParam));
        return 0;
    }
    std::vector<int> commands;
};

class InfoWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetMainCommandHandler([this](int id) { m_commands.push_back(id); });
    }
    void TearDown() override
    {
        SetMainCommandHandler({});
        platform::kit::setDefaultVisualManager(std::make_unique<platform::kit::VisualManager>());
    }

    uikittest::FakeMainWindow m_main;
    std::vector<int> m_commands;
};

TEST_F(InfoWindowTest, TilesShowTheProductAndTheirIconsBySize)
{
    CInfoTilesCtrl tiles;
    struct Case
    {
        int width, side, margin;
    };
    for (const auto& [width, side, margin] : { Case { 16, 32, 16 }, Case { 20, 40, 20 }, Case { 24, 48, 24 } }) {
        SCOPED_TRACE(width);
        tiles.SetSmallIconWidth(width);
        const QList<CInfoTile>& list = tiles.Tiles()->Tiles();
        ASSERT_EQ(list.size(), 4);
        for (const CInfoTile& tile : list) {
            EXPECT_EQ(tile.image.size(), QSize(side, side));
            EXPECT_EQ(tile.brush, QColor(43, 87, 154));
            EXPECT_EQ(tile.textColor, QColor(Qt::white));
            EXPECT_GT(tile.border.value(), tile.brush.value());
        }
        EXPECT_EQ(tiles.Metrics().margin, margin);
    }
    EXPECT_EQ(tiles.Tiles()->Caption(), QStringLiteral("Veltor Snapwright, ver 1.0.0"));
    EXPECT_EQ(tiles.Tiles()->CaptionColor(), QColor(43, 87, 154));
}

TEST_F(InfoWindowTest, ClickOnATilePostsItsCommandToTheFrame)
{
    FakeInfoFrame frame;
    CInfoTilesCtrl tiles;
    tiles.SetSmallIconWidth(16);
    tiles.SetCommandTarget(frame.handle());
    tiles.resize(tiles.GetFrameClientSize());
    tiles.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tiles));

    const QList<CInfoTile>& list = tiles.Tiles()->Tiles();
    // The frame's size holds the four tiles in one row.
    EXPECT_EQ(list[3].rect.top(), list[0].rect.top());
    EXPECT_LE(list[3].rect.right(), tiles.width() - 1);
    for (const CInfoTile& tile : list)
        QTest::mouseClick(&tiles, Qt::LeftButton, {}, tile.rect.center());
    // Between two tiles, and in the caption: nothing.
    QTest::mouseClick(&tiles, Qt::LeftButton, {},
        QPoint(list[0].rect.right() + tiles.Metrics().margin / 2, list[0].rect.center().y()));
    QTest::mouseClick(&tiles, Qt::LeftButton, {}, tiles.Tiles()->CaptionRect().center());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return frame.commands.size() >= 4; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.commands, (std::vector<int> { 25025, 25026, 25027, 25023 }));
}

TEST_F(InfoWindowTest, TilesArePaintedInTheAccentOnTheFace)
{
    ApplyTheme(platform::kit::ColorScheme::Light, 2);
    CInfoTilesCtrl tiles;
    tiles.SetSmallIconWidth(16);
    tiles.OnThemeChanged();
    tiles.resize(tiles.GetFrameClientSize());
    const QImage image = tiles.grab().toImage();
    const QColor accent = CModernVisualManager::AccentColor(2);
    for (const CInfoTile& tile : tiles.Tiles()->Tiles()) {
        EXPECT_EQ(tile.brush, accent);
        // Bottom-right inside the tile: below the text, clear of the border.
        EXPECT_EQ(image.pixelColor(tile.rect.bottomRight() - QPoint(3, 3)), accent);
        EXPECT_EQ(image.pixelColor(tile.rect.topLeft()).rgb(), tile.border.rgb());
    }
    QColor face = platform::kit::visualManager().colors().face;
    face.setAlpha(255);
    EXPECT_EQ(image.pixelColor(1, image.height() - 2), face);
    EXPECT_EQ(tiles.Tiles()->CaptionColor(), accent);
}

TEST_F(InfoWindowTest, InfoCommandsOpenTheirWindowsOverTheFrame)
{
    QWidget frame;
    frame.show();
    QWidget* seenParent = nullptr;
    QString seenClass;
    for (int command : { 25025, 25026 }) {
        SCOPED_TRACE(command);
        onNextModal([&](QWidget* window) {
            seenParent = window->parentWidget();
            seenClass = QString::fromLatin1(window->metaObject()->className());
            static_cast<QDialog*>(window)->done(IDCANCEL);
        });
        EXPECT_EQ(OnInfoCommand(command, &frame, UpdateSettings()), 0);
        EXPECT_EQ(seenParent, &frame);
        EXPECT_EQ(seenClass, command == 25025 ? QStringLiteral("CAppAbout") : QStringLiteral("CUpdateWizardSheet"));
    }
    for (int command : { 25023, 25027, 25024 })
        EXPECT_EQ(OnInfoCommand(command, &frame, UpdateSettings()), 0);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return m_commands.size() >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_commands, (std::vector<int> { 25023, 25027 }));
}

TEST_F(InfoWindowTest, AboutTextHoldsNameVersionLegalTextAndParagraphs)
{
    const QString text = BuildAboutText(
        QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"), QStringLiteral("Copyright (C) Veltor"));
    const QString head = QStringLiteral("\r\nVeltor Snapwright\r\nVersion: 1.0.0\r\nCopyright (C) Veltor\r\n\r\n\r\n");
    ASSERT_TRUE(text.startsWith(head));
    const QString paragraphs = text.mid(head.size());
    EXPECT_TRUE(paragraphs.endsWith(QStringLiteral(".\r\n")));
    EXPECT_FALSE(paragraphs.contains(QStringLiteral("\r\n\r\n\r\n")));
    EXPECT_EQ(paragraphs.count(QStringLiteral("\r\n\r\n")), 2);

    CAppAbout about;
    EXPECT_EQ(about.Text(),
        BuildAboutText(
            QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"), QStringLiteral("Copyright (C) Veltor")));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Veltor Snapwright"));
}

TEST_F(InfoWindowTest, AboutButtonRowIsSplitEvenly)
{
    // 9 to 464 pixels with a 34-pixel gap: gap 34 / 3 = 11, width (455 - 22) / 3 = 144.
    const CAppAbout::ButtonRow row = CAppAbout::ComputeButtonRow(9, 464, 34);
    EXPECT_EQ(row.gap, 11);
    EXPECT_EQ(row.width, 144);
    EXPECT_EQ(row.lefts[0], 9);
    EXPECT_EQ(row.lefts[1], 164);
    EXPECT_EQ(row.lefts[2], 319);

    CAppAbout about;
    about.show();
    const QRect a = about.Button(CAppAbout::kLicenseId)->geometry();
    const QRect b = about.Button(CAppAbout::kSystemInfoId)->geometry();
    const QRect c = about.Button(CAppAbout::kSupportId)->geometry();
    EXPECT_EQ(a.width(), b.width());
    EXPECT_EQ(b.width(), c.width());
    EXPECT_EQ(b.left() - a.right(), c.left() - b.right());
    EXPECT_EQ(a.top(), c.top());
    EXPECT_LT(a.left(), about.Button(CAppAbout::kOkId)->geometry().left());
    // The row ends where the OK button ends, at the same right margin.
    EXPECT_NEAR(c.right(), about.Button(CAppAbout::kOkId)->geometry().right(), 3);
    about.done(IDOK);
}

TEST_F(InfoWindowTest, AboutButtonsCloseFirstThenHandTheirCommandOn)
{
    // "System Info..." is offered where the desktop has a system-information program.
    const testsupport::FakeProgramOnPath systemInfo(QStringLiteral("hardinfo"));
    struct Case
    {
        int button;
        int command;
    };
    for (const Case c : { Case { CAppAbout::kLicenseId, 25028 }, Case { CAppAbout::kSystemInfoId, 25029 },
             Case { CAppAbout::kSupportId, 25027 }, Case { CAppAbout::kOkId, 0 } }) {
        SCOPED_TRACE(c.button);
        m_commands.clear();
        CAppAbout about;
        bool visibleWhenCommanded = true;
        SetMainCommandHandler([&](int id) {
            m_commands.push_back(id);
            visibleWhenCommanded = about.isVisible();
        });
        onNextModal([&](QWidget*) { about.Button(c.button)->click(); });
        EXPECT_EQ(about.DoModal(), IDOK);
        if (c.command == 0) {
            QCoreApplication::processEvents();
            EXPECT_TRUE(m_commands.empty());
            continue;
        }
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return !m_commands.empty(); }));
        EXPECT_EQ(m_commands, std::vector<int> { c.command });
        EXPECT_FALSE(visibleWhenCommanded);
    }
}

TEST_F(InfoWindowTest, AboutPaintsItsPictureIntoThePictureRectangle)
{
    CAppAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QRectF picture = about.PictureRect();
    ASSERT_FALSE(picture.isEmpty());
    const QImage image = about.grab().toImage();
    // The picture's top is a blue gradient.
    const QColor top = image.pixelColor(picture.toRect().topLeft() + QPoint(2, 2));
    EXPECT_GT(top.blue(), top.red() + 60);
    const QColor outside = image.pixelColor(picture.toRect().right() + 3, 2);
    EXPECT_NE(outside, top);
}

} // namespace
