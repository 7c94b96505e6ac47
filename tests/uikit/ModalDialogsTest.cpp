#include "uikit/ModalDialogs.h"

#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppDialog.h"
#include "uikit/CAppFileDialog.h"
#include "uikit/CAppPropertyPage.h"
#include "uikit/CAppPropertySheet.h"
#include "uikit/CPopupDlg.h"
#include "uikit/DialogIds.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using uikittest::FakeMainWindow;
using uikittest::onNextModal;

namespace {

struct BookkeepingState
{
    int openDialogs;
    int modalCount;
    bool timerRunning;
    bool operator==(const BookkeepingState&) const = default;
};

BookkeepingState state()
{
    return {int(g_openDialogs.size()), g_modalDialogCount, g_modalIdleTimer && g_modalIdleTimer->isActive()};
}

void PrintTo(const BookkeepingState& s, std::ostream* os)
{
    *os << "{open " << s.openDialogs << ", modal " << s.modalCount << ", timer " << s.timerRunning << "}";
}

TEST(ModalDialogsTest, NestedDialogsStackAndTellTheMainWindowAtEachPushAndPop)
{
    FakeMainWindow main;
    CAppDialog outer;
    CAppDialog inner;
    QTimer* timerOfOuter = nullptr;
    BookkeepingState inside{};
    QList<QPointer<QWidget>> stackInside;
    onNextModal([&](QWidget* first) {
        EXPECT_EQ(first, &outer);
        timerOfOuter = g_modalIdleTimer;
        onNextModal([&](QWidget* second) {
            EXPECT_EQ(second, &inner);
            inside = state();
            stackInside = g_openDialogs;
            EXPECT_EQ(g_modalIdleTimer, timerOfOuter) << "nested dialogs share one idle timer";
            inner.reject();
        }, first);
        EXPECT_EQ(inner.DoModal(), IDCANCEL);
        outer.accept();
    });
    EXPECT_EQ(outer.DoModal(), IDOK);

    EXPECT_EQ(inside, (BookkeepingState{2, 2, true}));
    ASSERT_EQ(stackInside.size(), 2);
    EXPECT_EQ(stackInside[0], &outer);
    EXPECT_EQ(stackInside[1], &inner);
    EXPECT_EQ(main.modalChanges, (std::vector<std::pair<bool, int>>{{true, 1}, {true, 2}, {false, 1}, {false, 0}}));
    EXPECT_EQ(state(), (BookkeepingState{0, 0, false}));
    EXPECT_EQ(g_modalIdleTimer, nullptr);
    EXPECT_EQ(outer.parentWidget(), main.mainWindow()) << "a dialog without parent goes over the main window";
}

TEST(ModalDialogsTest, DialogOverAnotherWindowIsNotListedButKeepsTheIdleUpdateRunning)
{
    FakeMainWindow main;
    QWidget optionsWindow;
    optionsWindow.show();
    CAppDialog dialog(&optionsWindow);
    BookkeepingState inside{};
    QTimer::singleShot(0, &dialog, [&] {
        inside = state();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window must stay usable";
        // Two idle runs prove the 300 ms timer is alive inside the modal loop.
        auto* poll = new QTimer(&dialog);
        QObject::connect(poll, &QTimer::timeout, [&] {
            if (main.idleRuns >= 2)
                dialog.reject();
        });
        poll->start(20);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(inside, (BookkeepingState{0, 1, true}));
    EXPECT_GE(main.idleRuns, 2);
    EXPECT_TRUE(main.modalChanges.empty());
    EXPECT_EQ(state(), (BookkeepingState{0, 0, false}));
}

// A dialog of a detail window keeps the user away from that window only: the main
// window, which owns the detail window, still takes clicks.
TEST(ModalDialogsTest, DialogOverADetailWindowBlocksThatWindowAndNotTheMainWindow)
{
    FakeMainWindow main;
    QWidget* mainWindow = main.mainWindow();
    auto* mainButton = new QPushButton(QStringLiteral("main"), mainWindow);
    mainWindow->show();
    auto* detail = new QWidget(mainWindow, Qt::Window);
    auto* detailButton = new QPushButton(QStringLiteral("detail"), detail);
    detail->show();
    int mainClicks = 0;
    int detailClicks = 0;
    QObject::connect(mainButton, &QPushButton::clicked, [&] { ++mainClicks; });
    QObject::connect(detailButton, &QPushButton::clicked, [&] { ++detailClicks; });

    CAppDialog dialog(detail);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &CAppDialog::accept);
    bool dialogEnabled = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return dialog.isVisible(); }));
        dialogEnabled = dialog.isEnabled() && ok->isEnabled();
        QTest::mouseClick(mainButton, Qt::LeftButton);
        QTest::mouseClick(detailButton, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialogEnabled) << "the dialog itself stays usable";
    EXPECT_EQ(mainClicks, 1) << "the main window is never blocked";
    EXPECT_EQ(detailClicks, 0) << "the parent takes no input while the dialog runs";
    EXPECT_TRUE(main.modalChanges.empty());

    QTest::mouseClick(detailButton, Qt::LeftButton);
    EXPECT_EQ(detailClicks, 1) << "the parent takes input again afterwards";
    EXPECT_TRUE(detail->isEnabled());
}

TEST(ModalDialogsTest, DialogOverAnotherWindowEndsItsLoopWhenHidden)
{
    FakeMainWindow main;
    QWidget optionsWindow;
    optionsWindow.show();
    CAppDialog dialog(&optionsWindow);
    QTimer::singleShot(0, &dialog, [&] { dialog.hide(); });
    EXPECT_EQ(dialog.DoModal(), 0) << "hidden without a button: no button id";
    EXPECT_EQ(state(), (BookkeepingState{0, 0, false}));
}

TEST(ModalDialogsTest, PropertySheetAlwaysRegistersAndFileDialogOnlyOverTheMainWindow)
{
    FakeMainWindow main;
    QWidget other;
    struct Row
    {
        const char* name;
        std::function<int()> run;
        int openInside;
    };
    CAppPropertySheet sheet(QStringLiteral("Options"), &other);
    sheet.AddPage(new CAppPropertyPage(QStringLiteral("General")));
    CAppFileDialog overMain(true, {}, {}, {}, main.mainWindow());
    CAppFileDialog overOther(true, {}, {}, {}, &other);
    const Row rows[] = {
        {"property sheet over another window", [&] { return sheet.DoModal(); }, 1},
        {"file dialog over the main window", [&] { return overMain.DoModal(); }, 1},
        {"file dialog over another window", [&] { return overOther.DoModal(); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BookkeepingState inside{};
        onNextModal([&](QWidget* modal) {
            inside = state();
            qobject_cast<QDialog*>(modal)->reject();
        });
        EXPECT_EQ(row.run(), IDCANCEL);
        EXPECT_EQ(inside, (BookkeepingState{row.openInside, 1, true}));
        EXPECT_EQ(state(), (BookkeepingState{0, 0, false}));
    }
}

TEST(ModalDialogsTest, AltSpaceShowsMoveAndCloseWithCloseAsDefault)
{
    CAppDialog dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Space, Qt::AltModifier);
    auto* menu = dialog.findChild<QMenu*>(QStringLiteral("dialogSystemMenu"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Move"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("&Close\tAlt+F4"));
    EXPECT_EQ(menu->defaultAction(), actions[1]);
    menu->close();

    actions[1]->trigger();
    EXPECT_FALSE(dialog.isVisible()) << "Close closes the dialog";
}

TEST(ModalDialogsTest, NoSystemMenuWithoutTheSystemMenuStyleOrInAPopup)
{
    QDialog plain(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    EXPECT_FALSE(ShowDialogSystemMenu(&plain, -1, -1));

    auto* popup = new CPopupDlg;
    ASSERT_TRUE(popup->CreateAt(nullptr, 10, 10, 60, 30));
    QTest::keyClick(popup, Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(popup->findChild<QMenu*>(QStringLiteral("dialogSystemMenu")), nullptr);
    popup->reject();
}

} // namespace
