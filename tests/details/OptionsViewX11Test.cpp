// The options window under a window manager, driven by xdotool: edits on each page
// reach the main window. Also takes its pictures in both themes for the documentation
// (PNGs go to $SNAPWRIGHT_SCREENSHOT_DIR, else a temporary folder).
#include "details/options/CBaseOptionsPP.h"
#include "details/options/COptionsPSheet.h"
#include "details/options/COptionsView.h"
#include "details/options/CPpOptionsList.h"

#include "tests/details/OptionsFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CModernVisualManager.h"

#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace optionstest;
using platform::kit::HitArea;
using testsupport::processEventsUntil;

bool xdotool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

bool clickAt(const QPoint& global)
{
    return xdotool({ QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
        QStringLiteral("click"), QStringLiteral("1") });
}

class OptionsViewX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        if (!xdotool({ QStringLiteral("version") }))
            GTEST_SKIP() << "needs xdotool";
        ASSERT_TRUE(m_settings.ready);
        m_view = std::make_unique<COptionsView>(OptionsSources { &m_settings.capture, &m_settings.workspace });
        ASSERT_TRUE(m_view->CreateView(nullptr));
        m_view->setWindowTitle(QStringLiteral("Options"));
        m_view->resize(820, 560);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        m_view->activateWindow();
        // The window manager may size the window once more after mapping it.
        ASSERT_TRUE(processEventsUntil([&] { return m_view->size() == QSize(820, 560); }));
    }

    CAppProp* Option(quint32 id) const { return PropRef(m_settings.capture.FindProp(id)).get(); }

    // Shows a page by clicking its entry in the page list; its option list.
    CPpOptionsList* OpenPage(int index)
    {
        QListWidget* pages = m_view->GetSheet()->GetPageList();
        const QRect entry = pages->visualItemRect(pages->item(index));
        EXPECT_TRUE(clickAt(pages->viewport()->mapToGlobal(entry.center())));
        CBaseOptionsPP* page = m_view->GetSheet()->GetPage(index);
        EXPECT_TRUE(processEventsUntil([&] { return page->GetList() && page->GetList()->isVisible(); }));
        return page->GetList();
    }

    // Clicks the check box of a boolean row and waits until the main window heard of it.
    void ToggleThroughTheList(CPpOptionsList* list, quint32 id)
    {
        CAppProp* option = Option(id);
        const bool before = option->GetBool();
        const int row = list->RowOf(option);
        ASSERT_GE(row, 0);
        const int heard = m_settings.log.Count(BCGM_PROPERTYCHANGED);
        ASSERT_TRUE(clickAt(list->mapToGlobal(list->GetLayout().CheckBoxRect(row).center())));
        ASSERT_TRUE(processEventsUntil([&] { return m_settings.log.Count(BCGM_PROPERTYCHANGED) > heard; }));
        EXPECT_EQ(option->GetBool(), !before);
        EXPECT_EQ(m_settings.log.entries.back().option, option);
    }

    Settings m_settings;
    std::unique_ptr<COptionsView> m_view;
};

TEST_F(OptionsViewX11Test, EditsOnEachPageReachTheMainWindow)
{
    const std::pair<int, quint32> toggles[] = { { 0, kSwitch }, { 1, 1001 }, { 2, kGrayscale }, { 3, 3001 } };
    for (const auto& [page, id] : toggles) {
        SCOPED_TRACE(page);
        CPpOptionsList* list = OpenPage(page);
        ASSERT_TRUE(list);
        ToggleThroughTheList(list, id);
    }

    CPpOptionsList* list = OpenPage(0);
    const int row = list->RowOf(Option(kCaption));
    ASSERT_TRUE(clickAt(list->mapToGlobal(list->GetLayout().ValueRect(row).center())));
    ASSERT_TRUE(processEventsUntil([&] { return list->GetInPlaceEditor() && list->GetInPlaceEditor()->hasFocus(); }));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a") }));
    ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("Desk") }));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(processEventsUntil([&] { return Option(kCaption)->FormatValue() == QStringLiteral("Desk"); }));
    EXPECT_EQ(m_settings.log.entries.back().value, "Desk");
}

TEST_F(OptionsViewX11Test, PicturesInBothThemes)
{
    QTemporaryDir temp;
    const QByteArray env = qgetenv("SNAPWRIGHT_SCREENSHOT_DIR");
    const QString folder = env.isEmpty() ? temp.path() : QString::fromLocal8Bit(env);
    ASSERT_TRUE(QDir().mkpath(folder));
    CPpOptionsList* list = m_view->GetSheet()->GetPage(0)->GetList();
    ASSERT_TRUE(list);
    list->SetCurSel(Option(kHotKey));
    for (const auto& [scheme, name] : { std::pair { platform::kit::ColorScheme::Light, "options-light" },
             std::pair { platform::kit::ColorScheme::Dark, "options-dark" } }) {
        SCOPED_TRACE(name);
        auto manager = std::make_unique<CModernVisualManager>();
        manager->SetColors(scheme, 0);
        platform::kit::setDefaultVisualManager(std::move(manager));
        m_view->OnThemeChanged();
        QListWidget* pages = m_view->GetSheet()->GetPageList();
        ASSERT_TRUE(processEventsUntil([&] {
            return pages->palette().color(QPalette::Base) == platform::kit::visualManager().colors().window;
        }));
        const QImage image = m_view->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
    }
    auto manager = std::make_unique<CModernVisualManager>();
    manager->SetColors(platform::kit::ColorScheme::Light, 0);
    platform::kit::setDefaultVisualManager(std::move(manager));
}

} // namespace
