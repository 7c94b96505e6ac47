// Under Xvfb with a window manager: a dragged slider of the shadow dialog repaints its
// preview, and pictures of the option dialogs in both themes for the documentation
// (PNGs go to $SNAPWRIGHT_SCREENSHOT_DIR, else a temporary folder).
#include "app/options/CShadowProp.h"
#include "app/options/CWatermarkProp.h"
#include "capture/printing/CPrintSetupProp.h"
#include "details/editors/CPrintSetupPropDialog.h"
#include "details/editors/CShadowDialog.h"
#include "details/editors/CShadowPreviewCtrl.h"
#include "details/editors/CWatermarkPropDialog.h"
#include "tests/capture/PrintingFixture.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CModernVisualManager.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// Where the server has the window's own area (inside any frame): Qt's idea of its place
// can lag behind the window manager's.
QPoint serverOrigin(const QWidget& window)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), { QStringLiteral("-id"), QString::number(window.winId()) });
    if (!process.waitForFinished(30000))
        return {};
    QPoint origin;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("Absolute upper-left X:"))
            origin.setX(trimmed.mid(22).trimmed().toInt());
        if (trimmed.startsWith("Absolute upper-left Y:"))
            origin.setY(trimmed.mid(22).trimmed().toInt());
    }
    return origin;
}

bool shown(QWidget& window)
{
    window.show();
    window.activateWindow();
    return testsupport::processEventsUntil([&] { return window.isVisible() && window.isActiveWindow(); });
}

class EditorDialogsX11Test : public testsupport::X11Test
{
};

TEST_F(EditorDialogsX11Test, DraggingASliderRepaintsThePreview)
{
    auto* option = new CShadowProp(nullptr, QStringLiteral("Shadow Format"), 4510);
    const PropRef hold(option);
    ShadowParams params;
    CShadowDialog dialog(params, *option);
    ASSERT_TRUE(shown(dialog));
    QSlider* blur = dialog.SliderOf(CShadowDialog::Blur);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return blur->isVisible() && blur->width() > 50; }));
    PaintCounter counter(dialog.Preview());
    const QImage before = dialog.Preview()->grab().toImage();

    QStyleOptionSlider style;
    style.initFrom(blur);
    style.orientation = Qt::Horizontal;
    style.minimum = blur->minimum();
    style.maximum = blur->maximum();
    style.sliderPosition = blur->value();
    style.sliderValue = blur->value();
    const QRect handle = blur->style()->subControlRect(QStyle::CC_Slider, &style, QStyle::SC_SliderHandle, blur);
    const QPoint from = serverOrigin(dialog) + blur->mapTo(&dialog, handle.center());
    const QPoint to = from + QPoint(blur->width() / 3, 0);
    bool handleTaken = false; // a press beside the handle would only page the value
    QObject::connect(blur, &QSlider::sliderPressed, blur, [&handleTaken] { handleTaken = true; });
    xdotest::moveMouse(from);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return blur->underMouse(); }));
    xdotest::xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
    xdotest::moveMouse(from + QPoint(10, 0));
    xdotest::moveMouse(to);
    xdotest::xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });

    ASSERT_TRUE(testsupport::processEventsUntil([&] { return blur->value() > 16; })) << "the drag moved the slider";
    EXPECT_TRUE(handleTaken);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return counter.paints > 0; }));
    EXPECT_EQ(dialog.Preview()->GetParams().blur, blur->value());
    EXPECT_EQ(dialog.ValueLabel(CShadowDialog::Blur)->text(), QStringLiteral("%1 px").arg(blur->value()));
    EXPECT_NE(dialog.Preview()->grab().toImage(), before);
    dialog.reject();
}

TEST_F(EditorDialogsX11Test, DialogPicturesInBothThemes)
{
    QTemporaryDir temp;
    const QByteArray env = qgetenv("SNAPWRIGHT_SCREENSHOT_DIR");
    const QString folder = env.isEmpty() ? temp.path() : QString::fromLocal8Bit(env);
    ASSERT_TRUE(QDir().mkpath(folder));
    capture::overridePrinterCatalog(capture::PrinterCatalog { {}, {}, true });
    const auto save = [&folder](QWidget& dialog, const QString& name) {
        ASSERT_TRUE(shown(dialog));
        QApplication::processEvents();
        const QImage image = dialog.grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    };
    for (const auto& [scheme, suffix] : { std::pair { platform::kit::ColorScheme::Light, "light" },
             std::pair { platform::kit::ColorScheme::Dark, "dark" } }) {
        SCOPED_TRACE(suffix);
        ApplyTheme(scheme, 0);
        const QString tail = QStringLiteral("-") + QLatin1String(suffix);

        auto* shadow = new CShadowProp(nullptr, QStringLiteral("Shadow Format"), 4510);
        const PropRef holdShadow(shadow);
        ShadowParams params;
        CShadowDialog shadowDialog(params, *shadow);
        save(shadowDialog, QStringLiteral("shadow-dialog") + tail);
        shadowDialog.reject();

        auto* watermark = new CWatermarkProp(nullptr, QStringLiteral("Watermark Format"));
        const PropRef holdWatermark(watermark);
        WatermarkFormat format = watermark->GetWatermarkFormat();
        CWatermarkPropDialog watermarkDialog(format, *watermark);
        save(watermarkDialog, QStringLiteral("watermark-dialog") + tail);
        watermarkDialog.reject();

        PrintSetupChoice choice(testsupport::pdfPageSettings(QSize(29700, 21000), QMargins(1270, 1270, 1270, 1270)));
        CPrintSetupPropDialog printDialog(choice);
        save(printDialog, QStringLiteral("print-setup-dialog") + tail);
        printDialog.reject();
    }
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
    capture::overridePrinterCatalog(std::nullopt);
}

} // namespace
