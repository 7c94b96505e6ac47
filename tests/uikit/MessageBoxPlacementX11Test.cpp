#include "uikit/CAppDialog.h"
#include "uikit/DialogIds.h"
#include "uikit/MessageBoxes.h"

#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"

#include <QTest>

#include <gtest/gtest.h>

// Under a window manager: a box that a dialog over another program window asks for
// opens on that dialog, as a refused value in an option's dialog does.
namespace {

using testsupport::processEventsUntil;

class MessageBoxPlacementX11Test : public testsupport::X11Test
{ };

// The window's place once the window manager has stopped moving it.
QRect settledGeometry(QWidget* window)
{
    QRect last;
    (void)processEventsUntil([&] {
        const QRect now = window->geometry();
        const bool settled = window->windowHandle() && window->windowHandle()->isExposed() && now == last;
        last = now;
        QTest::qWait(20);
        return settled;
    });
    return last;
}

TEST_F(MessageBoxPlacementX11Test, ABoxThatADialogAsksForOpensCentredOnTheDialog)
{
    uikittest::FakeMainWindow mainWindow;
    // An options window near the screen's corner, and its dialog.
    QWidget owner;
    owner.setGeometry(60, 80, 700, 500);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    CAppDialog dialog(&owner);
    dialog.resize(420, 320);

    QRect dialogRect;
    QRect boxRect;
    uikittest::onNextModal([&](QWidget* modal) {
        ASSERT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == modal; }));
        dialogRect = settledGeometry(modal);
        uikittest::onNextModal(
            [&](QWidget* box) {
                boxRect = settledGeometry(box);
                QTest::keyClick(box, Qt::Key_Return);
            },
            modal);
        (void)ShowWarningBox(false, QStringLiteral("Please enter a size of at least 1."));
        dialog.done(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(boxRect.isValid());
    EXPECT_LE((boxRect.center() - dialogRect.center()).manhattanLength(), 6)
        << "box " << boxRect.center().x() << "," << boxRect.center().y() << ", dialog " << dialogRect.center().x()
        << "," << dialogRect.center().y();
}

} // namespace
