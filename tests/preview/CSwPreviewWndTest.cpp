#include "preview/CSwPreviewWnd.h"
#include "preview/CSwViewport.h"
#include "preview/PreviewAccelerators.h"
#include "preview/PreviewCommandIds.h"
#include "preview/PreviewUnits.h"
#include "preview/widgets/CZoomSlider.h"

#include "uikit/CAppRibbonBar.h"

#include "app/config/CPreviewProps.h"
#include "app/config/PreviewOptionIds.h"

#include "platform/CommandUpdate.h"
#include "platform/kit/RibbonStatusBar.h"

#include "diagram/components/CDRectComponent.h"

#include "capture/image/CGDib.h"
#include "capture/printing/CDMeasure.h"

#include "platform/SyncEvent.h"

#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A capture session's side of the preview: the image and the two events, with a real
// worker thread that waits on them as the session does.
class WaitingSession
{
public:
    WaitingSession()
    {
        QImage pixels(40, 30, QImage::Format_ARGB32);
        pixels.fill(0xFF3366AA);
        pixels.setPixel(5, 7, 0xFFFFFFFF);
        image.SetBitmap(pixels);
        m_worker = std::thread([this] {
            const std::optional<std::size_t> which
                = platform::SyncEvent::waitAny({ &continueEvent, &cancelEvent }, 30s);
            woken = which ? int(*which) : -2;
        });
    }
    ~WaitingSession()
    {
        cancelEvent.set();
        m_worker.join();
    }

    [[nodiscard]] PreviewSession Link() { return { &image, &continueEvent, &cancelEvent, QStringLiteral("Shot 7") }; }
    // The event the worker woke on: 0 continue, 1 cancel; -1 while it still waits.
    [[nodiscard]] int WaitForWorker() const
    {
        (void)testsupport::processEventsUntil([this] { return woken.load() != -1; });
        return woken.load();
    }

    Common::CGDib image;
    platform::SyncEvent continueEvent { platform::SyncEvent::Reset::Manual };
    platform::SyncEvent cancelEvent { platform::SyncEvent::Reset::Manual };
    std::atomic<int> woken { -1 };

private:
    std::thread m_worker;
};

class CSwPreviewWndTest : public ::testing::Test
{
protected:
    // A created frame whose owner counts the removals it was asked for and deletes it.
    void MakeFrame()
    {
        m_frame = std::make_unique<CSwPreviewWnd>(m_session.Link(), [this](CBasePreviewWnd* preview) {
            ++m_removals;
            EXPECT_EQ(preview, m_frame.get());
            m_frame.reset();
        });
        ASSERT_TRUE(m_frame->IsReady());
        ASSERT_TRUE(m_frame->CreatePreview());
        m_frame->show();
    }
    // Runs the event loop until the owner removed the frame.
    bool WaitForRemoval()
    {
        return testsupport::processEventsUntil([this] { return !m_frame; });
    }

    testsupport::FixedDisplayMetrics m_metrics;
    WaitingSession m_session;
    std::unique_ptr<CSwPreviewWnd> m_frame;
    int m_removals = 0;
};

TEST_F(CSwPreviewWndTest, ApplySetsOnlyTheContinueEventAndTheOwnerRemovesTheFrame)
{
    MakeFrame();
    ASSERT_TRUE(m_frame->OnCommand(ID_PREVIEW_APPLY));
    EXPECT_TRUE(m_frame->IsApplied());
    ASSERT_TRUE(WaitForRemoval());
    EXPECT_EQ(m_session.WaitForWorker(), 0);
    EXPECT_FALSE(m_session.cancelEvent.isSet());
    EXPECT_EQ(m_removals, 1);
}

TEST_F(CSwPreviewWndTest, EveryOtherEndSetsOnlyTheCancelEvent)
{
    const struct
    {
        const char* name;
        void (*end)(std::unique_ptr<CSwPreviewWnd>& frame);
        bool removedByOwner;
    } cases[] = {
        { "Cancel", [](std::unique_ptr<CSwPreviewWnd>& frame) { ASSERT_TRUE(frame->OnCommand(ID_PREVIEW_CANCEL)); },
            true },
        { "window manager close", [](std::unique_ptr<CSwPreviewWnd>& frame) { frame->close(); }, true },
        { "frame destroyed", [](std::unique_ptr<CSwPreviewWnd>& frame) { frame.reset(); }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WaitingSession session;
        int removals = 0;
        std::unique_ptr<CSwPreviewWnd> frame;
        frame = std::make_unique<CSwPreviewWnd>(session.Link(), [&](CBasePreviewWnd*) {
            ++removals;
            frame.reset();
        });
        ASSERT_TRUE(frame->CreatePreview());
        frame->show();
        c.end(frame);
        EXPECT_EQ(session.WaitForWorker(), 1);
        EXPECT_FALSE(session.continueEvent.isSet());
        if (c.removedByOwner) {
            EXPECT_TRUE(testsupport::processEventsUntil([&] { return !frame; }));
            EXPECT_EQ(removals, 1);
        }
    }
}

TEST_F(CSwPreviewWndTest, ASecondCloseSetsNothingAndAsksNoSecondRemoval)
{
    MakeFrame();
    ASSERT_TRUE(m_frame->OnCommand(ID_PREVIEW_APPLY));
    m_frame->close(); // before Apply's own close has come
    EXPECT_TRUE(m_session.continueEvent.isSet());
    EXPECT_FALSE(m_frame->HasSession());
    m_frame->close();
    ASSERT_TRUE(WaitForRemoval());
    EXPECT_EQ(m_session.WaitForWorker(), 0);
    EXPECT_FALSE(m_session.cancelEvent.isSet());
    EXPECT_EQ(m_removals, 1);
}

TEST_F(CSwPreviewWndTest, ApplyHandsOnTheSessionsOwnImageWhateverTheDrawingHolds)
{
    MakeFrame();
    const QImage before = m_session.image.GetBitmap().copy();
    SmartPtr<CDComponent> shape(new CDRectComponent);
    shape->Create({ 2, 2, 30, 20 });
    ASSERT_TRUE(m_frame->GetModel()->AppendChild(shape.Get()));
    m_frame->GetModel()->SetModified(1);

    EXPECT_EQ(m_frame->OnApply(), 1);
    EXPECT_EQ(m_frame->GetModel()->IsModified(), 0);
    EXPECT_EQ(m_frame->GetResultImage(), &m_session.image);
    m_frame->close();
    EXPECT_EQ(m_session.WaitForWorker(), 0);
    EXPECT_EQ(m_session.image.GetBitmap(), before);
    ASSERT_TRUE(WaitForRemoval());
}

TEST_F(CSwPreviewWndTest, FrameIsTitledAfterTheOutputAndDrawsTheCapture)
{
    MakeFrame();
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Shot 7 - Veltor Snapwright"));
    EXPECT_EQ(m_frame->objectName(), QStringLiteral("7AE87758-B436-4B0C-B8C2-71F3E6789119"));
    EXPECT_FALSE(m_frame->windowIcon().isNull());
    ASSERT_NE(m_frame->GetModel(), nullptr);
    EXPECT_EQ(m_frame->GetModel()->GetBounds(), (Common::Rect { 0, 0, 40, 30 }));
    EXPECT_EQ(m_frame->GetModel()->IsModified(), 0);
    m_frame.reset();
    EXPECT_EQ(m_session.WaitForWorker(), 1);
}

TEST_F(CSwPreviewWndTest, TheViewStartsAtTheSizeTheFrameGivesIt)
{
    // The ribbon starts minimized; that change must not start the view at the client's
    // size from before the first show, to which the 40 x 30 capture would be fitted.
    MakeFrame();
    ASSERT_TRUE(m_frame->GetRibbon()->isMinimized());
    CSwViewport* viewport = m_frame->GetViewport();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return viewport->isVisible(); }));
    EXPECT_GT(viewport->width(), 200);
    EXPECT_GT(viewport->height(), 100);
    EXPECT_EQ(viewport->GetZoom().x, 100);
}

TEST_F(CSwPreviewWndTest, TheViewHasTheKeyboardFocusAndTakesItBackOnAClick)
{
    // Not the zoom slider, the first of the bars that takes focus: its plus and minus
    // keys would zoom, and the controller's keys (Esc) would never reach the view.
    MakeFrame();
    CSwViewport* viewport = m_frame->GetViewport();
    EXPECT_EQ(m_frame->focusWidget(), viewport);
    EXPECT_EQ(viewport->focusPolicy(), Qt::StrongFocus);
}

TEST_F(CSwPreviewWndTest, AFrameWithoutAnImageIsNotReadyAndCannotBeCreated)
{
    WaitingSession session;
    PreviewSession link = session.Link();
    link.image = nullptr;
    CSwPreviewWnd frame(link, [](CBasePreviewWnd*) {});
    EXPECT_FALSE(frame.IsReady());
    EXPECT_FALSE(frame.CreatePreview());

    Common::CGDib empty;
    link.image = &empty;
    CSwPreviewWnd blank(link, [](CBasePreviewWnd*) {});
    EXPECT_FALSE(blank.CreatePreview());
}

TEST_F(CSwPreviewWndTest, AcceleratorsGiveTheirCommands)
{
    // The keypad's keys are matched without the keypad's flag (Qt on X11 strips it) and
    // turned away off the keypad (below).
    const struct
    {
        QKeySequence key;
        int command;
    } expected[] = {
        { QKeySequence(Qt::Key_F2), ID_PREVIEW_APPLY },
        { QKeySequence(Qt::Key_F3), ID_PREVIEW_CANCEL },
        { QKeySequence(Qt::Key_F11), ID_PREVIEW_FULLSCREEN },
        { QKeySequence(Qt::CTRL | Qt::Key_Plus), ID_PREVIEW_ZOOM_IN },
        { QKeySequence(Qt::CTRL | Qt::Key_Minus), ID_PREVIEW_ZOOM_OUT },
        { QKeySequence(Qt::CTRL | Qt::Key_Asterisk), ID_PREVIEW_ZOOM_100 },
        { QKeySequence(Qt::CTRL | Qt::Key_W), ID_PREVIEW_FIT_TO_WINDOW },
        { QKeySequence(Qt::CTRL | Qt::Key_3), ID_PREVIEW_TOOL_ZOOM },
        { QKeySequence(Qt::CTRL | Qt::Key_4), ID_PREVIEW_TOOL_PAN },
    };
    MakeFrame();
    const QList<QAction*> actions = m_frame->actions();
    for (const auto& row : expected) {
        SCOPED_TRACE(row.key.toString().toStdString());
        const auto found = std::find_if(
            actions.begin(), actions.end(), [&](const QAction* action) { return action->shortcut() == row.key; });
        ASSERT_NE(found, actions.end());
        EXPECT_EQ((*found)->data().toInt(), row.command);
    }
    EXPECT_TRUE(std::none_of(actions.begin(), actions.end(),
        [&](const QAction* action) { return action->shortcut() == QKeySequence(Qt::Key_3); }));
    // Ctrl with the keypad's plus, minus and asterisk reaches the accelerators; with the
    // other keyboard's the frame takes the key as an override, so that none fires.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool refused;
    } presses[] = {
        { Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, false },
        { Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, false },
        { Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier, false },
        { Qt::Key_Plus, Qt::ControlModifier, true },
        { Qt::Key_Minus, Qt::ControlModifier, true },
        { Qt::Key_Asterisk, Qt::ControlModifier | Qt::ShiftModifier, true },
        { Qt::Key_Asterisk, Qt::NoModifier, false },
        { Qt::Key_W, Qt::ControlModifier, false },
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(press.modifiers, press.key)).toString().toStdString());
        QKeyEvent override(QEvent::ShortcutOverride, press.key, press.modifiers);
        override.ignore();
        QCoreApplication::sendEvent(m_frame.get(), &override);
        EXPECT_EQ(override.isAccepted(), press.refused);
    }
    EXPECT_EQ(int(PreviewAccelerators().size()), 9);

    // F2 pressed in the frame applies.
    QAction* apply = *std::find_if(actions.begin(), actions.end(),
        [](const QAction* action) { return action->data().toInt() == ID_PREVIEW_APPLY; });
    apply->trigger();
    ASSERT_TRUE(WaitForRemoval());
    EXPECT_EQ(m_session.WaitForWorker(), 0);
}

TEST_F(CSwPreviewWndTest, RibbonHoldsTheHomePanelsAndTheTabRowButtons)
{
    MakeFrame();
    CAppRibbonBar* ribbon = m_frame->GetRibbon();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->categoryTitle(), QStringLiteral("&Home"));
    const struct
    {
        const char* title;
        std::vector<std::pair<int, const char*>> buttons;
    } expected[] = {
        { "Action", { { ID_PREVIEW_APPLY, "Apply\na" }, { ID_PREVIEW_CANCEL, "Cancel\nc" } } },
        { "Tools", { { ID_PREVIEW_TOOL_PAN, "Pan\np" }, { ID_PREVIEW_TOOL_ZOOM, "Zoom\nz" } } },
        { "Zoom",
            { { ID_PREVIEW_FIT_TO_WINDOW, "Fit to Window\nw" }, { ID_PREVIEW_ZOOM_100, "100%\nn" },
                { ID_PREVIEW_ZOOM_IN, "Zoom In\ni" }, { ID_PREVIEW_ZOOM_OUT, "Zoom Out\no" } } },
        { "Preview", { { ID_PREVIEW_FULLSCREEN, "Full Screen\nf" } } },
    };
    const auto panels = ribbon->panels();
    ASSERT_EQ(panels.size(), std::size(expected));
    for (size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(panels[i].title, QString::fromLatin1(expected[i].title));
        ASSERT_EQ(panels[i].buttons.size(), expected[i].buttons.size());
        for (size_t b = 0; b < panels[i].buttons.size(); ++b) {
            EXPECT_EQ(panels[i].buttons[b].commandId, expected[i].buttons[b].first);
            EXPECT_EQ(panels[i].buttons[b].label, QString::fromLatin1(expected[i].buttons[b].second));
        }
    }
    std::vector<int> tabIds;
    for (const auto& button : ribbon->tabButtons())
        tabIds.push_back(button.commandId);
    EXPECT_EQ(tabIds, (std::vector<int> { ID_PREVIEW_SHOW_OPTIONS, ID_PREVIEW_SHOW_HISTORY, ID_PREVIEW_SHOW_INFO }));
    std::vector<std::pair<int, bool>> quick;
    for (const auto& item : ribbon->quickAccessCommands())
        quick.emplace_back(item.commandId, item.shown);
    EXPECT_EQ(quick,
        (std::vector<std::pair<int, bool>> { { ID_PREVIEW_APPLY, true }, { ID_PREVIEW_CANCEL, true },
            { ID_PREVIEW_FIT_TO_WINDOW, false }, { ID_PREVIEW_ZOOM_100, false }, { ID_PREVIEW_ZOOM_IN, false },
            { ID_PREVIEW_ZOOM_OUT, false } }));
    // History and Info are enabled exactly when Options is.
    for (const int id : { ID_PREVIEW_SHOW_OPTIONS, ID_PREVIEW_SHOW_HISTORY, ID_PREVIEW_SHOW_INFO }) {
        platform::CommandUpdate update(id);
        m_frame->UpdateCommand(update);
        EXPECT_TRUE(update.isEnabled()) << id;
    }
}

TEST_F(CSwPreviewWndTest, StatusBarShowsTheCaptureSizeAndTheZoomControls)
{
    using Area = platform::kit::RibbonStatusBar::Area;
    MakeFrame();
    platform::kit::RibbonStatusBar* bar = m_frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->elementIds(Area::Main),
        (std::vector<int> { ID_PREVIEW_PANE_CURSOR, ID_PREVIEW_PANE_COLOR, ID_PREVIEW_PANE_SIZE }));
    EXPECT_EQ(bar->elementIds(Area::Extended),
        (std::vector<int> { ID_PREVIEW_TOOL_PAN, ID_PREVIEW_TOOL_ZOOM, ID_PREVIEW_ZOOM_PERCENTAGE,
            ID_PREVIEW_ZOOM_SLIDER, ID_PREVIEW_FIT_TO_WINDOW }));
    EXPECT_EQ(bar->elementLabel(ID_PREVIEW_PANE_COLOR), QStringLiteral("Color Under Cursor"));
    EXPECT_EQ(bar->paneText(ID_PREVIEW_PANE_SIZE), QStringLiteral("40x30"));

    // The slider zooms the view; the update pass shows the zoom in the pane.
    auto* slider = dynamic_cast<CZoomSlider*>(bar->element(ID_PREVIEW_ZOOM_SLIDER));
    ASSERT_NE(slider, nullptr);
    slider->setPos(300);
    ASSERT_TRUE(m_frame->OnCommand(ID_PREVIEW_ZOOM_SLIDER));
    EXPECT_EQ(m_frame->GetViewport()->GetZoom().x, 300);
    m_frame->UpdateCommandStates();
    EXPECT_EQ(bar->paneText(ID_PREVIEW_ZOOM_PERCENTAGE), QStringLiteral("300%"));
    // A zoom from elsewhere moves the slider.
    ASSERT_TRUE(m_frame->OnCommand(ID_PREVIEW_ZOOM_100));
    m_frame->UpdateCommandStates();
    EXPECT_EQ(slider->pos(), 100);
    EXPECT_EQ(bar->paneText(ID_PREVIEW_ZOOM_PERCENTAGE), QStringLiteral("100%"));
}

TEST_F(CSwPreviewWndTest, ZoomMenuListsEveryLevelWithOneHundredAsDefault)
{
    const std::vector<int> levels { 25, 50, 75, 100, 125, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100,
        1200 };
    const std::unique_ptr<QMenu> menu(CSwPreviewWnd::BuildZoomMenu(levels, 150, nullptr));
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 17);
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->data().toInt(), 31500 + int(i));
        EXPECT_EQ(items[i]->text(), QStringLiteral("%1%").arg(levels[size_t(i)]));
        EXPECT_EQ(items[i]->isChecked(), levels[size_t(i)] == 150);
    }
    ASSERT_NE(menu->defaultAction(), nullptr);
    EXPECT_EQ(menu->defaultAction()->data().toInt(), 31503);
}

TEST_F(CSwPreviewWndTest, TheRibbonStartsAsTheLastPreviewLeftIt)
{
    QTemporaryDir folder;
    CPreviewProps settings;
    ASSERT_TRUE(settings.Init(folder.filePath(QStringLiteral("VodurirEditor.xml")), QStringLiteral("Veltor Snapwright"),
        QStringLiteral("1.0.0")));
    {
        CSwPreviewWnd frame(m_session.Link(), {}, &settings);
        ASSERT_TRUE(frame.CreatePreview());
        EXPECT_TRUE(frame.GetRibbon()->isMinimized()); // the option's default
        frame.GetRibbon()->setMinimized(false);
        EXPECT_FALSE(settings.GetBool(PVW_MINIMIZE_RIBBON, true));
        frame.GetRibbon()->setMinimized(true);
    }
    EXPECT_TRUE(settings.GetBool(PVW_MINIMIZE_RIBBON, false));
    {
        CSwPreviewWnd next(m_session.Link(), {}, &settings);
        ASSERT_TRUE(next.CreatePreview());
        EXPECT_TRUE(next.GetRibbon()->isMinimized());
    }
    EXPECT_EQ(m_session.WaitForWorker(), 1); // frames destroyed with the session waiting
}

TEST_F(CSwPreviewWndTest, BaseUnitIsOneScreenPixel)
{
    (void)ScaleUnitsToScreen(QSize(72, 72)); // whatever an earlier frame recorded
    ASSERT_TRUE(ScaleUnitsToScreen(QSize(96, 96)));
    // One base unit is 1/96 inch, 0.75 of a printer's point; 960 of them are 10 inches.
    EXPECT_FLOAT_EQ(GetUnitFactor(CDMeasureUnit::Inches, CDMeasureUnit::Points), 1.0f / 96.0f);
    EXPECT_FLOAT_EQ(960.0f * GetUnitFactor(CDMeasureUnit::Inches, CDMeasureUnit::Points), 10.0f);
    EXPECT_FLOAT_EQ(GetUnitFactor(CDMeasureUnit::Points, CDMeasureUnit::Inches), 96.0f);
    EXPECT_FLOAT_EQ(GetUnitFactor(CDMeasureUnit::Millimeters, CDMeasureUnit::Points), 25.4f / 96.0f);
    // The next preview at the same resolution leaves the table; a change rescales it once.
    EXPECT_FALSE(ScaleUnitsToScreen(QSize(96, 96)));
    ASSERT_TRUE(ScaleUnitsToScreen(QSize(72, 72)));
    EXPECT_FLOAT_EQ(GetUnitFactor(CDMeasureUnit::Inches, CDMeasureUnit::Points), 0.013888889f);
    EXPECT_FLOAT_EQ(GetUnitFactor(CDMeasureUnit::Points, CDMeasureUnit::Kilometers), 2834645.8f);
    EXPECT_FLOAT_EQ(GetUnitFactor(CDMeasureUnit::Inches, CDMeasureUnit::Millimeters),
        1.0f / 25.4f); // entries outside the base unit's stay
}

} // namespace
