#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Common;
using diagramtest::ClassTag;
using diagramtest::DescriptorIds;
using diagramtest::FuzzRecord;
using diagramtest::Load;
using diagramtest::Store;

namespace {

struct Permissions
{
    bool editProperties;
    bool move;
    bool rotate;
    bool scale;
    bool vertexEdit;
    bool operator==(const Permissions&) const = default;
};

Permissions PermissionsOf(const CDEditProperties& edit)
{
    return { edit.CanEditProperties(), edit.IsMoveAllowed(), edit.IsRotateAllowed(), edit.IsScaleAllowed(),
        edit.IsVertexEditAllowed() };
}

} // namespace

TEST(EditPropertiesTest, PermissionTable)
{
    struct Case
    {
        const char* name;
        std::array<int, 9> flags; // sub-ids 1 to 9
        Permissions expected;
    };
    const Case cases[] = {
        { "new value", { 0, 1, 1, 1, 1, 1, 1, 0, 1 }, { true, true, true, true, true } },
        { "read-only", { 1, 1, 1, 1, 1, 1, 1, 1, 1 }, { false, false, false, false, false } },
        { "vertex edit needs moving", { 0, 1, 0, 1, 1, 1, 1, 0, 1 }, { true, false, true, true, false } },
        { "nothing allowed", { 0, 0, 0, 0, 0, 0, 0, 0, 0 }, { false, false, false, false, false } },
        { "only properties", { 0, 0, 0, 0, 0, 0, 1, 0, 0 }, { true, false, false, false, false } },
        { "any non-zero counts", { 0, 1, 5, -1, 2, 1, 7, 0, 3 }, { true, true, true, true, true } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDEditProperties edit;
        for (int subId = 1; subId <= 9; ++subId)
            edit.SetFlag(subId, c.flags[static_cast<size_t>(subId - 1)]);
        EXPECT_EQ(PermissionsOf(edit), c.expected);
    }
}

TEST(EditPropertiesTest, DefaultsIdsAndMaskedAssign)
{
    CDEditProperties edit;
    EXPECT_EQ(edit.GetFlag(1), 0);
    EXPECT_EQ(edit.GetFlag(8), 0);
    EXPECT_TRUE(edit.HasId(50));
    EXPECT_TRUE(edit.HasId(59));
    EXPECT_FALSE(edit.HasId(60));
    const CDEditProperties model(60);
    EXPECT_TRUE(model.HasId(60));
    EXPECT_TRUE(model.HasId(69));
    EXPECT_FALSE(model.HasId(59));

    CDEditProperties source;
    for (int subId = 1; subId <= 9; ++subId)
        source.SetFlag(subId, 1 - source.GetFlag(subId));
    edit.Assign(&source, 0x41);
    EXPECT_EQ(edit.GetFlag(1), 1);
    EXPECT_EQ(edit.GetFlag(7), 0);
    for (const int untouched : { 2, 3, 4, 5, 6, 8, 9 })
        EXPECT_EQ(edit.GetFlag(untouched), CDEditProperties().GetFlag(untouched)) << untouched;
    edit.Assign(nullptr, 0xFFFF);
    EXPECT_EQ(edit.GetFlag(1), 1);
    edit.Assign(&source, 0xFFFF);
    EXPECT_TRUE(edit.IsEqual(source));
    EXPECT_FALSE(edit.IsEqual(model));
}

TEST(EditPropertiesTest, TypedAccessHoldsIntegersOnly)
{
    CDEditProperties edit;
    EXPECT_TRUE(edit.SetIntValue(3, 5));
    int value = 0;
    EXPECT_TRUE(edit.GetIntValue(3, &value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(edit.IsMoveAllowed());

    EXPECT_FALSE(edit.GetIntValue(10, &value));
    EXPECT_FALSE(edit.SetIntValue(0, 1));
    EXPECT_FALSE(edit.HasValue(10));
    quint32 word = 0;
    EXPECT_FALSE(edit.GetDWordValue(10, &word));
    EXPECT_THROW(edit.GetDWordValue(2, &word), CDSPropCvtException);
    EXPECT_THROW(edit.SetStringValue(9, QStringLiteral("1")), CDSPropCvtException);
    EXPECT_THROW(edit.SetLongValue(1, 1), CDSPropCvtException);
    EXPECT_EQ(edit.GetFlag(1), 0);

    QString text;
    EXPECT_TRUE(edit.GetValueText(2, &text));
    EXPECT_EQ(text, QStringLiteral("Yes"));
    edit.SetFlag(2, 0);
    EXPECT_TRUE(edit.GetValueText(2, &text));
    EXPECT_EQ(text, QStringLiteral("No"));
    // CanContain carries a class byte in its flags word, so it has no text form.
    text = QStringLiteral("kept");
    EXPECT_TRUE(edit.GetValueText(8, &text));
    EXPECT_EQ(text, QStringLiteral("kept"));

    // The variant setter takes VT_I4 and VT_INT only.
    EXPECT_TRUE(edit.SetValue(4, Variant::FromInt(0)));
    EXPECT_EQ(edit.GetFlag(4), 0);
    EXPECT_TRUE(edit.SetValue(4, Variant::FromUI4(1)));
    EXPECT_EQ(edit.GetFlag(4), 0);
}

TEST(EditPropertiesTest, DescriptorsInSubIdOrder)
{
    const CDEditProperties edit;
    EXPECT_EQ(DescriptorIds(edit), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(edit.GetDescriptor(9)->GetName(), QStringLiteral("CanEditVertices"));
    EXPECT_EQ(edit.GetDescriptor(8)->GetFlags(), 0x1000008u);
    EXPECT_EQ(edit.GetDescriptor(1)->GetCategory(), 7);
    void* facet = nullptr;
    EXPECT_TRUE(const_cast<CDEditProperties&>(edit).QueryGuid(IID_IODPropertyContainer, &facet));
    EXPECT_EQ(static_cast<IPropertyContainer*>(facet), static_cast<const IPropertyContainer*>(&edit));
    EXPECT_TRUE(const_cast<CDEditProperties&>(edit).QueryGuid(IID_IQueryGuid, &facet));
}

TEST(OrientationPropertiesTest, DefaultsAndTheSubIdThatHoldsNothing)
{
    CDOrientationProperties orientation;
    CDLineOrientation line;
    int value = -1;
    EXPECT_TRUE(orientation.GetIntValue(2, &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(orientation.GetIntValue(3, &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(line.GetIntValue(1, &value));
    EXPECT_EQ(value, 50);
    EXPECT_TRUE(line.GetIntValue(3, &value));
    EXPECT_EQ(value, 0);

    EXPECT_TRUE(orientation.HasValue(1));
    EXPECT_THROW(orientation.GetIntValue(1, &value), CDSPropCvtException);
    EXPECT_THROW(orientation.SetIntValue(1, 4), CDSPropCvtException);
    EXPECT_THROW(line.GetIntValue(2, &value), CDSPropCvtException);
    EXPECT_THROW(line.SetDWordValue(1, 4), CDSPropCvtException);
    EXPECT_FALSE(orientation.GetIntValue(4, &value));
    EXPECT_FALSE(line.HasValue(4));

    EXPECT_EQ(orientation.GetDescriptor(1), nullptr);
    QString text;
    EXPECT_FALSE(orientation.GetValueText(1, &text));
    EXPECT_EQ(DescriptorIds(orientation), (std::vector<int> { 2, 3 }));
    EXPECT_EQ(DescriptorIds(line), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(line.GetDescriptor(1)->GetName(), QStringLiteral("PercentAlong"));
    EXPECT_EQ(orientation.GetDescriptor(3)->GetCategory(), 6);

    EXPECT_TRUE(orientation.SetValueText(2, QStringLiteral("12")));
    EXPECT_EQ(orientation.GetHorzSpacing(), 12);
    EXPECT_TRUE(orientation.GetValueText(2, &text));
    EXPECT_EQ(text, QStringLiteral("12"));
    EXPECT_TRUE(orientation.HasId(73));
    EXPECT_FALSE(orientation.HasId(74));
    EXPECT_TRUE(line.HasId(263));
}

TEST(OrientationPropertiesTest, AssignFollowsEachClassesMask)
{
    CDOrientationProperties orientationSource;
    orientationSource.SetIntValue(2, 5);
    orientationSource.SetIntValue(3, 6);
    CDOrientationProperties orientation;
    orientation.Assign(&orientationSource, 0x1);
    EXPECT_EQ(orientation.GetHorzSpacing(), 0);
    orientation.Assign(&orientationSource, 0x2);
    EXPECT_EQ(orientation.GetHorzSpacing(), 5);
    EXPECT_EQ(orientation.GetVertSpacing(), 6);
    EXPECT_TRUE(orientation.IsEqual(orientationSource));

    CDLineOrientation lineSource;
    lineSource.SetIntValue(1, 20);
    lineSource.SetIntValue(3, 7);
    CDLineOrientation line;
    line.Assign(&lineSource, 0x1);
    EXPECT_EQ(line.GetPercentAlong(), 20);
    EXPECT_EQ(line.GetDistance(), 7);
    line.Assign(nullptr, 0xFFFF);
    EXPECT_EQ(line.GetPercentAlong(), 20);
}

TEST(OrientationPropertiesTest, RecordsOfSchemaTwoAndOlder)
{
    CDOrientationProperties orientation;
    orientation.SetIntValue(2, 3);
    orientation.SetIntValue(3, -4);
    EXPECT_EQ(Store(orientation).toHex(' '),
        (ClassTag("CDOrientationProperties", 2) + QByteArray::fromHex("01000000 46000000 02000000 03000000 FCFFFFFF"))
            .toHex(' '));
    CDLineOrientation line;
    EXPECT_EQ(Store(line).toHex(' '),
        (ClassTag("CDLineOrientation", 2) + QByteArray::fromHex("01000000 04010000 02000000 32000000 00000000"))
            .toHex(' '));

    // Schema 1: the orientation's legacy integer comes before the spacings, the line
    // orientation's between its members. It is kept but not compared.
    const SmartPtr<CDProperty> oldOrientation = Load(ClassTag("CDOrientationProperties", 1)
        + QByteArray::fromHex("01000000 46000000 01000000 63000000 03000000 FCFFFFFF"));
    EXPECT_TRUE(oldOrientation->IsEqual(orientation));
    EXPECT_EQ(dynamic_cast<const CDOrientationProperties&>(*oldOrientation).GetLegacyInteger(), 0x63);
    const SmartPtr<CDProperty> oldLine = Load(ClassTag("CDLineOrientation", 1)
        + QByteArray::fromHex("01000000 04010000 01000000 1E000000 63000000 05000000"));
    const auto* loadedLine = dynamic_cast<const CDLineOrientation*>(oldLine.Get());
    ASSERT_NE(loadedLine, nullptr);
    EXPECT_EQ(loadedLine->GetPercentAlong(), 30);
    EXPECT_EQ(loadedLine->GetDistance(), 5);
    EXPECT_EQ(loadedLine->GetLegacyInteger(), 0x63);
    const std::unique_ptr<CDProperty> clone(loadedLine->Clone());
    EXPECT_EQ(Store(*clone), Store(*loadedLine)); // the legacy integer is never written
}

TEST(EditPropertiesTest, RecordIsTheValueRecordThenSchemaOneAndNineFlags)
{
    CDEditProperties edit(60);
    edit.SetFlag(8, 1);
    const QByteArray expected = ClassTag("CDEditProperties", 1)
        + QByteArray::fromHex("01000000 3C000000 01000000 00000000 01000000 01000000 01000000 01000000 01000000 "
                              "01000000 01000000 01000000");
    EXPECT_EQ(Store(edit).toHex(' '), expected.toHex(' '));
    const SmartPtr<CDProperty> loaded = Load(expected);
    EXPECT_TRUE(loaded->IsEqual(edit));
}

TEST(PropertyArchiveTest, DamagedRecordsRaiseTheArchiveError)
{
    CDFontProperties font;
    font.SetFaceName(QStringLiteral("Liberation Sans"));
    const SmartPtr<CDProperty> values[] = { new CDIntProperty(430, 1), new CDStringProperty(350, QStringLiteral("Box")),
        new CDEditProperties, new CDOrientationProperties, new CDLineOrientation, font.Clone() };
    for (const SmartPtr<CDProperty>& value : values) {
        SCOPED_TRACE(value->runtimeClass()->name);
        const QByteArray good = Store(*value);
        EXPECT_TRUE(Load(good)->IsEqual(*value));
        // Every truncation at least fails; damaged bytes either load or fail cleanly.
        EXPECT_GE(FuzzRecord(good), good.size());
    }

    // A text claiming more characters than the record holds fails before allocating.
    EXPECT_THROW(
        (void)Load(ClassTag("CDStringProperty", 1) + QByteArray::fromHex("01000000 5E010000 FFFEFFFFFFFFFFFF7F 4100")),
        platform::ArchiveException);
    // A newer schema than the class writes is refused.
    EXPECT_THROW((void)Load(ClassTag("CDLineOrientation", 3)
                     + QByteArray::fromHex("01000000 04010000 03000000 32000000 00000000")),
        platform::ArchiveException);
}
