// The capture widget under a window manager: where it first appears, clicks on its
// tiles, closing it, and its place across a restart. Driven by xdotool.
#include "mainwnd/CaptureWidget.h"

#include "app/WindowHelpers.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/SysCommands.h"
#include "mainwnd/WidgetIcons.h"
#include "platform/Folders.h"
#include "tests/mainwnd/CaptureWidgetFixtures.h"
#include "tests/uikit/ButtonsMenuFixtures.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CButtonsMenuObject.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using testsupport::processEventsUntil;
using widgettest::TestWidgetOwner;

using xdotest::moveMouse;
using xdotest::serverPosition;
using xdotest::xdotool;

class CaptureWidgetX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
            GTEST_SKIP() << "needs xdotool";
    }

    // A main window of the widget's kind with its tiles, placed from the settings in
    // `folder` and shown without auto-hide, which would slide it away from the mouse.
    static void Start(TestWidgetOwner& owner, CCaptureWidget& widget)
    {
        ASSERT_TRUE(owner.settingsLoaded);
        owner.capture.SetBool(OPT_AUTOHIDE_WIDGET, 0);
        ASSERT_TRUE(owner.bar.CreateAppBar(QString(), QRect(0, 0, 50, 50), nullptr));
        ASSERT_TRUE(widget.CreateWidgetControls());
        widget.OnIconSizeChanged(16);
        widget.UpdateWidgetCaptions();
        widget.RestorePlacement();
        widget.ApplyWidgetSize();
        owner.bar.ShowAppBar(true, true);
        // Placed and shown: the server has it where it was put, and it is exposed.
        ASSERT_TRUE(processEventsUntil([&] {
            return owner.bar.isVisible() && owner.bar.windowHandle()->isExposed()
                && serverPosition(owner.bar) == owner.bar.geometry().topLeft();
        }));
    }

    QTemporaryDir dir;
};

TEST_F(CaptureWidgetX11Test, FirstStartPutsTheCompactWidgetMidHeightUnderTheMouse)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    moveMouse(screen.center() + QPoint(-200, 100));
    ASSERT_TRUE(processEventsUntil([&] { return QCursor::pos() == screen.center() + QPoint(-200, 100); }));

    TestWidgetOwner owner(dir.path());
    CCaptureWidget widget(owner);
    Start(owner, widget);
    const QRect area = MonitorWorkAreaAt(QCursor::pos());
    const QRect expected = CCaptureWidget::FirstStartRect(widget.CompactSize(), area);
    EXPECT_EQ(expected.top(), area.top() + (area.height() - expected.height()) / 2);
    EXPECT_EQ(owner.bar.geometry(), expected);
    EXPECT_TRUE(processEventsUntil([&] { return serverPosition(owner.bar) == expected.topLeft(); }));
}

TEST_F(CaptureWidgetX11Test, ClickingEachTileStartsItsCommand)
{
    TestWidgetOwner owner(dir.path());
    CCaptureWidget widget(owner);
    Start(owner, widget);
    CButtonsMenuCtrl* tiles = widget.Tiles();
    const QPointF centre = QRectF(tiles->rect()).center();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const QPointF local = k == 5 ? centre
                                     : buttonsmenutest::AtAngle(centre, CCaptureWidget::kStartAngle + 72.0 * k,
                                                                0.35 * tiles->width());
        // From where the server has the bar: Qt's own idea of the window's place can lag
        // behind the window manager's moves.
        const QPoint global = serverPosition(owner.bar) + tiles->mapTo(&owner.bar, local.toPoint());
        moveMouse(global);
        ASSERT_TRUE(processEventsUntil([&] { return tiles->GetVisualObject()->HotItem() == k; }));
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(processEventsUntil([&] { return owner.commands.size() == size_t(k + 1); }));
        EXPECT_EQ(owner.commands.back(), kWidgetTileCommands[k]);
    }
}

TEST_F(CaptureWidgetX11Test, CloseHidesTheWidgetOnlyWhereATrayCanBringItBack)
{
    TestWidgetOwner owner(dir.path());
    CCaptureWidget widget(owner);
    Start(owner, widget);

    owner.tray = false;
    widget.OnSysCommand(SC_CLOSE);
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner.bar.isVisible());

    owner.tray = true;
    widget.OnSysCommand(SC_CLOSE);
    EXPECT_TRUE(processEventsUntil([&] { return !owner.bar.isVisible(); }));
    EXPECT_FALSE(owner.capture.GetBool(OPT_SHOW_WIDGET, true));

    widget.ShowWidgetFromTray();
    EXPECT_TRUE(processEventsUntil([&] { return owner.bar.isVisible(); }));
    EXPECT_TRUE(owner.capture.GetBool(OPT_SHOW_WIDGET, false));
}

TEST_F(CaptureWidgetX11Test, PlacementSurvivesARestart)
{
    // The settings where the program keeps them, in the test's own home.
    const QString folder = platform::folders::applicationData();
    ASSERT_TRUE(folder.startsWith(testsupport::homeFolder()));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"Config.xml", "Workspace.xml"})
        QFile::remove(QDir(folder).filePath(QString::fromLatin1(name)));
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QRect moved;
    {
        TestWidgetOwner owner(folder);
        CCaptureWidget widget(owner);
        Start(owner, widget);
        moved = QRect(work.topLeft() + QPoint(240, 180), widget.CompactSize());
        owner.SetFloatingRect(moved);
        ASSERT_TRUE(processEventsUntil([&] { return serverPosition(owner.bar) == moved.topLeft(); }));
        widget.HideWidget(true);
    }
    ASSERT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("Workspace.xml"))));
    TestWidgetOwner owner(folder);
    CCaptureWidget widget(owner);
    Start(owner, widget);
    EXPECT_EQ(owner.bar.geometry(), moved);
    EXPECT_TRUE(processEventsUntil([&] { return serverPosition(owner.bar) == moved.topLeft(); }));
}

} // namespace
