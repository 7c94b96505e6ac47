#include "app/settings/CBlobProp.h"
#include "app/settings/CColorProp.h"
#include "app/settings/CPropsProvider.h"
#include "app/settings/CRectProp.h"
#include "app/settings/KitXml.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// "name=value " for each attribute, in order.
std::string attributeList(const pugi::xml_node& element)
{
    std::string list;
    for (const pugi::xml_attribute& attribute : element.attributes())
        list += std::string(attribute.name()) + "=" + attribute.value() + " ";
    return list;
}

TEST(OptionKindsTest, BlobTextHoldsLengthCrcAndBytes)
{
    EXPECT_EQ(EncodeBlob({}), QString());
    const QString text = EncodeBlob(QByteArray("abc"));
    EXPECT_EQ(text, QStringLiteral("03000000c2412435616263"));
    EXPECT_EQ(text.size(), 16 + 2 * 3);
    EXPECT_EQ(Crc32(QByteArray("123456789")), 0xCBF43926u);
    QByteArray binary(300, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i);
    QByteArray decoded;
    ASSERT_TRUE(DecodeBlob(EncodeBlob(binary), decoded));
    EXPECT_EQ(decoded, binary);
}

TEST(OptionKindsTest, BlobTextIsRejectedUnlessItChecksOut)
{
    const QString good = QStringLiteral("03000000c2412435616263");
    struct Case
    {
        const char* name;
        QString text;
        bool accepted;
    };
    QString changedDigit = good;
    changedDigit[21] = u'4';
    QString longer = good;
    longer[0] = u'4';
    const Case cases[] = {
        { "good", good, true },
        { "upper case", good.toUpper(), true },
        { "empty", QString(), false },
        { "odd", good + u'0', false },
        { "under 18 digits", QStringLiteral("0000000000000000"), false },
        { "length says 4", longer, false },
        { "data digit changed", changedDigit, false },
        { "bytes missing", good.left(20), false },
        { "not hex", QStringLiteral("03000000c24124356162zz"), false },
        { "zero length but data", QStringLiteral("000000000000000000"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray data("old");
        EXPECT_EQ(DecodeBlob(c.text, data), c.accepted);
        EXPECT_EQ(data, c.accepted ? QByteArray("abc") : QByteArray()) << "a failure leaves no bytes";
    }
}

// A small object with a count that the archive reads back.
class Sample : public platform::Serializable
{
public:
    static const platform::RuntimeClass s_class;
    const platform::RuntimeClass* runtimeClass() const override { return &s_class; }
    void Serialize(platform::Archive& archive) override
    {
        if (archive.IsStoring()) {
            archive << quint32(values.size());
            for (qint32 value : values)
                archive << value;
        } else {
            quint32 count = 0;
            archive >> count;
            archive.CheckCount(count, 4);
            values.resize(count);
            for (qint32& value : values)
                archive >> value;
        }
    }
    std::vector<qint32> values;
};
const platform::RuntimeClass Sample::s_class(
    "OptionKindsTestSample", 1, false, nullptr, &platform::RuntimeClass::createInstance<Sample>);

TEST(OptionKindsTest, BlobStoresAndLoadsObjectsThroughFiles)
{
    CPropsProvider provider;
    auto* blob = new CBlobProp(&provider, QStringLiteral("Data"), 1);
    ASSERT_TRUE(provider.AddProp(blob));
    Sample empty;
    EXPECT_FALSE(blob->LoadObject(empty)) << "an empty value loads nothing";

    Sample stored;
    stored.values = { 1, -2, 300000 };
    blob->StoreObject(stored);
    EXPECT_FALSE(provider.IsDirty()) << "the provider is not told; the caller saves";
    EXPECT_TRUE(blob->IsModified());

    pugi::xml_document document;
    blob->WriteXml(&provider, document);
    auto* readBack = new CBlobProp(&provider, QStringLiteral("Data"), 2);
    ASSERT_TRUE(provider.AddProp(readBack));
    EXPECT_TRUE(readBack->ReadXml(&provider, document));
    Sample loaded;
    ASSERT_TRUE(readBack->LoadObject(loaded));
    EXPECT_EQ(loaded.values, stored.values);

    // A count the bytes cannot hold is refused before anything is allocated.
    QByteArray hostile;
    platform::Archive archive(&hostile, platform::Archive::Mode::Store);
    archive << quint32(0x7FFFFFFF);
    pugi::xml_document bad;
    ASSERT_TRUE(
        bad.load_string(("<Binary name=\"Data\" value=\"" + EncodeBlob(hostile).toStdString() + "\"/>").c_str()));
    EXPECT_TRUE(readBack->ReadXml(&provider, bad));
    EXPECT_FALSE(readBack->LoadObject(loaded));

    // A missing value attribute keeps the bytes; a broken one empties them.
    blob->CommitModifiedValue();
    pugi::xml_document missing;
    ASSERT_TRUE(missing.load_string(R"(<Binary name="Data"/>)"));
    EXPECT_TRUE(blob->ReadXml(&provider, missing));
    EXPECT_FALSE(blob->IsModified());
    pugi::xml_document broken;
    ASSERT_TRUE(broken.load_string(R"(<Binary name="Data" value="0300000000000000616263"/>)"));
    EXPECT_FALSE(blob->ReadXml(&provider, broken));
    EXPECT_TRUE(blob->GetData().isEmpty());
    EXPECT_TRUE(blob->IsModified());
}

TEST(OptionKindsTest, BlobModifiedWhenLengthOrAByteDiffers)
{
    CPropsProvider provider;
    auto* blob = new CBlobProp(&provider, QStringLiteral("Data"), 1);
    ASSERT_TRUE(provider.AddProp(blob));
    ASSERT_TRUE(blob->ParseValue(EncodeBlob("abc")));
    blob->CommitModifiedValue();
    EXPECT_FALSE(blob->IsModified());
    ASSERT_TRUE(blob->ParseValue(EncodeBlob("abd")));
    EXPECT_TRUE(blob->IsModified());
    ASSERT_TRUE(blob->ParseValue(EncodeBlob("abcd")));
    EXPECT_TRUE(blob->IsModified());
    blob->ResetOriginalValue();
    EXPECT_EQ(blob->GetData(), QByteArray("abc"));
}

TEST(OptionKindsTest, ColourComponentsAreStoredTimes255Truncated)
{
    CPropsProvider provider;
    auto* colour = new CColorProp(&provider, QStringLiteral("Tint"), 1, { 1.0, 0.5, 0.0, 0.999 });
    ASSERT_TRUE(provider.AddProp(colour));
    EXPECT_FALSE(colour->IsShown()) << "colours are not offered unless a schema shows them";
    EXPECT_EQ(colour->GetColorRef(), 0x00007FFFu);

    pugi::xml_document document;
    colour->WriteXml(&provider, document);
    const pugi::xml_node element = document.child("Color");
    EXPECT_STREQ(element.attribute("red").value(), "255");
    EXPECT_STREQ(element.attribute("green").value(), "127");
    EXPECT_STREQ(element.attribute("blue").value(), "0");
    EXPECT_STREQ(element.attribute("alpha").value(), "254");

    colour->SetColor({ 1.0, 0.5, 0.0, 0.999 });
    EXPECT_FALSE(provider.IsDirty());
    colour->SetColor({ 0.0, 0.0, 1.0, 1.0 });
    EXPECT_TRUE(provider.IsDirty());
    EXPECT_TRUE(colour->IsModified());
    colour->ResetOriginalValue();
    EXPECT_EQ(colour->GetColor(), (platform::kit::Color { 1.0, 0.5, 0.0, 0.999 }));
}

TEST(OptionKindsTest, RectangleAndSizeTextsNeedEveryNumber)
{
    CPropsProvider provider;
    auto* rect = new CRectProp(&provider, QStringLiteral("Area"), 1, { 1, 2, 3, 4 });
    auto* size = new CSizeProp(&provider, QStringLiteral("Size"), 2, { 5, 6 });
    ASSERT_TRUE(provider.AddProp(rect));
    ASSERT_TRUE(provider.AddProp(size));
    EXPECT_EQ(rect->FormatValue(), QStringLiteral("1,2,3,4"));
    EXPECT_EQ(size->FormatValue(), QStringLiteral("5,6"));

    struct Case
    {
        const char* text;
        bool parsed;
        RectValue after;
    };
    const Case cases[] = {
        { "10,-20,30,40", true, { 10, -20, 30, 40 } },
        { " 1, 2, 3, 4", true, { 1, 2, 3, 4 } },
        { "7,8,9", false, { 7, 8, 9, 4 } },
        { "7 ,8,9,10", false, { 7, 2, 3, 4 } },
        { "", false, { 1, 2, 3, 4 } },
        { "x", false, { 1, 2, 3, 4 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        rect->SetRect({ 1, 2, 3, 4 });
        EXPECT_EQ(rect->ParseValue(QString::fromLatin1(c.text)), c.parsed);
        EXPECT_EQ(rect->GetRect(), c.after);
    }
    EXPECT_FALSE(size->ParseValue(QStringLiteral("9")));
    EXPECT_EQ(size->GetSize(), (SizeValue { 9, 6 }));
    EXPECT_TRUE(size->ParseValue(QStringLiteral("11,12")));
    EXPECT_EQ(size->GetSize(), (SizeValue { 11, 12 }));

    rect->SetValue(PropValue::fromInt(3));
    EXPECT_EQ(rect->GetRect(), (RectValue { 1, 2, 3, 4 })) << "the generic setter does nothing";
}

TEST(OptionKindsTest, BrushAttributesRoundTripAndClamp)
{
    platform::kit::Brush brush;
    brush.color = { 1.0, 0.5, 0.25, 0.3 };
    brush.gradientColor = { 0.0, 0.2, 1.0, 0.7 };
    brush.gradientType = 7;
    brush.opacity = 0.5;
    brush.empty = false;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("Brush");
    WriteBrushXml(element, brush);
    EXPECT_EQ(
        attributeList(element), "opacity=127 red=255 green=127 blue=63 gradient_t=7 g_red=0 g_green=51 g_blue=255 ");

    platform::kit::Brush read;
    ReadBrushXml(element, read);
    EXPECT_FALSE(read.isEmpty());
    EXPECT_EQ(read.gradientType, 7);
    EXPECT_DOUBLE_EQ(read.color.green, 127 / 255.0);
    EXPECT_DOUBLE_EQ(read.color.alpha, 1.0) << "both colours are opaque";
    EXPECT_DOUBLE_EQ(read.gradientColor.alpha, 1.0);

    pugi::xml_document outOfRange;
    ASSERT_TRUE(outOfRange.load_string(R"(<Brush gradient_t="40" red="-3" opacity="999"/>)"));
    ReadBrushXml(outOfRange.first_child(), read);
    EXPECT_EQ(read.gradientType, 18);
    EXPECT_EQ(read.color.red, 0.0);
    EXPECT_EQ(read.opacity, 1.0);
    EXPECT_DOUBLE_EQ(read.gradientColor.blue, 1.0) << "missing attributes keep the brush's own";
}

TEST(OptionKindsTest, TextFormatAttributesRoundTrip)
{
    platform::kit::TextFormat format;
    format.family = QStringLiteral("Liberation Serif");
    format.size = 10.5;
    format.weight = 700;
    format.style = 2;
    format.underline = true;
    format.horizontalAlignment = 2;
    format.verticalAlignment = 1;
    format.wordWrap = true;
    format.angle = 12.25;
    format.locale = QStringLiteral("en-US");
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("TextFormat");
    WriteTextFormatXml(element, format);
    EXPECT_EQ(attributeList(element),
        "h_alignment=2 v_alignment=1 angle=12.25 wrap=yes clip=no font=Liberation Serif "
        "locale=en-US size=10.5 weight=700 style=2 underline=yes strikethrough=no ");

    platform::kit::TextFormat read;
    ReadTextFormatXml(element, read);
    EXPECT_TRUE(read.rotated) << "a new angle marks the format rotated";
    format.rotated = true;
    EXPECT_EQ(read, format);

    platform::kit::TextFormat same;
    pugi::xml_document plain;
    ASSERT_TRUE(plain.load_string(R"(<TextFormat angle="0" wrap="True" clip="n"/>)"));
    ReadTextFormatXml(plain.first_child(), same);
    EXPECT_FALSE(same.rotated);
    EXPECT_TRUE(same.wordWrap);
    EXPECT_FALSE(same.clip);
}

TEST(OptionKindsTest, TextFormatSizeAndAngleFromTheFileAreBounded)
{
    // The format read into holds size 12 and angle 30; a value that is no number keeps
    // them, a size beyond 4096 pixels either way is cut to 4096, and an angle is taken
    // modulo a full turn.
    struct Case
    {
        const char* size;
        const char* angle;
        double expectedSize;
        std::optional<double> expectedAngle; // none: some angle within one turn
    };
    const Case cases[] = {
        { "1e30", "1e30", 4096.0, std::nullopt },
        { "-1e30", "-1e30", -4096.0, std::nullopt },
        { "nan", "nan", 12.0, 30.0 },
        { "inf", "inf", 12.0, 30.0 },
        { "-inf", "-inf", 12.0, 30.0 },
        { "4096", "720", 4096.0, 0.0 },
        { "24.5", "450", 24.5, 90.0 },
        { "-8", "-370", -8.0, -10.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.angle);
        pugi::xml_document document;
        pugi::xml_node element = document.append_child("TextFormat");
        element.append_attribute("size").set_value(c.size);
        element.append_attribute("angle").set_value(c.angle);
        platform::kit::TextFormat format;
        format.size = 12.0;
        format.angle = 30.0;
        ReadTextFormatXml(element, format);
        EXPECT_EQ(format.size, c.expectedSize);
        if (c.expectedAngle) {
            EXPECT_EQ(format.angle, *c.expectedAngle);
        } else {
            EXPECT_TRUE(std::isfinite(format.angle));
            EXPECT_LT(std::abs(format.angle), 360.0);
        }
    }
}

} // namespace
