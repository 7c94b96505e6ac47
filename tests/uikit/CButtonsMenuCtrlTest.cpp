#include "uikit/CButtonsMenuCtrl.h"

#include "platform/kit/VisualManager.h"
#include "tests/uikit/ButtonsMenuFixtures.h"
#include "uikit/CButtonsMenuObject.h"
#include "uikit/CHorzBtnsMenuObject.h"
#include "uikit/CModernVisualManager.h"
#include "uikit/CRadialBtnsMenuObject.h"

#include "app/WindowHelpers.h"
#include "platform/CommandUpdate.h"
#include "platform/kit/Shadow.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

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

TEST(CButtonsMenuCtrlTest, ToolTipsShowTheItemUnderTheCursorOnceTurnedOn)
{
    RadialCtrl f;
    CButtonsMenuObject* object = f.ctrl.GetVisualObject();
    object->Item(2).label = QStringLiteral("Show Info");
    object->Item(2).description = QStringLiteral("About the program");
    const auto ask = [&](QPoint point) {
        QHelpEvent help(QEvent::ToolTip, point, f.ctrl.mapToGlobal(point));
        QApplication::sendEvent(&f.ctrl, &help);
    };
    ask(RadialCtrl::On(2));
    EXPECT_EQ(f.ctrl.ToolTip(), nullptr) << "off until the host turns them on";

    f.ctrl.EnableToolTips(true);
    ask(RadialCtrl::On(2));
    ASSERT_NE(f.ctrl.ToolTip(), nullptr);
    EXPECT_TRUE(f.ctrl.ToolTip()->isVisible());
    EXPECT_EQ(f.ctrl.ToolTip()->label(), QStringLiteral("Show Info"));
    EXPECT_EQ(f.ctrl.ToolTip()->description(), QStringLiteral("About the program"));

    ask(QPoint(2, 2));
    EXPECT_FALSE(f.ctrl.ToolTip()->isVisible()) << "the corner holds no item";
}

TEST(CButtonsMenuCtrlTest, AccessibilityToolsSeeAPopupMenu)
{
    CButtonsMenuCtrl ctrl;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&ctrl);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::PopupMenu);
}

TEST(CButtonsMenuCtrlTest, IdleUpdateRunsTheHandlerOverTheItems)
{
    RadialCtrl f;
    std::vector<int> asked;
    f.ctrl.SetUpdateHandler([&](platform::CommandUpdate& update) {
        asked.push_back(update.commandId());
        update.enable(update.commandId() != 103);
    });
    IdleUpdateEvent idle;
    QApplication::sendEvent(&f.ctrl, &idle);
    EXPECT_EQ(asked, (std::vector<int>{101, 102, 103, 104, 105, 106}));
    CButtonsMenuObject* object = f.ctrl.GetVisualObject();
    EXPECT_TRUE(object->Item(2).disabled);
    EXPECT_FALSE(object->Item(3).disabled);

    QTest::mouseMove(&f.ctrl, RadialCtrl::On(2));
    QTest::mouseClick(&f.ctrl, Qt::LeftButton, {}, RadialCtrl::On(2));
    QTest::mouseMove(&f.ctrl, RadialCtrl::On(3));
    QTest::mouseClick(&f.ctrl, Qt::LeftButton, {}, RadialCtrl::On(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.commands.count() >= 1; }, kWait));
    EXPECT_EQ(f.commands.at(0).at(0).toInt(), 104) << "the disabled tile posts nothing";

    CButtonsMenuCtrl bare;
    bare.GetVisualObject()->AddItem(101, 0);
    QApplication::sendEvent(&bare, &idle);
    EXPECT_TRUE(bare.GetVisualObject()->Item(0).disabled) << "a command nobody answers for is disabled";
}

TEST(CButtonsMenuCtrlTest, ClickingAButtonLeavesTheFocusWhereItWas)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit;
    auto* ctrl = new CButtonsMenuCtrl;
    ctrl->SetLayoutKind(CButtonsMenuCtrl::LayoutKind::Radial);
    buttonsmenutest::AddItems(*ctrl->GetVisualObject(), 6);
    ctrl->GetVisualObject()->SetCentreButton(true);
    ctrl->setFixedSize(100, 100);
    layout->addWidget(edit);
    layout->addWidget(ctrl);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, kWait));
    QSignalSpy commands(ctrl, &CButtonsMenuCtrl::commandPosted);
    QTest::mouseMove(ctrl, QPoint(50, 50));
    QTest::mouseClick(ctrl, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands.count() == 1; }, kWait));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(ctrl->hasFocus());
}

TEST(CButtonsMenuCtrlTest, OnlyATranslucentWindowWithCompositingCastsAShadow)
{
    const bool compositing = platform::kit::compositingActive();
    platform::kit::setCompositingActive(true);
    const auto shadowed = [](CButtonsMenuCtrl& ctrl) {
        buttonsmenutest::AddItems(*ctrl.GetVisualObject(), 2);
        ctrl.resize(100, 40);
        (void)ctrl.grab(); // paints, which settles the shadow
        return ctrl.GetVisualObject()->HitTestItem({97, 20}) < 0;
    };
    QWidget parent;
    auto* child = new CButtonsMenuCtrl(&parent);
    EXPECT_FALSE(shadowed(*child)) << "a child control is never translucent";

    CButtonsMenuCtrl translucent;
    translucent.setAttribute(Qt::WA_TranslucentBackground);
    EXPECT_TRUE(shadowed(translucent));

    platform::kit::setCompositingActive(false);
    CButtonsMenuCtrl noCompositor;
    noCompositor.setAttribute(Qt::WA_TranslucentBackground);
    EXPECT_FALSE(shadowed(noCompositor));
    platform::kit::setCompositingActive(compositing);
}

} // namespace
