#include "platform/kit/ColorButton.h"

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using platform::kit::ColorButton;
using platform::kit::ColorPalettePopup;

TEST(ColorButtonTest, PaletteInColumnsPicksAColourAndOffersMore)
{
    const QVector<QColor> palette = ColorButton::StandardPalette();
    ASSERT_EQ(palette.size(), 70);
    EXPECT_EQ(palette.first(), QColor(Qt::white));
    EXPECT_EQ(palette[4 * 14], QColor(Qt::black)) << "the first column runs from white to black";

    ColorButton button;
    button.SetPalette(palette);
    button.SetColumnsNumber(14);
    button.EnableOtherButton(QStringLiteral("More colors..."));
    button.SetColor(std::nullopt);
    button.show();
    std::vector<QColor> picked;
    QObject::connect(&button, &ColorButton::colorPicked, [&picked](const QColor& color) { picked.push_back(color); });
    button.click();
    auto* popup = button.findChild<ColorPalettePopup*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return popup->isVisible(); }));
    ASSERT_NE(popup->OtherButton(), nullptr);
    EXPECT_EQ(popup->OtherButton()->text(), QStringLiteral("More colors..."));
    // Swatch 15 is in the second row, second column.
    const QPoint first = popup->Swatch(0)->pos();
    EXPECT_GT(popup->Swatch(15)->pos().y(), first.y());
    EXPECT_EQ(popup->Swatch(15)->pos().x(), popup->Swatch(1)->pos().x());
    EXPECT_EQ(popup->Swatch(14)->pos().x(), first.x());

    popup->Swatch(15)->click();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.front(), palette[15]);
    EXPECT_EQ(button.GetColor(), std::optional<QColor>(palette[15]));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return button.findChild<ColorPalettePopup*>() == nullptr; }))
        << "a pick closes the palette";
}

} // namespace
