#include "diagram/core/CDUpdateCommand.h"
#include "diagram/core/CEventFactory.h"
#include "diagram/core/CEventListenerBase.h"
#include "diagram/core/CMvcController.h"
#include "diagram/core/CMvcModel.h"
#include "diagram/core/CMvcVisualComponent.h"
#include "diagram/core/InterfaceIds.h"
#include "diagram/core/SmartPtr.h"
#include "diagram/core/WinEvents.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <vector>

using namespace Common;

namespace {

QUuid toUuid(const Guid& id)
{
    return QUuid(id.data1, id.data2, id.data3, id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4],
        id.data4[5], id.data4[6], id.data4[7]);
}

struct IdCase
{
    const char* name;
    const Guid& id;
    const char* text;
};

const IdCase kIds[] = {
    { "IQueryGuid", IID_IQueryGuid, "{42DCBBCB-A607-4F64-A9F8-463A2705D34C}" },
    { "IRefCount", IID_IRefCount, "{02A180F2-F36F-4FF7-877D-ECED1CF7ACEB}" },
    { "ISubject", IID_ISubject, "{D01E34FB-8F0B-4931-8C76-B25ACC6A24B9}" },
    { "IEventRouter", IID_IEventRouter, "{4FC25A10-4D90-4452-B9A9-AC5410D09694}" },
    { "IVisual", IID_IVisual, "{314EBE38-3674-4E57-ACDF-2FF8AFF40461}" },
    { "IBounds2D", IID_IBounds2D, "{AAB19466-9B3C-48BE-848D-FF5DE6CBF042}" },
    { "ISize2D", IID_ISize2D, "{AC8D18C5-E479-4FB5-82AB-958773FC8EFF}" },
    { "IProperty", IID_IProperty, "{C8FA050B-6BB7-471E-B1AC-C5AD1E598C25}" },
    { "IEnumeration", IID_IEnumeration, "{C0360B99-DC2E-48FD-897B-3F192674D8CA}" },
    { "IODPropertyContainer", IID_IODPropertyContainer, "{144E1F2E-81D8-4E12-A192-3B6B1DC307EA}" },
    { "IPropertyContainer", IID_IPropertyContainer, "{8F03BF68-ABAA-4901-9068-4FE1F85A587F}" },
    { "IMessage", IID_IMessage, "{C4FAE2AD-EFCB-4D5C-9BEB-61830731662F}" },
    { "IEvent", IID_IEvent, "{8250877E-DD4C-41C8-9C8A-5C7A8ACF40BE}" },
    { "IWinEvent", IID_IWinEvent, "{06134C8D-E077-441B-87E7-C88EBC2942EB}" },
    { "IMouseEvent", IID_IMouseEvent, "{DEECF6F0-B0D9-4A6C-B8A8-D4233B8F27B3}" },
    { "IMouseSetCursorEvent", IID_IMouseSetCursorEvent, "{27118C10-84B8-4D13-8ACC-114507A31B83}" },
    { "IKeyboardEvent", IID_IKeyboardEvent, "{24547CCB-D189-49AE-AAB8-48151DE08B2C}" },
    { "IScrollEvent", IID_IScrollEvent, "{2BEB5179-F9D6-4980-8B46-BADA38CC91DA}" },
    { "ICommandEvent", IID_ICommandEvent, "{36022AAB-E746-4165-8C70-652D9D832073}" },
    { "ICommandQueryEvent", IID_ICommandQueryEvent, "{A4D74523-EE61-4219-9E62-627AC28D999C}" },
    { "IWindowCreateEvent", IID_IWindowCreateEvent, "{B2394278-9D2E-40BF-A109-2ECCDCDB9FAF}" },
    { "IWindowSizeEvent", IID_IWindowSizeEvent, "{E3F1A5EB-073F-4E74-A060-84CC29B19933}" },
    { "IWindowPaintEvent", IID_IWindowPaintEvent, "{5544C975-04D5-4948-9011-C25BD0F0B602}" },
    { "IWindowEraseBkgndEvent", IID_IWindowEraseBkgndEvent, "{367DEA0F-714F-4E6B-BD1A-DDF70B20A9C1}" },
    { "IWindowTimerEvent", IID_IWindowTimerEvent, "{5BA6A06B-EE6C-4734-AD06-10873D3437C0}" },
    { "IMouseListener", IID_IMouseListener, "{C27B49D8-7EDB-4B7A-AF43-AC7B26B29AD8}" },
    { "IEventListener", IID_IEventListener, "{1EAA469B-468B-467C-9C03-5C13430E8A43}" },
    { "IWindowListener", IID_IWindowListener, "{F2FAD8D0-FE03-4F8E-86CF-FB475DB60064}" },
    { "IKeyboardListener", IID_IKeyboardListener, "{11A299AC-D86D-443D-AB37-84FDC4BC2F41}" },
    { "IScrollListener", IID_IScrollListener, "{CF031C12-C80C-478C-AC05-806D0E773E2B}" },
    { "ICommandListener", IID_ICommandListener, "{806B4CF2-1D1E-4224-9C28-4C6BB8F1D34E}" },
};

TEST(InterfaceIdTest, EveryIdIsTheRegistryTextItIsKnownBy)
{
    for (const auto& c : kIds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toUuid(c.id), QUuid::fromString(QLatin1String(c.text)));
    }
}

TEST(InterfaceIdTest, NoTwoInterfacesShareAnId)
{
    for (const auto& a : kIds) {
        for (const auto& b : kIds) {
            if (&a != &b) {
                EXPECT_FALSE(a.id == b.id) << a.name << " and " << b.name;
            }
        }
    }
}

// What an object answers for one id: the facet, or null.
struct Answer
{
    const char* name;
    const Guid& id;
    void* facet;
};

// Asks the object, through each of its facets, for every id of the table and for every
// id no row names: each answer must be the row's facet, and nothing may touch the count.
void checkAnswers(const std::vector<IQueryGuid*>& facets, IRefCount* count, const std::vector<Answer>& answers)
{
    const int before = count->AddRef();
    count->Release();
    for (IQueryGuid* asked : facets) {
        for (const auto& c : kIds) {
            SCOPED_TRACE(c.name);
            void* expected = nullptr;
            for (const auto& a : answers) {
                if (a.id == c.id)
                    expected = a.facet;
            }
            void* facet = reinterpret_cast<void*>(0x1);
            const bool found = asked->QueryGuid(c.id, &facet);
            EXPECT_EQ(found, expected != nullptr);
            EXPECT_EQ(facet, expected);
        }
    }
    EXPECT_EQ(count->AddRef(), before);
    count->Release();
}

TEST(QueryGuidTest, ModelAnswersSubjectRootAndItsNonCountingFacet)
{
    CMvcModel model;
    checkAnswers({ static_cast<ISubject*>(&model) }, &model,
        { { "ISubject", IID_ISubject, static_cast<ISubject*>(&model) },
            { "IQueryGuid", IID_IQueryGuid, static_cast<IQueryGuid*>(&model) },
            { "IRefCount", IID_IRefCount, static_cast<IRefCount*>(&model) } });
}

TEST(QueryGuidTest, VisualComponentAnswersVisualBoundsAndSizeFromEitherFacet)
{
    CMvcVisualComponent visual;
    checkAnswers({ static_cast<IVisual*>(&visual), static_cast<IBounds2D*>(&visual) }, &visual,
        { { "IVisual", IID_IVisual, static_cast<IVisual*>(&visual) },
            { "IBounds2D", IID_IBounds2D, static_cast<IBounds2D*>(&visual) },
            { "ISize2D", IID_ISize2D, static_cast<ISize2D*>(&visual) },
            { "IQueryGuid", IID_IQueryGuid, static_cast<IQueryGuid*>(&visual) },
            { "IRefCount", IID_IRefCount, static_cast<IRefCount*>(&visual) } });
}

TEST(QueryGuidTest, RouterAnswersOnlyTheRouterId)
{
    IEventRouterImpl router;
    checkAnswers({ static_cast<IQueryGuid*>(&router) }, &router,
        { { "IEventRouter", IID_IEventRouter, static_cast<IEventRouter*>(&router) } });
}

TEST(QueryGuidTest, CommandAnswersOnlyMessage)
{
    CDUpdateCommand command(nullptr);
    checkAnswers({ static_cast<IMessage*>(&command) }, &command,
        { { "IMessage", IID_IMessage, static_cast<IMessage*>(&command) } });
}

TEST(QueryGuidTest, MouseEventAnswersItsKindWinEventAndEventWithOneFacet)
{
    CEventFactory factory;
    SmartPtr<IWinEvent> event = factory.CreateWindowEvent(WM_LBUTTONDOWN, 0, 0);
    ASSERT_TRUE(event);
    auto* mouse = QueryFacet<IMouseEvent>(event.Get());
    ASSERT_NE(mouse, nullptr);
    checkAnswers({ event.Get() }, event.Get(),
        { { "IMouseEvent", IID_IMouseEvent, mouse }, { "IWinEvent", IID_IWinEvent, static_cast<IWinEvent*>(mouse) },
            { "IEvent", IID_IEvent, static_cast<IEvent*>(mouse) },
            { "IQueryGuid", IID_IQueryGuid, static_cast<IQueryGuid*>(static_cast<CMouseEvent*>(mouse)) },
            { "IRefCount", IID_IRefCount, static_cast<IRefCount*>(mouse) } });
}

TEST(QueryGuidTest, MouseAdapterAnswersMouseListenerAndEventListener)
{
    SmartPtr<CMouseAdapter> adapter = new CMouseAdapter;
    checkAnswers({ static_cast<IMouseListener*>(adapter.Get()), static_cast<IEventListener*>(adapter.Get()) },
        adapter.Get(),
        { { "IMouseListener", IID_IMouseListener, static_cast<IMouseListener*>(adapter.Get()) },
            { "IEventListener", IID_IEventListener, static_cast<IEventListener*>(adapter.Get()) },
            { "IQueryGuid", IID_IQueryGuid, static_cast<IQueryGuid*>(adapter.Get()) },
            { "IRefCount", IID_IRefCount, static_cast<IRefCount*>(adapter.Get()) } });
    EXPECT_EQ(QueryFacet<IKeyboardListener>(adapter.Get()), nullptr);
}

// A counted object that notes its death.
class Probe : public CRefCountImpl<IMessage>
{
public:
    explicit Probe(bool& destroyed)
        : m_destroyed(destroyed)
    { }
    ~Probe() override { m_destroyed = true; }
    bool QueryGuid(const Guid&, void** facet) override
    {
        *facet = nullptr;
        return false;
    }
    int GetTypeId() const override { return 0; }

private:
    bool& m_destroyed;
};

TEST(RefCountTest, CountStartsAtZeroAndTheLastReleaseDeletes)
{
    bool destroyed = false;
    auto* probe = new Probe(destroyed);
    EXPECT_EQ(probe->AddRef(), 1);
    EXPECT_EQ(probe->AddRef(), 2);
    EXPECT_EQ(probe->Release(), 1);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(probe->Release(), 0);
    EXPECT_TRUE(destroyed);
}

TEST(RefCountTest, OwnerManagedObjectsAnswerOneAndStayAlive)
{
    CMvcModel model;
    CMvcVisualComponent visual;
    IEventRouterImpl router;
    for (IRefCount* count :
        { static_cast<IRefCount*>(&model), static_cast<IRefCount*>(&visual), static_cast<IRefCount*>(&router) }) {
        EXPECT_EQ(count->AddRef(), 1);
        EXPECT_EQ(count->Release(), 1);
        EXPECT_EQ(count->Release(), 1); // one more release than adds must not destroy it
    }
    EXPECT_EQ(visual.GetBounds(), Rect {});
}

TEST(SmartPtrTest, HoldsExactlyOneReferenceThroughCopiesMovesAndSelfAssignment)
{
    bool destroyed = false;
    auto* probe = new Probe(destroyed);
    probe->AddRef(); // the test's own reference, so the count can be read back
    {
        SmartPtr<Probe> a = probe;
        a = probe; // given the pointer it already holds
        a = a;
        EXPECT_EQ(probe->AddRef() - 1, 2);
        probe->Release();

        SmartPtr<Probe> b = a;
        SmartPtr<Probe> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(probe->AddRef() - 1, 3);
        probe->Release();

        c.Release();
        EXPECT_FALSE(c);
        EXPECT_EQ(probe->AddRef() - 1, 2);
        probe->Release();
    }
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(probe->Release(), 0);
    EXPECT_TRUE(destroyed);
}

TEST(SmartPtrTest, ReassignmentReleasesTheOldObject)
{
    bool firstDestroyed = false;
    bool secondDestroyed = false;
    SmartPtr<Probe> holder = new Probe(firstDestroyed);
    holder = new Probe(secondDestroyed);
    EXPECT_TRUE(firstDestroyed);
    EXPECT_FALSE(secondDestroyed);
    holder = nullptr;
    EXPECT_TRUE(secondDestroyed);
}

} // namespace
