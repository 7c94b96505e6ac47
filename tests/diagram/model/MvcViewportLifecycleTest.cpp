#include "diagram/model/MvcViewport.h"

#include "tests/diagram/model/ViewFakes.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Common;
using viewtest::SeenLog;
using viewtest::TestController;
using viewtest::TestViewport;

namespace {

TEST(MvcViewportLifecycleTest, EachFacetAnswersItsOwnInterfaceId)
{
    TestViewport view;
    struct Case
    {
        const char* name;
        const Guid& id;
        void* facet;
    };
    const Case cases[] = {
        { "zoom", IID_IZoom, static_cast<IZoom*>(&view) },
        { "observer", IID_IObserver, static_cast<IObserver*>(&view) },
        { "event router", IID_IEventRouter, static_cast<IEventRouter*>(&view) },
        { "logical coordinates", IID_ILogCoordinates, static_cast<ILogCoordinates*>(&view) },
        { "visual", IID_IVisual, static_cast<IVisual*>(&view) },
        { "bounds", IID_IBounds2D, static_cast<IBounds2D*>(&view) },
        { "size", IID_ISize2D, static_cast<ISize2D*>(&view) },
        { "root", IID_IQueryGuid, static_cast<IQueryGuid*>(static_cast<IVisual*>(&view)) },
        { "count", IID_IRefCount, static_cast<IRefCount*>(&view) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        void* facet = nullptr;
        EXPECT_TRUE(view.QueryGuid(c.id, &facet));
        EXPECT_EQ(facet, c.facet);
    }
    void* facet = &view;
    EXPECT_FALSE(view.QueryGuid(IID_IMessage, &facet));
    EXPECT_EQ(facet, nullptr);

    // Asked through another facet, the same answer.
    auto* zoom = QueryFacet<IZoom>(static_cast<ILogCoordinates*>(&view));
    EXPECT_EQ(zoom, static_cast<IZoom*>(&view));
    EXPECT_EQ(view.AddRef(), 1); // owned by its creator
    EXPECT_EQ(view.Release(), 1);
}

TEST(MvcViewportLifecycleTest, CreateAttachesTheControllerItMadeToTheWindow)
{
    SeenLog log;
    QWidget window;
    CMvcVisualPart parent;
    TestViewport view;
    view.controllerLog = &log;
    EXPECT_TRUE(view.Create(&window, &parent));
    EXPECT_EQ(view.GetWnd(), &window);
    EXPECT_EQ(view.GetParent(), &parent);
    ASSERT_NE(view.made, nullptr);
    EXPECT_EQ(view.GetController(), view.made.data());
    EXPECT_EQ(view.made->GetVisual(), static_cast<CMvcVisualComponent*>(&view));
    EXPECT_EQ(view.made->GetWindow(), &window);
    EXPECT_TRUE(view.made->IsPluggedIn());

    // Without a window the controller cannot attach: made, but a failure.
    TestViewport windowless;
    windowless.controllerLog = &log;
    EXPECT_FALSE(windowless.Initialise(&parent));
    EXPECT_EQ(windowless.GetParent(), &parent);
    EXPECT_NE(windowless.made, nullptr);
    // Without a controller there is nothing to attach.
    TestViewport plain;
    EXPECT_TRUE(plain.Initialise(nullptr));
}

TEST(MvcViewportLifecycleTest, OnlyAControllerTheViewOwnsDiesWithIt)
{
    SeenLog log;
    QWidget window;
    TestController lent("lent", log);
    QPointer<TestController> made;
    QPointer<TestController> replaced;
    {
        TestViewport view;
        view.controllerLog = &log;
        ASSERT_TRUE(view.Create(&window, nullptr));
        replaced = view.made;
        view.CreateAndAttachController();
        made = view.made;
        EXPECT_EQ(replaced, nullptr); // the owned one it replaced is gone
        EXPECT_NE(made, nullptr);
    }
    EXPECT_EQ(made, nullptr);
    {
        TestViewport view;
        view.SetController(&lent, false);
        EXPECT_EQ(view.GetController(), &lent);
    }
    EXPECT_EQ(lent.GetVisual(), nullptr); // never attached, and still alive
}

TEST(MvcViewportLifecycleTest, TheViewObservesOnlyItsCurrentModelAndStopsWhenItGoes)
{
    SeenLog log;
    QWidget window;
    CMvcModel first;
    CMvcModel second;
    {
        TestViewport view;
        view.controllerLog = &log;
        ASSERT_TRUE(view.Create(&window, nullptr));
        view.SetModel(&first);
        EXPECT_EQ(view.GetModel(), &first);
        EXPECT_EQ(view.made->GetModel(), &first);
        first.NotifyObservers(nullptr, nullptr);
        EXPECT_EQ(view.updates, 1);
        // The view's own broadcasts do not come back to it.
        first.NotifyObservers(&view, nullptr);
        EXPECT_EQ(view.updates, 1);

        view.SetModel(&first); // set again: still told once
        first.NotifyObservers(nullptr, nullptr);
        EXPECT_EQ(view.updates, 2);

        view.SetModel(&second);
        EXPECT_EQ(view.made->GetModel(), &second);
        first.NotifyObservers(nullptr, nullptr);
        EXPECT_EQ(view.updates, 2);
        second.NotifyObservers(nullptr, nullptr);
        EXPECT_EQ(view.updates, 3);
    }
    // A model that outlives its view tells nobody.
    second.NotifyObservers(nullptr, nullptr);
    first.NotifyObservers(nullptr, nullptr);
}

TEST(MvcViewportLifecycleTest, SetViewportRectSetsTheBoundsFromARectangle)
{
    TestViewport view;
    EXPECT_TRUE(view.SetViewportRect({ 10, 20, 110, 70 }));
    EXPECT_EQ(view.GetBounds(), (Rect { 10, 20, 110, 70 }));
    EXPECT_EQ(view.GetOrigin(), QPoint(10, 20));
    EXPECT_EQ(view.GetSize(), QSize(100, 50));
    EXPECT_EQ(view.GetInnerRect(), Rect {});
}

} // namespace
