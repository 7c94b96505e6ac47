// Pictures of the capture widget in both themes at each small-icon size, for the
// documentation. PNGs go to $SNAPWRIGHT_SCREENSHOT_DIR, else a temporary folder.
#include "mainwnd/CaptureWidget.h"

#include "tests/mainwnd/CaptureWidgetFixtures.h"
#include "tests/uikit/ButtonsMenuFixtures.h"
#include "uikit/CButtonsMenuObject.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/CommandImages.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using widgettest::TestWidgetOwner;

TEST(CaptureWidgetScreenshotsTest, WidgetInBothThemesAtEachIconSize)
{
    QTemporaryDir temp;
    const QByteArray env = qgetenv("SNAPWRIGHT_SCREENSHOT_DIR");
    const QString folder = env.isEmpty() ? temp.path() : QString::fromLocal8Bit(env);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QFont appFont = QApplication::font();
    for (const auto& [scheme, name] : {std::pair{platform::kit::ColorScheme::Light, "light"},
                                       std::pair{platform::kit::ColorScheme::Dark, "dark"}}) {
        for (const int smallIcon : {16, 20, 24}) {
            SCOPED_TRACE(smallIcon);
            ApplyTheme(scheme, 0);
            // A system with larger small icons has a larger font in proportion.
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(12 * smallIcon / 16);
            QApplication::setFont(font);
            QTemporaryDir settings;
            TestWidgetOwner owner(settings.path());
            owner.bar.paintMetrics = WidgetPaintMetrics{smallIcon, smallIcon};
            ASSERT_TRUE(owner.bar.CreateAppBar(QStringLiteral("Snapwright"), QRect(100, 100, 50, 50), nullptr));
            owner.bar.SetAutoHide(true);
            CCaptureWidget widget(owner);
            ASSERT_TRUE(widget.CreateWidgetControls());
            widget.OnIconSizeChanged(smallIcon);
            widget.UpdateWidgetCaptions();
            widget.UpdateCompactSize();
            widget.ApplyWidgetSize();
            // The rectangle tile under the mouse. A hidden window's children learn their
            // size only when painted, so the tiles are told it here.
            CButtonsMenuObject& tiles = *widget.Tiles()->GetVisualObject();
            tiles.SetRect(widget.Tiles()->rect());
            const QPointF centre = QRectF(widget.Tiles()->rect()).center();
            tiles.OnMouseMove(
                buttonsmenutest::AtAngle(centre, CCaptureWidget::kStartAngle, 0.35 * widget.Tiles()->width()));
            ASSERT_EQ(tiles.HotItem(), 0);

            const QImage image = owner.bar.grab().toImage();
            ASSERT_EQ(image.size(), widget.CompactSize());
            const QRect client = appbar::ClientRect(owner.bar.size(), owner.bar.Metrics());
            EXPECT_EQ(image.pixelColor(client.left(), client.bottom()), kGripDotColor);
            EXPECT_EQ(image.pixelColor(client.right(), client.bottom()), kGripDotColor);
            const QString file = QStringLiteral("widget-%1-%2.png").arg(QString::fromLatin1(name)).arg(smallIcon);
            EXPECT_TRUE(image.save(QDir(folder).filePath(file)));
        }
    }
    QApplication::setFont(appFont);
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
    ResetCommandImages();
}

} // namespace
