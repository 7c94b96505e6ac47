#include "mainwnd/CNotificationPopup.h"

#include "app/config/WorkspaceOptionIds.h"
#include "mainwnd/Notifications.h"
#include "tests/mainwnd/NotificationTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TwoMonitorLayout.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kFinished = QStringLiteral("The capturing has been finished");

class CNotificationPopupX11Test : public testsupport::X11Test, public notificationtest::NotificationFixture
{
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (IsSkipped())
            return;
        SetUpNotifications();
    }
    void TearDown() override
    {
        if (!IsSkipped())
            TearDownNotifications();
    }

    // Shows a notification and waits until the window manager has mapped it.
    CNotificationPopup* show(const QString& message)
    {
        EXPECT_TRUE(ShowNotification(message));
        CNotificationPopup* popup = onScreen();
        EXPECT_NE(popup, nullptr);
        if (popup) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
        }
        return popup;
    }

    // The server's idea of the popup's place, once the window manager has placed it.
    static bool placedAt(CNotificationPopup* popup, QPoint corner)
    {
        return testsupport::processEventsUntil(
            [&] { return popup->windowHandle() && popup->windowHandle()->position() == corner; });
    }

    static void drag(QWidget* popup, QPoint from, QPoint to)
    {
        const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(popup->mapFromGlobal(global)), QPointF(global), button, buttons, {});
            QApplication::sendEvent(popup, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + (to - from) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(CNotificationPopupX11Test, OpensInTheBottomRightCornerOfTheWorkAreaUnderTheCursor)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    QCursor::setPos(screen->geometry().center());
    const QRect work = screen->availableGeometry();
    CNotificationPopup* popup = show(kFinished);
    ASSERT_NE(popup, nullptr);
    const QPoint corner(work.x() + work.width() - popup->width(), work.y() + work.height() - popup->height());
    EXPECT_TRUE(placedAt(popup, corner)) << popup->windowHandle()->position().x() << ","
                                         << popup->windowHandle()->position().y();
    EXPECT_NEAR(popup->windowOpacity(), 200.0 / 255.0, 0.01);
}

TEST_F(CNotificationPopupX11Test, FollowsTheCursorToItsMonitor)
{
    if (QGuiApplication::primaryScreen()->geometry() != QRect(0, 0, 1920, 1080))
        GTEST_SKIP() << "the monitor layout is made for a 1920x1080 screen";
    {
        testsupport::TwoMonitorLayout layout;
        ASSERT_TRUE(layout.define());
        ASSERT_TRUE(testsupport::processEventsUntil([] { return QGuiApplication::screens().size() == 2; }));
        struct Row
        {
            const char* name;
            QPoint cursor;
            QPoint bottomRight; // of the monitor's work area, exclusive
        };
        const Row rows[] = {
            { "left monitor", QPoint(300, 500), QPoint(960, 1080) },
            { "right monitor", QPoint(1500, 200), QPoint(1920, 1080) },
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            QCursor::setPos(row.cursor);
            ASSERT_TRUE(testsupport::processEventsUntil([&] { return QCursor::pos() == row.cursor; }));
            CNotificationPopup* popup = show(QString::fromUtf8(row.name));
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(placedAt(popup, row.bottomRight - QPoint(popup->width(), popup->height())));
        }
    }
    EXPECT_TRUE(testsupport::processEventsUntil([] { return QGuiApplication::screens().size() == 1; }));
}

TEST_F(CNotificationPopupX11Test, TakesTheFocusOnlyOverAnAlwaysOnTopMainWindowItCovers)
{
    struct Row
    {
        const char* name;
        bool alwaysOnTop;
        bool popupActive;
    };
    const Row rows[] = {
        { "always on top", true, true },
        { "normal main window", false, false },
    };
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        notificationtest::FakeHost host;
        host.m_alwaysOnTop = row.alwaysOnTop;
        host.m_window.setGeometry(work.right() - 500, work.bottom() - 300, 450, 250);
        host.m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host.m_window));
        SetNotificationHost(&host);
        CNotificationPopup* popup = show(QString::fromUtf8(row.name));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->frameGeometry().intersects(host.m_window.frameGeometry()));
        if (row.popupActive) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(popup));
        } else {
            EXPECT_TRUE(host.m_window.isActiveWindow());
        }
        QPointer<CNotificationPopup> closing = popup;
        CloseNotification();
        EXPECT_TRUE(gone(closing));
        SetNotificationHost(&m_host);
    }
}

TEST_F(CNotificationPopupX11Test, RememberedPlaceIsUsedUnlessItIsTheOrigin)
{
    ASSERT_TRUE(m_workspace->SetRect(WKS_NOTIFY_RECT, { 40, 60, 0, 0 }));
    CNotificationPopup* popup = show(kFinished);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(placedAt(popup, QPoint(40, 60)));

    ASSERT_TRUE(m_workspace->SetRect(WKS_NOTIFY_RECT, { 0, 0, 0, 0 }));
    popup = show(QStringLiteral("The capturing has been canceled"));
    ASSERT_NE(popup, nullptr);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(
        placedAt(popup, QPoint(work.x() + work.width() - popup->width(), work.y() + work.height() - popup->height())));
}

TEST_F(CNotificationPopupX11Test, DraggedPopupStaysInsideAndItsPlaceIsRemembered)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    CNotificationPopup* popup = show(kFinished);
    ASSERT_NE(popup, nullptr);
    const QPoint start = popup->mapToGlobal(QPoint(5, 5));

    drag(popup, start, start - QPoint(300, 200));
    const QPoint moved = start - QPoint(300, 200) - QPoint(5, 5);
    EXPECT_EQ(popup->pos(), moved);
    EXPECT_EQ(m_workspace->GetRect(WKS_NOTIFY_RECT, {}), (RectValue { moved.x(), moved.y(), 0, 0 }));

    // Dragged far past the top-left corner, it stops at the work area's edges.
    drag(popup, popup->mapToGlobal(QPoint(5, 5)), work.topLeft() + QPoint(2, 2) - QPoint(800, 800));
    EXPECT_EQ(popup->pos(), work.topLeft());
    EXPECT_EQ(m_workspace->GetRect(WKS_NOTIFY_RECT, {}), (RectValue { work.x(), work.y(), 0, 0 }));
    EXPECT_EQ(onScreen(), popup) << "a drag is no click on the link";
}

TEST_F(CNotificationPopupX11Test, ClosesAfterThreeSecondsAndGivesWayToANewerOne)
{
    QPointer<CNotificationPopup> first = show(kFinished);
    ASSERT_TRUE(first);
    QPointer<CNotificationPopup> second = show(QStringLiteral("The area selection has been canceled"));
    ASSERT_TRUE(second);
    EXPECT_TRUE(gone(first));
    EXPECT_TRUE(second->isVisible());

    m_now += 2999;
    QTest::qWait(0);
    EXPECT_TRUE(second->isVisible());
    m_now += 1;
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return second.isNull() || !second->isVisible(); }));
    EXPECT_TRUE(gone(second));
}

TEST_F(CNotificationPopupX11Test, DontShowAgainIsRememberedInTheWorkspaceFile)
{
    QPointer<CNotificationPopup> popup = show(kFinished);
    ASSERT_TRUE(popup);
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->GetLinkRect().center());
    EXPECT_TRUE(gone(popup));
    ASSERT_TRUE(m_workspace->Flush());
    EXPECT_TRUE(reloadedWorkspaceHides(kFinished));
    EXPECT_TRUE(ShowNotification(kFinished));
    EXPECT_EQ(onScreen(), nullptr);
}

} // namespace
