#include "diagram/model/CDModel.h"

#include "diagram/model/UpdateHints.h"
#include "tests/diagram/model/ModelFixtures.h"

#include "diagram/core/CDLayer.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A record of an older version, made of the parts this build writes: the root component,
// the version, page settings, an optional background, one style and one layer, then the
// trailing fields that version has.
QByteArray OldRecord(qint32 version, bool background, bool styleName, bool theme, bool option)
{
    const SmartPtr<CDModel> source(new CDModel);
    source->NewDrawing(false, 0, 0, 640, 480);
    const SmartPtr<CDComponent> child = MakeRect(10, 10, 40, 40);
    source->AppendChild(child.Get());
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

TEST_F(ArchiveTest, ACanvasTooLargeOrThinForTheIndexIsRefused)
{
    struct Row { const char* name; int width, height; bool read; };
    const Row rows[] = {
        { "too wide", 70000, 100, false },
        { "thin and long", 65536, 20, false },
        { "a wide screen", 16384, 1080, true },
        { "empty", 0, 0, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model->NewDrawing(false, 0, 0, row.width, row.height);
        const QByteArray bytes = Store(*model);
        const SmartPtr<CDModel> target(new CDModel);
        if (row.read) {
            EXPECT_NO_THROW(Load(*target, bytes));
            EXPECT_EQ(target->GetBounds(), (Rect { 0, 0, row.width, row.height }));
        } else {
            EXPECT_THROW(Load(*target, bytes), ArchiveException);
            EXPECT_EQ(target->GetBounds(), (Rect {}));
        }
    }
}
