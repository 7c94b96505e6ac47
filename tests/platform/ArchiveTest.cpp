#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <memory>
#include <random>

using platform::Archive;
using platform::ArchiveException;
using platform::RuntimeClass;
using platform::Serializable;

namespace {

// A small object graph: a node with a label, a number and a link to another node.
class TestNode : public Serializable
{
public:
    TestNode() { s_live.insert(this); }
    ~TestNode() override { s_live.erase(this); }
    // Every node alive, so tests can free what a failed read left behind.
    static inline std::set<TestNode*> s_live;

    static const RuntimeClass s_runtimeClass;
    const RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    void Serialize(Archive& archive) override
    {
        if (archive.IsStoring()) {
            archive << m_label << m_value;
            archive.WriteObject(m_next);
        } else {
            archive >> m_label >> m_value;
            m_next = static_cast<TestNode*>(archive.ReadObject(&s_runtimeClass));
        }
    }

    QString m_label;
    qint32 m_value = 0;
    TestNode* m_next = nullptr; // not owned: tests own every node
};
const RuntimeClass TestNode::s_runtimeClass("TestNode", 1, false, nullptr, &RuntimeClass::createInstance<TestNode>);

// A class that reads its older schema.
class VersionedThing : public Serializable
{
public:
    static const RuntimeClass s_runtimeClass;
    const RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    void Serialize(Archive& archive) override
    {
        if (archive.IsLoading())
            m_schemaRead = archive.GetObjectSchema();
    }
    quint16 m_schemaRead = 0;
};
const RuntimeClass VersionedThing::s_runtimeClass("VersionedThing", 3, true, nullptr,
                                                  &RuntimeClass::createInstance<VersionedThing>);

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

} // namespace

TEST(ArchiveTest, PrimitivesRoundTripLittleEndian)
{
    QByteArray buffer;
    {
        Archive out(&buffer, Archive::Mode::Store);
        out << quint8(0xAB) << qint16(-2) << quint32(0x01020304) << qint64(std::numeric_limits<qint64>::min())
            << 1.5f << -0.25;
    }
    EXPECT_EQ(buffer.left(7), bytes({0xAB, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01}));
    Archive in(buffer);
    quint8 b = 0;
    qint16 w = 0;
    quint32 d = 0;
    qint64 q = 0;
    float f = 0;
    double g = 0;
    in >> b >> w >> d >> q >> f >> g;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, -2);
    EXPECT_EQ(d, 0x01020304u);
    EXPECT_EQ(q, std::numeric_limits<qint64>::min());
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(g, -0.25);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(ArchiveTest, StringLengthPrefixesAtEveryBoundary)
{
    struct Case { qsizetype length; QByteArray prefix; };
    const Case cases[] = {
        {0, bytes({0xFF, 0xFE, 0xFF, 0x00})},
        {254, bytes({0xFF, 0xFE, 0xFF, 0xFE})},
        {255, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00})},
        {65533, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF})},
        {65534, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const QString text(c.length, u'\x00e9');
        QByteArray buffer;
        Archive out(&buffer, Archive::Mode::Store);
        out << text;
        EXPECT_EQ(buffer.left(c.prefix.size()), c.prefix);
        EXPECT_EQ(buffer.size(), c.prefix.size() + c.length * 2);
        Archive in(buffer);
        QString back;
        in >> back;
        EXPECT_EQ(back, text);
    }
}

TEST(ArchiveTest, NarrowStringsAreRead)
{
    const QByteArray buffer = bytes({3, 'a', 'b', 'c'});
    Archive in(buffer);
    QString text;
    in >> text;
    EXPECT_EQ(text, QStringLiteral("abc"));
}

TEST(ArchiveTest, ObjectGraphKeepsSharingAndNull)
{
    TestNode a, b;
    a.m_label = QStringLiteral("a");
    a.m_value = 1;
    a.m_next = &b;
    b.m_label = QStringLiteral("b");
    b.m_value = 2;
    b.m_next = &a; // a cycle: only back-references can end it

    QByteArray buffer;
    Archive out(&buffer, Archive::Mode::Store);
    out.WriteObject(&a);
    out.WriteObject(&b);
    out.WriteObject(nullptr);
    // New class tag, schema, name, then the fields of a.
    EXPECT_EQ(buffer.left(14), bytes({0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00, 'T', 'e', 's', 't', 'N', 'o', 'd', 'e'}));

    Archive in(buffer);
    bool readAWasReference = true;
    std::unique_ptr<TestNode> readA(
        static_cast<TestNode*>(in.ReadObject(&TestNode::s_runtimeClass, &readAWasReference)));
    ASSERT_TRUE(readA && readA->m_next);
    EXPECT_FALSE(readAWasReference);
    std::unique_ptr<TestNode> readB(readA->m_next);
    EXPECT_EQ(readA->m_label, QStringLiteral("a"));
    EXPECT_EQ(readB->m_label, QStringLiteral("b"));
    EXPECT_EQ(readB->m_value, 2);
    EXPECT_EQ(readB->m_next, readA.get());
    bool wasReference = false;
    EXPECT_EQ(in.ReadObject(&TestNode::s_runtimeClass, &wasReference), readB.get()); // back-reference
    EXPECT_TRUE(wasReference);
    EXPECT_EQ(in.ReadObject(nullptr, &wasReference), nullptr);
    EXPECT_FALSE(wasReference);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(ArchiveTest, OlderSchemasReachVersionableClassesOnly)
{
    const auto classTag = [](const char* name, quint16 schema) {
        QByteArray b = bytes({0xFF, 0xFF, schema & 0xFF, schema >> 8, int(strlen(name)), 0});
        return b + QByteArray(name);
    };
    {
        const QByteArray buffer = classTag("VersionedThing", 2);
        Archive in(buffer);
        std::unique_ptr<Serializable> object(in.ReadObject(&VersionedThing::s_runtimeClass));
        EXPECT_EQ(static_cast<VersionedThing*>(object.get())->m_schemaRead, 2);
    }
    struct Case { const char* name; QByteArray data; ArchiveException::Cause cause; };
    const Case failures[] = {
        {"newer schema", classTag("VersionedThing", 4), ArchiveException::Cause::BadSchema},
        {"other schema, not versionable", classTag("TestNode", 0), ArchiveException::Cause::BadSchema},
        {"unknown class", classTag("NoSuchClass", 1), ArchiveException::Cause::BadClass},
        {"wrong base class", classTag("VersionedThing", 3), ArchiveException::Cause::BadClass},
        {"dangling object reference", bytes({0x05, 0x00}), ArchiveException::Cause::BadIndex},
        {"dangling class reference", bytes({0x01, 0x80}), ArchiveException::Cause::BadIndex},
        {"truncated tag", bytes({0xFF}), ArchiveException::Cause::EndOfFile},
        {"truncated class name", bytes({0xFF, 0xFF, 1, 0, 8, 0, 'T'}), ArchiveException::Cause::EndOfFile},
        {"empty class name", bytes({0xFF, 0xFF, 1, 0, 0, 0}), ArchiveException::Cause::BadClass},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        Archive in(c.data);
        try {
            std::unique_ptr<Serializable> object(in.ReadObject(&TestNode::s_runtimeClass));
            ADD_FAILURE() << "no exception";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.cause(), c.cause);
        }
    }
}

TEST(ArchiveTest, HugeCountsAndLengthsFailBeforeAllocating)
{
    // A string claiming 0xFFFFFFFE UTF-16 units with four bytes behind it.
    const QByteArray hugeString = bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4});
    Archive in(hugeString);
    QString text;
    EXPECT_THROW(in >> text, ArchiveException);

    const QByteArray four = bytes({1, 2, 3, 4});
    Archive small(four);
    EXPECT_NO_THROW(small.CheckCount(2, 2));
    EXPECT_THROW(small.CheckCount(3, 2), ArchiveException);
    EXPECT_THROW(small.CheckCount(-1, 1), ArchiveException);
    EXPECT_THROW((void)small.ReadBytes(1 << 30), ArchiveException);
}

TEST(ArchiveTest, DeepNestingRaisesInsteadOfExhaustingTheStack)
{
    // 100,000 nodes each linking to the next would overflow the reader's stack. Each
    // record: a class tag (new, then back-references), an empty label, value 0, then
    // the next node.
    const QByteArray fields = QByteArray::fromHex("fffeff00") + QByteArray(4, '\0');
    QByteArray deep = QByteArray::fromHex("ffff01000800") + QByteArray("TestNode") + fields;
    for (int i = 0; i < 100000; ++i)
        deep += QByteArray::fromHex("0180") + fields;
    deep += QByteArray(2, '\0');
    Archive in(deep);
    try {
        (void)in.ReadObject(&TestNode::s_runtimeClass);
        ADD_FAILURE() << "no exception";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.cause(), ArchiveException::Cause::TooDeep);
    }
    for (TestNode* node : std::set<TestNode*>(TestNode::s_live))
        delete node;
}

TEST(ArchiveTest, WrongDirectionRaises)
{
    QByteArray buffer;
    Archive out(&buffer, Archive::Mode::Store);
    quint32 value = 0;
    EXPECT_THROW(out >> value, ArchiveException);
    Archive in(buffer);
    EXPECT_THROW(in << value, ArchiveException);
}

TEST(ArchiveTest, RandomCorruptionNeverCrashes)
{
    TestNode a, b;
    a.m_label = QStringLiteral("first node");
    a.m_next = &b;
    b.m_label = QStringLiteral("second");
    QByteArray original;
    Archive out(&original, Archive::Mode::Store);
    out.WriteObject(&a);

    std::mt19937 random(20261216);
    int raised = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray corrupt = original;
        const int flips = 1 + int(random() % 4);
        for (int i = 0; i < flips; ++i)
            corrupt[qsizetype(random() % corrupt.size())] = char(random());
        if (random() % 4 == 0)
            corrupt.truncate(qsizetype(random() % corrupt.size()));
        Archive in(corrupt);
        try {
            (void)in.ReadObject(&TestNode::s_runtimeClass);
        } catch (const ArchiveException&) {
            ++raised;
        }
        for (TestNode* node : std::set<TestNode*>(TestNode::s_live)) {
            if (node != &a && node != &b)
                delete node;
        }
    }
    // Most corruptions are caught as archive errors; the sanitizers catch the rest.
    EXPECT_GT(raised, 1000);
}
