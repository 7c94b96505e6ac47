#include "app/settings/CXMLState.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace {

class CXMLStateTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CXMLState state;
        state.DeleteKey(QStringLiteral("Test"));
        state.DeleteKey(QStringLiteral("Test"), true);
    }
};

TEST_F(CXMLStateTest, NamesLoseTheirBlanksAndKeepTheirCase)
{
    CXMLState state;
    ASSERT_TRUE(state.CreateKey(QStringLiteral("Test\\Tool Bars\\Main")));
    ASSERT_TRUE(state.Write(QStringLiteral("Button Count"), QStringLiteral("12")));
    ASSERT_TRUE(state.Write(QStringLiteral("Button Count"), QStringLiteral("13")));
    ASSERT_EQ(state.GetCurrentNode()->children.size(), 1u) << "a second write keeps one node";
    EXPECT_EQ(state.GetCurrentNode()->children[0]->name, QStringLiteral("ButtonCount"));

    CXMLState reader;
    ASSERT_TRUE(reader.Open(QStringLiteral("Test\\ToolBars\\Main")));
    QString text;
    EXPECT_TRUE(reader.Read(QStringLiteral("ButtonCount"), text));
    EXPECT_EQ(text, QStringLiteral("13"));
    EXPECT_FALSE(reader.Read(QStringLiteral("buttoncount"), text)) << "names compare with case";
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(reader.Open(QStringLiteral("Test\\toolbars")));
    EXPECT_EQ(reader.GetCurrentNode(), nullptr);

    ASSERT_TRUE(state.Open(QStringLiteral("Test\\ToolBars\\Main")));
    EXPECT_FALSE(state.DeleteValue(QStringLiteral("Button Count"))) << "deleting takes the name as given";
    EXPECT_TRUE(state.DeleteValue(QStringLiteral("ButtonCount")));
    EXPECT_FALSE(state.Read(QStringLiteral("ButtonCount"), text));
}

TEST_F(CXMLStateTest, HivesAreSeparateAndKeysDelete)
{
    CXMLState user;
    CXMLState machine(true);
    EXPECT_EQ(user.GetRoot().name, QStringLiteral("CURRENT_USER"));
    EXPECT_EQ(machine.GetRoot().name, QStringLiteral("LOCAL_MACHINE"));
    ASSERT_TRUE(machine.CreateKey(QStringLiteral("Test\\A")));
    ASSERT_TRUE(machine.Write(QStringLiteral("v"), qint32(1)));
    EXPECT_FALSE(user.Open(QStringLiteral("Test\\A")));
    EXPECT_FALSE(user.DeleteKey(QStringLiteral("Test\\A")));
    EXPECT_TRUE(user.DeleteKey(QStringLiteral("Test\\A"), true));
    EXPECT_FALSE(machine.Open(QStringLiteral("Test\\A")));
    EXPECT_EQ(machine.GetCurrentNode(), nullptr);
    EXPECT_FALSE(user.DeleteKey(QString())) << "a hive's root is never deleted";
}

TEST_F(CXMLStateTest, ReadOnlyStoreRefusesWrites)
{
    CXMLState writer;
    ASSERT_TRUE(writer.CreateKey(QStringLiteral("Test")));
    ASSERT_TRUE(writer.Write(QStringLiteral("v"), qint32(1)));
    CXMLState readOnly(false, true);
    EXPECT_FALSE(readOnly.CreateKey(QStringLiteral("Test\\New")));
    ASSERT_TRUE(readOnly.Open(QStringLiteral("Test")));
    EXPECT_FALSE(readOnly.Write(QStringLiteral("v"), qint32(2)));
    EXPECT_FALSE(readOnly.DeleteValue(QStringLiteral("v")));
    EXPECT_FALSE(readOnly.DeleteKey(QStringLiteral("Test")));
    qint32 value = 0;
    EXPECT_TRUE(readOnly.Read(QStringLiteral("v"), value));
    EXPECT_EQ(value, 1);
}

TEST_F(CXMLStateTest, ValueFormsRoundTrip)
{
    CXMLState state;
    ASSERT_TRUE(state.CreateKey(QStringLiteral("Test\\Forms")));
    ASSERT_TRUE(state.Write(QStringLiteral("big"), quint32(3000000000u)));
    ASSERT_TRUE(state.WriteBytes(QStringLiteral("bytes"), QByteArray("\x01\xAB\xff", 3)));
    ASSERT_TRUE(state.Write(QStringLiteral("rect"), RectValue { 1, -2, 3, 4 }));
    ASSERT_TRUE(state.Write(QStringLiteral("point"), QPoint(5, -6)));
    ASSERT_TRUE(state.Write(QStringLiteral("words"), QList<quint16> { 1, 65535 }));

    const auto& children = state.GetCurrentNode()->children;
    EXPECT_EQ(children[0]->value, QStringLiteral("-1294967296")) << "unsigned values above 2^31 are written negative";
    EXPECT_EQ(children[1]->value, QStringLiteral("01abff"));
    EXPECT_EQ(children[2]->value.size(), 32) << "a rectangle is its 16 raw bytes";

    quint32 big = 0;
    EXPECT_TRUE(state.Read(QStringLiteral("big"), big));
    EXPECT_EQ(big, 3000000000u);
    QByteArray bytes;
    EXPECT_TRUE(state.ReadBytes(QStringLiteral("bytes"), bytes));
    EXPECT_EQ(bytes, QByteArray("\x01\xAB\xff", 3));
    RectValue rect;
    EXPECT_TRUE(state.Read(QStringLiteral("rect"), rect));
    EXPECT_EQ(rect, (RectValue { 1, -2, 3, 4 }));
    QPoint point;
    EXPECT_TRUE(state.Read(QStringLiteral("point"), point));
    EXPECT_EQ(point, QPoint(5, -6));
    QList<quint16> words;
    EXPECT_TRUE(state.Read(QStringLiteral("words"), words));
    EXPECT_EQ(words, (QList<quint16> { 1, 65535 }));

    ASSERT_TRUE(state.Write(QStringLiteral("odd"), QStringLiteral("abc")));
    EXPECT_FALSE(state.ReadBytes(QStringLiteral("odd"), bytes));
    ASSERT_TRUE(state.Write(QStringLiteral("short"), QStringLiteral("0102")));
    EXPECT_FALSE(state.Read(QStringLiteral("short"), rect)) << "fewer than 16 bytes";
    QSize size(7, 8);
    EXPECT_TRUE(state.Read(QStringLiteral("short"), size)) << "a point or size that exists reads true";
    EXPECT_EQ(size, QSize(7, 8)) << "but an archive failure leaves it unchanged";
    EXPECT_FALSE(state.Read(QStringLiteral("missing"), size));
    ASSERT_TRUE(state.Write(QStringLiteral("hostile"), QStringLiteral("ffffff7f")));
    EXPECT_FALSE(state.Read(QStringLiteral("hostile"), words)) << "a count the bytes cannot hold";
}

class Counter : public platform::Serializable
{
public:
    static const platform::RuntimeClass s_class;
    const platform::RuntimeClass* runtimeClass() const override { return &s_class; }
    void Serialize(platform::Archive& archive) override
    {
        if (archive.IsStoring())
            archive << value;
        else
            archive >> value;
    }
    qint32 value = 0;
};
const platform::RuntimeClass Counter::s_class(
    "CXMLStateTestCounter", 1, false, nullptr, &platform::RuntimeClass::createInstance<Counter>);

TEST_F(CXMLStateTest, ObjectsGoThroughTheArchive)
{
    CXMLState state;
    ASSERT_TRUE(state.CreateKey(QStringLiteral("Test")));
    Counter counter;
    counter.value = 42;
    ASSERT_TRUE(state.WriteObject(QStringLiteral("tagged"), &counter));
    ASSERT_TRUE(state.Write(QStringLiteral("plain"), counter));

    std::unique_ptr<platform::Serializable> created;
    ASSERT_TRUE(state.ReadObject(QStringLiteral("tagged"), &Counter::s_class, created));
    ASSERT_NE(dynamic_cast<Counter*>(created.get()), nullptr);
    EXPECT_EQ(static_cast<Counter*>(created.get())->value, 42);
    Counter into;
    ASSERT_TRUE(state.Read(QStringLiteral("plain"), into));
    EXPECT_EQ(into.value, 42);
    ASSERT_TRUE(state.Write(QStringLiteral("garbage"), QStringLiteral("ff")));
    EXPECT_FALSE(state.ReadObject(QStringLiteral("garbage"), &Counter::s_class, created));
}

} // namespace
