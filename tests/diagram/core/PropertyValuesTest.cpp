#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CDPropertyCache.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Common;
using diagramtest::ClassTag;
using diagramtest::Load;
using diagramtest::Store;

namespace {

// Runs `access` and expects the conversion error with its message.
void ExpectConversionError(const std::function<void()>& access)
{
    try {
        access();
        ADD_FAILURE() << "no conversion error";
    } catch (const CDSPropCvtException& error) {
        EXPECT_EQ(error.GetErrorMessage(), QStringLiteral("Invalid data type supplied for property assignment"));
    }
}

} // namespace

TEST(PropertyValuesTest, BooleanTextIsYesNoAndReadsYesTrueOrOne)
{
    struct Case
    {
        const char* text;
        int value;
    };
    const Case cases[] = { { "true", 1 }, { "TRUE", 1 }, { "yes", 1 }, { "Yes", 1 }, { "1", 1 }, { "Ja", 0 },
        { "0", 0 }, { "", 0 }, { " yes", 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CDBoolProperty value(PROP_VISIBLE, c.value == 0);
        value.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(value.GetInt(), c.value);
        EXPECT_EQ(value.GetText(), c.value ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
}

TEST(PropertyValuesTest, IntegerValuesConvertAsTheirClassSays)
{
    CDDWordProperty word(PROP_FILL_COLOR, 0xFFFFFFFF);
    EXPECT_EQ(word.GetText(), QStringLiteral("-1"));
    EXPECT_EQ(word.GetDWord(), 0xFFFFFFFFu);
    Variant asVariant;
    word.GetValue(&asVariant);
    EXPECT_EQ(asVariant, Variant::FromI4(-1));

    CDIntProperty number(PROP_TABINDEX);
    number.SetText(QStringLiteral("  -12px"));
    EXPECT_EQ(number.GetInt(), -12);
    number.SetText(QStringLiteral("px"));
    EXPECT_EQ(number.GetInt(), 0);
    number.SetText(QStringLiteral("99999999999"));
    EXPECT_EQ(number.GetInt(), 2147483647);
    number.SetValue(Variant::FromString(QStringLiteral("42")));
    EXPECT_EQ(number.GetLong(), 42);
    number.SetValue(Variant::FromUI1(7));
    EXPECT_EQ(number.GetInt(), 7);

    CDBoolProperty flag(PROP_VISIBLE);
    flag.SetValue(Variant::FromI4(5)); // through VT_BOOL: non-zero is true, stored as 1
    EXPECT_EQ(flag.GetInt(), 1);
    flag.SetValue(Variant::FromString(QStringLiteral("False")));
    EXPECT_EQ(flag.GetInt(), 0);
    Variant boolVariant;
    CDBoolProperty(PROP_VISIBLE, true).GetValue(&boolVariant);
    EXPECT_EQ(boolVariant, Variant::FromI4(1));

    CDStringProperty text(PROP_NAME);
    text.SetValue(Variant::FromI4(12)); // other types become text first
    EXPECT_EQ(text.GetText(), QStringLiteral("12"));
    Variant full = Variant::FromI4(3);
    text.GetValue(&full); // a variant that is not empty is left alone
    EXPECT_EQ(full, Variant::FromI4(3));
}

TEST(PropertyValuesTest, WrongTypedAccessRaisesAndChangesNothing)
{
    CDIntProperty number(PROP_TABINDEX, 9);
    ExpectConversionError([&] { (void)number.GetDWord(); });
    ExpectConversionError([&] { number.SetDWord(1); });
    ExpectConversionError([&] { number.SetValue(Variant::FromString(QStringLiteral("nine"))); });
    ExpectConversionError([&] {
        Variant filled = Variant::FromI4(1);
        number.GetValue(&filled);
    });
    EXPECT_EQ(number.GetInt(), 9);

    CDBoolProperty flag(PROP_VISIBLE, true);
    ExpectConversionError([&] { flag.SetValue(Variant::FromString(QStringLiteral("maybe"))); });
    ExpectConversionError([&] { (void)flag.GetDWord(); });
    EXPECT_EQ(flag.GetInt(), 1);

    CDStringProperty text(PROP_NAME, QStringLiteral("a"));
    ExpectConversionError([&] { (void)text.GetInt(); });
    ExpectConversionError([&] { text.SetLong(1); });

    CDProperty bare(5);
    ExpectConversionError([&] { (void)bare.GetText(); });
    ExpectConversionError([&] { bare.FromText(QStringLiteral("1")); });
}

TEST(PropertyValuesTest, ConversionErrorCopiesItsMessageIntoABuffer)
{
    const CDSPropCvtException error;
    char16_t buffer[8];
    EXPECT_TRUE(error.GetErrorMessage(buffer, 8));
    EXPECT_EQ(QString::fromUtf16(buffer), QStringLiteral("Invalid"));
    EXPECT_FALSE(error.GetErrorMessage(buffer, 0));
    EXPECT_STREQ(error.what(), "Invalid data type supplied for property assignment");
}

TEST(PropertyValuesTest, EqualityNeedsClassIdAndValue)
{
    EXPECT_TRUE(CDIntProperty(430, 1).IsEqual(CDIntProperty(430, 1)));
    EXPECT_FALSE(CDIntProperty(430, 1).IsEqual(CDIntProperty(420, 1)));
    EXPECT_FALSE(CDIntProperty(430, 1).IsEqual(CDIntProperty(430, 2)));
    EXPECT_FALSE(CDIntProperty(410, 1).IsEqual(CDBoolProperty(410, true)));
    EXPECT_FALSE(CDStringProperty(350, QStringLiteral("a")).IsEqual(CDStringProperty(350, QStringLiteral("A"))));
    EXPECT_TRUE(CDIntProperty(430, 1).HasId(430));
    EXPECT_FALSE(CDIntProperty(430, 1).HasId(431));
    EXPECT_EQ(CDProperty().GetId(), -1);
}

TEST(PropertyValuesTest, CloneAndAssignCopyIdAndValue)
{
    const std::unique_ptr<CDProperty> clone(CDStringProperty(350, QStringLiteral("Box")).Clone());
    EXPECT_EQ(clone->runtimeClass(), &CDStringProperty::s_runtimeClass);
    EXPECT_TRUE(clone->IsEqual(CDStringProperty(350, QStringLiteral("Box"))));

    CDIntProperty target(1, 1);
    target.Assign(nullptr, 0xFFFF);
    EXPECT_TRUE(target.IsEqual(CDIntProperty(1, 1)));
    const CDIntProperty source(2, 7);
    target.Assign(&source, 0);
    EXPECT_TRUE(target.IsEqual(source));
}

TEST(PropertyCacheTest, EqualValuesAreSharedAndEqualNumbersUnderOtherIdsStayApart)
{
    CDPropertyCache cache;
    const SmartPtr<CDProperty> a = cache.Get(CDIntProperty(430, 1));
    const SmartPtr<CDProperty> b = cache.Get(CDIntProperty(430, 1));
    const SmartPtr<CDProperty> c = cache.Get(CDIntProperty(420, 1));
    const SmartPtr<CDProperty> d = cache.Get(CDBoolProperty(430, true));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    EXPECT_EQ(cache.GetCount(), 3u);
    EXPECT_EQ(d->runtimeClass(), &CDBoolProperty::s_runtimeClass);

    // Held by the cache and by a and b.
    EXPECT_EQ(a->AddRef(), 4);
    a->Release();
}

TEST(PropertyCacheTest, CloneOfACachedValueHasNoReferences)
{
    CDPropertyCache cache;
    const SmartPtr<CDProperty> cached = cache.Get(CDIntProperty(430, 1));
    CDProperty* clone = cached->Clone();
    EXPECT_EQ(clone->AddRef(), 1);
    clone->Release();
}

TEST(PropertyCacheTest, WithoutSharingEveryRequestIsANewCachedValue)
{
    CDPropertyCache cache(false);
    const SmartPtr<CDProperty> a = cache.Get(CDIntProperty(430, 1));
    const SmartPtr<CDProperty> b = cache.Get(CDIntProperty(430, 1));
    EXPECT_NE(a, b);
    EXPECT_EQ(cache.GetCount(), 2u);

    // Switched on, the first equal value added wins.
    cache.SetSharing(true);
    EXPECT_EQ(cache.Get(CDIntProperty(430, 1)), a);
}

TEST(PropertyCacheTest, AChangeMakesANewValueAndLeavesTheSharedOneAlone)
{
    CDPropertyCache cache;
    const SmartPtr<CDProperty> shared = cache.Get(CDIntProperty(430, 1));
    const SmartPtr<CDProperty> changed = cache.GetChanged(*shared, [](CDProperty& value) { value.SetInt(2); });
    EXPECT_EQ(shared->GetInt(), 1);
    EXPECT_EQ(changed->GetInt(), 2);
    EXPECT_EQ(cache.Get(CDIntProperty(430, 2)), changed);
}

TEST(PropertyCacheTest, ValuesOutliveTheCacheWhileHeld)
{
    SmartPtr<CDProperty> held;
    {
        CDPropertyCache cache;
        held = cache.Get(CDStringProperty(350, QStringLiteral("kept")));
        (void)cache.Get(CDStringProperty(350, QStringLiteral("dropped")));
    }
    EXPECT_EQ(held->GetText(), QStringLiteral("kept"));
}

TEST(PropertyArchiveTest, ValueRecordsAreTheBaseRecordThenTheValue)
{
    struct Case
    {
        const char* name;
        std::function<CDProperty*()> make;
        QByteArray record; // after the class tag
    };
    const Case cases[] = {
        { "CDIntProperty", [] { return new CDIntProperty(430, -2); },
            QByteArray::fromHex("01000000 AE010000 FEFFFFFF") },
        { "CDBoolProperty", [] { return new CDBoolProperty(410, true); },
            QByteArray::fromHex("01000000 9A010000 01000000") },
        { "CDDWordProperty", [] { return new CDDWordProperty(31, 0x00FF0000); },
            QByteArray::fromHex("01000000 1F000000 0000FF00") },
        { "CDStringProperty", [] { return new CDStringProperty(350, QStringLiteral("Box")); },
            QByteArray::fromHex("01000000 5E010000 FFFEFF03 42006F007800") },
        { "CDProperty", [] { return new CDProperty(7); }, QByteArray::fromHex("01000000 07000000") },
        // The endpoint value writes a schema of its own between the base record and the style.
        { "CDEndpointProperty", [] { return new CDEndpointProperty(700, 39); },
            QByteArray::fromHex("01000000 BC020000 01000000 27000000") },
        { "CDEndpointProperty", [] { return new CDEndpointProperty(600, 45); },
            QByteArray::fromHex("01000000 58020000 01000000 2D000000") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDProperty> value(c.make());
        const QByteArray bytes = Store(*value);
        EXPECT_EQ(bytes.toHex(' '), (ClassTag(c.name, 1) + c.record).toHex(' '));
        const SmartPtr<CDProperty> loaded = Load(bytes);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(loaded->IsEqual(*value));
    }
}

TEST(FontPropertiesTest, DefaultsAndRecord)
{
    const CDFontProperties font;
    EXPECT_EQ(font.GetId(), PROP_FONT);
    EXPECT_EQ(font.GetFaceName(), QStringLiteral("Arial"));
    EXPECT_EQ(font.GetFontSize(), 8);
    EXPECT_EQ(font.GetFontHeight(), 10); // 8 points at 96 dpi: 8 * 96 / 72 in whole pixels
    EXPECT_EQ(font.GetWeight(), 400);
    EXPECT_TRUE(font.HasId(40));
    EXPECT_TRUE(font.HasId(48));
    EXPECT_FALSE(font.HasId(49));

    const QByteArray record = QByteArray::fromHex("01000000 28000000 02000000 FFFEFF05")
        + QByteArray("A\0r\0i\0a\0l\0", 10)
        + QByteArray::fromHex("08000000 0A000000 90010000 00000000 00000000 00000000");
    EXPECT_EQ(Store(font).toHex(' '), (ClassTag("CDFontProperties", 2) + record).toHex(' '));
}

TEST(FontPropertiesTest, ASchemaOneRecordSkipsTheIntegerAfterTheSize)
{
    const QByteArray record = QByteArray::fromHex("01000000 28000000 01000000 FFFEFF01 5400")
        + QByteArray::fromHex("0C000000 77777777 10000000 BC020000 01000000 00000000 01000000");
    const SmartPtr<CDProperty> loaded = Load(ClassTag("CDFontProperties", 1) + record);
    const auto* font = dynamic_cast<const CDFontProperties*>(loaded.Get());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetFaceName(), QStringLiteral("T"));
    EXPECT_EQ(font->GetFontSize(), 12);
    EXPECT_EQ(font->GetFontHeight(), 16);
    EXPECT_EQ(font->GetWeight(), 700);
    EXPECT_EQ(font->GetItalic(), 1);
    EXPECT_EQ(font->GetUnderline(), 0);
    EXPECT_EQ(font->GetStrikeOut(), 1);
    EXPECT_EQ(font->GetLegacyInteger(), 0x77777777); // kept for old component records
    EXPECT_EQ(CDFontProperties().GetLegacyInteger(), 0);
}

TEST(FontPropertiesTest, SettersKeepSizeAndHeightTogetherAndRefuseBadValues)
{
    CDFontProperties font;
    font.SetFontSize(1);
    EXPECT_EQ(font.GetFontSize(), 8);
    font.SetFontSize(12);
    EXPECT_EQ(font.GetFontHeight(), 16);
    font.SetFontHeight(32);
    EXPECT_EQ(font.GetFontSize(), 24);
    font.SetWeight(1001);
    EXPECT_EQ(font.GetWeight(), 400);
    font.SetWeight(1000);
    EXPECT_EQ(font.GetWeight(), 1000);

    // Through the container, the typed setters write the field as given.
    EXPECT_TRUE(font.SetIntValue(2, 1));
    EXPECT_EQ(font.GetFontSize(), 1);
    EXPECT_EQ(font.GetFontHeight(), 32);
    // The variant setters are the member setters: a size of 1 is refused there.
    EXPECT_TRUE(font.SetValue(2, Variant::FromI4(1)));
    EXPECT_EQ(font.GetFontSize(), 1);
    EXPECT_TRUE(font.SetValue(2, Variant::FromI4(6)));
    EXPECT_EQ(font.GetFontHeight(), 8);
}

TEST(FontPropertiesTest, TypedContainerAccessBySubId)
{
    CDFontProperties font;
    QString face;
    EXPECT_TRUE(font.GetStringValue(1, &face));
    EXPECT_EQ(face, QStringLiteral("Arial"));
    int weight = 0;
    EXPECT_TRUE(font.GetIntValue(4, &weight));
    EXPECT_EQ(weight, 400);

    quint32 word = 0;
    EXPECT_FALSE(font.GetDWordValue(3, &word));
    EXPECT_FALSE(font.GetIntValue(3, &weight));
    EXPECT_FALSE(font.GetIntValue(9, &weight));
    EXPECT_TRUE(font.HasValue(3));
    EXPECT_FALSE(font.HasValue(9));
    ExpectConversionError([&] { font.GetIntValue(1, &weight); });
    ExpectConversionError([&] { font.GetStringValue(2, &face); });
    ExpectConversionError([&] { font.SetDWordValue(5, 1); });
    ExpectConversionError([&] { font.SetLongValue(8, 1); });

    Variant value;
    EXPECT_TRUE(font.GetValue(1, &value));
    EXPECT_EQ(value, Variant::FromString(QStringLiteral("Arial")));
    EXPECT_TRUE(font.SetValue(1, Variant::FromI4(3))); // wrong type: accepted, ignored
    EXPECT_EQ(font.GetFaceName(), QStringLiteral("Arial"));
    EXPECT_FALSE(font.GetValue(3, &value));

    std::vector<int> ids;
    for (const auto& [id, descriptor] : font.GetDescriptorMap())
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int> { 1, 2, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(font.GetDescriptor(1)->GetName(), QStringLiteral("Font"));
    EXPECT_EQ(font.GetDescriptor(8)->GetFlags(), 0x1000001u);
}

TEST(FontPropertiesTest, MaskedAssignAndEquality)
{
    CDFontProperties source;
    source.SetFaceName(QStringLiteral("Courier"));
    source.SetFontSize(20);
    source.SetWeight(700);
    source.SetItalic(1);
    source.SetUnderline(1);
    source.SetStrikeOut(1);

    CDFontProperties target;
    target.Assign(&source, 0x1 | 0x10);
    EXPECT_EQ(target.GetFaceName(), QStringLiteral("Courier"));
    EXPECT_EQ(target.GetItalic(), 1);
    EXPECT_EQ(target.GetFontSize(), 8);
    EXPECT_EQ(target.GetWeight(), 400);
    EXPECT_EQ(target.GetUnderline(), 0);
    EXPECT_FALSE(target.IsEqual(source));

    target.Assign(&source, 0x2 | 0x8 | 0x20 | 0x40);
    EXPECT_EQ(target.GetFontHeight(), source.GetFontHeight());
    EXPECT_TRUE(target.IsEqual(source));
}

TEST(FontPropertiesTest, CreatedFontCarriesTheValues)
{
    CDFontProperties font;
    font.SetFaceName(QString(40, u'F'));
    font.SetWeight(700);
    font.SetItalic(1);
    const CGDIFont made = font.CreateFont();
    ASSERT_TRUE(made.IsOwned());
    const auto* logFont = std::get_if<platform::gdi::LOGFONT>(platform::gdi::LookupObject(made.GetHandle()));
    ASSERT_NE(logFont, nullptr);
    EXPECT_EQ(logFont->lfHeight, -10);
    EXPECT_EQ(logFont->lfWeight, 700);
    EXPECT_TRUE(logFont->lfItalic);
    EXPECT_EQ(logFont->lfFaceName.size(), 31);
}
