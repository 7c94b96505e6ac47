#include "tests/diagram/view/ViewFixtures.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/WinMessages.h"
#include "diagram/model/UpdateHints.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

using namespace Common;
using namespace viewtest;

namespace {

const QPoint kCentre(CDViewport::kCentre, CDViewport::kCentre);

// A broadcast of any type with the components given.
class TypedCommand : public CDCommand
{
public:
    TypedCommand(CMvcModel* model, int type, int hint)
        : CDCommand(model)
        , m_type(type)
    {
        SetUpdateHint(hint);
    }
    int GetTypeId() const override { return m_type; }

private:
    int m_type;
};

// Notes the type and hint of every broadcast it is told of.
class HintLog : public CNoRefCountImpl<IObserver>
{
public:
    void OnUpdate(ISubject*, IMessage* message) override
    {
        auto* command = dynamic_cast<CDCommand*>(message);
        ASSERT_NE(command, nullptr);
        seen.emplace_back(command->GetTypeId(), command->GetUpdateHint());
    }
    std::vector<std::pair<int, int>> seen;
};

class CDViewportTest : public ViewTest
{
protected:
    CDViewportTest() { model->AddObserver(&log); }
    ~CDViewportTest() override { model->RemoveObserver(&log); }

    QPoint VisibleCentre()
    {
        const Rect visible = view->GetVisibleLogicalRect();
        return { (visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2 };
    }

    HintLog log;
};

TEST_F(CDViewportTest, ZoomIsClampedAndOnlyAChangeIsBroadcast)
{
    ValidateAll();
    view->SetZoom(2000, 2000);
    EXPECT_EQ(view->GetZoom(), (ZoomPercent { 1200, 1200 }));
    view->SetZoom(1200, 1200);
    view->SetZoom(10, 10);
    EXPECT_EQ(view->GetZoom(), (ZoomPercent { 25, 25 }));
    EXPECT_EQ(log.seen,
        (std::vector<std::pair<int, int>> {
            { CMDTYPE_UPDATE, UPDATE_HINT_ZOOMED }, { CMDTYPE_UPDATE, UPDATE_HINT_ZOOMED } }));
    // The zooming view is not its own observer: whoever zooms it repaints it.
    Rect pending;
    EXPECT_FALSE(view->GetUpdateRect(pending, false));
}

TEST_F(CDViewportTest, ZoomInAndOutWalkTheStepsAndStopAtTheEnds)
{
    struct Case
    {
        const char* name;
        int from;
        bool in;
        int to;
    };
    constexpr Case kCases[] = {
        { "between steps in", 110, true, 150 },
        { "between steps out", 110, false, 75 },
        { "top in", 1200, true, 1200 },
        { "bottom out", 25, false, 25 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        view->SetZoom(c.from, c.from);
        if (c.in)
            view->ZoomIn(kCentre);
        else
            view->ZoomOut(kCentre);
        EXPECT_EQ(view->GetZoom(), (ZoomPercent { c.to, c.to }));
    }
}

TEST_F(CDViewportTest, ZoomAboutCentresTheFixedPoint)
{
    struct Case
    {
        const char* name;
        int percent;
        QPoint at;
        QPoint centre;
    };
    // The view starts at 100 % showing (200, 300) at its top-left: its centre is (400, 450),
    // and device (100, 100) is logical (300, 400).
    const Case cases[] = {
        { "in about the centre", 200, kCentre, { 400, 450 } },
        { "out about the centre", 50, kCentre, { 400, 450 } },
        { "between steps about the centre", 125, kCentre, { 400, 450 } },
        { "in about a device point", 200, { 100, 100 }, { 300, 400 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetZoom(100, 100);
        view->ScrollBy(200 - view->GetLogicalOrigin().x(), 300 - view->GetLogicalOrigin().y());
        ASSERT_EQ(view->GetLogicalOrigin(), QPoint(200, 300));
        view->ZoomAbout(c.percent, c.at);
        EXPECT_EQ(view->GetZoom().x, c.percent);
        EXPECT_EQ(VisibleCentre(), c.centre);
    }
}

TEST_F(CDViewportTest, ZoomToRectOfNoWidthLetsTheHeightDecide)
{
    // 300 pixels of height over 150 units: 200 %; the width counts as 1 unit.
    view->ZoomToRect({ 100, 100, 100, 250 });
    EXPECT_EQ(view->GetZoom(), (ZoomPercent { 200, 200 }));
    const Rect visible = view->GetVisibleLogicalRect();
    EXPECT_EQ(visible, (Rect { 0, 100, 200, 250 }));
}

TEST_F(CDViewportTest, ScrollIsBroadcastOnlyWhenTheViewMoved)
{
    view->ScrollBy(0, 0);
    view->ScrollBy(-50, 0); // already at the left edge
    EXPECT_TRUE(log.seen.empty());
    view->ScrollBy(30, 0);
    EXPECT_EQ(log.seen, (std::vector<std::pair<int, int>> { { CMDTYPE_UPDATE, UPDATE_HINT_SCROLLED } }));
    EXPECT_EQ(view->GetLogicalOrigin(), QPoint(30, 0));
}

TEST_F(CDViewportTest, BroadcastsRepaintByTypeAndHint)
{
    enum class Repaint { None, Whole };
    struct Case
    {
        const char* name;
        int type;
        int hint;
        Repaint repaint;
    };
    constexpr Case kCases[] = {
        { "type 0", 0, 23, Repaint::None },
        { "type 1024", 1024, 23, Repaint::None },
        { "hint 6", CMDTYPE_UPDATE, 6, Repaint::None },
        { "hint 10", CMDTYPE_UPDATE, 10, Repaint::None },
        { "hint 24", CMDTYPE_UPDATE, 24, Repaint::None },
        { "hint 0", CMDTYPE_UPDATE, 0, Repaint::Whole },
        { "hint 7", CMDTYPE_UPDATE, 7, Repaint::Whole },
        { "hint 23", CMDTYPE_UPDATE, 23, Repaint::Whole },
        { "hint 25", CMDTYPE_UPDATE, 25, Repaint::Whole },
        { "insert", CMDTYPE_INSERT, 6, Repaint::Whole },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ValidateAll();
        TypedCommand command(model.Get(), c.type, c.hint);
        model->NotifyObservers(nullptr, &command);
        Rect pending;
        const bool repainted = view->GetUpdateRect(pending, false);
        EXPECT_EQ(repainted, c.repaint == Repaint::Whole);
        if (repainted) {
            EXPECT_LE(pending.left, 0);
            EXPECT_LE(pending.top, 0);
            EXPECT_GE(pending.right, 400);
            EXPECT_GE(pending.bottom, 300);
        }
    }
}

TEST_F(CDViewportTest, ChangedComponentsRepaintTheirAreaWithTheHandles)
{
    CDComponent* rect = Add(100, 100, 50, 40);
    ValidateAll();
    TypedCommand command(model.Get(), CMDTYPE_PROPERTY, UPDATE_HINT_COMPONENTS);
    command.AddComponent(rect);
    model->NotifyObservers(nullptr, &command);
    Rect pending;
    ASSERT_TRUE(view->GetUpdateRect(pending, false));
    // Handle half-size 4 plus 2 on every side.
    EXPECT_LE(pending.left, 94);
    EXPECT_LE(pending.top, 94);
    EXPECT_GE(pending.right, 156);
    EXPECT_GE(pending.bottom, 146);
    EXPECT_LT(pending.right, 400);
}

TEST_F(CDViewportTest, DeletedFocusLeavesTheSelectionBeforeTheRepaint)
{
    CDComponent* kept = Add(40, 40, 60, 40);
    CDComponent* deleted = Add(200, 150, 60, 40);
    controller->selection = Of({ kept, deleted });
    TypedCommand command(model.Get(), CMDTYPE_DELETE, UPDATE_HINT_COMPONENTS);
    command.AddComponent(deleted);
    model->NotifyObservers(nullptr, &command);
    EXPECT_EQ(controller->selection.GetSize(), 1);
    EXPECT_EQ(controller->selection[0], kept);

    const QImage image = Paint();
    // Inside the top-left handle squares: the kept one is the focus now, the deleted one has none.
    EXPECT_EQ(image.pixel(42, 42), Pixel(0x0059BE71));
    EXPECT_NE(image.pixel(202, 152), Pixel(0x0059BE71));
    EXPECT_NE(image.pixel(202, 152), Pixel(0x00E0A372));
}

TEST_F(CDViewportTest, ACanvasChangeReachesTheViewOnce)
{
    // The model tells its views of the new canvas; setting the same size again from the
    // view must not start another round.
    model->ResizeCanvas(QSize(500, 400));
    EXPECT_EQ(view->GetLogicalAreaSize(), QSize(500, 400));
    EXPECT_EQ(std::count(log.seen.begin(), log.seen.end(), std::make_pair(CMDTYPE_UPDATE, UPDATE_HINT_CANVAS)), 1);
}

TEST_F(CDViewportTest, ANewDrawingEmptiesTheSelection)
{
    controller->selection = Of({ Add(10, 10, 20, 20) });
    TypedCommand command(model.Get(), CMDTYPE_UPDATE, UPDATE_HINT_NEW_DRAWING);
    model->NotifyObservers(nullptr, &command);
    EXPECT_TRUE(controller->selection.IsEmpty());
}

TEST_F(CDViewportTest, ScrollToComponentsCentresThemWithinTheCanvas)
{
    CDComponent* rect = Add(500, 700, 100, 100);
    view->ScrollToComponents(Of({ rect }));
    EXPECT_EQ(VisibleCentre(), QPoint(550, 750));
    // Near the canvas's far corner the view stops at the edge.
    CDComponent* corner = Add(780, 1020, 30, 30);
    view->ScrollToComponents(Of({ corner }));
    EXPECT_EQ(view->GetVisibleLogicalRect(), (Rect { 416, 756, 816, 1056 }));
}

TEST_F(CDViewportTest, SelectionRepaintCoversThePreviousPlace)
{
    CDComponent* rect = Add(100, 100, 50, 40);
    const CDViewport::Collection moved = Of({ rect });
    model->MoveComponents(&moved, 100, 0);
    ASSERT_EQ(rect->GetBounds().left, 200);
    ValidateAll();
    // Handle half-size 4 plus 2 around the old place and the new one.
    const Rect area = view->InvalidateSelection(moved);
    EXPECT_LE(area.left, 94);
    EXPECT_GE(area.right, 256);
    Rect pending;
    EXPECT_TRUE(view->GetUpdateRect(pending, false));
}

TEST_F(CDViewportTest, AFailingHandlerEndsTheGestureInsideTheView)
{
    controller->throws = true;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(view->mapToGlobal(QPoint(10, 10))),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_NO_THROW(QApplication::sendEvent(view.get(), &press));
    EXPECT_EQ(controller->cancelled, 1);
}

TEST_F(CDViewportTest, GeometryChangesRepaintTheOldAndTheNewPlace)
{
    CDComponent* rect = Add(100, 100, 50, 40);
    const CDViewport::Collection moved = Of({ rect });
    model->MoveComponents(&moved, 150, 0);
    ValidateAll();
    TypedCommand command(model.Get(), CMDTYPE_MOVE, UPDATE_HINT_GEOMETRY);
    command.AddComponent(rect);
    model->NotifyObservers(nullptr, &command);
    Rect pending;
    ASSERT_TRUE(view->GetUpdateRect(pending, false));
    EXPECT_LE(pending.left, 94);
    EXPECT_GE(pending.right, 306);
}

TEST(CDViewportSetUpTest, TinyCanvasesBecomeALetterPage)
{
    struct Case
    {
        const char* name;
        QSize canvas;
        QSize after;
    };
    const Case cases[] = {
        { "3 x 3", { 3, 3 }, { 816, 1056 } },
        { "4 x 100", { 4, 100 }, { 4, 100 } },
        { "100 x 4", { 100, 4 }, { 100, 4 } },
    };
    testsupport::FixedDisplayMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartPtr<CDModel> model(new CDModel);
        model->NewDrawing(false, 0, 0, c.canvas.width(), c.canvas.height());
        CDViewport view;
        view.SetModel(model.Get());
        view.SetViewportRect({ 0, 0, 400, 300 });
        view.OnInitialUpdate();
        EXPECT_EQ(model->GetSize(), c.after);
        EXPECT_EQ(view.GetLogicalAreaSize(), c.after);
        EXPECT_EQ(view.GetMapMode(), platform::gdi::MM_ANISOTROPIC);
        view.SetModel(nullptr);
    }
}

TEST_F(CDViewportTest, TheViewRoutesItsOwnWindowsMouse)
{
    struct Case
    {
        const char* name;
        QPoint at;
        bool reaches;
    };
    const Case cases[] = {
        { "inside", { 10, 10 }, true },
        { "beside the view's rectangle", { 450, 10 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->messages.clear();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.at), QPointF(view->mapToGlobal(c.at)), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
        const bool reached = std::count(controller->messages.begin(), controller->messages.end(), WM_LBUTTONDOWN) == 1;
        EXPECT_EQ(reached, c.reaches);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(c.at), QPointF(view->mapToGlobal(c.at)), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
    }
}

TEST_F(CDViewportTest, NewLabelsGetNoBorderNoFillAndCentredAutoSizedText)
{
    SmartPtr<CDComponent> label(new CDLabelComponent);
    view->ApplyDefaultProperties(label.Get());
    if (const auto* line = dynamic_cast<const CDLineProperties*>(label->FindProperty(PROP_LINE, false))) {
        EXPECT_EQ(line->GetLineStyle(), 0);
    }
    if (const auto* fill = dynamic_cast<const CDFillProperties*>(label->FindProperty(PROP_FILL, false))) {
        EXPECT_EQ(fill->GetFillStyle(), 0);
    }
    struct Expected
    {
        int id;
        int value;
    };
    constexpr Expected kValues[]
        = { { PROP_AUTOSIZE, 1 }, { PROP_WORDBREAK, 0 }, { PROP_HORZ_ALIGN, 1 }, { PROP_VERT_ALIGN, 4 } };
    for (const Expected& e : kValues) {
        SCOPED_TRACE(e.id);
        int value = -1;
        EXPECT_TRUE(label->GetIntValue(e.id, &value));
        EXPECT_EQ(value, e.value);
    }
}

TEST_F(CDViewportTest, TrackedRectanglesAreReportedInRulerUnits)
{
    view->ReportTrackingRect({ 96, 48, 0, 0 });
    ASSERT_TRUE(controller->tracked.has_value());
    const std::array<float, 4> inches { 0.0f, 0.0f, 1.0f, 0.5f };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ((*controller->tracked)[i], inches[i]);
    // A click without a movement has no measures.
    view->ReportTrackingRect({ 10, 10, 10, 10 });
    EXPECT_EQ(controller->trackingReports, 2);
    EXPECT_FALSE(controller->tracked.has_value());
}

} // namespace
