// Pictures of the widget's frame and caption in both themes, for the documentation.
// PNGs go to $SNAPWRIGHT_SCREENSHOT_DIR, else a temporary folder.
#include "tests/mainwnd/AppBarFixtures.h"

#include "tests/support/TestEnvironment.h"
#include "uikit/CModernVisualManager.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AppBarScreenshotsTest, WidgetCaptionInBothThemes)
{
    QTemporaryDir temp;
    const QByteArray env = qgetenv("SNAPWRIGHT_SCREENSHOT_DIR");
    const QString folder = env.isEmpty() ? temp.path() : QString::fromLocal8Bit(env);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [scheme, name] : { std::pair { platform::kit::ColorScheme::Light, "appbar-light" },
             std::pair { platform::kit::ColorScheme::Dark, "appbar-dark" } }) {
        SCOPED_TRACE(name);
        ApplyTheme(scheme, 0);
        TestAppBar bar;
        ASSERT_TRUE(bar.CreateAppBar(QStringLiteral("Snapwright"), QRect(100, 100, 220, 120), nullptr));
        bar.SetAutoHide(true);
        bar.ShowAppBar(true, true);
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return bar.isVisible(); }));
        // The close button as the cursor leaves it: hot.
        const QPoint close = bar.CaptionButtons()[0].m_rect.center();
        QMouseEvent move(QEvent::MouseMove, close, bar.mapToGlobal(close), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        ASSERT_TRUE(bar.CaptionButtons()[0].m_hot);
        const QImage image = bar.grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
    }
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
}

} // namespace
