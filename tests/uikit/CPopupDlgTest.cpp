#include "uikit/CPopupDlg.h"

#include "platform/kit/PopupBehavior.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::kit::PopupAlignment;
using platform::kit::popupGeometry;

namespace {

// Popups delete themselves later; deferred deletes only run from an event loop.
bool deleted(const QPointer<CPopupDlg>& popup)
{
    return testsupport::processEventsUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return popup.isNull();
    });
}

TEST(CPopupDlgTest, PlacementBelowAboveAndInsideTheWorkArea)
{
    const QRect work(0, 0, 1000, 800);
    struct Row
    {
        const char* name;
        QRect anchor;
        PopupAlignment alignment;
        QRect expected;
    };
    const QSize size(200, 100);
    const Row rows[] = {
        {"below the anchor", QRect(100, 100, 50, 20), PopupAlignment::Left, QRect(100, 120, 200, 100)},
        {"above near the bottom", QRect(100, 750, 50, 20), PopupAlignment::Left, QRect(100, 650, 200, 100)},
        {"below when neither fits", QRect(100, 50, 50, 720), PopupAlignment::Left, QRect(100, 770, 200, 100)},
        {"pushed left at the right edge", QRect(900, 100, 50, 20), PopupAlignment::Left, QRect(800, 120, 200, 100)},
        {"kept inside the left edge", QRect(-30, 100, 50, 20), PopupAlignment::Left, QRect(0, 120, 200, 100)},
        {"right aligned", QRect(500, 100, 100, 20), PopupAlignment::Right, QRect(400, 120, 200, 100)},
        {"right aligned at the left edge", QRect(10, 100, 50, 20), PopupAlignment::Right, QRect(0, 120, 200, 100)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(popupGeometry(row.anchor, size, work, row.alignment), row.expected);
    }
}

class CPopupDlgShownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_other.setGeometry(400, 400, 200, 200);
        m_other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_other));
        m_popup = new CPopupDlg;
        auto* layout = new QVBoxLayout(m_popup);
        m_combo = new QComboBox(m_popup);
        m_combo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        layout->addWidget(m_combo);
        m_guard = m_popup;
    }
    void TearDown() override
    {
        if (m_guard)
            m_guard->reject();
        ASSERT_TRUE(deleted(m_guard));
        EXPECT_EQ(g_popupDialogs, nullptr);
    }

    QWidget m_other;
    CPopupDlg* m_popup = nullptr;
    QComboBox* m_combo = nullptr;
    QPointer<CPopupDlg> m_guard;
};

TEST_F(CPopupDlgShownTest, OpensAtTheAnchorAndJoinsTheChainNewestFirst)
{
    ASSERT_TRUE(m_popup->CreateAt(nullptr, 50, 60, 150, 80));
    EXPECT_EQ(m_popup->pos(), QPoint(50, 80));
    EXPECT_EQ(m_popup->m_alignment, PopupAlignment::Left);
    EXPECT_EQ(g_popupDialogs, m_popup);

    auto* second = new CPopupDlg;
    second->resize(100, 40);
    ASSERT_TRUE(second->CreateAt(nullptr, 150, 90, 50, 110)); // left >= right: right aligned
    EXPECT_EQ(second->m_alignment, PopupAlignment::Right);
    EXPECT_EQ(second->geometry().right(), 149);
    EXPECT_EQ(g_popupDialogs, second);
    EXPECT_EQ(second->m_next, m_popup);
    QPointer<CPopupDlg> secondGuard(second);
    second->reject();
    ASSERT_TRUE(deleted(secondGuard));
    EXPECT_EQ(g_popupDialogs, m_popup);
}

TEST_F(CPopupDlgShownTest, ClickOutsideClosesAndDeletesThePopup)
{
    ASSERT_TRUE(m_popup->CreateAt(nullptr, 50, 60, 150, 80));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    // The popup holds the pointer, so a press anywhere reaches it, here at another window's spot.
    const QPoint elsewhere = m_popup->mapFromGlobal(m_other.mapToGlobal(QPoint(100, 100)));
    QTest::mouseClick(m_popup, Qt::LeftButton, {}, elsewhere);
    EXPECT_TRUE(deleted(m_guard));
    EXPECT_EQ(g_popupDialogs, nullptr);
}

TEST_F(CPopupDlgShownTest, EscClosesThePopup)
{
    ASSERT_TRUE(m_popup->CreateAt(nullptr, 50, 60, 150, 80));
    QTest::keyClick(m_popup, Qt::Key_Escape);
    EXPECT_TRUE(deleted(m_guard));
}

TEST_F(CPopupDlgShownTest, ChoosingInAComboListKeepsThePopupOpen)
{
    ASSERT_TRUE(m_popup->CreateAt(nullptr, 50, 60, 150, 80));
    m_combo->showPopup();
    ASSERT_TRUE(testsupport::processEventsUntil([] { return g_popupComboDropped; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_combo->view()->window()));
    QAbstractItemView* list = m_combo->view();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(testsupport::processEventsUntil([] { return !g_popupComboDropped; }));
    EXPECT_EQ(m_combo->currentIndex(), 2);
    QApplication::processEvents();
    ASSERT_FALSE(m_guard.isNull());
    EXPECT_TRUE(m_popup->isVisible());
}

} // namespace
