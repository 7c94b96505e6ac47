// The profile-name dialog.
#include "details/editors/CProfileName.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/DialogIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CProfileNameTest, OkOnlyWhileTheNameHoldsMoreThanBlanks)
{
    CProfileName dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Profile Name"));
    ASSERT_EQ(dialog.findChildren<QLabel*>().size(), 1);
    EXPECT_EQ(dialog.findChild<QLabel*>()->text(), QStringLiteral("Enter a new profile name:"));
    EXPECT_EQ(dialog.NameEdit()->objectName(), QStringLiteral("control1114"));
    EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    ASSERT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("control2")));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("control2"))->text(), QStringLiteral("Cancel"));

    QLineEdit* edit = dialog.NameEdit();
    EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "empty";
    QTest::keyClicks(edit, QStringLiteral("   "));
    EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "blanks only";
    QTest::keyClicks(edit, QStringLiteral("a"));
    EXPECT_TRUE(dialog.OkButton()->isEnabled()) << "one letter";
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "the letter deleted";
}

TEST(CProfileNameTest, TheCallersNameEnablesOkAndComesBackAsTyped)
{
    CProfileName dialog;
    dialog.SetName(QStringLiteral("Work"));
    bool shown = false;
    uikittest::onNextModal([&](QWidget* modal) {
        shown = modal == &dialog;
        EXPECT_TRUE(dialog.OkButton()->isEnabled());
        dialog.NameEdit()->setText(QStringLiteral("  Home "));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialog.GetName(), QStringLiteral("  Home ")) << "trimming is the caller's";

    CProfileName blank;
    blank.SetName(QStringLiteral("  "));
    uikittest::onNextModal([&](QWidget*) {
        EXPECT_FALSE(blank.OkButton()->isEnabled());
        QTest::keyClick(blank.NameEdit(), Qt::Key_Return);
        EXPECT_TRUE(blank.isVisible()) << "Enter does not pass a disabled OK";
        QTest::keyClick(blank.NameEdit(), Qt::Key_Escape);
    });
    EXPECT_EQ(blank.DoModal(), IDCANCEL);
}

} // namespace
