// The select-folder dialog opened from the capture folder's button, with the folder
// picker replaced by a fake.
#include "details/editors/CSelectFolderDlg.h"
#include "tests/app/FolderOptionFixture.h"
#include "tests/details/editors/RecentFolderItem.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/DialogIds.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

class CSelectFolderDlgTest : public ::testing::Test, public FolderOptionFixture
{
protected:
    void SetUp() override
    {
        CZelFolderProp::Editor().Install([this](CZelFolderProp& option) -> std::optional<QString> {
            CSelectFolderDlg dialog(option, [this](QString& folder, QWidget* parent) {
                ++m_pickerRuns;
                m_pickerStart = folder;
                m_pickerParent = parent;
                if (!m_picked)
                    return false;
                folder = *m_picked;
                return true;
            });
            if (dialog.DoModal() != IDOK)
                return std::nullopt;
            return dialog.GetChosenFolder();
        });
    }

    void TearDown() override { CZelFolderProp::Editor().Install({}); }

    // Presses the option's button and does `action` in the dialog while it runs.
    void pressButton(const std::function<void(CSelectFolderDlg&)>& action)
    {
        bool acted = false;
        uikittest::onNextModal([&](QWidget* modal) {
            acted = true;
            auto* dialog = qobject_cast<CSelectFolderDlg*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "another dialog opened";
                modal->close();
                return;
            }
            action(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            }
        });
        m_folder->OnClickButton();
        EXPECT_TRUE(acted);
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    static void clickFolder(CSelectFolderDlg& dialog, const QString& folder)
    {
        CRecentFoldersListBox* list = dialog.List();
        QListWidgetItem* item = recentFolderItem(*list, folder);
        ASSERT_TRUE(item) << folder.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    std::optional<QString> m_picked;
    int m_pickerRuns = 0;
    QString m_pickerStart;
    QWidget* m_pickerParent = nullptr;
};

TEST_F(CSelectFolderDlgTest, OpensOnTheCaptureFolderUnderTheOptionsNameAndCancelKeepsIt)
{
    m_folder->SetPath(m_a);
    m_settings.SetDirty(false);
    const QStringList before = history();
    pressButton([&](CSelectFolderDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Capture Folder"));
        EXPECT_EQ(dialog.GetChosenFolder(), m_a);
        ASSERT_TRUE(dialog.List()->currentItem());
        EXPECT_EQ(dialog.List()->currentItem()->data(CRecentFoldersListBox::FolderRole).toString(), m_a);
        EXPECT_EQ(dialog.List()->count(), before.size());
        EXPECT_EQ(dialog.List()->objectName(), QStringLiteral("control1300"));
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels.append(label->text());
        EXPECT_EQ(labels, QStringList { QStringLiteral("Recent Folders:") });
        EXPECT_EQ(dialog.BrowseButton()->text(), QStringLiteral("&Browse"));
        EXPECT_TRUE(dialog.BrowseButton()->isDefault());
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("control2"));
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        click(cancel);
    });
    EXPECT_EQ(m_folder->GetPath(), m_a);
    EXPECT_EQ(history(), before);
    EXPECT_EQ(m_pickerRuns, 0);
    EXPECT_TRUE(m_settings.IsDirty()) << "a cancelled editor still counts as a change";
}

TEST_F(CSelectFolderDlgTest, AClickOnARecentFolderPicksItWithoutReordering)
{
    const QStringList before = history();
    ASSERT_EQ(before, (namedFolders() + QStringList { m_b + "*", m_a }));
    pressButton([&](CSelectFolderDlg& dialog) { clickFolder(dialog, m_a); });
    EXPECT_EQ(m_folder->GetPath(), m_a);
    EXPECT_EQ(history(), before);

    pressButton([&](CSelectFolderDlg& dialog) { clickFolder(dialog, namedFolders().first()); });
    EXPECT_EQ(m_folder->GetPath(), namedFolders().first());
    EXPECT_EQ(history(), before);
    EXPECT_EQ(m_pickerRuns, 0);
}

TEST_F(CSelectFolderDlgTest, BrowseRecordsThePickedFolderAfterTheNamedEntries)
{
    if (platform::folders::desktop().isEmpty())
        GTEST_SKIP() << "needs a desktop folder";
    const QStringList named = namedFolders();
    const QString desktop = platform::folders::desktop();
    const QString c = makeFolder(QStringLiteral("c"));
    const QString meeting = makeFolder(QStringLiteral("meeting 10:30 <a|b>"));
    struct Step
    {
        const char* name;
        QString picked;
        QStringList history;
    };
    const Step steps[] = {
        { "a listed folder moves after the named entries", m_a, named + QStringList { m_a, m_b + "*" } },
        { "a pinned one keeps its pin", m_b, named + QStringList { m_b + "*", m_a } },
        { "the desktop changes nothing", desktop, named + QStringList { m_b + "*", m_a } },
        { "a new folder goes there too", c, named + QStringList { c, m_b + "*", m_a } },
        { "another case is another folder", m_dir.filePath(QStringLiteral("A")),
            named + QStringList { m_dir.filePath(QStringLiteral("A")), c, m_b + "*", m_a } },
        { "a name with characters Windows forbids", meeting,
            named + QStringList { meeting, m_dir.filePath(QStringLiteral("A")), c, m_b + "*", m_a } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QString start = m_folder->GetPath();
        m_picked = step.picked;
        pressButton([&](CSelectFolderDlg& dialog) { click(dialog.BrowseButton()); });
        EXPECT_EQ(m_pickerStart, start) << "the picker starts at the chosen folder";
        EXPECT_NE(m_pickerParent, nullptr);
        EXPECT_EQ(m_folder->GetPath(), step.picked);
        EXPECT_EQ(history(), step.history);
    }
}

TEST_F(CSelectFolderDlgTest, ACancelledPickerKeepsTheDialogOpen)
{
    const QString before = m_folder->GetPath();
    const QStringList beforeHistory = history();
    pressButton([&](CSelectFolderDlg& dialog) {
        click(dialog.BrowseButton());
        EXPECT_EQ(m_pickerRuns, 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.GetChosenFolder(), before);
        EXPECT_EQ(history(), beforeHistory);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(m_folder->GetPath(), before);
    EXPECT_EQ(history(), beforeHistory);
}

} // namespace
