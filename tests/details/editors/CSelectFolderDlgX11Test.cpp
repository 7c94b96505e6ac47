// The capture folder's button with the program's own editors under a window manager:
// the select-folder dialog opens, a click on a recent folder sets it, Esc cancels.
#include "details/editors/CSelectFolderDlg.h"
#include "details/editors/FileOptionEditors.h"
#include "tests/app/FolderOptionFixture.h"
#include "tests/details/editors/RecentFolderItem.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XKeyInput.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::processEventsUntil;

CSelectFolderDlg* openDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<CSelectFolderDlg*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

class CSelectFolderDlgX11Test : public testsupport::X11Test, public FolderOptionFixture
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        if (!testsupport::xdotool({ QStringLiteral("version") }))
            GTEST_SKIP() << "needs xdotool";
        InstallFileOptionEditors();
    }

    void TearDown() override { CZelFolderProp::Editor().Install({}); }

    // Presses the option's button; once its dialog is up and has the keyboard, runs
    // `user` (the X input of a user). A dialog still open a while later is a failure.
    void pressButton(const std::function<void(CSelectFolderDlg&)>& user)
    {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            CSelectFolderDlg* dialog = nullptr;
            const bool ready = processEventsUntil([&] {
                dialog = openDialog();
                return dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed()
                    && QApplication::activeWindow() == dialog;
            });
            if (!ready) {
                ADD_FAILURE() << "the dialog did not come up active";
                if (dialog)
                    dialog->reject();
                return;
            }
            acted = true;
            user(*dialog);
            QPointer<CSelectFolderDlg> open(dialog);
            if (!processEventsUntil([&] { return !open || !open->isVisible(); })) {
                ADD_FAILURE() << "the dialog stayed open";
                open->reject();
            }
        });
        m_folder->OnClickButton();
        EXPECT_TRUE(acted);
    }
};

TEST_F(CSelectFolderDlgX11Test, AClickOnARecentFolderSetsItAndEscCancels)
{
    const QStringList before = history();
    ASSERT_NE(m_folder->GetPath(), m_a);

    pressButton([&](CSelectFolderDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Capture Folder"));
        CRecentFoldersListBox* list = dialog.List();
        QListWidgetItem* item = recentFolderItem(*list, m_a);
        ASSERT_TRUE(item);
        const QPoint at = list->viewport()->mapToGlobal(list->visualItemRect(item).center());
        EXPECT_TRUE(testsupport::xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1") }));
    });
    EXPECT_EQ(m_folder->GetPath(), m_a);
    EXPECT_EQ(history(), before) << "a click picks without reordering";

    pressButton([&](CSelectFolderDlg&) { EXPECT_TRUE(testsupport::xdotool({ QStringLiteral("key"), QStringLiteral("Escape") })); });
    EXPECT_EQ(m_folder->GetPath(), m_a);
    EXPECT_EQ(history(), before);
}

} // namespace
