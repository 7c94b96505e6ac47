// The capture folder's button with the program's own editors under a window manager:
// the select-folder dialog opens, a click on a recent folder sets it, Esc cancels.
#include "details/editors/CSelectFolderDlg.h"
#include "details/editors/FileOptionEditors.h"
#include "tests/details/editors/FolderOptionFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::processEventsUntil;

bool runXdotool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

CSelectFolderDlg* openDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<CSelectFolderDlg*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

class SelectFolderX11Test : public testsupport::X11Test, public FolderOptionFixture
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        if (!runXdotool({ QStringLiteral("version") }))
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

TEST_F(SelectFolderX11Test, AClickOnARecentFolderSetsItAndEscCancels)
{
    const QStringList before = history();
    ASSERT_NE(m_folder->GetPath(), m_a);

    pressButton([&](CSelectFolderDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Capture Folder"));
        CRecentFoldersListBox* list = dialog.List();
        QListWidgetItem* item = itemOf(*list, m_a);
        ASSERT_TRUE(item);
        const QPoint at = list->viewport()->mapToGlobal(list->visualItemRect(item).center());
        EXPECT_TRUE(runXdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1") }));
    });
    EXPECT_EQ(m_folder->GetPath(), m_a);
    EXPECT_EQ(history(), before) << "a click picks without reordering";

    pressButton([&](CSelectFolderDlg&) { EXPECT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("Escape") })); });
    EXPECT_EQ(m_folder->GetPath(), m_a);
    EXPECT_EQ(history(), before);
}

} // namespace
