#include "diagram/model/CDModel.h"

#include "diagram/model/UpdateHints.h"
#include "tests/diagram/model/ModelFixtures.h"

#include "tests/diagram/components/SymbolTestSupport.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDGroupComponent.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDLayer.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>

using namespace modeltest;
using namespace Common;
using platform::Archive;
using platform::ArchiveException;

namespace {

QByteArray Store(CDModel& model)
{
    QByteArray bytes;
    Archive archive(&bytes, Archive::Mode::Store);
    model.Serialize(archive);
    return bytes;
}

void Load(CDModel& model, const QByteArray& bytes)
{
    Archive archive(bytes);
    model.Serialize(archive);
}

void AddOneRect(CDModel& model)
{
    model.AppendChild(MakeRect(10, 10, 40, 40).Get());
}

// A record of an older version, made of the parts this build writes: the root component
// with what `fill` put into it, the version, page settings, an optional background, one
// style and one layer, then the trailing fields that version has.
QByteArray OldRecord(qint32 version, bool background, bool styleName, bool theme, bool option,
                     const std::function<void(CDModel&)>& fill = AddOneRect)
{
    const SmartPtr<CDModel> source(new CDModel);
    source->NewDrawing(false, 0, 0, 640, 480);
    fill(*source);
    QByteArray bytes;
    Archive archive(&bytes, Archive::Mode::Store);
    source->CDComponent::Serialize(archive);
    archive << version;
    source->GetPageSettings().Serialize(archive);
    archive.WriteObject(background ? source->GetBackground() : nullptr);
    archive << qint32(1);
    archive.WriteObject(source->GetStyle(0));
    archive << qint32(1);
    archive.WriteObject(source->GetLayer(0));
    if (styleName)
        archive << QString("Basic Style");
    if (theme)
        archive << qint32(4);
    if (option)
        archive << qint32(0);
    return bytes;
}

// What a failed read must leave as it was.
struct DrawingState
{
    std::vector<CDComponent*> children;
    CDComponent* background;
    Common::CMvcCommand* undo;
    int styles;
    Rect canvas;
    int theme;
    bool operator==(const DrawingState&) const = default;
};

DrawingState StateOf(const CDModel& model)
{
    DrawingState state { {}, model.GetBackground(), model.GetUndoCommand(), model.GetStyleCount(), model.GetBounds(),
                         model.GetThemeIndex() };
    for (int i = 0; i < model.GetChildCount(); ++i)
        state.children.push_back(model.GetChild(i));
    return state;
}

// The record of the one symbol in `bytes` as an older build wrote it: symbol schema 1.
QByteArray WithOldSymbolSchema(QByteArray bytes)
{
    static const char kName[] = "CDSymbolComponent";
    const qsizetype at = bytes.indexOf(kName);
    Q_ASSERT(at >= 0 && bytes.indexOf(kName, at + 1) < 0);
    bytes[at + qsizetype(std::strlen(kName))] = 1;
    return bytes;
}

int CanSelectOf(const CDComponent& component)
{
    const auto* edit = dynamic_cast<const CDEditProperties*>(component.FindProperty(PROP_EDIT, false));
    return edit != nullptr ? edit->GetFlag(PROP_CAN_SELECT - PROP_EDIT) : -1;
}

class ArchiveTest : public ModelTest
{
protected:
    // A small drawing: two rectangles, a second style, theme 5, connection points off.
    void Fill()
    {
        model->NewDrawing(false, 0, 0, 320, 240);
        first = Add(10, 10, 40, 30);
        first->SetName("Box");
        const SmartPtr<CDComponent> fancy = MakeRect(100, 50, 20, 20);
        fancy->SetStringValue(PROP_STYLE, "Fancy");
        model->AppendChild(fancy.Get());
        second = fancy.Get();
        model->SetCurrentStyleName("Fancy");
        model->SetThemeIndex(5);
        model->SetConnectionPoints(0);
    }

    CDComponent* first = nullptr;
    CDComponent* second = nullptr;
};

} // namespace

TEST_F(ArchiveTest, AWrittenDrawingReadsBackWhole)
{
    Fill();
    // A child beyond the canvas leaves the canvas as it is.
    Add(300, 200, 500, 500);
    model->SetModified(1);
    const QByteArray bytes = Store(*model);
    EXPECT_EQ(model->IsModified(), 0);

    const SmartPtr<CDModel> copy(new CDModel);
    copy->AddObserver(&observer);
    copy->SetModified(1);
    Load(*copy, bytes);
    copy->RemoveObserver(&observer);

    EXPECT_EQ(copy->GetBounds(), (Rect { 0, 0, 320, 240 }));
    ASSERT_EQ(copy->GetChildCount(), 3);
    EXPECT_EQ(copy->GetChild(0)->GetName(), "Box");
    EXPECT_EQ(copy->GetChild(0)->GetRegionBounds(), first->GetRegionBounds());
    EXPECT_EQ(copy->GetChild(1)->GetId(), second->GetId());
    EXPECT_EQ(copy->FindComponent(second->GetId()), copy->GetChild(1));
    EXPECT_EQ(copy->GetStyleCount(), 2);
    EXPECT_EQ(copy->GetLayerCount(), 1);
    EXPECT_EQ(copy->GetCurrentStyleName(), "Fancy");
    EXPECT_EQ(copy->GetThemeIndex(), 5);
    EXPECT_EQ(copy->GetConnectionPoints(), 0);
    EXPECT_EQ(copy->IsModified(), 0);
    ASSERT_NE(copy->GetBackground(), nullptr);
    int visible = 1;
    copy->GetBackground()->GetIntValue(PROP_VISIBLE, &visible);
    EXPECT_EQ(visible, 0);
    // The indexes cover the canvas read.
    ASSERT_NE(copy->GetIndex().GetRoot(), nullptr);
    EXPECT_EQ(copy->GetIndex().GetRoot()->GetRect(), copy->GetBounds());
    CDModel::Collection hits;
    EXPECT_EQ(copy->HitTest(&hits, { 110, 60 }, 0), 1);
    // Exactly one broadcast, the canvas hint.
    const std::vector<Seen> expected { { CMDTYPE_UPDATE, UPDATE_HINT_CANVAS, 0 } };
    EXPECT_EQ(observer.seen, expected);
}

TEST_F(ArchiveTest, TheRecordStartsWithItsClassAndEndsWithTheTrailingFields)
{
    // No background, style or layer: a drawing with neither canvas nor content.
    const SmartPtr<CDModel> bare(new CDModel);
    bare->SetCurrentStyleName("Ab");
    bare->SetThemeIndex(0x0102);
    QByteArray bytes;
    Archive archive(&bytes, Archive::Mode::Store);
    archive.WriteObject(bare.Get());

    const QByteArray head = QByteArray::fromHex("ffff" "0700" "0700") + "CDModel" + QByteArray::fromHex("02000000");
    EXPECT_EQ(bytes.left(head.size()), head);
    const QByteArray tail = QByteArray::fromHex("0000"      // no background
                                                "00000000"  // no styles
                                                "00000000"  // no layers
                                                "fffeff02" "41006200" // "Ab"
                                                "02010000"  // theme index
                                                "01000000"); // connection points
    EXPECT_EQ(bytes.right(tail.size()), tail);
}

TEST_F(ArchiveTest, OlderVersionsReadTheFieldsTheyHave)
{
    struct Row { const char* name; QByteArray record; int theme; int option; bool background; QString style; };
    const Row rows[] = {
        { "6: style name and option, no theme", OldRecord(6, true, true, false, true), 9, 0, true, "Basic Style" },
        { "5 without background stays without", OldRecord(5, false, true, false, false), 9, 1, false, "Basic Style" },
        { "4 without background gets one", OldRecord(4, false, true, false, false), 9, 1, true, "Basic Style" },
        { "1: no trailing fields", OldRecord(1, false, false, false, false), 9, 1, true, "Kept" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SmartPtr<CDModel> target(new CDModel);
        target->SetThemeIndex(9);
        target->SetCurrentStyleName("Kept");
        Load(*target, row.record);
        EXPECT_EQ(target->GetThemeIndex(), row.theme);
        EXPECT_EQ(target->GetConnectionPoints(), row.option);
        EXPECT_EQ(target->GetBackground() != nullptr, row.background);
        EXPECT_EQ(target->GetChildCount(), 1);
        EXPECT_EQ(target->GetCurrentStyleName(), row.style);
    }
}

TEST_F(ArchiveTest, TruncatedRecordsRaiseAndLeaveTheDrawingAsItWas)
{
    Fill();
    const QByteArray bytes = Store(*model);
    auto* command = new ScriptedCommand(true);
    ASSERT_TRUE(model->Do(command));
    const DrawingState before = StateOf(*model);
    observer.seen.clear();
    const qsizetype step = std::max<qsizetype>(1, bytes.size() / 400);
    for (qsizetype length = 0; length < bytes.size(); length += step) {
        SCOPED_TRACE(length);
        const QByteArray cut = bytes.left(length);
        EXPECT_THROW(Load(*model, cut), ArchiveException);
        ASSERT_EQ(StateOf(*model), before);
    }
    EXPECT_TRUE(observer.seen.empty());
}

TEST_F(ArchiveTest, DamagedRecordsEitherReadOrRaiseTheArchiveError)
{
    Fill();
    const QByteArray bytes = Store(*model);
    std::mt19937 random(56);
    int raised = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = bytes;
        for (int flips = 0; flips < 3; ++flips)
            damaged[qsizetype(random() % quint32(damaged.size()))] = char(random());
        const SmartPtr<CDModel> target(new CDModel);
        target->NewDrawing(false, 0, 0, 50, 50);
        const DrawingState before = StateOf(*target);
        try {
            Load(*target, damaged);
        } catch (const ArchiveException&) {
            ++raised;
            ASSERT_EQ(StateOf(*target), before);
        }
    }
    EXPECT_GT(raised, 0);
}

TEST_F(ArchiveTest, EveryCanvasWrittenReadsBackAndOneTheIndexCannotTakeIsRefused)
{
    struct Row { const char* name; int width, height; };
    const Row written[] = {
        { "a strip", 10000, 100 },
        { "a thin strip", 3000, 40 },
        { "two rows", 65536, 2 },
        { "a panorama", 70000, 500 },
        { "a wide screen", 16384, 1080 },
        { "empty", 0, 0 },
    };
    for (const Row& row : written) {
        SCOPED_TRACE(row.name);
        model->NewDrawing(false, 0, 0, row.width, row.height);
        AddOneRect(*model);
        const SmartPtr<CDModel> target(new CDModel);
        ASSERT_NO_THROW(Load(*target, Store(*model)));
        EXPECT_EQ(target->GetBounds(), (Rect { 0, 0, row.width, row.height }));
        EXPECT_EQ(target->GetChildCount(), 1);
    }

    // The root record's bounds follow its schema and id.
    const auto withCanvas = [](QByteArray bytes, qint32 right, qint32 bottom) {
        std::memcpy(bytes.data() + 16, &right, sizeof right);
        std::memcpy(bytes.data() + 20, &bottom, sizeof bottom);
        return bytes;
    };
    const Row refused[] = {
        { "a side beyond a million", 2000000, 1000 },
        { "a line a million long", 1000000, 2 },
        { "negative", -10, 100 },
    };
    model->NewDrawing(false, 0, 0, 640, 480);
    const QByteArray valid = Store(*model);
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        const SmartPtr<CDModel> target(new CDModel);
        EXPECT_THROW(Load(*target, withCanvas(valid, row.width, row.height)), ArchiveException);
        EXPECT_EQ(target->GetBounds(), (Rect {}));
        model->NewDrawing(false, 0, 0, row.width, row.height);
        EXPECT_THROW(Store(*model), ArchiveException) << "what cannot be read back is not written";
    }
}

TEST_F(ArchiveTest, SymbolsOfTheFirstVersionBecomeWhatTheyAreNow)
{
    // Symbols are named before they get children: the values of a symbol wrapping one
    // child are the child's. The wrapped child was not selectable on its own.
    const auto container = [](CDModel& model) {
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent);
        symbol->SetName("Symbol 3");
        symbol->AppendChild(MakeRect(10, 10, 20, 20).Get());
        symbol->AppendChild(MakeRect(40, 10, 20, 20).Get());
        model.AppendChild(symbol.Get());
    };
    const auto wrapper = [](CDModel& model) {
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent);
        symbol->SetName("Pump");
        symbol->AppendChild(MakeRect(10, 10, 20, 20).Get());
        model.AppendChild(symbol.Get());
        CDEditProperties edit(PROP_EDIT);
        edit.SetFlag(PROP_CAN_SELECT - PROP_EDIT, 0);
        symbol->GetChild(0)->SetProperty(edit);
    };
    const QString own = MakeRect(0, 0, 1, 1)->GetName();
    struct Row
    {
        const char* name;
        qint32 version;
        std::function<void(CDModel&)> fill;
        bool container;
        QString symbolName; // of a container only: a wrapper's values are its child's
        QString childName;
        int childCanSelect; // -1: not looked at
    };
    const Row rows[] = {
        { "two children in version 1: a container", 1, container, true, "Group 3", own, -1 },
        { "two children in version 7: as written", 7, container, false, "", own, -1 },
        { "one child in version 1: it takes the name", 1, wrapper, false, "", "Pump", 1 },
        { "one child in version 7: as written", 7, wrapper, false, "", own, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray record = WithOldSymbolSchema(
            OldRecord(row.version, true, row.version > 2, row.version > 6, row.version > 5, row.fill));
        const SmartPtr<CDModel> target(new CDModel);
        Load(*target, record);
        ASSERT_EQ(target->GetChildCount(), 1);
        auto* symbol = dynamic_cast<CDSymbolComponent*>(target->GetChild(0));
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->CanContain(), row.container);
        if (row.container) {
            EXPECT_EQ(symbol->GetName(), row.symbolName);
        }
        EXPECT_EQ(symbol->GetChild(0)->GetName(), row.childName);
        if (row.childCanSelect >= 0) {
            EXPECT_EQ(CanSelectOf(*symbol->GetChild(0)), row.childCanSelect);
        }
    }
}

TEST_F(ArchiveTest, ALabelReadWithItsSymbolIsInTheDrawingOnce)
{
    Fill();
    const SmartPtr<CDSymbolComponent> symbol(componenttest::SymbolWithPorts({ { 150, 150 } }));
    symbol->AppendChild(MakeRect(140, 140, 20, 20).Get());
    model->AppendChild(symbol.Get());
    symbol->AddLabel(new CDLabelComponent(8));
    ASSERT_EQ(model->GetChildCount(), 4);

    const SmartPtr<CDModel> target(new CDModel);
    Load(*target, Store(*model));

    ASSERT_EQ(target->GetChildCount(), 4);
    auto* read = dynamic_cast<CDSymbolComponent*>(target->GetChild(2));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetLabels().GetSize(), 1);
    EXPECT_EQ(target->GetChild(3), read->GetLabels()[0].Get());
    EXPECT_EQ(read->GetLabels()[0]->GetOwner(), read);
    // Its port is found where it was.
    CDModel::Collection ports;
    target->GetPortIndex()->Find(&ports, 0, 150, 150);
    EXPECT_GE(ports.Find(componenttest::PortOf(*read, 0)), 0);
}

TEST_F(ArchiveTest, TheRootsAttachedObjectComesWithTheDrawingRead)
{
    for (const bool attach : { true, false }) {
        SCOPED_TRACE(attach);
        // A bare root (no values or children) with a layer or nothing attached, and a
        // drawing without styles or layers.
        QByteArray bytes;
        {
            Archive archive(&bytes, Archive::Mode::Store);
            archive << qint32(2) << qint32(77) << qint32(0) << qint32(0) << qint32(100) << qint32(100);
            archive.WriteObject(nullptr);
            archive << qint32(0) << qint32(0);
            const SmartPtr<CDLayer> attached(attach ? new CDLayer : nullptr);
            archive.WriteObject(attached.Get());
            archive << qint32(7);
            model->GetPageSettings().Serialize(archive);
            archive.WriteObject(nullptr);
            archive << qint32(0) << qint32(0) << QString() << qint32(0) << qint32(1);
        }
        const SmartPtr<CDModel> target(new CDModel);

        Load(*target, bytes);

        EXPECT_EQ(target->GetLayerCount(), 0);
        EXPECT_EQ(Store(*target).contains("CDLayer"), attach);
    }
}

TEST_F(ArchiveTest, GroupsOfVersionThreeGetAFreeCentrePort)
{
    const auto grouped = [](CDModel& model) {
        const SmartPtr<CDGroupComponent> group(new CDGroupComponent);
        group->SetCanContain(true);
        const SmartPtr<CDComponent> a = MakeRect(10, 10, 20, 20);
        const SmartPtr<CDComponent> b = MakeRect(50, 10, 20, 20);
        model.AppendChild(a.Get());
        model.AppendChild(b.Get());
        CDModel::Collection both;
        both.Add(a.Get());
        both.Add(b.Get());
        model.GroupComponents(&both, group.Get(), -1);
    };
    for (const qint32 version : { 3, 4 }) {
        SCOPED_TRACE(version);
        const SmartPtr<CDModel> target(new CDModel);
        Load(*target, OldRecord(version, true, true, false, false, grouped));
        ASSERT_EQ(target->GetChildCount(), 1);
        auto* group = dynamic_cast<CDSymbolComponent*>(target->GetChild(0));
        ASSERT_NE(group, nullptr);
        ASSERT_NE(group->GetCenterPort(), nullptr);
        int free = 0;
        const bool has = group->GetCenterPort()->GetIntValue(PROP_PORT_FREE, &free);
        EXPECT_EQ(has && free == 1, version == 3);
    }
}
