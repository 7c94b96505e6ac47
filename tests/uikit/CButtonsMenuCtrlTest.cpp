#include "uikit/CButtonsMenuCtrl.h"

#include "platform/kit/VisualManager.h"
#include "tests/uikit/ButtonsMenuFixtures.h"
#include "uikit/CButtonsMenuObject.h"
#include "uikit/CHorzBtnsMenuObject.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/CRadialBtnsMenuObject.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kWait = 10000;

// A shown radial control of six items (101 to 106, 106 in the centre) at 100 x 100.
struct RadialCtrl
{
    RadialCtrl()
    {
        ctrl.SetLayoutKind(CButtonsMenuCtrl::LayoutKind::Radial);
        CButtonsMenuObject* object = ctrl.GetVisualObject();
        buttonsmenutest::AddItems(*object, 6);
        object->SetCentreButton(true);
        object->SetStartAngle(126);
        ctrl.resize(100, 100);
        ctrl.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ctrl));
    }
    static QPoint On(int k) { return buttonsmenutest::AtAngle({50, 50}, 126 + 72 * k, 35).toPoint(); }

    CButtonsMenuCtrl ctrl;
    QSignalSpy commands{&ctrl, &CButtonsMenuCtrl::commandPosted};
};

TEST(CButtonsMenuCtrlTest, ObjectIsMadeOnceForTheLayoutKind)
{
    CButtonsMenuCtrl horizontal;
    EXPECT_EQ(horizontal.IconSize(), 0) << "no object yet";
    CButtonsMenuObject* object = horizontal.GetVisualObject();
    EXPECT_NE(dynamic_cast<CHorzBtnsMenuObject*>(object), nullptr);
    EXPECT_EQ(horizontal.GetVisualObject(), object);
    EXPECT_EQ(horizontal.IconSize(), 16);
    horizontal.SetLayoutKind(CButtonsMenuCtrl::LayoutKind::Radial);
    EXPECT_EQ(horizontal.GetVisualObject(), object) << "too late to change the kind";

    CButtonsMenuCtrl radial;
    radial.SetLayoutKind(CButtonsMenuCtrl::LayoutKind::Radial);
    EXPECT_NE(dynamic_cast<CRadialBtnsMenuObject*>(radial.GetVisualObject()), nullptr);
}

TEST(CButtonsMenuCtrlTest, ClicksAndKeysArriveAsPostedCommands)
{
    RadialCtrl f;
    QTest::mouseMove(&f.ctrl, RadialCtrl::On(3));
    QTest::mouseClick(&f.ctrl, Qt::LeftButton, {}, RadialCtrl::On(3));
    EXPECT_EQ(f.commands.count(), 0) << "posted, not sent";
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.commands.count() == 1; }, kWait));
    EXPECT_EQ(f.commands.at(0).at(0).toInt(), 104);

    QTest::mouseMove(&f.ctrl, QPoint(2, 2));
    QTest::mouseClick(&f.ctrl, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(&f.ctrl, RadialCtrl::On(1));
    QTest::mouseClick(&f.ctrl, Qt::RightButton, {}, RadialCtrl::On(1));
    QTest::keyClick(&f.ctrl, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(&f.ctrl, Qt::Key_8, Qt::KeypadModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.commands.count() >= 2; }, kWait));
    EXPECT_EQ(f.commands.at(1).at(0).toInt(), 101)
        << "the corner, the right button and pad 5 with six items post nothing";
}

TEST(CButtonsMenuCtrlTest, HeldButtonRepeatsWithTheRealTimer)
{
    RadialCtrl f;
    f.ctrl.GetVisualObject()->SetRepeatInterval(5);
    QTest::mouseMove(&f.ctrl, RadialCtrl::On(0));
    QTest::mousePress(&f.ctrl, Qt::LeftButton, {}, RadialCtrl::On(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.commands.count() >= 3; }, kWait));
    QTest::mouseRelease(&f.ctrl, Qt::LeftButton, {}, RadialCtrl::On(0));
    for (const QList<QVariant>& command : f.commands)
        EXPECT_EQ(command.at(0).toInt(), 101);
}

TEST(CButtonsMenuCtrlTest, MaskAndPaintFollowTheLayout)
{
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
    RadialCtrl f;
    EXPECT_TRUE(f.ctrl.mask().contains(QPoint(50, 50)));
    EXPECT_FALSE(f.ctrl.mask().contains(QPoint(2, 2)));

    CButtonsMenuCtrl ring;
    ring.SetLayoutKind(CButtonsMenuCtrl::LayoutKind::Radial);
    buttonsmenutest::AddItems(*ring.GetVisualObject(), 5);
    ring.resize(100, 100);
    ring.show();
    EXPECT_FALSE(ring.mask().contains(QPoint(50, 50))) << "no centre button: the middle is cut out";
    EXPECT_TRUE(ring.mask().contains(QPoint(50, 15)));

    QTest::mouseMove(&f.ctrl, RadialCtrl::On(2));
    const QColor hot = platform::kit::visualManager().colors().hot;
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ctrl.grab().toImage().pixelColor(RadialCtrl::On(2)) == hot; }, kWait));
    EXPECT_NE(f.ctrl.grab().toImage().pixelColor(RadialCtrl::On(1)), hot);
}

TEST(CButtonsMenuCtrlTest, ThemeColoursFollowAThemeChange)
{
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
    CButtonsMenuCtrl themed;
    CButtonsMenuCtrl fixed;
    themed.GetVisualObject()->SetColorTheme(0);
    fixed.GetVisualObject()->SetColorTheme(2);
    ApplyTheme(platform::kit::ColorScheme::Dark, 0);
    const QColor darkFace = platform::kit::visualManager().colors().face;
    EXPECT_TRUE(QTest::qWaitFor([&] { return themed.GetVisualObject()->CurrentColors().face == darkFace; }, kWait));
    EXPECT_EQ(fixed.GetVisualObject()->CurrentColors().face, QColor(143, 188, 143));
    ApplyTheme(platform::kit::ColorScheme::Light, 0);
}

} // namespace
