#include "app/settings/CPropComboBox.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

QStringList items(const QComboBox& combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list << combo.itemText(i);
    return list;
}

TEST(CPropComboBoxTest, SortsByTheLocaleNotByCodePoints)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CPropComboBox combo;
    for (const char* text : {"banana", "Cherry", "apple", "\xc3\x89\x63lair", "Zebra"})
        combo.AddString(QString::fromUtf8(text));
    QLocale::setDefault(previous);
    // Code-point order would put every capital first and the accented E last.
    EXPECT_EQ(items(combo), (QStringList{"apple", "banana", "Cherry", QString::fromUtf8("\xc3\x89\x63lair"), "Zebra"}));
}

TEST(CPropComboBoxTest, InToolBarDownOpensTheList)
{
    QToolBar bar;
    auto* combo = new CPropComboBox(&bar);
    bar.addWidget(combo);
    combo->AddString(QStringLiteral("One"));
    combo->AddString(QStringLiteral("Two"));
    bar.show();
    EXPECT_EQ(combo->ownerToolBar(), &bar);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_TRUE(combo->view()->isVisible());
    EXPECT_EQ(combo->currentIndex(), 0) << "Down only opens the list";
    combo->hidePopup();

    CPropComboBox loose;
    EXPECT_EQ(loose.ownerToolBar(), nullptr);
}

} // namespace
