#include "mainwnd/CaptureWidget.h"

#include "app/config/CaptureOptionIds.h"
#include "app/config/WorkspaceOptionIds.h"
#include "app/DrawingHelpers.h"
#include "app/WindowHelpers.h"
#include "mainwnd/SysCommands.h"
#include "mainwnd/WidgetIcons.h"
#include "mainwnd/WidgetMenu.h"
#include "mainwnd/WidgetPainting.h"
#include "platform/kit/VisualManager.h"
#include "tests/mainwnd/CaptureWidgetFixtures.h"
#include "tests/uikit/ButtonsMenuFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CButtonsMenuObject.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/CommandImages.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::processEventsUntil;
using widgettest::TestWidgetOwner;

// A widget in a created, hidden main window with the 16-pixel pictures and a font of
// known height.
class CaptureWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ApplyTheme(platform::kit::ColorScheme::Light, 0);
        m_font = QApplication::font();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        QApplication::setFont(font);
        ASSERT_TRUE(owner.settingsLoaded);
        ASSERT_TRUE(owner.bar.CreateAppBar(QString(), QRect(100, 100, 50, 50), nullptr));
        ASSERT_TRUE(widget.CreateWidgetControls());
        widget.OnIconSizeChanged(16);
    }
    void TearDown() override
    {
        QApplication::setFont(m_font);
        ResetCommandImages();
    }

    [[nodiscard]] CButtonsMenuObject& Tiles() const { return *widget.Tiles()->GetVisualObject(); }
    // The point of tile k of the ring, or the centre, in the tiles' coordinates.
    [[nodiscard]] QPoint TilePoint(int k) const
    {
        const QPointF centre = QRectF(widget.Tiles()->rect()).center();
        if (k == 5)
            return centre.toPoint();
        return buttonsmenutest::AtAngle(centre, CCaptureWidget::kStartAngle + 72.0 * k, 0.35 * widget.Tiles()->width())
            .toPoint();
    }

    QFont m_font;
    QTemporaryDir dir;
    TestWidgetOwner owner{dir.path()};
    CCaptureWidget widget{owner};
};

TEST_F(CaptureWidgetTest, TilesAreTheSixMainCommandsRoundTheFullScreenCapture)
{
    CButtonsMenuCtrl* tiles = widget.Tiles();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->parentWidget(), &owner.bar);
    EXPECT_EQ(tiles->property("controlId").toInt(), 110);
    EXPECT_TRUE(tiles->isVisibleTo(&owner.bar));
    EXPECT_EQ(tiles->pos(), QPoint(owner.bar.Metrics().frameX, owner.bar.Metrics().frameY + owner.bar.Metrics().captionHeight))
        << "the client area's top-left corner";
    const struct
    {
        int command;
        int image;
    } expected[] = {{25008, 0}, {25019, 1}, {25022, 2}, {25021, 3}, {25009, 4}, {25007, 5}};
    ASSERT_EQ(Tiles().ItemCount(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Tiles().Item(k).commandId, expected[k].command) << k;
        EXPECT_EQ(Tiles().Item(k).imageIndex, expected[k].image) << k;
    }
    EXPECT_EQ(Tiles().CurrentColors().face, QColor(192, 192, 192)) << "colour style 5";

    // Start angle 126 with the last item in the centre: five sectors of 72 degrees.
    tiles->resize(150, 150);
    Tiles().SetRect(tiles->rect());
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Tiles().HitTestItem(TilePoint(k)), k) << k;
}

TEST_F(CaptureWidgetTest, CompactSizeIsNineFontHeightsPlusTheFrame)
{
    const int side = 9 * QFontMetrics(QApplication::font()).height();
    const appbar::CaptionMetrics m = owner.bar.Metrics();
    const QSize compact(side + 2 * m.frameX, side + 2 * m.frameY + m.captionHeight);
    EXPECT_EQ(widget.GetWidgetSize(), compact);
    EXPECT_EQ(widget.Tiles()->size(), QSize(side, side)) << "the tiles take the square";

    owner.SetFloatingRect(QRect(100, 100, 50, 50));
    widget.ApplyWidgetSize();
    EXPECT_EQ(widget.CompactSize(), compact);
    EXPECT_EQ(owner.bar.size(), compact);
    EXPECT_EQ(owner.FloatingRect(), QRect(QPoint(100, 100), compact)) << "inside the work area it stays where it is";

    // A place off every screen moves to the middle of the primary work area.
    owner.SetFloatingRect(QRect(-5000, -5000, compact.width(), compact.height()));
    widget.ApplyWidgetSize();
    EXPECT_EQ(owner.FloatingRect().center(), MonitorWorkAreaAt(QPoint(0, 0)).center());

    // A bigger font makes a bigger widget.
    QFont larger = QApplication::font();
    larger.setPixelSize(20);
    QApplication::setFont(larger);
    EXPECT_EQ(widget.GetWidgetSize().width(), 9 * QFontMetrics(larger).height() + 2 * m.frameX);
}

TEST_F(CaptureWidgetTest, PicturesFollowTheSmallIconSize)
{
    const struct
    {
        int smallIcon;
        int size;
        int tiles;
        int menu;
        int overlay;
    } rows[] = {{12, 16, 322, 297, 238}, {16, 16, 322, 297, 238}, {19, 16, 322, 297, 238}, {20, 20, 323, 298, 239},
                {23, 20, 323, 298, 239}, {24, 24, 324, 299, 240}, {32, 24, 324, 299, 240}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.smallIcon);
        const WidgetIconRow icons = WidgetIconRowFor(row.smallIcon);
        EXPECT_EQ(icons.iconSize, row.size);
        EXPECT_EQ(icons.tilesStrip, row.tiles);
        EXPECT_EQ(icons.menuPng, row.menu);
        EXPECT_EQ(icons.overlayPng, row.overlay);
        EXPECT_EQ(icons.menuToolbar, row.menu + 6);
        EXPECT_EQ(icons.overlayToolbar, row.overlay + 62);

        widget.OnIconSizeChanged(row.smallIcon);
        EXPECT_EQ(Tiles().IconSize(), row.size);
        EXPECT_EQ(widget.Tiles()->IconSize(), row.size);
        // Every command of both menu strips has a picture of the row's size.
        for (const int command : kWidgetMenuCommands)
            EXPECT_EQ(CommandImage(command).size(), QSize(row.size, row.size)) << command;
        for (const int command : kOverlayMenuCommands)
            EXPECT_EQ(CommandImage(command).size(), QSize(row.size, row.size)) << command;
    }
}

TEST_F(CaptureWidgetTest, TilesDrawTheirOwnPictures)
{
    widget.Tiles()->resize(150, 150);
    Tiles().SetRect(widget.Tiles()->rect());
    const QImage blank = [&] {
        CButtonsMenuCtrl plain;
        plain.SetLayoutKind(CButtonsMenuCtrl::LayoutKind::Radial);
        plain.GetVisualObject()->SetStartAngle(CCaptureWidget::kStartAngle);
        plain.GetVisualObject()->SetCentreButton(true);
        plain.GetVisualObject()->SetColorTheme(CCaptureWidget::kColorStyle);
        // Image indexes without a strip: no pictures.
        for (int k = 0; k < 6; ++k)
            plain.GetVisualObject()->AddItem(kWidgetTileCommands[k], k);
        plain.resize(150, 150);
        return plain.grab().toImage();
    }();
    const QImage drawn = widget.Tiles()->grab().toImage();
    ASSERT_FALSE(LoadPngResource(322).isNull());
    for (int k = 0; k < 6; ++k) {
        // Each tile's picture changes pixels round its icon centre.
        const QPointF centre = Tiles().Item(k).iconCentre;
        int changed = 0;
        for (int dy = -7; dy <= 7; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                const QPoint p = (centre + QPointF(dx, dy)).toPoint();
                changed += drawn.pixel(p) != blank.pixel(p) ? 1 : 0;
            }
        }
        EXPECT_GT(changed, 30) << "tile " << k;
    }
}

TEST_F(CaptureWidgetTest, CaptionsAndTooltipsNameTheCommandsAndTheirHotKeys)
{
    widget.UpdateWidgetCaptions();
    const struct
    {
        int index;
        const char* label;
        const char* description;
    } rows[] = {
        {0, "Capture Rectangular Area", "Hot-key: Ctrl+Prt scr"},
        {1, "Show Options", ""},
        {2, "Show Info", ""},
        {3, "Show Capture History", ""},
        {4, "Capture Window", "Hot-key: Shift+Prt scr"},
        {5, "Capture Full Screen", "Hot-key: Prt scr"},
    };
    widget.Tiles()->resize(150, 150);
    Tiles().SetRect(widget.Tiles()->rect());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const std::optional<CommandStrings> tip = Tiles().ToolTipAt(TilePoint(row.index));
        ASSERT_TRUE(tip.has_value());
        EXPECT_EQ(tip->label, QString::fromLatin1(row.label));
        EXPECT_EQ(tip->description, QString::fromLatin1(row.description));
    }
}

TEST_F(CaptureWidgetTest, TilesFollowTheUpdateHandlerAndNeverRepeat)
{
    owner.disabled = {ID_CAPTURE_WINDOW};
    IdleUpdateEvent idle;
    QApplication::sendEvent(widget.Tiles(), &idle);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Tiles().Item(k).disabled, Tiles().Item(k).commandId == ID_CAPTURE_WINDOW) << k;

    widget.Tiles()->resize(150, 150);
    Tiles().SetRect(widget.Tiles()->rect());
    buttonsmenutest::RepeatLog log;
    Tiles().SetRepeatTimer(std::make_unique<buttonsmenutest::FakeRepeatTimer>(log));
    for (const int k : {4, 0}) {
        Tiles().OnMouseMove(TilePoint(k));
        Tiles().OnMouseDown(TilePoint(k));
        Tiles().OnMouseUp(TilePoint(k));
    }
    EXPECT_TRUE(log.starts.empty()) << "a held tile does not repeat its command";
    ASSERT_TRUE(processEventsUntil([&] { return !owner.commands.empty(); }));
    EXPECT_EQ(owner.commands, std::vector<int>{ID_CAPTURE_RECT}) << "the disabled Capture Window posts nothing";
}

TEST(WidgetPaintingTest, GripDotsBySmallIconSize)
{
    const struct
    {
        int smallIcon;
        int dot;
        int gap;
    } rows[] = {{16, 2, 1}, {20, 3, 1}, {24, 4, 2}, {18, 4, 2}, {32, 4, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.smallIcon);
        const GripDotSize size = GripDotSizeFor(row.smallIcon);
        EXPECT_EQ(size.dot, row.dot);
        EXPECT_EQ(size.gap, row.gap);
    }
}

TEST(WidgetPaintingTest, GripDotsFillTheBottomCornersOutsideTheCircle)
{
    // A 135-pixel square client with 16-pixel scroll bars: columns while left < 32 and
    // rows while bottom > 135 - 32 = 103, every 3 pixels: 11 by 11 dots per corner.
    const QRect client(0, 0, 135, 135);
    const std::vector<QRect> dots = GripDotRects(client, {16, 16});
    EXPECT_EQ(dots.size(), 2u * 11u * 11u);
    EXPECT_EQ(dots.front(), QRect(0, 133, 2, 2));
    EXPECT_EQ(dots[1], QRect(133, 133, 2, 2)) << "the same from the right edge";
    const auto has = [&](const QRect& dot) { return std::find(dots.begin(), dots.end(), dot) != dots.end(); };
    EXPECT_TRUE(has(QRect(30, 103, 2, 2))) << "the last column and row";
    EXPECT_FALSE(has(QRect(33, 133, 2, 2)));
    EXPECT_FALSE(has(QRect(0, 100, 2, 2)));

    QImage image(135, 135, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawWidget(painter, client, {16, 16});
    }
    EXPECT_EQ(image.pixelColor(0, 134), kGripDotColor) << "the corner lies outside the grown circle";
    EXPECT_EQ(image.pixelColor(134, 134), kGripDotColor);
    EXPECT_EQ(image.pixelColor(2, 134), QColor(Qt::white)) << "the 1-pixel gap";
    // (30, 104) lies 53 pixels from the centre, inside the circle grown by 16 to 83.5.
    EXPECT_EQ(image.pixelColor(30, 104), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "no dots at the top";

    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawWidget(painter, client, {20, 16});
    }
    EXPECT_EQ(image.pixelColor(0, 132), kGripDotColor) << "3-pixel dots";
    EXPECT_EQ(image.pixelColor(3, 134), QColor(Qt::white)) << "then a 1-pixel gap";
    EXPECT_EQ(image.pixelColor(4, 134), kGripDotColor);
}

TEST(WidgetPaintingTest, CaptionTextIsWhiteOnDarkAndBlackOnLightColours)
{
    const struct
    {
        QColor caption;
        QColor text;
    } rows[] = {
        {QColor(129, 129, 129), Qt::black},
        {QColor(128, 255, 255), Qt::white},
        {QColor(255, 128, 255), Qt::white},
        {QColor(255, 255, 128), Qt::white},
        {QColor(43, 87, 154), Qt::white},
        {QColor(240, 240, 240), Qt::black},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption.name().toStdString());
        EXPECT_EQ(WidgetCaptionTextColor(row.caption), row.text);
    }
}

TEST(WidgetPaintingTest, CaptionIsCentredWhenItFitsAndCutWithAnEllipsisWhenNot)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    const QColor caption(43, 87, 154);
    const auto render = [&](const QString& title) {
        QImage image(200, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        DrawWidgetCaptionText(painter, QRect(10, 0, 180, 20), title, caption, font, false);
        return image;
    };
    // The leftmost and rightmost columns holding white text.
    const auto inkSpan = [](const QImage& image) {
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) > 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair{left, right};
    };
    const QImage shortTitle = render(QStringLiteral("Snapwright"));
    EXPECT_EQ(shortTitle.pixelColor(10, 0), caption);
    EXPECT_EQ(shortTitle.pixelColor(9, 0), QColor(Qt::black)) << "only the caption rectangle is filled";
    const auto [left, right] = inkSpan(shortTitle);
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("Snapwright"));
    EXPECT_NEAR(left - 10, 180 - width - (left - 10), 3) << "as much room on either side";
    EXPECT_LT(right, 190);

    const QImage longTitle = render(QStringLiteral("Snapwright capture widget with a much longer title than fits"));
    const auto [longLeft, longRight] = inkSpan(longTitle);
    EXPECT_LE(longLeft, 12) << "starts at the left";
    EXPECT_LT(longRight, 190) << "clipped at the right edge";
    EXPECT_GT(longRight, 170);
}

TEST(WidgetPaintingTest, ATitleALittleTooWideIsDrawnWholeInASmallerFont)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    const QString title = QStringLiteral("Veltor Snapwright");
    QFont smaller = font;
    smaller.setPixelSize(10);
    const int width = QFontMetrics(smaller).horizontalAdvance(title);
    ASSERT_GT(QFontMetrics(font).horizontalAdvance(title), width);

    const QFont fitted = FittedCaptionFont(title, font, width);
    EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(title), width);
    EXPECT_GE(QFontInfo(fitted).pixelSize(), 10) << "no smaller than it needs";
    EXPECT_LT(QFontInfo(fitted).pixelSize(), 12);
    // Past three quarters of its size the font stays, and the title is cut instead.
    EXPECT_EQ(QFontInfo(FittedCaptionFont(title, font, width / 2)).pixelSize(), 12);
}

TEST_F(CaptureWidgetTest, CaptionColoursOfBothThemes)
{
    for (const auto scheme : {platform::kit::ColorScheme::Light, platform::kit::ColorScheme::Dark}) {
        ApplyTheme(scheme, 0);
        const QColor caption = platform::kit::visualManager().colors().caption;
        const bool anyDark = caption.red() <= 128 || caption.green() <= 128 || caption.blue() <= 128;
        QImage image(120, 20, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            DrawWidgetCaptionText(painter, image.rect(), QStringLiteral("Snapwright"), caption,
                                  QApplication::font(), false);
        }
        EXPECT_EQ(image.pixelColor(0, 0), caption);
        bool found = false;
        for (int x = 0; x < image.width() && !found; ++x) {
            for (int y = 0; y < image.height() && !found; ++y)
                found = image.pixelColor(x, y) == (anyDark ? QColor(Qt::white) : QColor(Qt::black));
        }
        EXPECT_TRUE(found) << "text in the colour the caption asks for";
    }
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
}

TEST_F(CaptureWidgetTest, MenuAndCaptionButtons)
{
    const struct
    {
        const char* text;
        int id;
        bool sysCommand;
    } expected[] = {{"&Auto-Hide", ID_WIDGET_AUTOHIDE, false}, {"&Remove from Taskbar", ID_WIDGET_NO_TASKBAR, false},
                    {"", 0, false}, {"&Move", SC_MOVE, true}, {"", 0, false}, {"&Close", SC_CLOSE, true}};
    const auto rows = WidgetMenuRows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_STREQ(rows[i].text, expected[i].text);
        EXPECT_EQ(rows[i].id, expected[i].id);
        EXPECT_EQ(rows[i].sysCommand, expected[i].sysCommand);
    }

    owner.bar.SetAutoHide(true);
    widget.ShowWidgetMenu(QPoint(300, 300));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Auto-Hide"), QStringLiteral("&Remove from Taskbar"),
                                   QStringLiteral("-"), QStringLiteral("&Move"), QStringLiteral("-"),
                                   QStringLiteral("&Close")}));
    EXPECT_TRUE(menu->actions().at(0)->isChecked()) << "auto-hide is on";
    menu->actions().at(5)->trigger();
    menu->actions().at(0)->trigger();
    EXPECT_EQ(owner.sysCommands, std::vector<int>{SC_CLOSE});
    EXPECT_EQ(owner.commands, std::vector<int>{ID_WIDGET_AUTOHIDE});

    // A second menu closes the first.
    widget.ShowWidgetMenu(QPoint(310, 310));
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::activePopupWidget() != menu; }));
    EXPECT_FALSE(widget.CanAutoHide()) << "not while a menu is open";
    QApplication::activePopupWidget()->close();
    EXPECT_TRUE(widget.CanAutoHide());

    EXPECT_EQ(WidgetCloseButton().id, 19);
    EXPECT_EQ(WidgetCloseButton().toolTip, QStringLiteral("Close"));
    EXPECT_EQ(WidgetAutoHideButton(true).id, 150);
    EXPECT_EQ(WidgetAutoHideButton(true).toolTip, QStringLiteral("Auto Hide Off"));
    EXPECT_EQ(WidgetAutoHideButton(false).id, 149);
    EXPECT_EQ(WidgetAutoHideButton(false).toolTip, QStringLiteral("Auto Hide On"));

    owner.sysCommands.clear();
    owner.commands.clear();
    EXPECT_TRUE(widget.OnCaptionButton(19));
    EXPECT_TRUE(widget.OnCaptionButton(149));
    EXPECT_TRUE(widget.OnCaptionButton(150));
    EXPECT_FALSE(widget.OnCaptionButton(26));
    EXPECT_EQ(owner.sysCommands, std::vector<int>{SC_CLOSE});
    EXPECT_EQ(owner.commands, (std::vector<int>{ID_WIDGET_AUTOHIDE, ID_WIDGET_AUTOHIDE}));
}

TEST_F(CaptureWidgetTest, CloseHidesWithATrayAndKeepsTheWidgetWithout)
{
    widget.RestorePlacement();
    widget.ShowWidget(true);
    ASSERT_TRUE(processEventsUntil([&] { return owner.bar.isVisible(); }));

    owner.tray = false;
    EXPECT_TRUE(widget.OnSysCommand(SC_CLOSE));
    EXPECT_TRUE(owner.bar.isVisible()) << "nothing could bring it back";
    EXPECT_TRUE(owner.capture.GetBool(OPT_SHOW_WIDGET, false));
    EXPECT_TRUE(widget.ShowAtStart());

    owner.tray = true;
    const int saves = owner.immediateSaves;
    EXPECT_TRUE(widget.OnSysCommand(SC_CLOSE));
    EXPECT_FALSE(owner.bar.isVisible());
    EXPECT_FALSE(owner.capture.GetBool(OPT_SHOW_WIDGET, true));
    EXPECT_EQ(owner.immediateSaves, saves + 1);
    EXPECT_GE(owner.scheduledSaves, 1);

    EXPECT_TRUE(widget.OnSysCommand(SC_MINIMIZE));
    EXPECT_FALSE(widget.OnSysCommand(SC_MOVE)) << "the app bar's own";

    // A save under way is not started again.
    owner.saveRunning = true;
    const int scheduled = owner.scheduledSaves;
    widget.HideWidget(true);
    EXPECT_EQ(owner.scheduledSaves, scheduled);

    widget.ShowWidget(true);
    ASSERT_TRUE(processEventsUntil([&] { return owner.bar.isVisible(); }));
    EXPECT_TRUE(owner.capture.GetBool(OPT_SHOW_WIDGET, false));
}

TEST_F(CaptureWidgetTest, FirstStartIsCompactAndVerticallyCentred)
{
    const QSize compact(150, 170);
    EXPECT_EQ(CCaptureWidget::FirstStartRect(compact, QRect(0, 0, 1920, 1040)), QRect(1770, 435, 150, 170));
    EXPECT_EQ(CCaptureWidget::FirstStartRect(compact, QRect(1920, 100, 1280, 900)), QRect(3050, 465, 150, 170));

    widget.RestorePlacement();
    EXPECT_TRUE(owner.bar.IsAutoHideOn()) << "auto-hide is on without the option";
    EXPECT_FALSE(owner.bar.IsRemovedFromTaskbar());
    EXPECT_TRUE(widget.ShowAtStart());
    EXPECT_EQ(owner.FloatingRect().size(), widget.CompactSize());
    const QRect area = MonitorWorkAreaAt(QPoint(-1, -1));
    EXPECT_EQ(owner.FloatingRect().top(), area.top() + (area.height() - owner.FloatingRect().height()) / 2);
}

TEST_F(CaptureWidgetTest, PlacementAndChoicesSurviveARestart)
{
    widget.RestorePlacement();
    owner.SetFloatingRect(QRect(210, 220, widget.CompactSize().width(), widget.CompactSize().height()));
    widget.StoreAutoHide(false);
    widget.StoreRemoveFromTaskbar(true);
    widget.HideWidget(true);

    TestWidgetOwner next(dir.path());
    ASSERT_TRUE(next.settingsLoaded);
    ASSERT_TRUE(next.bar.CreateAppBar(QString(), QRect(0, 0, 50, 50), nullptr));
    CCaptureWidget again(next);
    again.RestorePlacement();
    EXPECT_EQ(next.FloatingRect(), owner.FloatingRect());
    EXPECT_FALSE(next.bar.IsAutoHideOn());
    EXPECT_TRUE(next.bar.IsRemovedFromTaskbar());
    EXPECT_FALSE(again.ShowAtStart()) << "it was closed";
    next.tray = false;
    EXPECT_TRUE(again.ShowAtStart()) << "without a tray it always shows";
}

} // namespace
