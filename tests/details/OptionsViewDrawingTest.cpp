#include "details/options/CBaseOptionsPP.h"
#include "details/options/COptionsPSheet.h"
#include "details/options/COptionsView.h"
#include "details/options/CPpOptionsList.h"

#include "platform/kit/VisualManager.h"
#include "tests/details/OptionsFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

// What the options window draws is whole: page titles, and expand boxes only where a
// row can expand. Run plain and with Qt scaling by 2.
namespace {

using namespace optionstest;
using platform::kit::HitArea;

class OptionsViewDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.ready);
        m_view = std::make_unique<COptionsView>(OptionsSources { &m_settings.capture, &m_settings.workspace });
        ASSERT_TRUE(m_view->CreateView(nullptr));
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    }

    Settings m_settings;
    std::unique_ptr<COptionsView> m_view;
};

TEST_F(OptionsViewDrawingTest, EveryPageTitleFitsWholeBesideItsIcon)
{
    QListWidget* pages = m_view->GetSheet()->GetPageList();
    ASSERT_EQ(pages->count(), 4);
    const QFontMetrics metrics(pages->font());
    for (int i = 0; i < pages->count(); ++i) {
        const QListWidgetItem* item = pages->item(i);
        SCOPED_TRACE(item->text().toStdString());
        const QRect rect = pages->visualItemRect(item);
        EXPECT_GE(rect.width(), pages->iconSize().width() + metrics.horizontalAdvance(item->text()))
            << "the title is cut";
        EXPECT_LE(rect.right(), pages->viewport()->width() - 1) << "the item runs out of the list";
    }
}

TEST_F(OptionsViewDrawingTest, AGroupWhoseOptionsAreAllHiddenShowsNoExpandBox)
{
    m_view->GetSheet()->SetActivePage(2);
    CBaseOptionsPP* page = m_view->GetSheet()->GetPage(2);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return page->GetList() && page->GetList()->isVisible(); }));
    CPpOptionsList* list = page->GetList();
    // "Effects" loses its only option; "Sounds" keeps its own.
    PropRef(m_settings.capture.FindProp(kGrayscale)).get()->SetShown(false);
    list->Rebuild();
    QCoreApplication::processEvents();

    const auto rowNamed = [&](const char* name) {
        const auto& rows = list->GetRows();
        for (int i = 0; i < int(rows.size()); ++i)
            if (rows[size_t(i)].item->GetName() == QLatin1String(name))
                return i;
        ADD_FAILURE() << name;
        return -1;
    };
    const int hidden = rowNamed("Effects");
    const int shown = rowNamed("Sounds");
    ASSERT_GE(hidden, 0);
    ASSERT_GE(shown, 0);
    const auto& layout = list->GetLayout();
    const QImage image = list->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // An expand box is drawn in the text colour over the gutter.
    const auto inkIn = [&](const QRect& logical) {
        const QRect device = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
        const QColor text = platform::kit::visualManager().colors().text;
        int ink = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                ink += image.pixelColor(x, y) == text ? 1 : 0;
        return ink;
    };
    const auto& rows = list->GetRows();
    EXPECT_GT(inkIn(layout.ExpandBoxRect(rows[size_t(shown)], shown)), 0) << "no expand box where one belongs";
    EXPECT_EQ(inkIn(layout.ExpandBoxRect(rows[size_t(hidden)], hidden)), 0)
        << "an expand box on a row with nothing under it";
    const QPoint boxCentre = layout.ExpandBoxRect(rows[size_t(hidden)], hidden).center();
    EXPECT_NE(layout.HitTest(rows, boxCentre).area, HitArea::ExpandBox);
}

} // namespace
