#include "uikit/CButtonsMenuObject.h"

#include "platform/CommandUpdate.h"
#include "platform/kit/VisualManager.h"
#include "tests/uikit/ButtonsMenuFixtures.h"
#include "uikit/CHorzBtnsMenuObject.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/CRadialBtnsMenuObject.h"
#include "uikit/CommandImages.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using buttonsmenutest::AtAngle;

// Renders `object` over a transparent image of its rectangle.
QImage Render(CButtonsMenuObject& object, bool windowEnabled = true)
{
    QImage image(object.Rect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    object.Draw(painter, windowEnabled);
    return image;
}

TEST(CButtonsMenuObjectTest, CommandStringSplitsIntoDescriptionAndLabel)
{
    const struct
    {
        const char* resource;
        const char* description;
        const char* label;
    } rows[] = {
        {"Capture the whole screen\nFull &Screen", "Capture the whole screen", "Full Screen"},
        {"Save it\nSave && Close", "Save it", "Save & Close"},
        {"x\n&&&a&", "x", "&a"},
        {"first\nsecond\nthird", "first", "second\nthird"},
        {"no line break", "no line break", ""},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.resource);
        const CommandStrings strings = SplitCommandString(QString::fromUtf8(row.resource));
        EXPECT_EQ(strings.description, QString::fromUtf8(row.description));
        EXPECT_EQ(strings.label, QString::fromUtf8(row.label));
    }
}

TEST(CButtonsMenuObjectTest, KeysPressItemsByPosition)
{
    const struct
    {
        const char* name;
        int key;
        bool keypad;
        int index;
    } rows[] = {
        {"Up", Qt::Key_Up, false, 0}, {"pad 8", Qt::Key_8, true, 0},
        {"Home", Qt::Key_Home, false, 1}, {"pad 7", Qt::Key_7, true, 1},
        {"Left", Qt::Key_Left, false, 2}, {"pad 4", Qt::Key_4, true, 2},
        {"Page Up", Qt::Key_PageUp, false, 3}, {"pad 9", Qt::Key_9, true, 3},
        {"Down", Qt::Key_Down, false, 4}, {"pad 2", Qt::Key_2, true, 4},
        {"Page Down", Qt::Key_PageDown, false, 5}, {"pad 3", Qt::Key_3, true, 5},
        {"Right", Qt::Key_Right, false, 6}, {"pad 6", Qt::Key_6, true, 6},
        {"End", Qt::Key_End, false, 7}, {"pad 1", Qt::Key_1, true, 7},
        {"Clear", Qt::Key_Clear, false, 8}, {"pad 5", Qt::Key_5, true, 8},
        {"pad arrow (Num Lock off)", Qt::Key_Up, true, 0},
        {"digit of the main keyboard", Qt::Key_8, false, -1},
        {"pad 0", Qt::Key_0, true, -1},
        {"letter", Qt::Key_A, false, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ButtonsMenuKeyIndex(row.key, row.keypad), row.index);
    }
}

// A radial menu of six items (101 to 106, 106 in the centre) at 100 x 100 that records
// its commands and redraws.
struct InputFixture
{
    InputFixture()
    {
        buttonsmenutest::AddItems(object, 6);
        object.SetCentreButton(true);
        object.SetStartAngle(126);
        object.SetRect({0, 0, 100, 100});
        object.SetCommandSink([this](int id) { commands.push_back(id); });
        object.SetRedraw([this] { ++redraws; });
    }
    // The ring point of item k, k < 5.
    static QPointF On(int k) { return AtAngle({50, 50}, 126 + 72 * k, 35); }
    void Click(QPointF point)
    {
        object.OnMouseMove(point);
        object.OnMouseDown(point);
        object.OnMouseUp(point);
    }

    CRadialBtnsMenuObject object;
    std::vector<int> commands;
    int redraws = 0;
};

TEST(CButtonsMenuObjectTest, ClickPostsTheCommandOfTheItemUnderIt)
{
    InputFixture f;
    f.Click(InputFixture::On(2));
    f.Click({50, 50});
    EXPECT_EQ(f.commands, (std::vector<int>{103, 106}));
    EXPECT_EQ(f.object.HotItem(), -1);
    EXPECT_EQ(f.object.PressedItem(), -1);

    f.Click({2, 2});
    EXPECT_EQ(f.commands.size(), 2U) << "the corner outside the ring posts nothing";
}

TEST(CButtonsMenuObjectTest, HotAndPressedFollowTheMouse)
{
    InputFixture f;
    f.object.OnMouseMove(InputFixture::On(0));
    EXPECT_EQ(f.object.HotItem(), 0);
    const int redraws = f.redraws;
    f.object.OnMouseMove(InputFixture::On(0) + QPointF(1, 0));
    EXPECT_EQ(f.redraws, redraws) << "no redraw while the hot item stays";

    f.object.OnMouseDown(InputFixture::On(0));
    EXPECT_EQ(f.object.PressedItem(), 0);
    f.object.OnMouseMove(InputFixture::On(1));
    EXPECT_EQ(f.object.HotItem(), -1) << "another item cannot become hot while one is pressed";
    f.object.OnMouseUp(InputFixture::On(1));
    EXPECT_TRUE(f.commands.empty()) << "released over another item";

    f.object.OnMouseMove(InputFixture::On(0));
    f.object.OnMouseDown(InputFixture::On(0));
    f.object.OnMouseMove(InputFixture::On(1));
    f.object.OnMouseMove(InputFixture::On(0));
    f.object.OnMouseUp(InputFixture::On(0));
    EXPECT_EQ(f.commands, std::vector<int>{101}) << "moved off and back before release";

    f.object.OnMouseMove(InputFixture::On(3));
    f.object.OnMouseLeave();
    EXPECT_EQ(f.object.HotItem(), -1);
    f.object.OnMouseMove(InputFixture::On(3));
    f.object.OnMouseDown(InputFixture::On(3));
    f.object.OnCancelMode();
    EXPECT_EQ(f.object.HotItem(), -1);
    EXPECT_EQ(f.object.PressedItem(), -1);
    f.object.OnMouseUp(InputFixture::On(3));
    EXPECT_EQ(f.commands, std::vector<int>{101}) << "cancelled press posts nothing";
}

TEST(CButtonsMenuObjectTest, KeysPostTheItemsCommandWhenItExists)
{
    InputFixture f;
    EXPECT_TRUE(f.object.OnKeyDown(Qt::Key_Up, false));
    EXPECT_TRUE(f.object.OnKeyDown(Qt::Key_3, true));
    EXPECT_EQ(f.commands, (std::vector<int>{101, 106}));
    EXPECT_EQ(f.object.HotItem(), -1);
    EXPECT_EQ(f.object.PressedItem(), -1);

    EXPECT_FALSE(f.object.OnKeyDown(Qt::Key_5, true)) << "pad 5 with six items";
    EXPECT_FALSE(f.object.OnKeyDown(Qt::Key_End, false)) << "index 7 with six items";
    EXPECT_EQ(f.commands.size(), 2U);

    buttonsmenutest::AddItems(f.object, 3);
    EXPECT_TRUE(f.object.OnKeyDown(Qt::Key_5, true));
    EXPECT_EQ(f.commands.back(), 103) << "the ninth item (ids restart at 101 for the added ones)";
}

TEST(CButtonsMenuObjectTest, DisabledItemIsNeitherHotNorPressedAndSwallowsItsKey)
{
    InputFixture f;
    f.object.Item(1).disabled = true;
    f.object.OnMouseMove(InputFixture::On(1));
    EXPECT_EQ(f.object.HotItem(), -1);
    f.object.OnMouseDown(InputFixture::On(1));
    EXPECT_EQ(f.object.PressedItem(), -1);
    f.object.OnMouseUp(InputFixture::On(1));
    EXPECT_TRUE(f.object.OnKeyDown(Qt::Key_Home, false)) << "consumed";
    EXPECT_TRUE(f.commands.empty());
}

TEST(CButtonsMenuObjectTest, UpdateHandlerEnablesChecksAndRenamesItems)
{
    CHorzBtnsMenuObject object;
    object.AddItem(101, 0);
    object.AddItem(0, 0);
    object.AddItem(0xF060, 0);
    object.AddItem(0xFF10, 0);
    object.AddItem(0xF1F0, 0);
    int redraws = 0;
    object.SetRedraw([&] { ++redraws; });
    std::vector<int> asked;
    const auto handler = [&](platform::CommandUpdate& update) {
        asked.push_back(update.commandId());
        if (update.commandId() == 101) {
            update.enable(false);
            update.setCheck(1);
            update.setText(QStringLiteral("Now"));
        }
    };
    EXPECT_TRUE(object.UpdateCommandUI(handler));
    EXPECT_EQ(asked, (std::vector<int>{101, 0xF1F0})) << "0, system and reserved ids are skipped";
    EXPECT_TRUE(object.Item(0).disabled);
    EXPECT_EQ(object.Item(0).checked, 1);
    EXPECT_EQ(object.Item(0).text, QStringLiteral("Now"));
    EXPECT_FALSE(object.Item(4).disabled) << "an unhandled command keeps its state";
    EXPECT_EQ(redraws, 1);

    EXPECT_FALSE(object.UpdateCommandUI(handler)) << "nothing changed";
    EXPECT_EQ(redraws, 1);

    EXPECT_TRUE(object.UpdateCommandUI([](platform::CommandUpdate& update) { update.enable(true); }));
    EXPECT_FALSE(object.Item(0).disabled);
}

TEST(CButtonsMenuObjectTest, IdleUpdateDisablesUnhandledCommandsWhenAsked)
{
    CHorzBtnsMenuObject object;
    object.AddItem(101, 0);
    object.AddItem(102, 0);
    object.AddItem(0xF060, 0);
    const auto handler = [](platform::CommandUpdate& update) {
        if (update.commandId() == 101)
            update.enable(true);
    };
    EXPECT_TRUE(object.UpdateCommandUI(handler, true));
    EXPECT_FALSE(object.Item(0).disabled);
    EXPECT_TRUE(object.Item(1).disabled) << "no handler for 102";
    EXPECT_FALSE(object.Item(2).disabled) << "system commands are never asked";

    EXPECT_TRUE(object.UpdateCommandUI(nullptr, true));
    EXPECT_TRUE(object.Item(0).disabled) << "without any handler every command goes grey";
}

TEST(CButtonsMenuObjectTest, ToolTipIsTheLabelAndDescriptionOfTheItemUnderThePoint)
{
    CHorzBtnsMenuObject object;
    buttonsmenutest::AddItems(object, 2);
    object.Item(0).label = QStringLiteral("Capture Window");
    object.Item(0).description = QStringLiteral("Hot-key: Shift+Prt scr");
    object.SetRect({0, 0, 100, 30});
    const std::optional<CommandStrings> tip = object.ToolTipAt({20, 15});
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->label, QStringLiteral("Capture Window"));
    EXPECT_EQ(tip->description, QStringLiteral("Hot-key: Shift+Prt scr"));
    EXPECT_FALSE(object.ToolTipAt({120, 15}).has_value()) << "off the items";
}

TEST(CButtonsMenuObjectTest, ItemWithoutImageIndexDrawsTheCommandsPictureOnce)
{
    ResetCommandImages();
    // Two 16-pixel cells: green for 201, yellow for 202.
    QImage strip(32, 16, QImage::Format_ARGB32);
    strip.fill(Qt::green);
    {
        QPainter painter(&strip);
        painter.fillRect(16, 0, 16, 16, Qt::yellow);
    }
    const int commands[] = {201, 202};
    RegisterCommandImages(strip, commands);
    EXPECT_TRUE(CommandImage(203).isNull());

    CHorzBtnsMenuObject object;
    object.AddItem(202, -1);
    object.SetRect({0, 0, 100, 30});
    // One cell of 98 from x 1: centre (50, 15); the picture is drawn 16 pixels wide,
    // from (42, 7) to (57, 22).
    QImage image = Render(object);
    EXPECT_EQ(image.pixelColor(42, 7), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(57, 22), QColor(Qt::yellow));
    EXPECT_NE(image.pixelColor(41, 7), QColor(Qt::yellow));
    EXPECT_NE(image.pixelColor(58, 22), QColor(Qt::yellow));

    // The picture is taken once: a later registration does not reach a drawn item.
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const int again[] = {202};
    RegisterCommandImages(red, again);
    image = Render(object);
    EXPECT_EQ(image.pixelColor(50, 15), QColor(Qt::yellow));
    ResetCommandImages();
}

TEST(CButtonsMenuObjectTest, ShadowShrinksTheFaceAndFallsBelowAndRightOfIt)
{
    CHorzBtnsMenuObject object;
    buttonsmenutest::AddItems(object, 2);
    object.SetRect({0, 0, 100, 40});
    object.SetColorTheme(4);
    EXPECT_EQ(object.HitTestItem({97, 20}), 1);
    EXPECT_EQ(Render(object).pixelColor(97, 38).alpha(), 255) << "no shadow: the face reaches the corner";

    object.SetShadowSize(5);
    EXPECT_EQ(object.HitTestItem({97, 20}), -1) << "the shadow strip is not a button";
    const QImage image = Render(object);
    // The face ends at 100 - 1 - 5; the shadow is the face moved 5 down and right, faint.
    const QColor shadow = image.pixelColor(97, 38);
    EXPECT_GT(shadow.alpha(), 0);
    EXPECT_LT(shadow.alpha(), 60);
    EXPECT_EQ(image.pixelColor(3, 38).alpha(), 0) << "nothing left of the moved face";
}

TEST(CButtonsMenuObjectTest, RepeatTimerRunsOnlyWhileAButtonIsHeld)
{
    buttonsmenutest::RepeatLog log;
    InputFixture f;
    f.object.SetRepeatTimer(std::make_unique<buttonsmenutest::FakeRepeatTimer>(log));

    f.Click(InputFixture::On(0));
    EXPECT_TRUE(log.starts.empty()) << "interval 0 repeats nothing";

    f.object.SetRepeatInterval(50);
    f.object.OnMouseMove(InputFixture::On(0));
    f.object.OnMouseDown(InputFixture::On(0));
    EXPECT_EQ(log.starts, std::vector<int>{50});
    ASSERT_TRUE(log.tick);
    log.tick();
    log.tick();
    EXPECT_EQ(f.commands, (std::vector<int>{101, 101, 101}));
    f.object.OnMouseMove(InputFixture::On(1));
    log.tick();
    EXPECT_EQ(f.commands.size(), 3U) << "no repeat while the pointer is off the button";
    f.object.OnMouseMove(InputFixture::On(0));
    log.tick();
    EXPECT_EQ(f.commands.size(), 4U);
    f.object.OnMouseUp(InputFixture::On(0));
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(f.commands.size(), 5U) << "the release posts once more";

    f.object.OnMouseMove(InputFixture::On(2));
    f.object.OnMouseDown(InputFixture::On(2));
    f.object.OnCancelMode();
    EXPECT_EQ(log.stops, 2) << "cancel mode stops repeating";
}

TEST(CButtonsMenuObjectTest, ColourStylesTakeFixedOrThemeColours)
{
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
    const platform::kit::KitColors& theme = platform::kit::visualManager().colors();
    const struct
    {
        int style;
        QColor face;
    } rows[] = {
        {1, QColor(176, 196, 222)}, {2, QColor(143, 188, 143)}, {3, QColor(192, 192, 192)},
        {4, QColor(47, 79, 79)}, {5, QColor(192, 192, 192)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        CHorzBtnsMenuObject object;
        object.SetColorTheme(row.style);
        EXPECT_EQ(object.CurrentColors().face, row.face);
        EXPECT_EQ(object.CurrentColors().border, row.face);
        EXPECT_EQ(object.CurrentColors().faceGradientEnd, QColor(Qt::white));
        EXPECT_EQ(object.CurrentColors().hover, theme.hot);
        EXPECT_EQ(object.CurrentColors().pressed, theme.pressed);
        EXPECT_FALSE(object.HasThemeColors());
    }
    CHorzBtnsMenuObject fresh;
    EXPECT_EQ(fresh.CurrentColors().face, QColor(192, 192, 192)) << "a new object starts with style 3";
    fresh.SetColorTheme(0);
    EXPECT_TRUE(fresh.HasThemeColors());
    EXPECT_EQ(fresh.CurrentColors().face, theme.face);
    EXPECT_EQ(fresh.CurrentColors().border, theme.activeBorder);
}

TEST(CButtonsMenuObjectTest, RadialPaintFillsTheHotSectorWithHoverOrPressed)
{
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
    const platform::kit::KitColors& theme = platform::kit::visualManager().colors();
    InputFixture f;
    f.object.SetColorTheme(1);
    const QPoint item0 = AtAngle({50, 50}, 126, 40).toPoint();
    const QPoint item1 = AtAngle({50, 50}, 198, 40).toPoint();

    QImage image = Render(f.object);
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0) << "outside the circle";
    // Face: a vertical run from (176, 196, 222) at the top (y 3) to white at the bottom (y 97).
    const QColor top = image.pixelColor(45, 8);
    EXPECT_NEAR(top.red(), 176 + (255 - 176) * 5.5 / 94, 3);
    EXPECT_NEAR(top.blue(), 222 + (255 - 222) * 5.5 / 94, 3);
    EXPECT_NE(image.pixelColor(item0), theme.hot);

    f.object.OnMouseMove(AtAngle({50, 50}, 126, 35));
    image = Render(f.object);
    EXPECT_EQ(image.pixelColor(item0), theme.hot);
    EXPECT_NE(image.pixelColor(item1), theme.hot);

    f.object.OnMouseDown(AtAngle({50, 50}, 126, 35));
    image = Render(f.object);
    EXPECT_EQ(image.pixelColor(item0), theme.pressed);

    f.object.OnMouseUp(AtAngle({50, 50}, 126, 35));
    f.object.OnMouseMove({50, 50});
    image = Render(f.object);
    EXPECT_EQ(image.pixelColor(50, 50), theme.hot) << "the centre button";
    EXPECT_EQ(image.pixelColor(50, 66), theme.hot);
    EXPECT_NE(image.pixelColor(item0), theme.hot);
}

TEST(CButtonsMenuObjectTest, HorizontalPaintPlacesIconsAndFadesDisabledOnes)
{
    // Strip of two 16-pixel cells, red then blue. Cells 24.5 wide from x 1: icon 0 at
    // (13.25, 15) has its top-left at (5, 7); icon 1 at 37.75 starts at x 30; icon 2 at
    // 62.25 starts at x 54.
    QPixmap strip(32, 16);
    strip.fill(Qt::red);
    {
        QPainter painter(&strip);
        painter.fillRect(16, 0, 16, 16, Qt::blue);
    }
    CHorzBtnsMenuObject object;
    buttonsmenutest::AddItems(object, 4);
    object.SetRect({0, 0, 100, 30});
    object.SetImageStrip(strip);

    QImage image = Render(object);
    EXPECT_EQ(image.pixelColor(5, 7), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 22), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(4, 7), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(21, 22), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 7), QColor(Qt::blue));
    EXPECT_NE(image.pixelColor(29, 7), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(60, 15), QColor(Qt::red));

    // 0.4 of the icon over 0.6 of the face beside it on the same row.
    const auto expectFaded = [](const QImage& picture, QPoint icon, QPoint face, const char* why) {
        const QColor under = picture.pixelColor(face);
        const QColor drawn = picture.pixelColor(icon);
        EXPECT_NEAR(drawn.red(), 0.4 * 255 + 0.6 * under.red(), 2) << why;
        EXPECT_NEAR(drawn.green(), 0.6 * under.green(), 2) << why;
    };
    object.Item(2).disabled = true;
    image = Render(object);
    expectFaded(image, {60, 15}, {52, 15}, "disabled item");
    EXPECT_EQ(image.pixelColor(5, 7), QColor(Qt::red)) << "enabled item stays opaque";

    image = Render(object, false);
    expectFaded(image, {10, 15}, {3, 15}, "disabled window");
}

} // namespace
