#include "uikit/CRecentFoldersListBox.h"

#include "app/options/CZelFolderProp.h"
#include "app/settings/CPropsProvider.h"
#include "platform/Folders.h"
#include "platform/kit/VisualManager.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CRecentFoldersListBoxTest : public ::testing::Test
{
protected:
    CRecentFoldersListBoxTest()
    {
        m_folder = new CZelFolderProp(&m_settings, QStringLiteral("Capture Folder"));
        m_settings.AddProp(m_folder);
        m_folder->AddRecentFolder(QStringLiteral("/srv/shots/Alpha"), false);
        m_folder->AddRecentFolder(QStringLiteral("/srv/shots/beta"), true);
    }

    QStringList texts() const
    {
        QStringList result;
        for (int i = 0; i < m_list.count(); ++i)
            result.append(m_list.item(i)->text());
        return result;
    }

    CPropsProvider m_settings;
    CZelFolderProp* m_folder;
    CRecentFoldersListBox m_list { &m_settings };
};

TEST_F(CRecentFoldersListBoxTest, FillsFromTheCaptureFolderHistoryWithNameAndPath)
{
    m_list.FillList();
    QStringList expected { QStringLiteral("My ScreenShots\n") + DefaultCaptureFolder() };
    if (!platform::folders::desktop().isEmpty())
        expected.append(QStringLiteral("Desktop\n") + platform::folders::desktop());
    expected.append(QStringLiteral("beta\n/srv/shots/beta"));
    expected.append(QStringLiteral("Alpha\n/srv/shots/Alpha"));
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(m_list.currentRow(), -1) << "nothing selected unless asked";

    const CZelFolderHistoryItem again(QStringLiteral("/srv/shots/Alpha"), false, {});
    EXPECT_EQ(m_list.AddItem(again), -1) << "the same folder shows once";
    EXPECT_EQ(m_list.count(), expected.size());
}

TEST_F(CRecentFoldersListBoxTest, SelectsTheGivenFolderComparingPathsWithCase)
{
    m_list.FillList(QStringLiteral("/srv/shots/beta"));
    ASSERT_GE(m_list.currentRow(), 0);
    EXPECT_EQ(
        m_list.currentItem()->data(CRecentFoldersListBox::FolderRole).toString(), QStringLiteral("/srv/shots/beta"));
    m_list.FillList(QStringLiteral("/srv/shots/BETA"));
    EXPECT_EQ(m_list.currentRow(), -1) << "another folder on Linux";
}

TEST(CRecentFoldersListBoxNameTest, DisplayNameFallsBackToTheFolderName)
{
    const struct
    {
        const char* name;
        CZelFolderHistoryItem item;
        QString expected;
    } rows[] = {
        { "own display name", CZelFolderHistoryItem(QStringLiteral("/home/u/Pictures"), true, QStringLiteral("Pics")),
            QStringLiteral("Pics") },
        { "folder name", CZelFolderHistoryItem(QStringLiteral("/home/u/Screen Shots"), false, {}),
            QStringLiteral("Screen Shots") },
        { "root has no name of its own", CZelFolderHistoryItem(QStringLiteral("/"), false, {}), QStringLiteral("/") },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FolderDisplayName(row.item), row.expected);
    }
}

TEST_F(CRecentFoldersListBoxTest, EachChoiceHandsOverItsOwnCopyOfTheFolder)
{
    m_list.FillList();
    m_list.resize(300, 400);
    m_list.show();
    QSignalSpy chosen(&m_list, &CRecentFoldersListBox::FolderChosen);
    const int beta = texts().indexOf(QStringLiteral("beta\n/srv/shots/beta"));
    const int alpha = texts().indexOf(QStringLiteral("Alpha\n/srv/shots/Alpha"));
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, m_list.visualItemRect(m_list.item(beta)).center());
    m_list.OnChooseItem(alpha);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].toString(), QStringLiteral("/srv/shots/beta")) << "the first choice is still intact";
    EXPECT_EQ(chosen[1][0].toString(), QStringLiteral("/srv/shots/Alpha"));
    EXPECT_EQ(m_list.ChosenFolder(), QStringLiteral("/srv/shots/Alpha"));

    m_list.setCurrentRow(beta);
    QTest::keyClick(&m_list, Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 3) << "Enter chooses the selection";
    m_list.clearSelection();
    m_list.OnChooseSelection();
    EXPECT_EQ(chosen.size(), 3) << "nothing without a selection";
}

// Rows of `image` inside `area` holding ink: a pixel other than the background.
QList<int> rowsWith(const QImage& image, const QRect& area, QRgb background)
{
    QList<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background) {
                rows.append(y);
                break;
            }
    return rows;
}

TEST_F(CRecentFoldersListBoxTest, DrawsBoldNameOverPathAndAPinOnPinnedEntries)
{
    EXPECT_EQ(m_list.ItemHeight(), std::max(m_list.fontMetrics().height() * 5 / 2, 36));
    m_list.clear();
    // A name without descenders keeps the gap between the lines clear of ink.
    m_list.AddItem(CZelFolderHistoryItem(QStringLiteral("/srv/shots/Alma"), false, {}));
    m_list.item(0)->setIcon(QIcon()); // the text alone, so its place is known
    const QRect item(0, 0, 300, m_list.ItemHeight());
    const auto paint = [&] {
        QImage image(item.size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        m_list.DrawItemContent(painter, item, 0, false);
        return image;
    };
    const QRgb background = platform::kit::visualManager().colors().window.rgb();
    const QImage unpinned = paint();
    const QList<int> textRows = rowsWith(unpinned, item, background);
    ASSERT_FALSE(textRows.isEmpty());
    const int free = item.height()
        - QFontMetrics([&] {
              QFont bold = m_list.font();
              bold.setBold(true);
              return bold;
          }())
              .height()
        - m_list.fontMetrics().height();
    EXPECT_GE(textRows.first(), free / 3) << "a gap above the name";
    EXPECT_TRUE(rowsWith(unpinned, QRect(0, 0, 10, item.height()), background).isEmpty()) << "text starts 10 pixels in";
    int breaks = 0;
    for (qsizetype i = 1; i < textRows.size(); ++i)
        breaks += textRows[i] > textRows[i - 1] + 1 ? 1 : 0;
    EXPECT_EQ(breaks, 1) << "name and path on two lines with a gap between";
    const QRect pinArea(item.right() - 16, 0, 10, item.height());
    EXPECT_TRUE(rowsWith(unpinned, pinArea, background).isEmpty()) << "no pin";

    m_list.TogglePin(0);
    EXPECT_FALSE(rowsWith(paint(), pinArea, background).isEmpty()) << "the pin of a pinned entry";
    m_list.TogglePin(0);
    EXPECT_TRUE(rowsWith(paint(), pinArea, background).isEmpty());
}

} // namespace
