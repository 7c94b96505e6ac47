#include "diagram/core/CDLayer.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/ThemeColors.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/core/ThemedContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Common;
using diagramtest::ClassTag;
using diagramtest::DescriptorIds;
using diagramtest::FuzzRecord;
using diagramtest::Load;
using diagramtest::Store;
using diagramtest::ThemedContext;

TEST(LayerTest, DefaultsCloneAndRecord)
{
    const SmartPtr<CDLayer> layer(new CDLayer);
    EXPECT_EQ(layer->GetName(), QStringLiteral("Basic Layer"));
    EXPECT_EQ(layer->GetFirst(), 0);
    EXPECT_EQ(layer->GetFlags(), 3);
    EXPECT_EQ(layer->GetThird(), 0);

    const QByteArray golden = ClassTag("CDLayer", 1) + QByteArray::fromHex("01000000 FFFEFF0B")
        + QByteArray("B\0a\0s\0i\0c\0 \0L\0a\0y\0e\0r\0", 22) + QByteArray::fromHex("00000000 03000000 00000000");
    EXPECT_EQ(Store(*layer).toHex(' '), golden.toHex(' '));

    layer->SetName(QStringLiteral("Notes"));
    layer->SetFirst(2);
    layer->SetFlags(1);
    layer->SetThird(7);
    const SmartPtr<CDLayer> clone(layer->Clone());
    EXPECT_EQ(clone->GetName(), QStringLiteral("Notes"));
    EXPECT_EQ(clone->GetFirst(), 2);
    EXPECT_EQ(clone->GetFlags(), 1);
    EXPECT_EQ(clone->GetThird(), 0);

    const QByteArray stored = Store(*layer);
    platform::Archive archive(stored);
    const SmartPtr<CDLayer> loaded(dynamic_cast<CDLayer*>(archive.ReadObject(&CDLayer::s_runtimeClass)));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetName(), QStringLiteral("Notes"));
    EXPECT_EQ(loaded->GetThird(), 7);

    const QByteArray bytes = Store(*layer);
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        const QByteArray part = bytes.left(length);
        platform::Archive truncated(part);
        EXPECT_THROW(delete truncated.ReadObject(&CDLayer::s_runtimeClass), platform::ArchiveException) << length;
    }
}

TEST(ShadowPropertiesTest, BrushAlphaFollowsTransparencyAndThemeColour)
{
    const ThemedContext context(2);
    CDShadowProperties shadow;
    EXPECT_EQ(shadow.GetShadowStyle(), 0);
    EXPECT_EQ(shadow.GetShadowColor(), 31u);
    EXPECT_EQ(shadow.GetShadowTransparency(), 30);
    EXPECT_EQ(shadow.GetHorzOffset(), 4);
    EXPECT_EQ(shadow.GetVertOffset(), 4);
    EXPECT_EQ(shadow.GetShadowBrush(context), nullptr);

    shadow.SetShadowStyle(1);
    const COLORREF themed = (*GetThemeColors(2))[30];
    const QBrush* themedBrush = shadow.GetShadowBrush(context);
    ASSERT_NE(themedBrush, nullptr);
    EXPECT_EQ(themedBrush->color().rgb() & 0xFFFFFF, platform::gdi::toQColor(themed).rgb() & 0xFFFFFF);

    struct Case
    {
        int transparency;
        int alpha;
    };
    shadow.SetShadowColor(0x0000FF); // pure red
    for (const Case c : { Case { 30, 178 }, Case { 0, 255 }, Case { 100, 0 }, Case { 50, 127 } }) {
        SCOPED_TRACE(c.transparency);
        shadow.SetShadowTransparency(c.transparency);
        const QBrush* brush = shadow.GetShadowBrush(context);
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->color(), QColor(255, 0, 0, c.alpha));
    }
    shadow.SetShadowTransparency(150);
    EXPECT_EQ(shadow.GetShadowTransparency(), 100);
    shadow.SetShadowTransparency(-5);
    EXPECT_EQ(shadow.GetShadowTransparency(), 0);
    shadow.SetShadowStyle(2);
    EXPECT_EQ(shadow.GetShadowStyle(), 1);
}

TEST(ShadowPropertiesTest, TypedAccessAndDescriptorOrder)
{
    CDShadowProperties shadow;
    int value = 0;
    EXPECT_TRUE(shadow.GetIntValue(4, &value));
    EXPECT_EQ(value, 4);
    shadow.SetHorzOffset(9);
    EXPECT_TRUE(shadow.GetIntValue(3, &value));
    EXPECT_EQ(value, 9);
    EXPECT_FALSE(shadow.GetIntValue(6, &value));
    quint32 word = 0;
    EXPECT_THROW(shadow.GetDWordValue(1, &word), CDSPropCvtException);
    EXPECT_THROW(shadow.SetIntValue(2, 1), CDSPropCvtException);
    EXPECT_THROW(shadow.GetLongValue(5, nullptr), CDSPropCvtException);
    EXPECT_FALSE(shadow.GetLongValue(6, nullptr));
    EXPECT_TRUE(shadow.SetIntValue(1, 3)); // accepted and ignored
    EXPECT_EQ(shadow.GetShadowStyle(), 0);
    EXPECT_TRUE(shadow.SetIntValue(5, 250));
    EXPECT_EQ(shadow.GetShadowTransparency(), 100);

    // The style is registered last.
    const auto& map = shadow.GetDescriptorMap();
    ASSERT_EQ(map.size(), 5u);
    EXPECT_EQ(map.at(4)->GetName(), QStringLiteral("Sahdow Vert. Offset"));
    EXPECT_EQ(map.at(1)->GetEnumeration()->GetCount(), 2);
    EXPECT_EQ(DescriptorIds(shadow), (std::vector<int> { 1, 2, 3, 4, 5 }));
}

TEST(ShadowPropertiesTest, OldRecordsGainStyleAndTransparency)
{
    struct Case
    {
        const char* name;
        int schema;
        QByteArray fields; // after the schema
        int style;
        quint32 color;
        int horz;
        int vert;
        int transparency;
    };
    const Case cases[] = {
        { "schema 1, no colour", 1, QByteArray::fromHex("FFFFFFFF 05000000 05000000"), 0, 0xFFFFFFFF, 4, 4, 30 },
        { "schema 1, offsets 0 and 3", 1, QByteArray::fromHex("FF000000 00000000 03000000"), 1, 0xFF, 0, 3, 30 },
        { "schema 1, no offsets", 1, QByteArray::fromHex("FF000000 00000000 00000000"), 0, 0xFF, 4, 4, 30 },
        { "schema 2 reads the style", 2, QByteArray::fromHex("1F000000 02000000 01000000 01000000"), 1, 31, 2, 1, 30 },
        { "schema 4", 4, QByteArray::fromHex("1F000000 02000000 01000000 01000000 0A000000"), 1, 31, 2, 1, 10 },
        // Held to 0...100 as the setter holds it: the shadow's alpha is worked out from it.
        { "transparency above 100", 4, QByteArray::fromHex("1F000000 02000000 01000000 01000000 FFFFFF7F"), 1, 31, 2, 1,
            100 },
        { "negative transparency", 4, QByteArray::fromHex("1F000000 02000000 01000000 01000000 00000080"), 1, 31, 2, 1,
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray record
            = ClassTag("CDShadowProperties", quint16(c.schema)) + QByteArray::fromHex("01000000 0A000000");
        record.append(char(c.schema)).append(QByteArray(3, '\0')).append(c.fields);
        const SmartPtr<CDProperty> loaded = Load(record);
        const auto* shadow = dynamic_cast<const CDShadowProperties*>(loaded.Get());
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->GetShadowStyle(), c.style);
        EXPECT_EQ(shadow->GetShadowColor(), c.color);
        EXPECT_EQ(shadow->GetHorzOffset(), c.horz);
        EXPECT_EQ(shadow->GetVertOffset(), c.vert);
        EXPECT_EQ(shadow->GetShadowTransparency(), c.transparency);
    }
    EXPECT_EQ(Store(CDShadowProperties()).toHex(' '),
        (ClassTag("CDShadowProperties", 4)
            + QByteArray::fromHex("01000000 0A000000 04000000 1F000000 04000000 04000000 00000000 1E000000"))
            .toHex(' '));
}

TEST(ShadowPropertiesTest, MaskedAssignAndEqualityIgnoreTheBrush)
{
    const ThemedContext context(0);
    CDShadowProperties source;
    source.SetShadowStyle(1);
    source.SetShadowColor(0x123456);
    source.SetHorzOffset(7);
    source.SetVertOffset(8);
    source.SetShadowTransparency(60);
    CDShadowProperties target;
    target.Assign(&source, 0x2 | 0x8);
    EXPECT_EQ(target.GetShadowColor(), 0x123456u);
    EXPECT_EQ(target.GetVertOffset(), 8);
    EXPECT_EQ(target.GetHorzOffset(), 4);
    EXPECT_EQ(target.GetShadowStyle(), 0);
    target.Assign(&source, 0x1F);
    (void)source.GetShadowBrush(context);
    EXPECT_TRUE(target.IsEqual(source));
    const std::unique_ptr<CDProperty> clone(source.Clone());
    EXPECT_TRUE(clone->IsEqual(source));
}

TEST(LinePropertiesTest, WidthsInPointsAndLogicalUnits)
{
    const ThemedContext context(0); // 96 dpi
    CDLineProperties line;
    EXPECT_EQ(line.GetLineColor(), 0u);
    EXPECT_EQ(line.GetLineWidth(), 1);
    EXPECT_EQ(line.GetLogicalWidth(), 1); // 96 / 72 in whole pixels
    EXPECT_EQ(line.GetLineStyle(), 1);

    line.SetLineWidth(3, &context);
    EXPECT_EQ(line.GetLogicalWidth(), 4);
    line.SetLineWidth(-1, &context);
    EXPECT_EQ(line.GetLineWidth(), 3);
    EXPECT_TRUE(line.SetValue(3, Variant::FromI4(8)));
    EXPECT_EQ(line.GetLineWidth(), 6);
    EXPECT_EQ(line.GetLogicalWidth(), 8);

    // The typed setter stores the logical width alone.
    EXPECT_TRUE(line.SetIntValue(3, 4));
    int value = 0;
    EXPECT_TRUE(line.GetIntValue(3, &value));
    EXPECT_EQ(value, 4);
    EXPECT_EQ(line.GetLineWidth(), 6);
}

TEST(LinePropertiesTest, PensByStyle)
{
    const ThemedContext context(0);
    CDLineProperties line;
    line.SetLineColor(0x0000FF);
    line.SetLineWidth(3, &context);

    const QPen* pen = line.GetGdiPlusPen(&context);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->color(), QColor(255, 0, 0));
    EXPECT_EQ(pen->width(), 4);
    EXPECT_EQ(pen->capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen->joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen->style(), Qt::SolidLine);
    EXPECT_EQ(line.GetGdiPlusPen(&context), pen); // cached

    const auto* gdiPen = std::get_if<platform::gdi::PenData>(platform::gdi::LookupObject(line.GetPen(&context)));
    ASSERT_NE(gdiPen, nullptr);
    EXPECT_EQ(gdiPen->style, platform::gdi::PS_SOLID);

    line.SetLineStyle(0);
    EXPECT_EQ(line.GetGdiPlusPen(&context), nullptr);
    const auto* nullPen = std::get_if<platform::gdi::PenData>(platform::gdi::LookupObject(line.GetPen(&context)));
    ASSERT_NE(nullPen, nullptr);
    EXPECT_EQ(nullPen->style, platform::gdi::PS_NULL);

    line.SetLineStyle(7); // refused
    EXPECT_EQ(line.GetLineStyle(), 0);
    EXPECT_TRUE(line.SetIntValue(4, 7)); // stored unchecked, drawn solid
    ASSERT_NE(line.GetGdiPlusPen(&context), nullptr);
    EXPECT_EQ(line.GetGdiPlusPen(&context)->style(), Qt::SolidLine);
    EXPECT_TRUE(line.SetIntValue(4, 3));
    EXPECT_EQ(line.GetGdiPlusPen(&context)->style(), Qt::DotLine);

    // A theme colour follows the context's theme.
    line.SetLineColor(5);
    const ThemedContext other(2);
    EXPECT_EQ(line.GetGdiPlusPen(&other)->color(), platform::gdi::toQColor((*GetThemeColors(2))[4]));
    const ThemedContext none(-1);
    EXPECT_EQ(line.GetGdiPlusPen(&none)->color(), platform::gdi::toQColor(5));
}

TEST(LinePropertiesTest, TypedAccessAssignAndRecords)
{
    CDLineProperties line;
    quint32 word = 0;
    EXPECT_TRUE(line.GetDWordValue(1, &word));
    EXPECT_FALSE(line.GetDWordValue(2, &word));
    EXPECT_THROW(line.GetDWordValue(3, &word), CDSPropCvtException);
    EXPECT_THROW(line.GetStringValue(2, nullptr), CDSPropCvtException);
    EXPECT_FALSE(line.GetStringValue(5, nullptr));
    EXPECT_EQ(DescriptorIds(line), (std::vector<int> { 1, 3, 4 }));

    CDLineProperties source;
    source.SetLineColor(0x00FF00);
    source.SetLogicalWidth(8);
    source.SetLineStyle(2);
    line.Assign(&source, 0x4);
    EXPECT_EQ(line.GetLineStyle(), 2);
    EXPECT_EQ(line.GetLineColor(), 0u);
    line.Assign(&source, 0x3);
    EXPECT_TRUE(line.IsEqual(source));

    CDLineProperties odd;
    odd.SetIntValue(4, 9);
    line.AssignFrom(odd);
    EXPECT_EQ(line.GetLineStyle(), 2); // 9 is not a style
    EXPECT_EQ(line.GetLineColor(), 0u);

    EXPECT_EQ(Store(CDLineProperties()).toHex(' '),
        (ClassTag("CDLineProperties", 3)
            + QByteArray::fromHex("01000000 14000000 03000000 00000000 01000000 01000000 01000000 00000000 00000000"))
            .toHex(' '));
    struct Case
    {
        const char* name;
        QByteArray fields; // schema 1: colour, no-line flag, points, logical, style, two reserved
        int style;
    };
    const Case cases[] = {
        { "no line", QByteArray::fromHex("00000000 01000000 01000000 01000000 02000000 03000000 05000000"), 0 },
        { "dashed counted from solid",
            QByteArray::fromHex("00000000 00000000 01000000 01000000 02000000 00000000 00000000"), 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDProperty> loaded
            = Load(ClassTag("CDLineProperties", 1) + QByteArray::fromHex("01000000 14000000 01000000") + c.fields);
        const auto& line = dynamic_cast<const CDLineProperties&>(*loaded);
        EXPECT_EQ(line.GetLineStyle(), c.style);
        // Old component records take their endpoint styles from the reserved integers.
        EXPECT_EQ(line.GetReserved1(), c.fields.at(20));
        EXPECT_EQ(line.GetReserved2(), c.fields.at(24));
    }
    for (const SmartPtr<CDProperty>& value :
        { SmartPtr<CDProperty>(new CDLineProperties), SmartPtr<CDProperty>(new CDShadowProperties) }) {
        const QByteArray good = Store(*value);
        EXPECT_GE(FuzzRecord(good), good.size());
    }
}
