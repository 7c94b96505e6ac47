#include "preview/CSwViewport.h"
#include "preview/CSwController.h"
#include "preview/CSwModel.h"
#include "preview/CSwPreviewClient.h"
#include "preview/PreviewCommandIds.h"
#include "preview/PreviewFrameLink.h"
#include "preview/PreviewUnits.h"

#include "diagram/editor/EditorStates.h"

#include "diagram/components/SelectionHandleSize.h"
#include "diagram/core/WinMessages.h"

#include "app/StaticGlobals.h"

#include "capture/image/CGDib.h"

#include "platform/CommandUpdate.h"

#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QImage>
#include <QMenu>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace Common;

// The frame around the client: it keeps the panes' texts and the commands it was given.
class FakeFrame : public QWidget, public PreviewFrameLink
{
public:
    void SetPaneText(int paneId, const QString& text) override { panes[paneId] = text; }
    bool OnCommand(int commandId) override
    {
        commands.push_back(commandId);
        return true;
    }
    std::map<int, QString> panes;
    std::vector<int> commands;
};

// A view whose controller notes the menus it is asked for instead of showing them.
class MenuRecordingController : public CSwController
{
public:
    using CSwController::CSwController;
    int ShowContextMenu(int, int) override
    {
        ++menus;
        return 1;
    }
    int menus = 0;
};

class RecordingViewport : public CSwViewport
{
public:
    using CSwViewport::CSwViewport;
    bool CreateController() override
    {
        SetController(new MenuRecordingController(*this), true);
        return true;
    }
};

class CSwViewportTest : public ::testing::Test
{
protected:
    CSwViewportTest()
    {
        SetSmallIconWidth(16);
        DiagramMetrics().smallIconWidth = 16;
    }

    // A capture of that size in a view of 400 x 300 device pixels.
    void Open(QSize capture)
    {
        QImage pixels(capture, QImage::Format_ARGB32);
        pixels.fill(0xFF203040);
        pixels.setPixel(5, 7, 0xFFFF8000);
        image.SetBitmap(pixels);
        ASSERT_EQ(model->LoadScreenshot(nullptr, &image, false), 1);
        client = new CSwPreviewClient(&frame);
        view = new RecordingViewport(nullptr, client);
        ASSERT_TRUE(view->Create(view, nullptr));
        view->SetModel(model.Get());
        client->SetViewport(view);
        // The client's frame takes one pixel left, right and below.
        client->resize(402, 301);
        frame.resize(402, 301);
        frame.show();
        ASSERT_TRUE(view->IsInitialised());
        controller = dynamic_cast<MenuRecordingController*>(view->GetController());
        ASSERT_NE(controller, nullptr);
    }
    ~CSwViewportTest() override { delete client; }

    [[nodiscard]] platform::CommandUpdate Update(int id) const
    {
        platform::CommandUpdate update(id);
        EXPECT_TRUE(controller->UpdatePreviewCommand(update));
        return update;
    }

    testsupport::FixedDisplayMetrics metrics;
    CGDib image;
    SmartPtr<CSwModel> model { new CSwModel };
    FakeFrame frame;
    CSwPreviewClient* client = nullptr;
    RecordingViewport* view = nullptr;
    MenuRecordingController* controller = nullptr;
};

TEST_F(CSwViewportTest, ACaptureOfTheViewsSizeOpensAtOneHundredPercentAndTheZoomToolIsTheStartTool)
{
    Open({ 400, 300 });
    EXPECT_EQ(view->GetZoom(), (ZoomPercent { 100, 100 }));
    EXPECT_EQ(view->size(), QSize(400, 300));
    EXPECT_EQ(view->GetNudgeStep(), 1);
    EXPECT_EQ(view->GetGridZoomThreshold(), 60);
    ASSERT_TRUE(testsupport::processEventsUntil([this] { return controller->GetState() == STATE_ZOOM_TOOL; }));
    EXPECT_EQ(controller->GetCursorId(), 11002);
}

TEST_F(CSwViewportTest, ACaptureOnePixelWiderOpensFitted)
{
    Open({ 401, 300 });
    EXPECT_LT(view->GetZoom().x, 100);
    EXPECT_EQ(view->GetZoom().x, view->GetZoom().y);
}

TEST_F(CSwViewportTest, RightClickInEitherToolAsksForTheMenuAndDoesNotZoom)
{
    Open({ 400, 300 });
    for (const int tool : { ID_PREVIEW_TOOL_ZOOM, ID_PREVIEW_TOOL_PAN }) {
        SCOPED_TRACE(tool);
        ASSERT_TRUE(view->OnCmdMsg(tool, 0, nullptr, nullptr));
        const int menus = controller->menus;
        const ZoomPercent before = view->GetZoom();
        LResult result = 0;
        const LParam at = MakePointParam(200, 150);
        view->OnWndMsg(WM_RBUTTONDOWN, MK_RBUTTON, at, &result);
        view->OnWndMsg(WM_RBUTTONUP, 0, at, &result);
        view->OnWndMsg(WM_CONTEXTMENU, 0, MakePointParam(700, 500), &result);
        EXPECT_EQ(controller->menus, menus + 1);
        EXPECT_EQ(view->GetZoom(), before);
    }
    EXPECT_EQ(controller->GetState(), STATE_PAN_TOOL);
    EXPECT_EQ(controller->GetCursorId(), 11005);
    // The pointer tool is never fallen back to by the preview itself.
    EXPECT_EQ(controller->SelectPointerTool(), STATE_PAN_TOOL);
    EXPECT_EQ(controller->GetState(), STATE_PAN_TOOL);
}

TEST_F(CSwViewportTest, ZoomCommandsStepAndAreDisabledAtTheirLimits)
{
    Open({ 400, 300 });
    EXPECT_FALSE(Update(ID_PREVIEW_ZOOM_100).isEnabled());
    EXPECT_TRUE(Update(ID_PREVIEW_ZOOM_IN).isEnabled());
    ASSERT_TRUE(view->OnCmdMsg(ID_PREVIEW_ZOOM_IN, 0, nullptr, nullptr));
    EXPECT_EQ(view->GetZoom().x, 125);
    EXPECT_TRUE(Update(ID_PREVIEW_ZOOM_100).isEnabled());
    ASSERT_TRUE(view->OnCmdMsg(ID_PREVIEW_ZOOM_100, 0, nullptr, nullptr));
    EXPECT_EQ(view->GetZoom(), (ZoomPercent { 100, 100 }));
    ASSERT_TRUE(view->OnCmdMsg(ID_PREVIEW_ZOOM_OUT, 0, nullptr, nullptr));
    EXPECT_EQ(view->GetZoom().x, 75);

    view->SetZoom(1200, 1200);
    EXPECT_FALSE(Update(ID_PREVIEW_ZOOM_IN).isEnabled());
    EXPECT_TRUE(Update(ID_PREVIEW_ZOOM_OUT).isEnabled());
    view->SetZoom(25, 25);
    EXPECT_FALSE(Update(ID_PREVIEW_ZOOM_OUT).isEnabled());
    EXPECT_TRUE(Update(ID_PREVIEW_ZOOM_IN).isEnabled());

    EXPECT_TRUE(Update(ID_PREVIEW_FIT_TO_WINDOW).isEnabled());
    ASSERT_TRUE(view->OnCmdMsg(ID_PREVIEW_FIT_TO_WINDOW, 0, nullptr, nullptr));
    EXPECT_GT(view->GetZoom().x, 25);
    // Tools are checked while they are on.
    ASSERT_TRUE(view->OnCmdMsg(ID_PREVIEW_TOOL_ZOOM, 0, nullptr, nullptr));
    EXPECT_EQ(Update(ID_PREVIEW_TOOL_ZOOM).check(), 1);
    EXPECT_EQ(Update(ID_PREVIEW_TOOL_PAN).check(), 0);
}

TEST_F(CSwViewportTest, CursorPanesShowTheCapturePixelUnderTheCursor)
{
    ScaleUnitsToScreen(QSize(96, 96)); // as the frame does: the ruler counts pixels
    Open({ 40, 30 });
    view->SetZoom(400, 400);
    // Inside the capture's pixel (5, 7), which is orange.
    QPoint device(5, 7);
    view->LPtoDPPoints(&device, 1);
    device += QPoint(1, 1);
    controller->UpdateCursorInfo(device);
    EXPECT_EQ(frame.panes[ID_PREVIEW_PANE_CURSOR], QStringLiteral("5 x 7"));
    EXPECT_EQ(frame.panes[ID_PREVIEW_PANE_COLOR], QStringLiteral("255, 128, 0"));

    // Beside the canvas and off the view, both panes empty.
    QPoint outside(-3, 10);
    view->LPtoDPPoints(&outside, 1);
    controller->UpdateCursorInfo(outside);
    EXPECT_TRUE(frame.panes[ID_PREVIEW_PANE_CURSOR].isEmpty());
    EXPECT_TRUE(frame.panes[ID_PREVIEW_PANE_COLOR].isEmpty());
    controller->UpdateCursorInfo(device);
    controller->UpdateCursorInfo(QPoint(-1, -1));
    EXPECT_TRUE(frame.panes[ID_PREVIEW_PANE_CURSOR].isEmpty());
}

TEST_F(CSwViewportTest, MenuHoldsTheCommandsThePreviewOffers)
{
    const struct
    {
        int id;
        const char* text;
    } expected[] = {
        { ID_PREVIEW_APPLY, "&Apply" },
        { ID_PREVIEW_CANCEL, "&Cancel" },
        { 0, "" },
        { ID_PREVIEW_TOOL_ZOOM, "&Zoom Tool" },
        { ID_PREVIEW_TOOL_PAN, "&Pan Tool" },
        { 0, "" },
        { ID_PREVIEW_FIT_TO_WINDOW, "Fit to &Window" },
        { ID_PREVIEW_ZOOM_100, "Z&oom 100%" },
        { ID_PREVIEW_ZOOM_IN, "Zoom &In" },
        { ID_PREVIEW_ZOOM_OUT, "Zoom &Out" },
        { 0, "" },
        { ID_PREVIEW_FULLSCREEN, "&Fullscreen preview" },
    };
    const std::unique_ptr<QMenu> menu(CSwController::BuildContextMenu(nullptr));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->isSeparator(), expected[i].id == 0);
        EXPECT_EQ(actions[i]->data().toInt(), expected[i].id);
        EXPECT_EQ(actions[i]->text(), QString::fromLatin1(expected[i].text));
    }
}

} // namespace
