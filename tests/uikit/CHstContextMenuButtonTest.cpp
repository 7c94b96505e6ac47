#include "uikit/CHstContextMenuButton.h"

#include "uikit/CModernVisualManager.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(CHstContextMenuButtonTest, ArrowIsBlackWhiteOrGreyOverTheThemesButtonFace)
{
    const struct
    {
        const char* name;
        platform::kit::ColorScheme scheme;
        bool enabled;
        bool down;
        QColor arrow;
    } rows[] = {
        { "light", platform::kit::ColorScheme::Light, true, false, Qt::black },
        { "dark", platform::kit::ColorScheme::Dark, true, false, Qt::white },
        { "light, pressed", platform::kit::ColorScheme::Light, true, true, Qt::white },
        { "disabled", platform::kit::ColorScheme::Dark, false, false, QColor(192, 192, 192) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ApplyTheme(row.scheme, 0);
        CHstContextMenuButton button;
        button.resize(24, 22);
        button.setEnabled(row.enabled);
        button.setDown(row.down);
        const QImage image = button.grab().toImage();
        const QPoint centre = button.rect().center();
        EXPECT_EQ(QColor(image.pixel(centre)), row.arrow);
        EXPECT_EQ(QColor(image.pixel(centre.x(), centre.y() + 1)), row.arrow) << "the arrow points down";
        const platform::kit::KitColors& colors = platform::kit::visualManager().colors();
        EXPECT_EQ(QColor(image.pixel(3, 3)), row.down ? colors.pressed : colors.face) << "the theme's button face";
    }
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
}

TEST(CHstContextMenuButtonTest, ClickGivesTheFocusBackToTheParent)
{
    QWidget grid;
    grid.setFocusPolicy(Qt::StrongFocus);
    auto* button = new CHstContextMenuButton(&grid);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    grid.show();
    button->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the button still works as a button";
    EXPECT_EQ(grid.focusWidget(), &grid);
}

} // namespace
