#include "uikit/CAppWizardSheet.h"

#include "platform/kit/VisualManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppWizardPage.h"
#include "uikit/DialogIds.h"
#include "uikit/ModalDialogs.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using uikittest::FakeMainWindow;
using uikittest::onNextModal;

namespace {

// A page that records its activations and answers Next with a chosen page.
class RecordingPage : public CAppWizardPage
{
public:
    RecordingPage(int id, const QString& title, std::vector<int>& log)
        : CAppWizardPage(id, QStringLiteral("Check for Updates Wizard"), title)
        , m_log(log)
    { }
    bool OnSetActive() override
    {
        m_log.push_back(PageId());
        return true;
    }
    int OnWizardNext() override { return next; }
    bool OnWizardFinish() override { return mayFinish; }

    int next = kNeighbourPage;
    bool mayFinish = true;

private:
    std::vector<int>& m_log;
};

class CAppWizardSheetTest : public ::testing::Test
{
public:
    CAppWizardSheetTest()
    {
        for (int id : { 316, 317, 318 }) {
            auto* page = new RecordingPage(id, QStringLiteral("Page %1").arg(id), m_activations);
            m_pages.push_back(page);
            m_sheet.AddPage(page);
        }
        m_sheet.InitLook();
    }

    QPushButton* button(int id) { return m_sheet.findChild<QPushButton*>(QStringLiteral("wizardButton%1").arg(id)); }

    struct ButtonStates
    {
        bool back, next, finish;
        bool operator==(const ButtonStates&) const = default;
    };
    ButtonStates enabled() const
    {
        return { m_sheet.IsButtonEnabled(ID_WIZBACK), m_sheet.IsButtonEnabled(ID_WIZNEXT),
            m_sheet.IsButtonEnabled(ID_WIZFINISH) };
    }

    // First, so it outlives the sheet that DoModal puts over it.
    FakeMainWindow m_main;
    std::vector<int> m_activations;
    CAppWizardSheet m_sheet { QStringLiteral("Check for Updates") };
    std::vector<RecordingPage*> m_pages;
};

void PrintTo(const CAppWizardSheetTest::ButtonStates& s, std::ostream* os)
{
    *os << "{back " << s.back << ", next " << s.next << ", finish " << s.finish << "}";
}

TEST_F(CAppWizardSheetTest, BackNextFinishStandInThatOrderAndCancelAndHelpStayHidden)
{
    m_sheet.show();
    m_sheet.ShowFinishButton(true);
    QApplication::processEvents();
    QPushButton* back = button(ID_WIZBACK);
    QPushButton* next = button(ID_WIZNEXT);
    QPushButton* finish = button(ID_WIZFINISH);
    ASSERT_TRUE(back && next && finish);
    for (QPushButton* b : { back, next, finish })
        EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
    EXPECT_EQ(back->geometry().right() + 1, next->x()) << "Back and Next touch";
    EXPECT_EQ(next->geometry().right() + 1 + 10, finish->x()) << "Finish 10 pixels right of Next";
    EXPECT_EQ(back->y(), finish->y());
    for (int id : { IDCANCEL, IDHELP }) {
        SCOPED_TRACE(id);
        ASSERT_NE(button(id), nullptr);
        EXPECT_FALSE(button(id)->isVisible());
        EXPECT_FALSE(m_sheet.IsButtonEnabled(id));
    }

    // A second call arranges nothing again: a Finish the page disabled stays so.
    const QRect finishBefore = finish->geometry();
    m_sheet.EnableButton(ID_WIZFINISH, false);
    m_sheet.ShowFinishButton(true);
    QApplication::processEvents();
    EXPECT_FALSE(m_sheet.IsButtonEnabled(ID_WIZFINISH));
    EXPECT_EQ(finish->geometry(), finishBefore);

    m_sheet.SetButtonText(ID_WIZNEXT, QStringLiteral("&Install >"));
    m_sheet.ShowFinishButton(false);
    EXPECT_FALSE(finish->isVisible());
    QString text;
    m_sheet.GetButtonText(ID_WIZNEXT, text);
    EXPECT_EQ(text, QStringLiteral("Next >")) << "hiding Finish restores Next's text";
}

TEST_F(CAppWizardSheetTest, SetWizardButtonsEnablesByBitsOnceFinishIsShown)
{
    m_sheet.show();
    m_sheet.ShowFinishButton(true);
    const struct
    {
        const char* name;
        unsigned flags;
        ButtonStates expected;
    } rows[] = {
        { "start page: Next and Finish", PSWIZB_NEXT | PSWIZB_FINISH, { false, true, true } },
        { "download page: all three", PSWIZB_BACK | PSWIZB_NEXT | PSWIZB_FINISH, { true, true, true } },
        { "last page: Finish only", PSWIZB_FINISH, { false, false, true } },
        { "disabled finish wins", PSWIZB_BACK | PSWIZB_FINISH | PSWIZB_DISABLEDFINISH, { true, false, false } },
        { "nothing", 0, { false, false, false } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_sheet.SetWizardButtons(row.flags);
        EXPECT_EQ(enabled(), row.expected) << "applied at once";
    }
}

TEST_F(CAppWizardSheetTest, SetWizardButtonsBeforeFinishIsShownIsQueuedAndPutsFinishInNextsPlace)
{
    m_sheet.show();
    m_sheet.SetWizardButtons(PSWIZB_FINISH);
    EXPECT_TRUE(m_sheet.IsButtonEnabled(ID_WIZBACK)) << "nothing changes before the queued request runs";
    EXPECT_TRUE(button(ID_WIZNEXT)->isVisible());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !m_sheet.IsButtonEnabled(ID_WIZBACK); }));
    EXPECT_FALSE(button(ID_WIZNEXT)->isVisible());
    EXPECT_TRUE(button(ID_WIZFINISH)->isVisible());
    EXPECT_TRUE(m_sheet.IsButtonEnabled(ID_WIZFINISH));
}

TEST_F(CAppWizardSheetTest, ButtonOperationsOnUnknownIdsAnswerEmpty)
{
    QString text = QStringLiteral("stale");
    m_sheet.GetButtonText(4711, text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(m_sheet.IsButtonEnabled(4711));
    m_sheet.SetButtonText(4711, QStringLiteral("ignored"));
    m_sheet.EnableButton(4711, true);
    QString title;
    m_sheet.GetTitle(title);
    EXPECT_EQ(title, QStringLiteral("Check for Updates"));
    EXPECT_EQ(m_sheet.GetHeaderImage(2), 2);
}

TEST_F(CAppWizardSheetTest, NextFollowsThePagesAnswerAndFinishEndsTheModalRun)
{
    m_pages[0]->next = 318; // skip the download page
    m_pages[2]->mayFinish = false;
    int openInside = -1;
    int finishRefusedPage = -1;
    onNextModal([&](QWidget*) {
        openInside = int(g_openDialogs.size());
        m_sheet.PressButton(PSBTN_NEXT);
        m_sheet.PressButton(PSBTN_FINISH); // the page refuses
        finishRefusedPage = m_sheet.GetActiveIndex();
        m_pages[2]->mayFinish = true;
        m_sheet.PressButton(PSBTN_BACK);
        m_sheet.PressButton(PSBTN_NEXT);
        m_sheet.PressButton(PSBTN_FINISH);
    });
    EXPECT_EQ(m_sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(openInside, 1) << "a wizard always joins the open-dialog list";
    EXPECT_EQ(finishRefusedPage, 2);
    EXPECT_EQ(m_activations, (std::vector<int> { 316, 318, 317, 318 }));
    EXPECT_EQ(m_main.modalChanges, (std::vector<std::pair<bool, int>> { { true, 1 }, { false, 0 } }));
}

// Pixels of the header as painted for one page.
QImage paintHeader(const CAppWizardSheet& sheet, int page, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    sheet.DrawPageHeader(painter, page, image.rect());
    return image;
}

// Left and right edge of the pixels in `color` within the rows of `band`; (-1, -1) for none.
std::pair<int, int> columnsOf(const QImage& image, QRgb color, int top, int bottom)
{
    int left = -1;
    int right = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
    return { left, right };
}

TEST_F(CAppWizardSheetTest, HeaderShowsPageImageAndBoldTitleOnAFramedPanel)
{
    const platform::kit::KitColors& colors = platform::kit::visualManager().colors();
    const int expectedHeight = QFontMetrics(QApplication::font()).height() * 7 / 2;
    EXPECT_EQ(m_sheet.headerHeight(), expectedHeight);

    QImage strip(16, 16, QImage::Format_ARGB32); // one cell: only page 0 has an image
    strip.fill(Qt::red);
    m_sheet.SetHeaderImages(strip, 16);
    const QSize size(400, std::max(expectedHeight, 40));
    const int mid = size.height() / 2;

    const QImage first = paintHeader(m_sheet, 0, size);
    EXPECT_EQ(first.pixel(200, 10), colors.shadow.rgb()) << "panel outline at top + 10";
    EXPECT_EQ(first.pixel(200, size.height() - 11), colors.shadow.rgb()) << "panel outline at bottom - 10";
    EXPECT_EQ(first.pixel(size.width() - 3, mid), colors.shadow.rgb()) << "panel outline at right - 2";
    EXPECT_EQ(first.pixel(size.width() - 20, 13), colors.face.rgb()) << "panel filled with the face colour";
    EXPECT_EQ(columnsOf(first, qRgb(255, 0, 0), mid, mid), std::make_pair(5, 20)) << "image at left + 5";
    const QString title = m_pages[0]->HeaderTitle();
    QFont bold = QApplication::font();
    bold.setBold(true);
    const auto [textLeft, textRight] = columnsOf(first, colors.text.rgb(), 12, size.height() - 13);
    EXPECT_GE(textLeft, 21 + 10) << "title starts 10 pixels after the image";
    EXPECT_LE(textLeft, 21 + 10 + 2);
    EXPECT_NEAR(textRight - textLeft + 1, QFontMetrics(bold).boundingRect(title).width(), 3) << "bold title";

    const QImage second = paintHeader(m_sheet, 1, size);
    EXPECT_EQ(columnsOf(second, qRgb(255, 0, 0), 0, size.height() - 1).first, -1) << "no image for page 1";
    const int secondLeft = columnsOf(second, colors.text.rgb(), 12, size.height() - 13).first;
    EXPECT_GE(secondLeft, 5 + 10) << "without an image the title starts at left + 15";
    EXPECT_LE(secondLeft, 5 + 10 + 2);
}

} // namespace
