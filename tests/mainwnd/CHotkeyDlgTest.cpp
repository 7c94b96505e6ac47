#include "mainwnd/CHotkeyDlg.h"

#include "app/config/CaptureOptionIds.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CHotkeyEdit.h"
#include "mainwnd/HotKeyHookTable.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/DialogIds.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::FakeKeySource;
using testsupport::MessageRecorder;

constexpr quint32 kPrint = 0x2C;

// An area hot key registered for a window, with its editor open.
class CHotkeyDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_option = new CHotKeyProp(
            nullptr, QStringLiteral("Capture Rect Area"), OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint));
        ASSERT_TRUE(m_option->Register(m_window.handle()));
        ASSERT_TRUE(m_option->OpenEditor(nullptr, QRect(100, 100, 150, 20)));
        m_dialog = m_option->GetOpenEditor();
        ASSERT_TRUE(m_dialog);
        // A click arms the field whether or not it has the focus.
        QTest::mouseClick(m_dialog->Edit(), Qt::LeftButton);
    }
    void TearDown() override
    {
        if (m_dialog)
            m_dialog->done(IDCANCEL);
        closed();
        m_option->Unregister();
        m_option->Release();
    }

    // The dialog deletes itself later; deferred deletes run only from an event loop.
    bool closed()
    {
        return testsupport::processEventsUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return m_dialog.isNull();
        });
    }

    void type(const std::vector<Qt::Key>& pressed)
    {
        for (Qt::Key key : pressed)
            QTest::keyPress(m_dialog->Edit(), key);
        for (auto key = pressed.rbegin(); key != pressed.rend(); ++key)
            QTest::keyRelease(m_dialog->Edit(), *key);
    }

    FakeKeySource m_keys;
    MessageRecorder m_window;
    CHotKeyProp* m_option = nullptr;
    QPointer<CHotkeyDlg> m_dialog;
};

TEST_F(CHotkeyDlgTest, OpensEmptyWithItsCaptionsAndTheKeyUnregistered)
{
    const auto labels = m_dialog->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Press New Shortcut Key:"));
    EXPECT_EQ(m_dialog->AssignButton()->text(), QStringLiteral("Clear"));
    EXPECT_EQ(m_dialog->CancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(m_dialog->AssignButton()->isDefault());
    EXPECT_EQ(m_dialog->result(), IDCANCEL);
    EXPECT_TRUE(m_dialog->Edit()->text().isEmpty());
    // Pressing the current key records it instead of starting a capture.
    EXPECT_EQ(m_option->GetRegistrationMode(), CHotKeyProp::NotRegistered);
    EXPECT_TRUE(HotKeyHookTable::instance().entries().empty());
}

TEST_F(CHotkeyDlgTest, AssignTakesTheRecordedKey)
{
    type({ Qt::Key_Shift, Qt::Key_F5 });
    EXPECT_EQ(m_dialog->Edit()->text(), QStringLiteral("Shift+F5"));
    EXPECT_EQ(m_dialog->AssignButton()->text(), QStringLiteral("Assign"));
    QTest::mouseClick(m_dialog->AssignButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    EXPECT_EQ(m_option->GetHotKey(), CAppHotKey(0x05, 0x74));
    EXPECT_TRUE(m_option->IsModified());
    EXPECT_EQ(m_option->GetOpenEditor(), nullptr);
}

TEST_F(CHotkeyDlgTest, EnterAssignsAndIsNotRecorded)
{
    type({ Qt::Key_A });
    QTest::keyClick(m_dialog->Edit(), Qt::Key_Return);
    ASSERT_TRUE(closed());
    EXPECT_EQ(m_option->GetHotKey(), CAppHotKey(0x01, 0x41));
}

TEST_F(CHotkeyDlgTest, ClearAssignsTheEmptyKey)
{
    type({ Qt::Key_A });
    QTest::keyClick(m_dialog->Edit(), Qt::Key_Escape);
    EXPECT_TRUE(m_dialog->Edit()->text().isEmpty());
    EXPECT_EQ(m_dialog->AssignButton()->text(), QStringLiteral("Clear"));
    ASSERT_FALSE(m_dialog.isNull()) << "Esc only cleared the field";
    QTest::mouseClick(m_dialog->AssignButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    EXPECT_EQ(m_option->GetHotKey(), CAppHotKey());
}

TEST_F(CHotkeyDlgTest, CancelAndUnchangedAssignRegisterTheKeyAgain)
{
    struct Case
    {
        const char* what;
        std::function<void(CHotkeyDlg&)> close;
    };
    const Case cases[] = {
        { "Cancel", [](CHotkeyDlg& dialog) { QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton); } },
        { "Esc in the empty field", [](CHotkeyDlg& dialog) { QTest::keyClick(dialog.Edit(), Qt::Key_Escape); } },
        { "Assign of the same key",
            [](CHotkeyDlg& dialog) {
                QTest::keyPress(dialog.Edit(), Qt::Key_Control);
                QTest::keyPress(dialog.Edit(), Qt::Key_Print, Qt::ControlModifier);
                QTest::keyRelease(dialog.Edit(), Qt::Key_Print, Qt::ControlModifier);
                QTest::keyRelease(dialog.Edit(), Qt::Key_Control);
                QTest::mouseClick(dialog.AssignButton(), Qt::LeftButton);
            } },
    };
    for (const Case& c : cases) {
        if (!m_dialog) {
            ASSERT_TRUE(m_option->OpenEditor(nullptr, QRect(100, 100, 150, 20)));
            m_dialog = m_option->GetOpenEditor();
            QTest::mouseClick(m_dialog->Edit(), Qt::LeftButton);
        }
        c.close(*m_dialog);
        ASSERT_TRUE(closed()) << c.what;
        EXPECT_EQ(m_option->GetHotKey(), CAppHotKey(0x09, kPrint)) << c.what;
        EXPECT_FALSE(m_option->IsModified()) << c.what;
        EXPECT_EQ(m_option->GetRegistrationMode(), CHotKeyProp::InHookTable) << c.what;
        EXPECT_EQ(m_option->GetRegisteredWindow(), m_window.handle()) << c.what;
    }
}

TEST_F(CHotkeyDlgTest, TabF12AndAltKeys)
{
    type({ Qt::Key_F12 });
    EXPECT_TRUE(m_dialog->Edit()->text().isEmpty());
    type({ Qt::Key_Alt, Qt::Key_X });
    EXPECT_EQ(m_dialog->Edit()->text(), QStringLiteral("Alt+X"));
    EXPECT_EQ(m_dialog->GetRecordedKey(), CAppHotKey(0x11, 0x58));
}

} // namespace
