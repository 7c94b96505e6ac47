#include "diagram/editor/DrawingStream.h"

#include "diagram/components/CDConnection.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTextComponent.h"
#include "diagram/components/CDTransform.h"

#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <random>

using Common::CCArray_T;
using componenttest::PortOf;
using componenttest::SymbolWithPorts;
using platform::Archive;
using platform::ArchiveException;

namespace {

using Listing = CCArray_T<CDComponent*>;

Listing Of(std::initializer_list<CDComponent*> components)
{
    Listing listing;
    for (CDComponent* component : components)
        listing.Add(component);
    return listing;
}

// A symbol around a rectangle, with a port at `port`.
CDSymbolComponent* RectSymbol(const Common::Rect& rect, QPoint port)
{
    CDSymbolComponent* symbol = SymbolWithPorts({ port });
    symbol->AppendChild(modeltest::MakeRect(rect.left, rect.top, rect.Width(), rect.Height()).Get());
    CDRgn region;
    symbol->RecalcRegion(&region, false);
    return symbol;
}

QString TextOf(const CDComponent& component)
{
    QString text;
    component.GetStringValue(Common::PROP_TEXT, &text);
    return text;
}

int ConnectionCount(const CDComponent& component)
{
    const auto* symbol = dynamic_cast<const CDSymbolComponent*>(&component);
    return symbol != nullptr ? symbol->GetOwnConnections().GetSize() : -1;
}

class EditorStreamTest : public ::testing::Test
{
protected:
    commandtest::Drawing drawing;
};

TEST_F(EditorStreamTest, OneCopiedRectangleSymbolIsTheOriginTheCountsItsRecordAndTheIdentity)
{
    auto* symbol = static_cast<CDSymbolComponent*>(drawing.Add(RectSymbol({ 10, 20, 40, 60 }, { 25, 40 })));

    const QByteArray stream = WriteDrawingStream({ 12, -3 }, Of({ symbol }), StreamDependents::None);

    QByteArray record;
    {
        Archive archive(&record, Archive::Mode::Store);
        archive.WriteObject(symbol);
    }
    // A new class: the tag 0xFFFF, its schema, the name's length and the name.
    ASSERT_GT(record.size(), 23);
    EXPECT_EQ(record.left(2).toHex(), "ffff");
    EXPECT_EQ(record.mid(4, 2).toHex(), "1100");
    EXPECT_EQ(record.mid(6, 17), "CDSymbolComponent");
    const QByteArray expected = QByteArray::fromHex("0c000000"
                                                    "fdffffff"
                                                    "00000000"
                                                    "01000000")
        + record
        + QByteArray::fromHex("0000803f"
                              "00000000"
                              "00000000"
                              "0000803f"
                              "00000000"
                              "00000000");
    EXPECT_EQ(stream.toHex(), expected.toHex());
}

TEST_F(EditorStreamTest, ARoundTripGivesEqualComponentsThatAreNotTheOriginals)
{
    auto* symbol = drawing.Add(RectSymbol({ 10, 20, 40, 60 }, { 25, 40 }));
    auto* rect = drawing.AddRect(100, 100, 20, 10);

    const DrawingStreamContents read
        = ReadDrawingStream(WriteDrawingStream({ 5, 6 }, Of({ symbol, rect }), StreamDependents::None));

    EXPECT_EQ(read.origin, QPoint(5, 6));
    EXPECT_EQ(read.dependants.GetSize(), 0);
    ASSERT_EQ(read.components.GetSize(), 2);
    const CDComponent* originals[] = { symbol, rect };
    for (int i = 0; i < 2; ++i) {
        const CDComponent& copy = *read.components[i];
        EXPECT_NE(&copy, originals[i]);
        EXPECT_STREQ(copy.runtimeClass()->name, originals[i]->runtimeClass()->name);
        EXPECT_EQ(copy.GetBounds(), originals[i]->GetBounds());
        EXPECT_EQ(copy.GetId(), originals[i]->GetId());
        EXPECT_EQ(copy.GetParent(), nullptr);
    }
}

TEST_F(EditorStreamTest, AGroupMemberCopiedAloneStandsAtItsAbsolutePlace)
{
    auto* group = drawing.Add(new CDSymbolComponent);
    auto member = modeltest::MakeRect(10, 10, 20, 20);
    // The member's own transform applies before the group's.
    member->CopyTransform(CDTransform(2, 0, 0, 2, 0, 0));
    group->AppendChild(member.Get());
    group->CopyTransform(CDTransform(1, 0, 0, 1, 50, 60));
    CDRgn region;
    group->RecalcRegion(&region, false);

    const QByteArray stream = WriteDrawingStream({ 0, 0 }, Of({ member.Get() }), StreamDependents::None);
    const DrawingStreamContents read = ReadDrawingStream(stream);

    EXPECT_EQ(stream.right(24).toHex(),
        QByteArray::fromHex("0000803f"
                            "00000000"
                            "00000000"
                            "0000803f"
                            "00004842"
                            "00007042")
            .toHex());
    ASSERT_EQ(read.components.GetSize(), 1);
    const CDComponent& pasted = *read.components[0];
    ASSERT_NE(pasted.GetTransform(), nullptr);
    EXPECT_EQ(*pasted.GetTransform(), CDTransform(2, 0, 0, 2, 50, 60));
    EXPECT_EQ(pasted.GetParent(), nullptr);
    // (10, 10, 30, 30) doubled, then moved by (50, 60).
    EXPECT_EQ(pasted.GetRegionBounds(), Common::Rect({ 70, 80, 110, 120 }));
}

TEST_F(EditorStreamTest, ALinkToAnUncopiedSymbolTakesItAlongInListOneWithThatConnectionOnly)
{
    auto* copied = static_cast<CDSymbolComponent*>(drawing.Add(RectSymbol({ 10, 10, 30, 30 }, { 20, 20 })));
    auto* outside = static_cast<CDSymbolComponent*>(drawing.Add(RectSymbol({ 60, 10, 80, 30 }, { 70, 20 })));
    auto* further = static_cast<CDSymbolComponent*>(drawing.Add(RectSymbol({ 110, 10, 130, 30 }, { 120, 20 })));
    outside->AddPort(new CDCirclePort());
    ASSERT_NE(outside->Connect(PortOf(*outside, 1), PortOf(*further, 0)), nullptr);
    CDConnection* link = copied->Connect(PortOf(*copied, 0), PortOf(*outside, 0));
    ASSERT_NE(link, nullptr);
    const std::vector<SmartPtr<CDConnection>> outsideBefore = outside->GetOwnConnections().Items();

    DrawingStreamContents read
        = ReadDrawingStream(WriteDrawingStream({ 0, 0 }, Of({ copied }), StreamDependents::None));

    ASSERT_EQ(read.dependants.GetSize(), 1);
    EXPECT_EQ(read.dependants[0]->GetId(), outside->GetId());
    EXPECT_EQ(ConnectionCount(*read.dependants[0]), 1);
    ASSERT_EQ(read.components.GetSize(), 1);
    EXPECT_EQ(ConnectionCount(*read.components[0]), 1);
    // Writing gave the outside symbol its connections back, in their order.
    EXPECT_EQ(outside->GetOwnConnections().Items(), outsideBefore);
    EXPECT_EQ(ConnectionCount(*copied), 1);

    DetachPastedComponents(&read);

    EXPECT_EQ(read.dependants.GetSize(), 0);
    EXPECT_EQ(ConnectionCount(*read.components[0]), 0);
}

TEST_F(EditorStreamTest, ALabelKeepsItsOwnerOnlyWhenTheOwnerIsCopiedWithIt)
{
    auto* owner = static_cast<CDSymbolComponent*>(drawing.Add(RectSymbol({ 10, 10, 30, 30 }, { 20, 20 })));
    auto* label = new CDLabelComponent(8);
    owner->AddLabel(label);
    label->Create({ 40, 40, 90, 60 });
    label->SetStringValue(Common::PROP_TEXT, QStringLiteral("Grüße"));

    {
        SCOPED_TRACE("label alone");
        DrawingStreamContents read
            = ReadDrawingStream(WriteDrawingStream({ 0, 0 }, Of({ label }), StreamDependents::None));
        DetachPastedComponents(&read);
        ASSERT_EQ(read.components.GetSize(), 1);
        EXPECT_STREQ(read.components[0]->runtimeClass()->name, "CDTextComponent");
        EXPECT_EQ(TextOf(*read.components[0]), "Grüße");
        EXPECT_EQ(label->GetOwner(), owner);
    }
    {
        SCOPED_TRACE("label with its owner");
        DrawingStreamContents read
            = ReadDrawingStream(WriteDrawingStream({ 0, 0 }, Of({ owner, label }), StreamDependents::None));
        DetachPastedComponents(&read);
        ASSERT_EQ(read.components.GetSize(), 2);
        auto* pastedLabel = dynamic_cast<CDLabelComponent*>(read.components[1].Get());
        ASSERT_NE(pastedLabel, nullptr);
        EXPECT_EQ(pastedLabel->GetOwner(), read.components[0].Get());
        EXPECT_EQ(TextOf(*pastedLabel), "Grüße");
    }
}

TEST_F(EditorStreamTest, MoveDependentsJoinTheSetOnce)
{
    auto* owner = static_cast<CDSymbolComponent*>(drawing.Add(RectSymbol({ 10, 10, 30, 30 }, { 20, 20 })));
    auto* label = new CDLabelComponent(8);
    owner->AddLabel(label);
    Listing dependents;
    owner->GetMoveDependents(&dependents);
    ASSERT_EQ(dependents.Find(label), 0) << "the owner's label follows its moves";

    const Listing withDependents = CollectWithDependents(Of({ owner, label }), StreamDependents::Move);
    const DrawingStreamContents read
        = ReadDrawingStream(WriteDrawingStream({ 0, 0 }, Of({ owner }), StreamDependents::Move));

    EXPECT_EQ(withDependents.Items(), Of({ owner, label }).Items());
    ASSERT_EQ(read.components.GetSize(), 2);
    EXPECT_EQ(read.components[1]->GetId(), label->GetId());
    EXPECT_EQ(
        ReadDrawingStream(WriteDrawingStream({ 0, 0 }, Of({ owner }), StreamDependents::None)).components.GetSize(), 1);
}

TEST_F(EditorStreamTest, ValuesSharedInTheDrawingComeBackAsValuesOfTheirOwn)
{
    auto* first = drawing.AddRect(10, 10, 20, 20);
    auto* second = drawing.AddRect(50, 10, 20, 20);
    const CDProperty* shared = first->FindProperty(Common::PROP_FILL, false);
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(shared, second->FindProperty(Common::PROP_FILL, false)) << "the drawing shares equal values";

    const DrawingStreamContents read
        = ReadDrawingStream(WriteDrawingStream({ 0, 0 }, Of({ first, second }), StreamDependents::None));

    ASSERT_EQ(read.components.GetSize(), 2);
    const CDProperty* a = read.components[0]->FindProperty(Common::PROP_FILL, false);
    const CDProperty* b = read.components[1]->FindProperty(Common::PROP_FILL, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, shared);
}

// A stream whose list 2 is `records`, each written by `write` with an identity transform.
QByteArray CraftedStream(qint32 count, const std::function<void(Archive&)>& write)
{
    QByteArray stream;
    Archive archive(&stream, Archive::Mode::Store);
    archive << qint32(0) << qint32(0) << qint32(0) << count;
    write(archive);
    return stream;
}

void WriteIdentity(Archive& archive)
{
    CDTransform identity;
    identity.Serialize(archive);
}

TEST_F(EditorStreamTest, StreamsThatCannotBeReadRaiseTheArchiveError)
{
    const SmartPtr<CDComponent> rect = modeltest::MakeRect(0, 0, 10, 10);
    const SmartPtr<CDComponent> group(new CDSymbolComponent);
    const SmartPtr<CDComponent> child = modeltest::MakeRect(0, 0, 10, 10);
    group->AppendChild(child.Get());
    struct Row
    {
        const char* name;
        QByteArray stream;
        ArchiveException::Cause cause;
    };
    const Row rows[] = {
        { "shorter than the origin", QByteArray::fromHex("0c000000fdff"), ArchiveException::Cause::EndOfFile },
        { "origin alone", QByteArray::fromHex("0c000000fdffffff"), ArchiveException::Cause::EndOfFile },
        { "count beyond the bytes", CraftedStream(0x7fffffff, [](Archive&) {}), ArchiveException::Cause::BadCount },
        { "negative count", CraftedStream(-1, [](Archive&) {}), ArchiveException::Cause::BadCount },
        { "record of another class",
            CraftedStream(1,
                [](Archive& a) {
                    CDTransform notAComponent;
                    a.WriteObject(&notAComponent);
                    WriteIdentity(a);
                    WriteIdentity(a);
                    WriteIdentity(a);
                }),
            ArchiveException::Cause::BadClass },
        { "null record",
            CraftedStream(1,
                [](Archive& a) {
                    a.WriteObject(nullptr);
                    WriteIdentity(a);
                }),
            ArchiveException::Cause::BadClass },
        { "component listed twice",
            CraftedStream(2,
                [&](Archive& a) {
                    a.WriteObject(rect.Get());
                    WriteIdentity(a);
                    a.WriteObject(rect.Get());
                    WriteIdentity(a);
                }),
            ArchiveException::Cause::BadIndex },
        { "child of a listed group listed on its own",
            CraftedStream(2,
                [&](Archive& a) {
                    a.WriteObject(group.Get());
                    WriteIdentity(a);
                    a.WriteObject(child.Get());
                    WriteIdentity(a);
                }),
            ArchiveException::Cause::BadIndex },
        { "listed component taken as a later group's child",
            CraftedStream(2,
                [&](Archive& a) {
                    a.WriteObject(child.Get());
                    WriteIdentity(a);
                    a.WriteObject(group.Get());
                    WriteIdentity(a);
                }),
            ArchiveException::Cause::BadIndex },
        { "transform that is not finite",
            CraftedStream(1,
                [&](Archive& a) {
                    a.WriteObject(rect.Get());
                    a << 1.0f << 0.0f << 0.0f << std::numeric_limits<float>::infinity() << 0.0f << 0.0f;
                }),
            ArchiveException::Cause::BadClass },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            (void)ReadDrawingStream(row.stream);
            ADD_FAILURE() << "read without an error";
        } catch (const ArchiveException& error) {
            EXPECT_EQ(error.cause(), row.cause) << error.what();
        }
    }
}

TEST_F(EditorStreamTest, ReadingAndWritingTheWrongWayRaiseTheArchiveError)
{
    QByteArray bytes = QByteArray::fromHex("00000000");
    Archive loading(bytes);
    HeldComponents components;
    HeldComponents dependants;
    EXPECT_THROW(WriteClipboardComponents(loading, Listing(), StreamDependents::None), ArchiveException);
    Archive storing(&bytes, Archive::Mode::Store);
    EXPECT_THROW(ReadClipboardComponents(storing, &components, &dependants), ArchiveException);
}

// A linked pair, a label and a group: most of what a record can name.
QByteArray RichStream(commandtest::Drawing& drawing)
{
    auto* a = static_cast<CDSymbolComponent*>(drawing.Add(RectSymbol({ 10, 10, 30, 30 }, { 20, 20 })));
    auto* b = static_cast<CDSymbolComponent*>(drawing.Add(RectSymbol({ 60, 10, 80, 30 }, { 70, 20 })));
    a->Connect(PortOf(*a, 0), PortOf(*b, 0));
    auto* label = new CDLabelComponent(8);
    a->AddLabel(label);
    auto* group = drawing.Add(new CDSymbolComponent);
    group->AppendChild(modeltest::MakeRect(100, 100, 10, 10).Get());
    return WriteDrawingStream({ 1, 2 }, Of({ a, label, group }), StreamDependents::Move);
}

TEST_F(EditorStreamTest, EveryShortenedStreamRaisesTheArchiveErrorAndAppendsNothing)
{
    const QByteArray stream = RichStream(drawing);
    ASSERT_NO_THROW((void)ReadDrawingStream(stream));
    for (qsizetype length = 0; length < stream.size(); ++length) {
        SCOPED_TRACE(length);
        const QByteArray shortened = stream.left(length);
        Archive archive(shortened);
        HeldComponents components;
        HeldComponents dependants;
        qint32 origin[2] = {};
        try {
            archive >> origin[0] >> origin[1];
            ReadClipboardComponents(archive, &components, &dependants);
            ADD_FAILURE() << "a shortened stream was read";
        } catch (const ArchiveException&) { }
        EXPECT_EQ(components.GetSize(), 0);
        EXPECT_EQ(dependants.GetSize(), 0);
    }
}

TEST_F(EditorStreamTest, FuzzedStreamsAreReadOrRefusedWithTheArchiveErrorOnly)
{
    const QByteArray stream = RichStream(drawing);
    std::mt19937 random(20260101);
    std::uniform_int_distribution<qsizetype> position(0, stream.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray fuzzed = stream;
        const int changes = 1 + round % 4;
        for (int i = 0; i < changes; ++i)
            fuzzed[position(random)] = char(byte(random));
        try {
            DrawingStreamContents read = ReadDrawingStream(fuzzed);
            DetachPastedComponents(&read);
        } catch (const ArchiveException&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

} // namespace
