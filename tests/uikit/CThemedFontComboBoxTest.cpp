#include "uikit/CThemedFontComboBox.h"

#include "platform/kit/VisualManager.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

TEST(CThemedFontComboBoxTest, FillsEveryFamilyOnceInCollationOrder)
{
    CThemedFontComboBox combo;
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    ASSERT_EQ(combo.count(), families.size());
    ASSERT_GT(combo.count(), 1);
    QCollator collator;
    for (int i = 1; i < combo.count(); ++i)
        EXPECT_LE(collator.compare(combo.itemText(i - 1), combo.itemText(i)), 0) << i;
}

TEST(CThemedFontComboBoxTest, SelectFontIgnoresLetterCaseAndKeepsTheSelectionForUnknownNames)
{
    CThemedFontComboBox combo;
    const int liberation = combo.findText(QStringLiteral("Liberation Sans"));
    ASSERT_GE(liberation, 0) << "the program's fonts are installed";
    combo.setCurrentIndex(0);
    EXPECT_TRUE(combo.SelectFont(QStringLiteral("liberation SANS")));
    EXPECT_EQ(combo.currentIndex(), liberation);
    EXPECT_FALSE(combo.SelectFont(QStringLiteral("No Such Face")));
    EXPECT_EQ(combo.currentIndex(), liberation);
}

// Columns of `image` holding a pixel that is not the background.
std::pair<int, int> inkColumns(const QImage& image, QRgb background)
{
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
    return { left, right };
}

TEST(CThemedFontComboBoxTest, DrawsTheTypeImageAtTheLeftAndTheNameFromColumn22)
{
    CThemedFontComboBox combo;
    const int serif = combo.findText(QStringLiteral("Liberation Serif"));
    ASSERT_GE(serif, 0);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 260, combo.itemSize(option, serif).height());
    option.state = QStyle::State_Enabled;
    const QRgb background = platform::kit::visualManager().colors().window.rgb();
    const auto paint = [&] {
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        combo.drawItem(painter, option, serif);
        return image;
    };

    const QImage plain = paint();
    EXPECT_NE(inkColumns(plain.copy(0, 0, 16, plain.height()), background).first, -1) << "outline-font image";
    EXPECT_EQ(inkColumns(plain.copy(16, 0, 6, plain.height()), background).first, -1) << "nothing between";
    const auto [left, right] = inkColumns(plain.copy(22, 0, 238, plain.height()), background);
    ASSERT_NE(left, -1);
    EXPECT_LE(left, 2) << "the name starts at column 22";

    CThemedFontComboBox::SetDrawNamesInOwnFace(true);
    const QImage ownFace = paint();
    CThemedFontComboBox::SetDrawNamesInOwnFace(false);
    const auto [ownLeft, ownRight] = inkColumns(ownFace.copy(22, 0, 238, ownFace.height()), background);
    EXPECT_GT(ownRight - ownLeft, right - left) << "its own face, 4 pixels taller, is wider";

    QFont bold = combo.font();
    bold.setBold(true);
    EXPECT_EQ(option.rect.height(), std::max({ QFontMetrics(combo.font()).height(), QFontMetrics(bold).height(), 16 }));
}

TEST(CThemedFontComboBoxTest, InsideAToolBarItFillsOnDemandAndOpensWithTheArrowKeys)
{
    QToolBar bar;
    auto* combo = new CThemedFontComboBox(&bar);
    auto* after = new QLineEdit(&bar);
    bar.addWidget(combo);
    bar.addWidget(after);
    EXPECT_TRUE(combo->InToolBar());
    EXPECT_EQ(combo->count(), 0) << "not filled at once in a tool bar";
    combo->FillFonts();
    bar.show();
    combo->setFocus();

    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return combo->view()->isVisible(); })) << "Down opens the list";
    combo->hidePopup();
    EXPECT_EQ(combo->currentIndex(), 0) << "the key opened the list instead of moving";

    CThemedFontComboBox outside;
    EXPECT_FALSE(outside.InToolBar());
    outside.setCurrentIndex(0);
    QTest::keyClick(&outside, Qt::Key_Down);
    EXPECT_EQ(outside.currentIndex(), 1) << "outside a tool bar Down moves as usual";
}

} // namespace
