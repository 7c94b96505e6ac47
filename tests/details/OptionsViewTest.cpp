#include "details/options/CBaseOptionsPP.h"
#include "details/options/COptionsPSheet.h"
#include "details/options/COptionsView.h"
#include "details/options/CPpOptionsList.h"
#include "details/options/OptionsIcons.h"
#include "details/options/OptionsViewMetrics.h"

#include "app/config/WorkspaceOptionIds.h"
#include "tests/details/OptionsFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace optionstest;
using platform::kit::HitArea;
using testsupport::processEventsUntil;

class OptionsViewTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_settings.ready); }

    // The list of the first page, shown.
    CPpOptionsList* ShowFirstPage()
    {
        m_view = std::make_unique<COptionsView>(OptionsSources { &m_settings.capture, &m_settings.workspace });
        EXPECT_TRUE(m_view->CreateView(nullptr));
        m_view->resize(900, 700);
        m_view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        return m_view->GetSheet()->GetPage(0)->GetList();
    }

    CAppProp* Option(quint32 id) const { return PropRef(m_settings.capture.FindProp(id)).get(); }
    // Groups are not found by id: they are looked up among a list's top-level rows.
    static CAppProp* TopLevel(CPpOptionsList* list, const char* name)
    {
        for (platform::kit::PropertyItem* item : list->GetTopLevelItems())
            if (item->GetName() == QLatin1String(name))
                return static_cast<CAppProp*>(item);
        ADD_FAILURE() << name;
        return nullptr;
    }

    QPoint Point(CPpOptionsList* list, quint32 id, HitArea area) const { return Point(list, Option(id), area); }
    static QPoint Point(CPpOptionsList* list, CAppProp* option, HitArea area)
    {
        const int row = list->RowOf(option);
        EXPECT_GE(row, 0);
        const auto& layout = list->GetLayout();
        switch (area) {
        case HitArea::CheckBox:
            return layout.CheckBoxRect(row).center();
        case HitArea::Button:
            return layout.ButtonRect(row).center();
        case HitArea::Name:
            return layout.NameRect(list->GetRows()[size_t(row)], row).center();
        default:
            return layout.ValueRect(row).center() - QPoint(layout.GetRowHeight(), 0);
        }
    }

    // The page's list exists and has its size.
    static bool PageLaidOut(CBaseOptionsPP* page)
    {
        return page->GetList() && page->GetList()->height() > page->GetList()->GetLayout().GetRowHeight() * 4;
    }

    void Select(CPpOptionsList* list, quint32 id) { list->SetCurSel(Option(id)); }

    Settings m_settings;
    std::unique_ptr<COptionsView> m_view;
};

TEST_F(OptionsViewTest, ClickSpaceAndEnterEachToggleABooleanAndTellTheMainWindow)
{
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    CAppProp* option = Option(kSwitch);
    ASSERT_TRUE(option->GetBool());

    QTest::mouseClick(list, Qt::LeftButton, {}, Point(list, kSwitch, HitArea::CheckBox));
    EXPECT_FALSE(option->GetBool()) << "click on the check box";
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(option->GetBool()) << "space bar";
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(option->GetBool()) << "Enter acts as the space bar";
    QTest::mouseDClick(list, Qt::LeftButton, {}, Point(list, kSwitch, HitArea::Value));
    EXPECT_TRUE(option->GetBool()) << "double click on the value";

    std::vector<QString> values;
    for (const MessageLog::Entry& entry : m_settings.log.entries)
        if (entry.id == BCGM_PROPERTYCHANGED) {
            EXPECT_EQ(entry.option, option);
            EXPECT_EQ(qintptr(entry.wParam), qintptr(CPpOptionsList::kControlId));
            values.push_back(entry.value);
        }
    // The double click's first press lands on the value, which does not toggle.
    EXPECT_EQ(values, (std::vector<QString> { "No", "Yes", "No", "Yes" }));
}

TEST_F(OptionsViewTest, PopupAndDialogRowsOpenTheirEditorWithTheButtonPressed)
{
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    struct Case
    {
        const char* name;
        quint32 id;
        EditorLog& log;
    };
    const Case cases[] = {
        { "popup-edited", kHotKey, m_settings.capture.hotKeyLog },
        { "dialog-edited", kShadow, m_settings.capture.shadowLog },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAppProp* option = Option(c.id);
        c.log.whileOpen = [&] { EXPECT_FALSE(list->GetInPlaceEditor()) << "no text editor"; };

        QTest::mouseClick(list, Qt::LeftButton, {}, Point(list, c.id, HitArea::Button));
        EXPECT_EQ(c.log.opened, 1) << "button";
        EXPECT_TRUE(c.log.pressedWhileOpen);
        EXPECT_FALSE(option->IsButtonPressed()) << "the button comes up when the editor returns";
        EXPECT_TRUE(list->hasFocus());

        QTest::mouseDClick(list, Qt::LeftButton, {}, Point(list, c.id, HitArea::Value));
        EXPECT_EQ(c.log.opened, 2) << "double click on the value";
        Select(list, c.id);
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(c.log.opened, 3) << "space bar";
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(c.log.opened, 4) << "Enter";
        QTest::keyClick(list, Qt::Key_A);
        EXPECT_EQ(c.log.opened, 4) << "other keys do nothing";

        QTest::mouseMove(list, Point(list, c.id, HitArea::Value));
        EXPECT_NE(list->cursor().shape(), Qt::IBeamCursor);
        EXPECT_FALSE(list->GetInPlaceEditor());
    }
}

TEST_F(OptionsViewTest, AnEditCommitsBeforeTheMainWindowHearsOfIt)
{
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    QTest::mouseClick(list, Qt::LeftButton, {}, Point(list, kCaption, HitArea::Value));
    auto* edit = qobject_cast<QLineEdit*>(list->GetInPlaceEditor());
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Screen Shot"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(list->GetInPlaceEditor());
    ASSERT_EQ(m_settings.log.Count(BCGM_PROPERTYCHANGED), 1);
    EXPECT_EQ(m_settings.log.entries.back().value, "Screen Shot") << "the value was taken before the message";
    EXPECT_TRUE(m_settings.capture.IsDirty());
}

TEST_F(OptionsViewTest, NumberRowsIgnoreLettersAndClampTooLargeNumbers)
{
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    CAppProp* delay = Option(kDelay);
    struct Case
    {
        const char* name;
        const char* typed;
        const char* value;
    };
    const Case cases[] = {
        { "letters are refused", "abc", "5" },
        { "too large is clamped", "999", "60" },
        { "in range is taken", "42", "42" },
        { "below the minimum is clamped", "-7", "0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(list->PropertyList::EditItem(delay));
        auto* edit = qobject_cast<QLineEdit*>(list->GetInPlaceEditor());
        ASSERT_TRUE(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(delay->FormatValue(), c.value);
    }
}

TEST_F(OptionsViewTest, AChoiceRowOffersItsNamesAndTakesTheChosenOne)
{
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    CAppProp* accent = Option(OPT_UI_ACCENT_COLOR);
    QTest::mouseClick(list, Qt::LeftButton, {}, Point(list, OPT_UI_ACCENT_COLOR, HitArea::Value));
    auto* combo = qobject_cast<QComboBox*>(list->GetInPlaceEditor());
    ASSERT_TRUE(combo);
    EXPECT_FALSE(combo->isEditable()) << "typing is off for the accent colour";
    EXPECT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->currentText(), "Blue");
    const int teal = combo->findText(QStringLiteral("Teal"));
    combo->setCurrentIndex(teal);
    emit combo->activated(teal);
    EXPECT_EQ(accent->FormatValue(), "Teal");
    EXPECT_EQ(m_settings.log.entries.back().value, "Teal");

    EXPECT_FALSE(list->GetInPlaceEditor()) << "choosing ends the editing";
}

TEST_F(OptionsViewTest, EveryFillTellsTheMainWindowTheProfileName)
{
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    EXPECT_EQ(m_settings.log.Count(WM_PROFILE_NAME_CHANGED), 1);
    m_view->RefreshPages();
    EXPECT_EQ(m_settings.log.Count(WM_PROFILE_NAME_CHANGED), 2);
}

TEST_F(OptionsViewTest, RefreshRefillsOnlyThePagesThatWereShown)
{
    ShowFirstPage();
    COptionsPSheet* sheet = m_view->GetSheet();
    ASSERT_EQ(sheet->GetPageCount(), 4);
    const char* titles[] = { "Preferences", "Hot-Keys", "Image", "Post-Capture Actions" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sheet->GetPage(i)->GetTitle(), titles[i]);
    EXPECT_TRUE(sheet->GetPage(0)->GetList());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(sheet->GetPage(i)->GetList()) << "page " << i << " was never shown";

    m_view->RefreshPages();
    EXPECT_EQ(m_settings.log.Count(WM_PROFILE_NAME_CHANGED), 2) << "one fill at creation, one refill";
    sheet->SetActivePage(2);
    ASSERT_TRUE(processEventsUntil([&] { return PageLaidOut(sheet->GetPage(2)); }));
    EXPECT_EQ(m_settings.log.Count(WM_PROFILE_NAME_CHANGED), 3) << "the image page filled when first shown";
    m_view->RefreshPages();
    EXPECT_EQ(m_settings.log.Count(WM_PROFILE_NAME_CHANGED), 5);
    EXPECT_FALSE(sheet->GetPage(1)->GetList());
}

TEST_F(OptionsViewTest, PagesListTheirGroupsChildrenAsTopLevelRows)
{
    ShowFirstPage();
    COptionsPSheet* sheet = m_view->GetSheet();
    sheet->SetActivePage(2);
    ASSERT_TRUE(processEventsUntil([&] { return PageLaidOut(sheet->GetPage(2)); }));
    CPpOptionsList* list = sheet->GetPage(2)->GetList();
    std::vector<QString> names;
    for (platform::kit::PropertyItem* item : list->GetTopLevelItems())
        names.push_back(item->GetName());
    EXPECT_EQ(names, (std::vector<QString> { "Effects", "Sounds" }));
    EXPECT_EQ(list->GetCurSel(), list->GetTopLevelItems().front()) << "the first row is selected";
}

TEST_F(OptionsViewTest, ASecondExpandedGroupCollapsesTheFirstUnlessSwitchedOff)
{
    ShowFirstPage();
    COptionsPSheet* sheet = m_view->GetSheet();
    sheet->SetActivePage(2);
    ASSERT_TRUE(processEventsUntil([&] { return PageLaidOut(sheet->GetPage(2)); }));
    CPpOptionsList* list = sheet->GetPage(2)->GetList();
    CAppProp* first = TopLevel(list, "Effects");
    CAppProp* second = TopLevel(list, "Sounds");
    ASSERT_TRUE(first && second);
    first->Expand(true);
    second->Expand(false);
    list->AdjustLayout();

    QTest::mouseClick(list, Qt::LeftButton, {}, Point(list, second, HitArea::Name));
    EXPECT_TRUE(second->IsExpanded());
    EXPECT_FALSE(first->IsExpanded());

    ASSERT_TRUE(m_settings.workspace.SetBool(WKS_SINGLE_GROUP_EXPANSION, 0));
    QTest::mouseClick(list, Qt::LeftButton, {}, Point(list, first, HitArea::Name));
    EXPECT_TRUE(first->IsExpanded());
    EXPECT_TRUE(second->IsExpanded()) << "with single expansion off both stay open";
}

TEST_F(OptionsViewTest, WithoutWorkspaceFileSearchIsHiddenAndDescriptionsShown)
{
    ASSERT_FALSE(QFile::exists(m_settings.dir.filePath(QStringLiteral("Workspace.xml"))));
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->IsSearchBarShown());
    EXPECT_TRUE(list->IsDescriptionAreaShown());
    EXPECT_TRUE(m_settings.workspace.GetBool(WKS_SINGLE_GROUP_EXPANSION, false));
    const int textHeight = QFontMetrics(list->font()).height();
    EXPECT_EQ(list->GetMinDescriptionHeight(), 5 * textHeight + 20);
    EXPECT_EQ(list->GetLayout().GetRowHeight(),
        std::max(textHeight + 10, list->style()->pixelMetric(QStyle::PM_SmallIconSize) * 3 / 2));
}

TEST_F(OptionsViewTest, PagesHaveNoContextMenu)
{
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST_F(OptionsViewTest, RunAtStartupSpringsBackWhenTheAutostartFolderCannotBeUsed)
{
    const QString folder = QFileInfo(CRunAtStartupProp::RunValuePath()).path();
    QDir(folder).removeRecursively();
    {
        // A file where the folder should be: nothing can be written there, even by root.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    CPpOptionsList* list = ShowFirstPage();
    ASSERT_TRUE(list);
    CAppProp* option = Option(OPT_RUN_AT_STARTUP);
    ASSERT_FALSE(option->GetBool());
    QTest::mouseClick(list, Qt::LeftButton, {}, Point(list, OPT_RUN_AT_STARTUP, HitArea::CheckBox));
    EXPECT_FALSE(option->GetBool());
    QFile::remove(folder);
}

TEST(OptionsViewMetricsTest, GroupIconsByOptionId)
{
    const std::pair<quint32, int> cases[]
        = { { 10000, 0 }, { 1000, 1 }, { 2000, 2 }, { 4500, 3 }, { 3000, 4 }, { 3001, -1 }, { 0, -1 } };
    for (const auto& [id, index] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(optionsmetrics::GroupIconIndex(id), index);
    }
}

TEST(OptionsViewMetricsTest, StripsAndPageListWidthFollowTheSmallIconSize)
{
    struct Case
    {
        int smallIcon;
        optionsmetrics::IconStrip group;
        optionsmetrics::IconStrip page;
        int listWidth;
    };
    const Case cases[] = {
        { 16, { 486, 16 }, { 511, 32 }, 150 },
        { 17, { 487, 20 }, { 511, 32 }, 150 },
        { 19, { 487, 20 }, { 511, 32 }, 150 },
        { 20, { 487, 20 }, { 512, 40 }, 190 },
        { 23, { 488, 24 }, { 512, 40 }, 190 },
        { 24, { 488, 24 }, { 513, 48 }, 230 },
        { 32, { 488, 24 }, { 513, 48 }, 230 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smallIcon);
        EXPECT_EQ(optionsmetrics::GroupIconStrip(c.smallIcon), c.group);
        EXPECT_EQ(optionsmetrics::PageIconStrip(c.smallIcon), c.page);
        EXPECT_EQ(optionsmetrics::PageListWidth(0, c.smallIcon), c.listWidth);
        const QPixmap group = OptionsIconStrip(c.group.id);
        EXPECT_EQ(group.size(), QSize(5 * c.group.cellSize, c.group.cellSize));
        EXPECT_EQ(OptionsIconStrip(c.page.id).size(), QSize(4 * c.page.cellSize, c.page.cellSize));
    }
    EXPECT_EQ(optionsmetrics::PageListWidth(200, 16), 191) << "the profile button's left edge less 9";
    EXPECT_EQ(optionsmetrics::PageItemHeight(20), 25);
    EXPECT_TRUE(OptionsIconStrip(500).isNull());
}

} // namespace
